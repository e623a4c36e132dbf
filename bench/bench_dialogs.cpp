// Construction to first paint of the family's dialogs against the toolkit's own with
// the same content, under the same skin (ours with its frame images and mask), in
// alternating turns in the same run: ZrMessageBox against QMessageBox, and
// the update prompt with 100 KiB of release notes against a QDialog holding a
// QTextBrowser with the same notes. Also the update prompt's resident memory growth
// (open once, and after fifty openings), and the growth per round of opening and
// closing every standard dialog.

#include "testhttpserver.h"

#include <Framework.h>
#include <ZrAboutDlg.h>
#include <ZrApplicationUpdate.h>
#include <ZrColorDialog.h>
#include <ZrFontDialog.h>
#include <ZrInputDialog.h>
#include <ZrMessageBox.h>
#include <ZrProgressDialog.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>
#include <ZrUpdateDialog.h>
#include <ZrWaitingWidget.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace {

// About 100 KiB of the release notes a product ships: headings, lists, emphasis, links.
QString releaseNotes()
{
    static const QString notes = [] {
        QString html;
        for (int version = 200; html.size() < 100 * 1024; --version) {
            html += QStringLiteral("<h3>Version %1.%2</h3><ul>").arg(version / 100).arg(version % 100);
            for (int item = 0; item < 8; ++item) {
                html +=
                    QStringLiteral("<li>Fixed <b>conversion</b> of long <i>video</i> files with several "
                                   "audio tracks (<a href=\"https://example.com/issues/%1\">#%1</a>).</li>")
                        .arg(version * 10 + item);
            }
            html += QStringLiteral("</ul><p>Thanks to everyone who reported problems.</p>");
        }
        return html;
    }();
    return notes;
}

// Waits for `watched` to receive its first paint after show(); false when none came
// within five seconds.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *watched)
        : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    bool wait()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_painted && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_painted;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_watched && event->type() == QEvent::Paint)
            m_painted = true;
        return false;
    }

private:
    QWidget *m_watched;
    bool m_painted = false;
};

// Construction, show and the content's first paint, timed; `painted` tells whether
// that paint did arrive inside the timed step.
template<class Make>
double timeToFirstPaint(Make make, bool &painted)
{
    QElapsedTimer timer;
    timer.start();
    auto [dialog, content] = make();
    FirstPaint firstPaint(content);
    dialog->show();
    painted = firstPaint.wait();
    const double ms = timer.nsecsElapsed() / 1e6;
    delete dialog;
    QCoreApplication::processEvents();
    return ms;
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

// Ours and the peer in turns, in alternating order, so that both see the same load
// of the machine; the benchmark's time is ours, the counters give both medians and
// their ratio.
template<class Ours, class Peer>
void compare(benchmark::State &state, Ours ours, Peer peer)
{
    std::vector<double> oursMs;
    std::vector<double> peerMs;
    bool oursFirst = true;
    bool allPainted = true;
    for (auto _ : state) {
        double mine = 0;
        bool oursPainted = false;
        bool peerPainted = false;
        if (oursFirst) {
            mine = timeToFirstPaint(ours, oursPainted);
            peerMs.push_back(timeToFirstPaint(peer, peerPainted));
        } else {
            peerMs.push_back(timeToFirstPaint(peer, peerPainted));
            mine = timeToFirstPaint(ours, oursPainted);
        }
        allPainted = allPainted && oursPainted && peerPainted;
        oursMs.push_back(mine);
        oursFirst = !oursFirst;
        state.SetIterationTime(mine / 1e3);
    }
    state.counters["ours_median_ms"] = median(oursMs);
    state.counters["peer_median_ms"] = median(peerMs);
    state.counters["ours_min_ms"] = *std::min_element(oursMs.begin(), oursMs.end());
    state.counters["ours_max_ms"] = *std::max_element(oursMs.begin(), oursMs.end());
    state.counters["peer_min_ms"] = *std::min_element(peerMs.begin(), peerMs.end());
    state.counters["peer_max_ms"] = *std::max_element(peerMs.begin(), peerMs.end());
    state.counters["ratio"] = median(oursMs) / median(peerMs);
    // 1 when every timed step of both sides ended with the content's first paint.
    state.counters["paint_included"] = allPainted ? 1 : 0;
    if (!allPainted)
        state.SkipWithError("a dialog's content was not painted within five seconds");
}

const QString title = QStringLiteral("Update Check");
const QString text = QStringLiteral("The current version is the latest version.");

std::pair<QWidget *, QWidget *> makeZrMessageBox()
{
    auto *box = new ZrMessageBox;
    box->setMsgTitle(title);
    box->setLabelInfo(text);
    box->setIcon(ZrMessageBox::Information);
    box->setButtons(QDialogButtonBox::Ok);
    box->setDefaultButton(QDialogButtonBox::NoButton);
    box->adjustSize();
    return {box, box->findChild<QLabel *>(QStringLiteral("labelinfo"))};
}

std::pair<QWidget *, QWidget *> makeQMessageBox()
{
    auto *box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    box->adjustSize();
    return {box, box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))};
}

std::pair<QWidget *, QWidget *> makeZrUpdateDialog()
{
    auto *dialog = new ZrUpdateDialog;
    dialog->setUpdateInfo(Framework::applicationUpdate());
    return {dialog, dialog->findChild<QTextBrowser *>(QStringLiteral("webView"))->viewport()};
}

std::pair<QWidget *, QWidget *> makeQDialogWithTextBrowser()
{
    auto *dialog = new QDialog;
    dialog->resize(418, 249);
    auto *layout = new QVBoxLayout(dialog);
    auto *view = new QTextBrowser(dialog);
    view->setMinimumSize(400, 190);
    view->setOpenLinks(false);
    view->setHtml(Framework::applicationUpdate()->historyHtml());
    layout->addWidget(view);
    return {dialog, view->viewport()};
}

void BM_ZrMessageBox_vs_QMessageBox(benchmark::State &state)
{
    compare(state, makeZrMessageBox, makeQMessageBox);
}

void BM_ZrUpdateDialog_vs_QDialogWithTextBrowser(benchmark::State &state)
{
    compare(state, makeZrUpdateDialog, makeQDialogWithTextBrowser);
    state.counters["notes_KiB"] = Framework::applicationUpdate()->historyHtml().size() / 1024.0;
}

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0) : 0;
}

// Runs first, before any other dialog: what opening the prompt costs the process.
void BM_ZrUpdateDialogMemory(benchmark::State &state)
{
    double open = 0;
    double after50 = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        {
            ZrUpdateDialog dialog;
            dialog.setUpdateInfo(Framework::applicationUpdate());
            FirstPaint painted(dialog.findChild<QTextBrowser *>(QStringLiteral("webView"))->viewport());
            dialog.show();
            (void)painted.wait();
            open = residentMiB() - before;
        }
        for (int i = 0; i < 50; ++i) {
            ZrUpdateDialog dialog;
            dialog.setUpdateInfo(Framework::applicationUpdate());
            FirstPaint painted(dialog.findChild<QTextBrowser *>(QStringLiteral("webView"))->viewport());
            dialog.show();
            (void)painted.wait();
        }
        QCoreApplication::processEvents();
        after50 = residentMiB() - before;
    }
    state.counters["rss_growth_open_MiB"] = open;
    state.counters["rss_growth_after_50_MiB"] = after50;
}

// The same for the peer, to be run on its own (--benchmark_filter=PeerMemory): the
// first dialog of a process pays for what every later one shares (fonts, styles).
void BM_QDialogWithTextBrowserPeerMemory(benchmark::State &state)
{
    double open = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        QDialog dialog;
        dialog.resize(418, 249);
        auto *layout = new QVBoxLayout(&dialog);
        auto *view = new QTextBrowser(&dialog);
        view->setMinimumSize(400, 190);
        view->setHtml(Framework::applicationUpdate()->historyHtml());
        layout->addWidget(view);
        FirstPaint painted(view->viewport());
        dialog.show();
        (void)painted.wait();
        open = residentMiB() - before;
    }
    state.counters["rss_growth_open_MiB"] = open;
}

// Opens and closes every standard dialog once per round and reports the growth per
// round of the resident size and of the heap in use, averaged over the rounds after
// the fifth, twice: with the toolkit's pixmap cache as it is (a bounded cache, 10 MiB
// by default, that keeps the pixmaps of every new icon instance, such as the standard
// buttons' icons where the platform theme shows them) and with it emptied after each
// round, which leaves what nothing bounds.
template<class Dialog>
void openAndClose()
{
    Dialog dialog;
    FirstPaint painted(&dialog);
    dialog.show();
    (void)painted.wait();
    dialog.close();
}

void BM_EveryDialogRounds(benchmark::State &state)
{
    const bool emptyCache = state.range(0) != 0;
    const int rounds = 50;
    double rssPerRound = 0;
    double heapPerRound = 0;
    for (auto _ : state) {
        QPixmapCache::clear();
        double rssAt5 = 0;
        double heapAt5 = 0;
        for (int round = 0; round < rounds; ++round) {
            openAndClose<ZrMessageBox>();
            openAndClose<ZrInputDialog>();
            openAndClose<ZrProgressDialog>();
            openAndClose<ZrWaitingWidget>();
            openAndClose<ZrAboutDlg>();
            openAndClose<ZrColorDialog>();
            openAndClose<ZrFontDialog>();
            openAndClose<ZrUpdateDialog>();
            QCoreApplication::processEvents();
            if (emptyCache)
                QPixmapCache::clear();
            if (round == 4) {
                rssAt5 = residentMiB() * 1024;
                heapAt5 = mallinfo2().uordblks / 1024.0;
            }
        }
        rssPerRound = (residentMiB() * 1024 - rssAt5) / (rounds - 5);
        heapPerRound = (mallinfo2().uordblks / 1024.0 - heapAt5) / (rounds - 5);
    }
    state.counters["rss_KiB_per_round"] = rssPerRound;
    state.counters["heap_KiB_per_round"] = heapPerRound;
}

BENCHMARK(BM_ZrUpdateDialogMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDialogWithTextBrowserPeerMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryDialogRounds)
    ->ArgName("pixmap_cache_emptied")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZrMessageBox_vs_QMessageBox)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_ZrUpdateDialog_vs_QDialogWithTextBrowser)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0);

// The product's update checker, given the notes by a server on 127.0.0.1 once.
bool fetchReleaseNotes(TestHttpServer &server)
{
    if (!server.listen())
        return false;
    server.response = TestHttpServer::ok("<update available=\"1\"><version head=\"9.0\"/>"
                                         "<download url=\"https://example.com/setup.exe\"/><history><![CDATA["
                                         + releaseNotes().toUtf8() + "]]></history></update>");
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    updater->setUpdateRequestUrl(server.url());
    QSignalSpy result(updater, &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    updater->checkApplicationUpdate(reason);
    return result.wait(10000) && result.first().first().toBool();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A product that checks for updates, described beside the executable.
    const QString product = QCoreApplication::applicationDirPath() + QStringLiteral("/product");
    QDir().mkpath(product);
    QFile extend(product + QStringLiteral("/product_extend.xml"));
    if (!extend.open(QIODevice::WriteOnly))
        return 1;
    extend.write("<ProductExtend><Param name=\"isSupportAutoUpdate\" value=\"1\"/></ProductExtend>");
    extend.close();
    Framework::init(0, 0, nullptr);
    // Ours framed, masked and drawn by the skin, the peer under the same sheet.
    ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Daylight"));
    if (ZrResourceMgr::instance()->currentSkin() != QLatin1String("Daylight")
        || qApp->styleSheet().isEmpty()) {
        std::fprintf(stderr, "skin/Daylight must lie beside the executable\n");
        return 1;
    }
    TestHttpServer server;
    if (!Framework::applicationUpdate() || !fetchReleaseNotes(server)) {
        std::fprintf(stderr, "could not fetch the release notes from the loopback server\n");
        return 1;
    }
    // What any first window with text pays once per process (the font database, the
    // style's pixmaps), so that the memory figures are the dialogs' own.
    {
        QLabel warmUp(QStringLiteral("<b>Warm-up</b> text"));
        FirstPaint painted(&warmUp);
        warmUp.show();
        (void)painted.wait();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Framework::uninit();
    return 0;
}
