/*
 * Finds out which of the given object names a style sheet supplies with an image, using a light
 * text scan instead of a full parser. objectNamesGivenImages() strips the comments first, so that
 * braces or names inside them cannot mislead it, then walks from one brace pair to the next. Each
 * rule is tested in two steps: selectorNames() on the text before the brace, declaresImage() on
 * the text inside.
 */
#include "stylesheetimages_p.h"

#include <QStringView>

namespace ZrPrivate {

namespace {

QString withoutComments(const QString &sheet)
{
    QString text;
    text.reserve(sheet.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = sheet.indexOf(QLatin1String("/*"), from);
        if (begin < 0)
            break;
        text += QStringView(sheet).mid(from, begin - from);
        const qsizetype end = sheet.indexOf(QLatin1String("*/"), begin + 2);
        if (end < 0)
            return text; // an open comment runs to the end
        // The space keeps the text on both sides of a comment from growing together into one word.
        text += QLatin1Char(' ');
        from = end + 2;
    }
    text += QStringView(sheet).mid(from);
    return text;
}

bool isNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

// Accepts only the complete name. For "btnClose", "#btnClose:hover" matches because ':' ends the
// name, while "#btnCloseAll" does not; the search then goes on behind it.
bool selectorNames(QStringView selector, const QString &objectName)
{
    const QString id = QLatin1Char('#') + objectName;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = selector.indexOf(id, from);
        if (at < 0)
            return false;
        const qsizetype after = at + id.size();
        if (after >= selector.size() || !isNameCharacter(selector.at(after)))
            return true;
        from = after;
    }
}

bool declaresImage(QStringView body)
{
    for (QStringView declaration : body.split(QLatin1Char(';'))) {
        // Only the first colon separates property from value, so "image: url(:/a.png)" gives
        // "image" and "url(:/a.png)".
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toString().toLower();
        const QStringView value = declaration.mid(colon + 1).trimmed();
        // The shorthand may hold just a colour, so it needs an url() to count.
        if (property == QLatin1String("background")) {
            if (value.contains(QLatin1String("url("), Qt::CaseInsensitive))
                return true;
        } else if (property == QLatin1String("image") || property == QLatin1String("border-image")
                   || property == QLatin1String("background-image")
                   || property == QLatin1String("qproperty-icon")) {
            if (!value.isEmpty() && value.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

QSet<QString> objectNamesGivenImages(const QString &sheet, const QStringList &objectNames)
{
    QSet<QString> given;
    const QString text = withoutComments(sheet);
    const QStringView view(text);
    qsizetype from = 0;
    // Stops as soon as all names are found; an empty list ends at once. A name once inserted
    // stays, even if a later rule sets its image to "none".
    while (given.size() < objectNames.size()) {
        const qsizetype open = view.indexOf(QLatin1Char('{'), from);
        if (open < 0)
            break;
        const qsizetype close = view.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0)
            break;
        const QStringView selector = view.mid(from, open - from);
        const QStringView body = view.mid(open + 1, close - open - 1);
        from = close + 1;
        for (const QString &name : objectNames) {
            if (!given.contains(name) && selectorNames(selector, name) && declaresImage(body))
                given.insert(name);
        }
    }
    return given;
}

} // namespace ZrPrivate
