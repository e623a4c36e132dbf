// Recomputing a framed window's mask on resize: the region built from the nine
// slices against painting the whole window into a pixmap and taking its mask
// (QPixmap::mask() and the region QWidget::setMask() makes of it), at full HD and
// 4K. The region path should not grow with the window's area beyond its edges.

#include "maskimages.h"
#include "nineslicemask_p.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// A typical skin mask: 24 x 24, rounded corners of radius 8, antialiased.
ZrPrivate::NineSliceMask &skinMask()
{
    static ZrPrivate::NineSliceMask mask = [] {
        ZrPrivate::NineSliceMask m;
        m.setImage(QPixmap::fromImage(roundedMaskImage(8)));
        m.setMargins({10, 10, 10, 10});
        return m;
    }();
    return mask;
}

// Alternating between two sizes a pixel apart, as a resize does, so that no
// cache could answer.
QSize sizeFor(const benchmark::State &state, int64_t iteration)
{
    return QSize(int(state.range(0)) - int(iteration & 1), int(state.range(1)));
}

void BM_RegionFromSlices(benchmark::State &state)
{
    const ZrPrivate::NineSliceMask &mask = skinMask();
    int64_t i = 0;
    for (auto _ : state) {
        QRegion region = mask.region(sizeFor(state, i++));
        benchmark::DoNotOptimize(region);
    }
    state.SetLabel("region");
}

void BM_PixmapMask(benchmark::State &state)
{
    const ZrPrivate::NineSliceMask &mask = skinMask();
    QPixmap target;
    int64_t i = 0;
    for (auto _ : state) {
        mask.render(target, sizeFor(state, i++));
        QRegion region(target.mask());
        benchmark::DoNotOptimize(region);
    }
    state.SetLabel("pixmap + QPixmap::mask()");
}

void sizes(benchmark::internal::Benchmark *b)
{
    b->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_RegionFromSlices)->Apply(sizes);
BENCHMARK(BM_PixmapMask)->Apply(sizes);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
