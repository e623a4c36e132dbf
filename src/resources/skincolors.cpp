/*
 * Keeps a skin's colours as text by name and puts them into style sheets. Definitions are stored
 * unchecked; references between colours are followed only in resolve(), so a colour may refer to
 * one defined later, and a redefinition reaches every colour that refers to it.
 * fillColorVariables() copies a sheet with its references replaced and uses dropDeclaration()
 * where resolve() gives no colour.
 */
#include "skincolors_p.h"

#include <QDebug>
#include <QSet>
#include <QStringView>

namespace ZrPrivate {

// A namespace-level const is private to its source file by default; the extern declaration in the
// header makes this one visible elsewhere.
const QLatin1String skinColorFileName("skin_colors.txt");

namespace {

const QLatin1String referenceOpen("{{color:");
const QLatin1String referenceClose("}}");

// The name a value "{{color:NAME}}" refers to, or empty when the value is no reference.
QStringView referencedName(QStringView value)
{
    // An empty name, "{{color:}}", also gives an empty result; resolve() then reads the whole text
    // as a colour and reports NotAColor.
    if (!value.startsWith(referenceOpen) || !value.endsWith(referenceClose))
        return {};
    return value.mid(referenceOpen.size(), value.size() - referenceOpen.size() - referenceClose.size())
        .trimmed();
}

const char *failureText(SkinColors::Failure failure)
{
    switch (failure) {
    case SkinColors::Failure::Unknown:
        return "is not defined";
    case SkinColors::Failure::Loop:
        return "refers to itself";
    case SkinColors::Failure::NotAColor:
        return "is not a colour";
    case SkinColors::Failure::None:
        break;
    }
    return "";
}

} // namespace

bool isColorName(QStringView name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        // isLetterOrNumber() alone would accept letters of any script, such as "é".
        const bool ascii = c.unicode() < 0x80;
        if (!(ascii && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'))))
            return false;
    }
    return true;
}

// Splits each line at its first "=" and tolerates one ";" at the end: "accent = #2a5bd7;" defines
// accent as "#2a5bd7". Values are not checked here; a bad one shows up in resolve().
void SkinColors::addDefinitions(const QString &text)
{
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1String("//")))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QStringView name = line.left(equals).trimmed();
        QStringView value = line.mid(equals + 1).trimmed();
        if (value.endsWith(QLatin1Char(';')))
            value.chop(1);
        if (isColorName(name))
            define(name.toString(), value.trimmed().toString());
    }
}

void SkinColors::define(const QString &name, const QString &value)
{
    m_values.insert(name, value);
}

void SkinColors::define(const QString &name, const QColor &color)
{
    // Stored as text with alpha, so that resolve() reads it back like a value from a file without
    // losing transparency.
    m_values.insert(name, color.name(QColor::HexArgb));
}

// Follows references until a value is none. With a = {{color:b}} and b = {{color:a}}, resolving a
// visits a and b, meets a again and reports Loop. `failure` may be null; otherwise it is set on
// success too.
QColor SkinColors::resolve(const QString &name, Failure *failure) const
{
    auto fail = [failure](Failure why) {
        if (failure)
            *failure = why;
        return QColor();
    };
    QSet<QString> seen;
    QString current = name;
    for (;;) {
        const auto it = m_values.constFind(current);
        if (it == m_values.cend())
            return fail(Failure::Unknown);
        seen.insert(current);
        const QStringView next = referencedName(*it);
        if (next.isEmpty()) {
            const QColor color = QColor::fromString(*it);
            if (!color.isValid())
                return fail(Failure::NotAColor);
            if (failure)
                *failure = Failure::None;
            return color;
        }
        current = next.toString();
        if (seen.contains(current))
            return fail(Failure::Loop);
    }
}

// Alpha 255 gives "#2a5bd7", alpha 128 gives "#802a5bd7".
QString styleSheetColor(const QColor &color)
{
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
}

void dropDeclaration(QString &result, QStringView input, qsizetype &from)
{
    qsizetype keep = result.size();
    // Cuts back to just after the last "{" or ";", which also removes references already filled in
    // the same declaration.
    while (keep > 0 && result.at(keep - 1) != QLatin1Char('{') && result.at(keep - 1) != QLatin1Char(';'))
        --keep;
    result.truncate(keep);
    while (from < input.size()) {
        const QChar c = input.at(from);
        // The brace is left for the caller to copy, since it closes the rule.
        if (c == QLatin1Char('}'))
            return;
        ++from;
        if (c == QLatin1Char(';'))
            return;
    }
}

QString fillColorVariables(const QString &sheet, const SkinColors &colors)
{
    const QStringView text(sheet);
    if (!text.contains(referenceOpen))
        return sheet;
    QString result;
    result.reserve(sheet.size());
    QSet<QString> reported;
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = text.indexOf(referenceOpen, from);
        if (begin < 0)
            break;
        const qsizetype nameBegin = begin + referenceOpen.size();
        const qsizetype end = text.indexOf(referenceClose, nameBegin);
        if (end < 0)
            break; // never closed: the rest stays as it is
        result += text.mid(from, begin - from);
        const QString name = text.mid(nameBegin, end - nameBegin).trimmed().toString();
        // Moved behind the reference first, because dropDeclaration() continues from here. Further
        // references in a dropped declaration are skipped with it, neither resolved nor reported.
        from = end + referenceClose.size();
        SkinColors::Failure failure = SkinColors::Failure::None;
        const QColor color = colors.resolve(name, &failure);
        if (color.isValid()) {
            result += styleSheetColor(color);
            continue;
        }
        if (!reported.contains(name)) {
            reported.insert(name);
            qWarning("Skin colour \"%s\" %s; the declarations using it are dropped", qPrintable(name),
                     failureText(failure));
        }
        dropDeclaration(result, text, from);
    }
    result += text.mid(from);
    return result;
}

} // namespace ZrPrivate
