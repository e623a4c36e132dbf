#include "releasenotesview_p.h"

#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QVariant>

namespace ZrPrivate {

namespace {

// The document asks the view for its resources, but falls back to reading local
// files itself; this one never loads anything.
class NoResourceDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl &) override { return QVariant(); }
};

const QChar zeroWidthSpace(0x200B);

// Counts the frames below `frame` and the cells of their tables; false as soon as a
// limit is passed.
bool framesAreTame(const QTextFrame *frame, int depth, qint64 &cells)
{
    const QList<QTextFrame *> children = frame->childFrames();
    for (const QTextFrame *child : children) {
        if (depth + 1 > ReleaseNotesLimits::maxFrameDepth)
            return false;
        if (const auto *table = qobject_cast<const QTextTable *>(child)) {
            cells += qint64(table->rows()) * table->columns();
            if (cells > ReleaseNotesLimits::maxTableCells)
                return false;
        }
        if (!framesAreTame(child, depth + 1, cells))
            return false;
    }
    return true;
}

} // namespace

bool mayParseHtml(const QString &html)
{
    return html.size() <= ReleaseNotesLimits::maxLength
        && html.count(QLatin1Char('<')) <= ReleaseNotesLimits::maxTags;
}

bool isTameDocument(const QTextDocument &document)
{
    qint64 cells = 0;
    if (!framesAreTame(document.rootFrame(), 0, cells))
        return false;
    QSet<QString> families;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.hasProperty(QTextFormat::FontFamilies))
                continue;
            families.insert(format.fontFamilies().toStringList().join(QLatin1Char(',')));
            if (families.size() > ReleaseNotesLimits::maxFontFamilies)
                return false;
        }
    }
    return true;
}

bool breakLongWords(QTextDocument &document)
{
    const int step = ReleaseNotesLimits::maxWordLength;
    bool broke = false;
    QTextCursor cursor(&document);
    // One change for the document's users, not one for each insertion.
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const int start = block.position();
        int run = 0;
        int inserted = 0;
        for (int i = 0; i < text.size(); ++i) {
            // Objects (images) and the toolkit's own separators count as white space.
            if (text.at(i).isSpace() || text.at(i).category() == QChar::Other_Format
                || text.at(i) == QChar::ObjectReplacementCharacter) {
                run = 0;
                continue;
            }
            // Never between the halves of a surrogate pair or before a combining mark.
            if (++run <= step || text.at(i).isLowSurrogate() || text.at(i).isMark())
                continue;
            cursor.setPosition(start + i + inserted);
            cursor.insertText(QString(zeroWidthSpace));
            broke = true;
            ++inserted;
            run = 1;
        }
    }
    cursor.endEditBlock();
    return broke;
}

namespace {

// Whether the tag `name` (its text after "<", without attributes) ends a line.
bool endsLine(QStringView name)
{
    static const QLatin1String ends[] = {QLatin1String("/p"),  QLatin1String("/li"), QLatin1String("/div"),
                                         QLatin1String("/tr"), QLatin1String("/h1"), QLatin1String("/h2"),
                                         QLatin1String("/h3"), QLatin1String("/h4"), QLatin1String("/h5"),
                                         QLatin1String("/h6"), QLatin1String("br"),  QLatin1String("br/")};
    for (const QLatin1String end : ends) {
        if (name.compare(end, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

QString stripTags(const QString &html)
{
    QString text;
    text.reserve(html.size());
    bool inTag = false;
    qsizetype nameStart = 0;
    qsizetype nameEnd = -1; // where the tag's name ends, once known
    bool endedLine = false; // the text ends with a line end of a tag's
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (inTag) {
            if (c == QLatin1Char('>')) {
                inTag = false;
                const QStringView name =
                    QStringView(html).mid(nameStart, (nameEnd < 0 ? i : nameEnd) - nameStart);
                if (endsLine(name) && !text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) {
                    text.append(QLatin1Char('\n'));
                    endedLine = true;
                }
            } else if (nameEnd < 0 && c.isSpace()) {
                nameEnd = i;
            }
        } else if (c == QLatin1Char('<')) {
            inTag = true;
            nameStart = i + 1;
            nameEnd = -1;
        } else {
            text.append(c);
            endedLine = false;
        }
    }
    // The last line needs no end.
    if (endedLine)
        text.chop(1);
    return text;
}

ReleaseNotesView::ReleaseNotesView(QWidget *parent)
    : QTextBrowser(parent)
{
    setDocument(newDocument());
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Starts empty, as a browser showing "about:blank".
    clear();
}

QTextDocument *ReleaseNotesView::newDocument()
{
    auto *notes = new NoResourceDocument(this);
    // As the browser's own document: a read-only view keeps no undo history.
    notes->setUndoRedoEnabled(false);
    notes->setDefaultFont(font());
    return notes;
}

void ReleaseNotesView::setReleaseNotes(const QString &html)
{
    // Filled before the view sees it, so that nothing is laid out until it is known to
    // be tame: the view lays its document out on every change.
    QTextDocument *notes = newDocument();
    bool rich = mayParseHtml(html);
    if (rich) {
        notes->setHtml(html);
        rich = isTameDocument(*notes);
    }
    QString plain;
    if (!rich) {
        plain = stripTags(html).left(ReleaseNotesLimits::maxLength);
        notes->setPlainText(plain);
    }
    const bool broken = breakLongWords(*notes);
    QTextDocument *previous = document();
    if (broken) {
        setDocument(notes);
    } else {
        // Tame as it stands: the view's own filling with the same text lays out the
        // part in sight at once and the rest when idle, where a filled document is laid
        // out whole as the view takes it.
        delete notes;
        setDocument(newDocument());
        if (rich)
            setHtml(html);
        else
            setPlainText(plain);
    }
    if (previous && previous->parent() == this)
        delete previous;
}

QVariant ReleaseNotesView::loadResource(int, const QUrl &)
{
    return QVariant();
}

} // namespace ZrPrivate
