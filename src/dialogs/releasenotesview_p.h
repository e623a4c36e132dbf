#ifndef FRAMEWORK_RELEASENOTESVIEW_P_H
#define FRAMEWORK_RELEASENOTESVIEW_P_H

#include <QTextBrowser>

namespace ZrPrivate {

// How far release notes may go before the view shows them as plain text: the rich
// text layout takes time that grows steeply with nesting (a few dozen nested tables
// take minutes) and with the cells of tables (a table of 1 MiB takes seconds), and the
// notes come from a server we do not control.
struct ReleaseNotesLimits
{
    static constexpr int maxLength = 1024 * 1024; // characters shown at all
    static constexpr int maxDepth = 64; // nested elements
    static constexpr int maxTableDepth = 3; // nested tables
    static constexpr int maxTableCells = 2000; // cells of all tables
};

// Whether `html` stays within the limits (length, nesting, tables). One pass over the
// text, tolerant of malformed markup.
bool isTameHtml(const QString &html);
// `html` with its tags removed, in one pass.
QString stripTags(const QString &html);

// The update prompt's view of the release notes: rich text with no scripts, nothing
// loaded from anywhere (no remote or local images, style sheets or frames), no
// context menu, and no navigation: a clicked link only emits anchorClicked().
class ReleaseNotesView : public QTextBrowser
{
    Q_OBJECT

public:
    explicit ReleaseNotesView(QWidget *parent = nullptr);

    // Shows `html` as rich text when it is tame, else as plain text (cut at maxLength).
    void setReleaseNotes(const QString &html);

    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace ZrPrivate

#endif
