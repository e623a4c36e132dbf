#ifndef FRAMEWORK_RELEASENOTESVIEW_P_H
#define FRAMEWORK_RELEASENOTESVIEW_P_H

#include <QTextBrowser>

class QTextDocument;

namespace ZrPrivate {

// How far release notes may go before the view shows them as plain text. The notes
// come from a server we do not control, and the toolkit's rich text takes time that
// grows steeply with some shapes of markup: parsing with the nesting of elements (ten
// thousand nested elements take seconds), laying out with nested tables (twenty take
// a minute) and with the cells of tables, painting with the fonts asked for, and
// breaking lines with the length of a word (a word of 1 MiB takes a minute).
struct ReleaseNotesLimits
{
    static constexpr int maxLength = 256 * 1024; // characters shown at all
    // Each "<" counts, whether the parser makes a tag of it or not: this bounds the
    // parse, however the markup nests.
    static constexpr int maxTags = 3000;
    // Counted on the parsed document, as the layout meets them.
    static constexpr int maxFrameDepth = 3; // tables (and other frames) inside each other
    static constexpr int maxTableCells = 1000; // rows times columns, over all tables
    static constexpr int maxFontFamilies = 16; // distinct font families asked for
    // Longer runs without white space get a break opportunity every this many characters.
    static constexpr int maxWordLength = 200;
};

// Whether `html` may be parsed at all: not longer than maxLength, not more than
// maxTags "<" characters. One pass over the text.
bool mayParseHtml(const QString &html);
// Whether a parsed document stays within the limits the layout needs.
bool isTameDocument(const QTextDocument &document);
// Gives every run of more than maxWordLength characters without white space a break
// opportunity (a zero-width space) every maxWordLength characters; false when there
// was none to break.
bool breakLongWords(QTextDocument &document);
// `html` with its tags removed, in one pass; the end of a paragraph, list item, heading,
// division or table row and a line break ("</p>", "<br>", ...) end a line, so that the
// notes keep their lines (and the view lays them out a paragraph at a time).
QString stripTags(const QString &html);

// The update prompt's view of the release notes: rich text with no scripts, nothing
// loaded from anywhere (no remote or local images, style sheets or frames), no
// context menu, and no navigation: a clicked link only emits anchorClicked().
class ReleaseNotesView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit ReleaseNotesView(QWidget *parent = nullptr);

    // Shows `html` as rich text when the toolkit's own parse of it stays within the
    // limits, else as plain text (cut at maxLength); long words are broken either way.
    void setReleaseNotes(const QString &html);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    // A new, empty document that loads nothing, for the view to show.
    QTextDocument *newDocument();
};

} // namespace ZrPrivate

#endif
