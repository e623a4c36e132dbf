// Construction to first paint of the family's dialogs against the toolkit's own with
// the same content, measured in the same run: ZrMessageBox against QMessageBox, and
// the update prompt with 100 KiB of release notes against a QDialog holding a
// QTextBrowser with the same notes. Also the update prompt's resident memory growth:
// open once, and after fifty openings.

#include "testhttpserver.h"

#include <Framework.h>
#include <ZrApplicationUpdate.h>
#include <ZrMessageBox.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>
#include <ZrUpdateDialog.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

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

// Waits for `watched` to receive its first paint after show().
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *watched)
        : m_watched(watched)
    {
        watched->installEventFilter(this);
    }
    void wait()
    {
        while (!m_painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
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

template<class Make>
double timeToFirstPaint(Make make)
{
    QElapsedTimer timer;
    timer.start();
    auto [dialog, content] = make();
    FirstPaint painted(content);
    dialog->show();
    painted.wait();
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
    for (auto _ : state) {
        double mine = 0;
        if (oursFirst) {
            mine = timeToFirstPaint(ours);
            peerMs.push_back(timeToFirstPaint(peer));
        } else {
            peerMs.push_back(timeToFirstPaint(peer));
            mine = timeToFirstPaint(ours);
        }
        oursMs.push_back(mine);
        oursFirst = !oursFirst;
        state.SetIterationTime(mine / 1e3);
    }
    state.counters["ours_median_ms"] = median(oursMs);
    state.counters["peer_median_ms"] = median(peerMs);
    state.counters["ratio"] = median(oursMs) / median(peerMs);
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
            painted.wait();
            open = residentMiB() - before;
        }
        for (int i = 0; i < 50; ++i) {
            ZrUpdateDialog dialog;
            dialog.setUpdateInfo(Framework::applicationUpdate());
            FirstPaint painted(dialog.findChild<QTextBrowser *>(QStringLiteral("webView"))->viewport());
            dialog.show();
            painted.wait();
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
        painted.wait();
        open = residentMiB() - before;
    }
    state.counters["rss_growth_open_MiB"] = open;
}

BENCHMARK(BM_ZrUpdateDialogMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QDialogWithTextBrowserPeerMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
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
        painted.wait();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Framework::uninit();
    return 0;
}
