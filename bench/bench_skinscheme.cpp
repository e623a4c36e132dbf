// Following the system's colour scheme, and recoloured SVG glyphs:
//  - on a window of 1,000 widgets under the demo's Daylight skin, following a change
//    of the system's scheme (the system's notification re-applying the skin in its
//    other variant) against switching to the skin in that same variant
//    (setCurrentSkin), in the same run; the ratio should stay at or under 1.05;
//  - a 32-pixel title-bar glyph drawn in a skin colour: the time of its first render,
//    which should stay under 1 ms, and how many renders painting the button again,
//    and applying the same sheet again, cost afterwards (none).
// The system's scheme comes from a fake, so that the bench needs no desktop portal.
// The executable finds the demo's skin/ folder beside itself, laid out by the build.
// Run from a Release build; the offscreen platform is used by default.

#include "fakeappearance.h"
#include "recoloredsvg_p.h"
#include "skincolors_p.h"

#include "formwindow.h"

#include <ZrResourceMgr.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using ZrPrivate::ColorScheme;

const QString skin = QStringLiteral("Daylight");


template<typename Step>
double timed(Step step)
{
    const Clock::time_point start = Clock::now();
    step();
    QCoreApplication::sendPostedEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// Each iteration goes dark and back light twice: once by following the system, once
// by switching the skin with the system's answer already changed, so both sides
// compose and apply the same two sheets under the same conditions.
void BM_FollowSchemeAgainstSkinSwitch(benchmark::State &state)
{
    FakeAppearance appearance;
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    if (!resources->isSkinInstalled(skin)) {
        state.SkipWithError("skin/Daylight must lie beside the executable");
        return;
    }
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    resources->setCurrentSkin(skin);
    if (!resources->currentSkinHasDarkVariant()) {
        state.SkipWithError("Daylight has no dark variant");
        return;
    }
    const auto window = makeWindow(int(state.range(0)));
    std::vector<double> follow;
    std::vector<double> switched;
    for (auto _ : state) {
        const double f1 = timed([&] { appearance.set(ColorScheme::Dark); });
        appearance.scheme = ColorScheme::Light;
        const double s1 = timed([&] { resources->setCurrentSkin(skin); });
        appearance.scheme = ColorScheme::Dark;
        const double s2 = timed([&] { resources->setCurrentSkin(skin); });
        const double f2 = timed([&] { appearance.set(ColorScheme::Light); });
        follow.push_back((f1 + f2) / 2);
        switched.push_back((s1 + s2) / 2);
        state.SetIterationTime(f1 + s1 + s2 + f2);
    }
    const double f = median(follow);
    const double s = median(switched);
    state.counters["follow_ms"] = f * 1e3;
    state.counters["switch_ms"] = s * 1e3;
    state.counters["ratio"] = s > 0 ? f / s : 0;
    ZrResourceMgr::release();
}

// A fresh colour each time, so that every measured request renders.
void BM_RecoloredGlyphFirstRender(benchmark::State &state)
{
    const QString glyph =
        ZrResourceMgr::instance()->skinDir() + QStringLiteral("/Daylight/Framework/images/close.svg");
    ZrPrivate::RecoloredSvgCache &cache = ZrPrivate::RecoloredSvgCache::instance();
    int shade = 0;
    std::vector<double> times;
    for (auto _ : state) {
        const QColor color = QColor::fromRgb(QRgb(0xff000000u | quint32(++shade)));
        const Clock::time_point start = Clock::now();
        const QString file = cache.imageFile(glyph, color, 32);
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        if (file.isEmpty()) {
            state.SkipWithError("Daylight/Framework/images/close.svg cannot be drawn");
            return;
        }
        times.push_back(elapsed);
        state.SetIterationTime(elapsed);
    }
    state.counters["first_render_ms"] = median(times) * 1e3;
    state.counters["worst_ms"] = *std::max_element(times.begin(), times.end()) * 1e3;
}

// A button showing the glyph: painted again and again, and restyled with the same
// sheet, it renders nothing after its first paint.
void BM_RecoloredGlyphRepaint(benchmark::State &state)
{
    const QString glyph =
        ZrResourceMgr::instance()->skinDir() + QStringLiteral("/Daylight/Framework/images/close.svg");
    ZrPrivate::SkinColors colors;
    colors.define(QStringLiteral("glyph"), QColor(0x1d, 0x23, 0x30));
    const QString sheet = ZrPrivate::recolorSvgReferences(
        QStringLiteral("QToolButton#btnClose { image: url(%1?color=glyph&size=32); }").arg(glyph), colors,
        1.0);
    QToolButton button;
    button.setObjectName(QStringLiteral("btnClose"));
    button.setStyleSheet(sheet);
    button.resize(40, 40);
    button.show();
    QCoreApplication::sendPostedEvents();
    (void)button.grab(); // the first paint
    ZrPrivate::RecoloredSvgCache &cache = ZrPrivate::RecoloredSvgCache::instance();
    const int afterFirstPaint = cache.renderCount();
    for (auto _ : state) {
        button.repaint();
        benchmark::DoNotOptimize(button.grab());
        button.setStyleSheet(ZrPrivate::recolorSvgReferences(
            QStringLiteral("QToolButton#btnClose { image: url(%1?color=glyph&size=32); }").arg(glyph), colors,
            1.0));
    }
    state.counters["renders_after_first_paint"] = cache.renderCount() - afterFirstPaint;
}

BENCHMARK(BM_FollowSchemeAgainstSkinSwitch)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(10.0);
BENCHMARK(BM_RecoloredGlyphFirstRender)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_RecoloredGlyphRepaint)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ZrResourceMgr::release();
    return 0;
}
