#ifndef FRAMEWORK_SKINCOLORS_P_H
#define FRAMEWORK_SKINCOLORS_P_H

#include <QColor>
#include <QHash>
#include <QString>

namespace ZrPrivate {

/// The name of the file beside a folder's sheets that defines the skin's colours.
extern const QLatin1String skinColorFileName;

/*
 * The named colours of a skin. A colour file holds one definition a line,
 *
 *     ; a comment
 *     window = #f4f6fa
 *     accent = #2a5bd7
 *     title-glyph = {{color:text}}
 *
 * a name (letters, digits, "-" and "_", case-sensitive), "=" and either a colour as
 * QColor reads it (#rgb, #rrggbb, #aarrggbb, an SVG colour name, "transparent") or a
 * reference to another colour of the skin. Lines that are empty, start with ";" or
 * "//", or are not a definition are skipped. A later definition of a name replaces
 * the earlier one, so files read later in the composition (sub-folders, the dark
 * variant) override those read before.
 */
class SkinColors
{
public:
    /// Why a name gives no colour.
    enum class Failure { None, Unknown, Loop, NotAColor };

    /// Reads the definitions of a colour file's text into the table.
    void addDefinitions(const QString &text);
    /// Defines (or redefines) one name with a value as a colour file writes it.
    void define(const QString &name, const QString &value);
    /// Defines a name with a colour, replacing any definition the files gave.
    void define(const QString &name, const QColor &color);

    bool isEmpty() const { return m_values.isEmpty(); }
    bool contains(const QString &name) const { return m_values.contains(name); }

    /// The colour of `name`, following references; invalid with the reason otherwise.
    QColor resolve(const QString &name, Failure *failure = nullptr) const;

private:
    QHash<QString, QString> m_values;
};

/// Whether `name` is a colour name a skin may define.
bool isColorName(QStringView name);

/// A colour as a style sheet writes it: "#rrggbb", or "#aarrggbb" when not opaque.
QString styleSheetColor(const QColor &color);

/*
 * Fills every "{{color:NAME}}" of `sheet` with the colour of NAME. A name the table
 * cannot give a colour for (unknown, part of a loop of references, or defined with a
 * value that is no colour) drops the declaration that holds it, from the ";" or "{"
 * before it to the ";" or "}" after it, as a browser drops a declaration whose custom
 * property is invalid: the property keeps what earlier rules or the style give it,
 * and the rest of the sheet is untouched. Each such name is reported once with a
 * warning. Other text between "{{" and "}}" is left for the size scaling.
 */
QString fillColorVariables(const QString &sheet, const SkinColors &colors);

/*
 * Drops a declaration while a sheet is copied from `input` to `result`: the part
 * already copied loses everything after its last "{" or ";", and `from` moves past
 * the next ";" of the input (or to its next "}", which the rule still needs).
 */
void dropDeclaration(QString &result, QStringView input, qsizetype &from);

} // namespace ZrPrivate

#endif
