/*
 * Cuts a font name at its brackets, then capitalises both parts: "ab [cd]" gives family "Ab" and
 * foundry "Cd".
 */
#include "fontname_p.h"

namespace ZrPrivate {

namespace {

QString capitalised(QString text)
{
    bool startOfWord = true;
    for (QChar &c : text) {
        if (startOfWord)
            c = c.toUpper();
        startOfWord = c.isSpace();
    }
    return text;
}

} // namespace

void parseFontName(const QString &name, QString &foundry, QString &family)
{
    const qsizetype open = name.indexOf(QLatin1Char('['));
    const qsizetype close = name.lastIndexOf(QLatin1Char(']'));
    // Also turns away a missing "]" (close is -1) and one before the "[", as in "a] [b", which
    // stays whole as the family.
    if (open >= 0 && close > open) {
        foundry = name.mid(open + 1, close - open - 1);
        qsizetype end = open;
        if (end > 0 && name.at(end - 1) == QLatin1Char(' '))
            --end;
        family = name.left(end);
    } else {
        foundry.clear();
        family = name;
    }
    foundry = capitalised(foundry);
    family = capitalised(family);
}

} // namespace ZrPrivate
