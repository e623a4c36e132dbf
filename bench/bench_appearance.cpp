// Switching the look and the language at run time, against doing the same by hand
// in the same run:
//  - a skin switch (ZrResourceMgr::setCurrentSkin: unregister, register, compose,
//    scale, apply, signal) on a window of 1,000 and 5,000 widgets, against
//    qApp->setStyleSheet() of the very sheets the switch composes;
//  - a language switch (ZrResourceMgr::setCurrentLanguage) between packages of
//    several .qm files, against removing, unregistering, registering, loading and
//    installing the same translators from a list known in advance.
// Both sides alternate between two skins (Daylight, a folder; Midnight, a package
// with a nested package) or two languages (de, zh_CN), so that no switch is a no-op.
// The library's overhead is the ratio of each pair; it should stay under 5 %.
// Re-applying the current skin is timed the same way against setting the same sheet
// again by hand.
//
// The executable finds its skin/ and language/ folders beside itself, laid out by
// the build. Run from a Release build; the offscreen platform is used by default.

#include "formwindow.h"

#include <ZrResourceMgr.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResource>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <vector>

namespace {

const QString skins[2] = {QStringLiteral("Daylight"), QStringLiteral("Midnight")};
const QString languages[2] = {QStringLiteral("de"), QStringLiteral("zh_CN")};


// The sheets the library composes for the two skins, as applied.
const QString &composedSheet(int index)
{
    static const std::array<QString, 2> sheets = [] {
        ZrResourceMgr *resources = ZrResourceMgr::instance();
        resources->setCurrentSkin(skins[0]);
        const QString first = qApp->styleSheet();
        resources->setCurrentSkin(skins[1]);
        const QString second = qApp->styleSheet();
        return std::array<QString, 2>{first, second};
    }();
    return sheets[index];
}

void checkInstalled(benchmark::State &state)
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    for (const QString &skin : skins) {
        if (!resources->isSkinInstalled(skin))
            state.SkipWithError("skin/Daylight and skin/Midnight.rcc must lie beside the executable");
    }
    for (const QString &language : languages) {
        if (!resources->isLanguageInstalled(language))
            state.SkipWithError("language/de.rcc and language/zh_CN.rcc must lie beside the executable");
    }
}

using Clock = std::chrono::steady_clock;

// Times one step, the posted events it causes (layout, polish, paint) included.
template<typename Step>
double timed(Step step)
{
    const Clock::time_point start = Clock::now();
    step();
    QCoreApplication::sendPostedEvents();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration switches four times, the library and the hand in turns, so that
// each side goes once each way between the two skins or languages and both meet
// the same conditions (caches, installed translators, machine load). The counters
// are the medians (and the extremes) of the single switches, which a busy machine's
// spikes do not move; ratio and overhead_% compare the two medians.
class Pairs
{
public:
    void add(double library, double byHand)
    {
        m_library.push_back(library);
        m_byHand.push_back(byHand);
    }

    void report(benchmark::State &state, double unit)
    {
        const double library = median(m_library);
        const double byHand = median(m_byHand);
        state.counters["library"] = library * unit;
        state.counters["by_hand"] = byHand * unit;
        state.counters["library_min"] = *std::min_element(m_library.begin(), m_library.end()) * unit;
        state.counters["library_max"] = *std::max_element(m_library.begin(), m_library.end()) * unit;
        state.counters["by_hand_min"] = *std::min_element(m_byHand.begin(), m_byHand.end()) * unit;
        state.counters["by_hand_max"] = *std::max_element(m_byHand.begin(), m_byHand.end()) * unit;
        state.counters["ratio"] = library / byHand;
        state.counters["overhead_%"] = (library / byHand - 1) * 100;
    }

private:
    static double median(std::vector<double> values)
    {
        if (values.empty())
            return 0;
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    }

    std::vector<double> m_library;
    std::vector<double> m_byHand;
};

// Runs the iterations: library(0), byHand(1), byHand(0), library(1), each timed.
template<typename Library, typename ByHand>
void runPairs(benchmark::State &state, Library library, ByHand byHand, double unit)
{
    Pairs pairs;
    for (auto _ : state) {
        const double library1 = timed([&] { library(0); });
        const double hand1 = timed([&] { byHand(1); });
        const double hand2 = timed([&] { byHand(0); });
        const double library2 = timed([&] { library(1); });
        pairs.add(library1, hand1);
        pairs.add(library2, hand2);
        state.SetIterationTime(library1 + hand1 + hand2 + library2);
    }
    pairs.report(state, unit);
}

void BM_SkinSwitch(benchmark::State &state)
{
    checkInstalled(state);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    const QString daylight = composedSheet(0);
    const QString midnight = composedSheet(1);
    // Keeps Midnight's packages mounted while the hand applies its sheet, as the
    // library has them mounted while it applies it.
    const QString package = resources->skinDir() + QStringLiteral("/Midnight.rcc");
    const QString root = QStringLiteral(":/skin/Midnight");
    QResource::registerResource(package, root);
    QResource::registerResource(QStringLiteral(":/skin/Midnight/titlebuttons.rcc"), root);
    const auto window = makeWindow(int(state.range(0)));
    resources->setCurrentSkin(skins[1]);
    QCoreApplication::sendPostedEvents();

    runPairs(
        state, [&](int k) { resources->setCurrentSkin(skins[k]); },
        [&](int k) { qApp->setStyleSheet(k ? midnight : daylight); }, 1e3); // milliseconds
    QResource::unregisterResource(QStringLiteral(":/skin/Midnight/titlebuttons.rcc"), root);
    QResource::unregisterResource(package, root);
}

// Re-applying the current skin: the library re-reads and re-composes the skin and
// announces it again, but leaves the application's identical sheet in place; the hand
// sets that same sheet again, as a plain qApp->setStyleSheet() caller would.
void BM_SkinReapply(benchmark::State &state)
{
    checkInstalled(state);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    const QString daylight = composedSheet(0);
    const auto window = makeWindow(int(state.range(0)));
    resources->setCurrentSkin(skins[0]);
    QCoreApplication::sendPostedEvents();

    runPairs(
        state, [&](int) { resources->setCurrentSkin(skins[0]); }, [&](int) { qApp->setStyleSheet(daylight); },
        1e3); // milliseconds
}

// Translators by hand: the files of each package are known in advance; the hand
// removes and deletes its own translators, unmounts and mounts the package, loads and
// installs each file, as the library does.
class HandTranslators
{
public:
    explicit HandTranslators(const QString &languageDir)
        : m_languageDir(languageDir)
    {
        for (int l = 0; l < 2; ++l) {
            const QString package = packagePath(l);
            QResource::registerResource(package, QStringLiteral("/bench-listing"));
            m_files[l] = QDir(QStringLiteral(":/bench-listing")).entryList(QDir::Files, QDir::Name);
            QResource::unregisterResource(package, QStringLiteral("/bench-listing"));
        }
    }
    ~HandTranslators() { clear(); }

    void install(int l)
    {
        clear();
        m_mounted = packagePath(l);
        QResource::registerResource(m_mounted, m_root);
        for (const QString &file : std::as_const(m_files[l])) {
            auto *translator = new QTranslator;
            (void)translator->load(file, m_root);
            QCoreApplication::installTranslator(translator);
            m_installed.append(translator);
        }
    }

    int fileCount() const { return int(m_files[0].size()); }

private:
    QString packagePath(int l) const
    {
        return m_languageDir + QLatin1Char('/') + languages[l] + QStringLiteral(".rcc");
    }

    void clear()
    {
        for (QTranslator *translator : std::as_const(m_installed)) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        m_installed.clear();
        if (!m_mounted.isEmpty())
            QResource::unregisterResource(m_mounted, m_root);
        m_mounted.clear();
    }

    const QString m_languageDir;
    // A root of its own: two mounts of one package at one root would let either side
    // unmount the other's, while that side's translators still read from it.
    const QString m_root = QStringLiteral(":/bench-language");
    QStringList m_files[2];
    QList<QTranslator *> m_installed;
    QString m_mounted;
};

void BM_LanguageSwitch(benchmark::State &state)
{
    checkInstalled(state);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    HandTranslators hand(resources->languageDir());
    const auto window = makeWindow(int(state.range(0)));
    resources->setCurrentLanguage(languages[1]);
    QCoreApplication::sendPostedEvents();

    runPairs(
        state, [&](int k) { resources->setCurrentLanguage(languages[k]); }, [&](int k) { hand.install(k); },
        1e6); // microseconds
    state.counters["qm_files"] = hand.fileCount();
}

BENCHMARK(BM_SkinSwitch)->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(20.0);
BENCHMARK(BM_SkinReapply)
    ->Arg(1000)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(10.0);
BENCHMARK(BM_LanguageSwitch)->Arg(0)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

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
