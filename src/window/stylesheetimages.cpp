/*
 * Scans style sheet text for rules that name given widgets or classes, and for the images or icons
 * those rules declare. Each query strips the comments, walks the rules in order as selector and
 * body pairs, and stops as soon as its answer is settled. Selectors are matched by whole words and
 * bodies are split into declarations; this is a light text scan, not a full CSS parser. Nothing is
 * cached, so every query reads the sheet again.
 */
#include "stylesheetimages_p.h"

#include <QApplication>
#include <QStringView>
#include <QWidget>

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

// Whether `selector` holds `token` as a whole word (an object name starts with its '#').
bool selectorHolds(QStringView selector, const QString &token)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = selector.indexOf(token, from);
        if (at < 0)
            return false;
        const qsizetype after = at + token.size();
        // "#btnClose" is found in "#btnClose:hover" but not in "#btnCloseAll".
        const bool endsWord = after >= selector.size() || !isNameCharacter(selector.at(after));
        const QChar before = at > 0 ? selector.at(at - 1) : QChar();
        // At the start of the selector this is a null character, which counts as a word boundary.
        // For a token without '#', a preceding '#' or '.' is refused, so a class name does not
        // match an object of the same name.
        const bool startsWord = token.startsWith(QLatin1Char('#'))
            || (!isNameCharacter(before) && before != QLatin1Char('#') && before != QLatin1Char('.'));
        if (endsWord && startsWord)
            return true;
        // A rejected match does not end the search: in "#btnCloseAll #btnClose" the second
        // occurrence still counts.
        from = after;
    }
}

bool selectorNames(QStringView selector, const QString &objectName)
{
    return selectorHolds(selector, QLatin1Char('#') + objectName);
}

// Calls `rule(selector, body)` for each rule of `sheet` until it returns false.
template<typename Rule>
void forEachRule(const QString &sheet, Rule rule)
{
    // Holds the characters that the views given to the rule point into, so a rule must not keep
    // them after the scan.
    const QString text = withoutComments(sheet);
    const QStringView view(text);
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = view.indexOf(QLatin1Char('{'), from);
        if (open < 0)
            return;
        const qsizetype close = view.indexOf(QLatin1Char('}'), open + 1);
        if (close < 0)
            return;
        // Everything since the previous closing brace, so a comma-separated group arrives as one
        // selector.
        const QStringView selector = view.mid(from, open - from);
        const QStringView body = view.mid(open + 1, close - open - 1);
        from = close + 1;
        if (!rule(selector, body))
            return;
    }
}

template<typename Declares>
QSet<QString> objectNamesGiven(const QString &sheet, const QStringList &objectNames, Declares declares)
{
    QSet<QString> given;
    forEachRule(sheet, [&](QStringView selector, QStringView body) {
        for (const QString &name : objectNames) {
            // The body is examined last, only for names still open that this selector mentions.
            if (!given.contains(name) && selectorNames(selector, name) && declares(body))
                given.insert(name);
        }
        // Stops once every name is found. A name listed twice keeps the sizes apart, so the scan
        // then runs to the end with the same result.
        return given.size() < objectNames.size();
    });
    return given;
}

bool declaresIcon(QStringView body)
{
    for (QStringView declaration : body.split(QLatin1Char(';'))) {
        // Only the first colon separates property from value, so a resource path such as
        // "url(:/a.png)" stays whole. Pieces without a colon, like the blank after the last
        // semicolon, are skipped.
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QStringView value = declaration.mid(colon + 1).trimmed();
        if (declaration.left(colon).trimmed().compare(QLatin1String("qproperty-icon"), Qt::CaseInsensitive)
                == 0
            && !value.isEmpty() && value.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0)
            return true;
    }
    return false;
}

bool declaresImage(QStringView body)
{
    for (QStringView declaration : body.split(QLatin1Char(';'))) {
        const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toString().toLower();
        const QStringView value = declaration.mid(colon + 1).trimmed();
        // The shorthand may hold just a colour, so "background: red" does not count and only an
        // url() does.
        if (property == QLatin1String("background")) {
            if (value.contains(QLatin1String("url("), Qt::CaseInsensitive))
                return true;
        } else if (property == QLatin1String("image") || property == QLatin1String("border-image")
                   || property == QLatin1String("background-image")) {
            if (!value.isEmpty() && value.compare(QLatin1String("none"), Qt::CaseInsensitive) != 0)
                return true;
        }
    }
    return false;
}

} // namespace

QString sheetReaching(const QWidget *widget)
{
    // Needs a live QApplication. A null widget yields the application's sheet alone.
    QString sheet = qApp->styleSheet();
    for (; widget; widget = widget->parentWidget())
        sheet += widget->styleSheet();
    return sheet;
}

QSet<QString> objectNamesGivenImages(const QString &sheet, const QStringList &objectNames)
{
    return objectNamesGiven(sheet, objectNames, declaresImage);
}

QSet<QString> objectNamesGivenIcons(const QString &sheet, const QStringList &objectNames)
{
    return objectNamesGiven(sheet, objectNames, declaresIcon);
}

bool sheetNamesAny(const QString &sheet, const QStringList &names)
{
    bool named = false;
    forEachRule(sheet, [&](QStringView selector, QStringView) {
        for (const QString &name : names)
            named = named || selectorHolds(selector, name);
        // Ends the scan at the first rule that matches; an empty list of names gives false.
        return !named;
    });
    return named;
}

} // namespace ZrPrivate
