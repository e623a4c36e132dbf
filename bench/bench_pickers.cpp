// The colour and font dialogs from construction to their first paint, against the
// toolkit's own dialogs on the same font database in the same run:
//  - ZrFontDialog against QFontDialog, both listing every installed family (the
//    toolkit's dialog is known to be slow with many families): at most 1.0x;
//  - ZrColorDialog against QColorDialog: at most 1.2x.
// The framework's dialogs are framed (frame, title bar, mask) on top of that.
// Run from a Release build; the offscreen platform is used by default.

#include <ZrColorDialog.h>
#include <ZrFontDialog.h>
#include <ZrResourceMgr.h>

#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontDialog>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Records the first paint of the widget it watches.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Shows a dialog and returns once it has painted.
void showUntilPainted(QDialog *dialog)
{
    PaintWatch watch;
    dialog->installEventFilter(&watch);
    dialog->show();
    while (!watch.painted)
        QCoreApplication::processEvents();
    dialog->removeEventFilter(&watch);
}

template<class Make>
void firstPaint(benchmark::State &state, Make make)
{
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog = make();
        showUntilPainted(dialog.get());
        state.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

std::unique_ptr<QDialog> makeZrFontDialog()
{
    return std::make_unique<ZrFontDialog>(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
}

std::unique_ptr<QDialog> makeQFontDialog()
{
    auto dialog = std::make_unique<QFontDialog>(QFont(QStringLiteral("DejaVu Sans"), 12));
    dialog->setOption(QFontDialog::DontUseNativeDialog);
    return dialog;
}

std::unique_ptr<QDialog> makeZrColorDialog()
{
    return std::make_unique<ZrColorDialog>(QColor(Qt::white), nullptr);
}

std::unique_ptr<QDialog> makeQColorDialog()
{
    auto dialog = std::make_unique<QColorDialog>(QColor(Qt::white));
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    return dialog;
}

void BM_ZrFontDialog(benchmark::State &state)
{
    firstPaint(state, [] {
        return std::make_unique<ZrFontDialog>(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    });
    state.counters["families"] = double(QFontDatabase::families().size());
}

void BM_QFontDialog(benchmark::State &state)
{
    firstPaint(state, makeQFontDialog);
    state.counters["families"] = double(QFontDatabase::families().size());
}

void BM_ZrColorDialog(benchmark::State &state)
{
    firstPaint(state, makeZrColorDialog);
}

void BM_QColorDialog(benchmark::State &state)
{
    firstPaint(state, makeQColorDialog);
}

// The machine is shared: the fastest of several repetitions is the figure to compare.
void settings(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(7)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_ZrFontDialog)->Apply(settings);
BENCHMARK(BM_QFontDialog)->Apply(settings);
BENCHMARK(BM_ZrColorDialog)->Apply(settings);
BENCHMARK(BM_QColorDialog)->Apply(settings);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Both colour dialogs keep their custom colours in the user's settings: not here.
    QStandardPaths::setTestModeEnabled(true);
    // Both sides share the font database and the caches of fonts and styles: warm
    // them with one showing of every dialog, so that no side pays for the other.
    QFontDatabase::families();
    for (auto make : {makeZrFontDialog, makeQFontDialog, makeZrColorDialog, makeQColorDialog}) {
        std::unique_ptr<QDialog> dialog = make();
        showUntilPainted(dialog.get());
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ZrResourceMgr::release();
    return 0;
}
