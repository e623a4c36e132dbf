#include "releasenotesview_p.h"

#include <QTextDocument>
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

bool isVoidElement(QStringView name)
{
    static const char *const names[] = {"area",  "base", "br",   "col",   "embed",  "hr",    "img",
                                        "input", "link", "meta", "param", "source", "track", "wbr"};
    for (const char *candidate : names) {
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Elements whose end tag may be left out and that the parser closes by itself.
bool closesImplicitly(QStringView name)
{
    static const char *const names[] = {"p",  "li",     "dt",    "dd",    "tr",   "td",
                                        "th", "option", "thead", "tbody", "tfoot"};
    for (const char *candidate : names) {
        if (name.compare(QLatin1String(candidate), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool isTameHtml(const QString &html)
{
    if (html.size() > ReleaseNotesLimits::maxLength)
        return false;
    int depth = 0;
    int tableDepth = 0;
    int cells = 0;
    const qsizetype size = html.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (html.at(i) != QLatin1Char('<'))
            continue;
        const qsizetype end = html.indexOf(QLatin1Char('>'), i + 1);
        if (end < 0)
            break;
        QStringView tag = QStringView(html).mid(i + 1, end - i - 1);
        i = end;
        if (tag.startsWith(QLatin1Char('!')) || tag.startsWith(QLatin1Char('?')))
            continue;
        const bool closing = tag.startsWith(QLatin1Char('/'));
        if (closing)
            tag = tag.mid(1);
        qsizetype nameEnd = 0;
        while (nameEnd < tag.size() && tag.at(nameEnd).isLetterOrNumber())
            ++nameEnd;
        const QStringView name = tag.left(nameEnd);
        if (!closing
            && (name.compare(QLatin1String("td"), Qt::CaseInsensitive) == 0
                || name.compare(QLatin1String("th"), Qt::CaseInsensitive) == 0)
            && ++cells > ReleaseNotesLimits::maxTableCells)
            return false;
        if (name.isEmpty() || isVoidElement(name) || closesImplicitly(name))
            continue;
        const bool table = name.compare(QLatin1String("table"), Qt::CaseInsensitive) == 0;
        if (closing) {
            depth = qMax(0, depth - 1);
            if (table)
                tableDepth = qMax(0, tableDepth - 1);
            continue;
        }
        if (tag.endsWith(QLatin1Char('/')))
            continue;
        if (++depth > ReleaseNotesLimits::maxDepth)
            return false;
        if (table && ++tableDepth > ReleaseNotesLimits::maxTableDepth)
            return false;
    }
    return true;
}

QString stripTags(const QString &html)
{
    QString text;
    text.reserve(html.size());
    bool inTag = false;
    for (const QChar c : html) {
        if (inTag) {
            inTag = c != QLatin1Char('>');
        } else if (c == QLatin1Char('<')) {
            inTag = true;
        } else {
            text.append(c);
        }
    }
    return text;
}

ReleaseNotesView::ReleaseNotesView(QWidget *parent)
    : QTextBrowser(parent)
{
    auto *notes = new NoResourceDocument(this);
    // As the browser's own document: a read-only view keeps no undo history.
    notes->setUndoRedoEnabled(false);
    setDocument(notes);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Starts empty, as a browser showing "about:blank".
    clear();
}

void ReleaseNotesView::setReleaseNotes(const QString &html)
{
    if (isTameHtml(html))
        setHtml(html);
    else
        setPlainText(stripTags(html).left(ReleaseNotesLimits::maxLength));
}

QVariant ReleaseNotesView::loadResource(int, const QUrl &)
{
    return QVariant();
}

} // namespace ZrPrivate
