// The update server's release notes and links: the checks that decide between rich
// and plain text, the plain-text fallback, the release notes view showing them, and
// the scheme check of a link. The first line is a link, the rest the notes.
#include "fuzzsupport.h"
#include "releasenotesview_p.h"
#include "safeurl_p.h"

#include <QApplication>
#include <QTextDocument>
#include <QUrl>

#include <sanitizer/lsan_interface.h>

namespace {
// Never destroyed: destroying the application at exit orphans the font engines'
// caches, which LeakSanitizer would report as leaks of the target.
QApplication *application = nullptr;
ZrPrivate::ReleaseNotesView *view = nullptr;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The system's font configuration, set up once on the first text layout, keeps
    // allocations that nothing frees at exit: they are not the target's leaks.
    __lsan_disable();
    application = new QApplication(*argc, *argv);
    view = new ZrPrivate::ReleaseNotesView;
    view->resize(480, 320);
    view->setReleaseNotes(
        QStringLiteral("<h3>T</h3><p><b>b</b> <i>i</i> <code>c</code></p><ul><li>l</li></ul>"
                       "<table><tr><td>c</td></tr></table>"));
    (void)view->document()->size();
    __lsan_enable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const qsizetype split = input.indexOf('\n');
    (void)ZrPrivate::isWebUrl(QUrl(QString::fromUtf8(input.left(qMax<qsizetype>(split, 0)))));
    const QString notes = QString::fromUtf8(split < 0 ? input : input.mid(split + 1));
    (void)ZrPrivate::stripTags(notes);
    view->setReleaseNotes(notes);
    (void)view->document()->size();
    return 0;
}
