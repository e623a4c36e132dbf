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

#include <benchmark/benchmark.h>

#include <memory>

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

template<class Make>
void firstPaint(benchmark::State &state, Make make)
{
    for (auto _ : state) {
        std::unique_ptr<QDialog> dialog = make();
        PaintWatch watch;
        dialog->installEventFilter(&watch);
        dialog->show();
        while (!watch.painted)
            QCoreApplication::processEvents();
        state.PauseTiming();
        dialog.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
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
    firstPaint(state, [] {
        auto dialog = std::make_unique<QFontDialog>(QFont(QStringLiteral("DejaVu Sans"), 12));
        dialog->setOption(QFontDialog::DontUseNativeDialog);
        return dialog;
    });
    state.counters["families"] = double(QFontDatabase::families().size());
}

void BM_ZrColorDialog(benchmark::State &state)
{
    firstPaint(state, [] { return std::make_unique<ZrColorDialog>(QColor(Qt::white), nullptr); });
}

void BM_QColorDialog(benchmark::State &state)
{
    firstPaint(state, [] {
        auto dialog = std::make_unique<QColorDialog>(QColor(Qt::white));
        dialog->setOption(QColorDialog::DontUseNativeDialog);
        return dialog;
    });
}

BENCHMARK(BM_ZrFontDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QFontDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZrColorDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QColorDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Both sides share the font database once it is loaded.
    QFontDatabase::families();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ZrResourceMgr::release();
    return 0;
}
