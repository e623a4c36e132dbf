// Start-up of an application of the family to its first painted main window
// (Framework::init, the demo's product files, the stored skin and language applied,
// the standard menus, the framed window shown: bench_startup_family), against a bare
// Qt program showing the same content and menus with the same style sheet set by
// qApp->setStyleSheet() (bench_startup_bare); and the demo itself against a bare Qt
// program with the demo window's widget classes, texts, tabs, layout cells and menus
// and the demo's composed sheet (bench_startup_demo_bare, built from the tree the
// demo writes with --dump-widgets at its first paint: the pages built by then, as
// the demo builds each page when its tab is first shown). All run as whole processes, to the first paint,
// alternating in the same run; each reports min/median/max of its times and the
// resident memory at the first paint (median). The targets: the family program at
// most 1.05x its bare program's time, the demo at most 1.15x its peer's, each at
// most 4 MB more memory. The first run of each fills the user's picture cache, as
// an application's first start does; the runs after it are timed.
//
//   bench_startup [RUNS]      (default 15; offscreen unless QT_QPA_PLATFORM is set)

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Run
{
    double ms = 0;
    long rssKb = 0;
    bool ok = false;
};

Run runOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(30000))
        return run;
    run.ms = timer.nsecsElapsed() / 1e6;
    const QByteArray out = process.readAllStandardOutput();
    const int at = out.indexOf("rss-kb ");
    if (at >= 0)
        run.rssKb = out.mid(at).trimmed().split('\n').value(0).split(' ').value(1).toLong();
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && at >= 0;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

QString spread(const std::vector<double> &values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return QStringLiteral("(min %1, max %2)").arg(*low, 0, 'f', 1).arg(*high, 0, 'f', 1);
}

struct Side
{
    QString program;
    QStringList arguments;
    std::vector<double> ms, kb;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 15;
    const QString demo = QStringLiteral(FRAMEWORK_DEMO_EXECUTABLE);
    const QString family = QStringLiteral(FAMILY_EXECUTABLE);
    const QString bare = QStringLiteral(BARE_EXECUTABLE);
    const QString demoBare = QStringLiteral(DEMO_BARE_EXECUTABLE);

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A user of its own: the demo's settings never touch the real ones.
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    QDir().mkpath(home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The style sheets the family program and the demo compose, and the demo's
    // widgets, for the bare programs; these first runs fill the picture cache.
    const QString sheet = home.filePath(QStringLiteral("sheet.css"));
    if (!runOnce(family, {QStringLiteral("--dump-style-sheet"), sheet}, environment).ok) {
        std::fprintf(stderr, "bench_startup: %s did not start\n", qPrintable(family));
        return 1;
    }
    const QString demoSheet = home.filePath(QStringLiteral("demo-sheet.css"));
    const QString demoTree = home.filePath(QStringLiteral("demo-widgets.json"));
    if (!runOnce(demo,
                 {QStringLiteral("--exit-on-first-paint"), QStringLiteral("--dump-style-sheet"), demoSheet,
                  QStringLiteral("--dump-widgets"), demoTree},
                 environment)
             .ok
        || !QFileInfo::exists(demoTree)) {
        std::fprintf(stderr, "bench_startup: %s did not start\n", qPrintable(demo));
        return 1;
    }

    std::vector<Side> sides = {
        {family, {}, {}, {}},
        {bare, {sheet}, {}, {}},
        {demo, {QStringLiteral("--exit-on-first-paint")}, {}, {}},
        {demoBare, {demoTree, demoSheet}, {}, {}},
    };
    for (int i = 0; i < runs; ++i) {
        for (Side &side : sides) {
            const Run run = runOnce(side.program, side.arguments, environment);
            if (!run.ok) {
                std::fprintf(stderr, "bench_startup: run %d of %s failed\n", i, qPrintable(side.program));
                return 1;
            }
            side.ms.push_back(run.ms);
            side.kb.push_back(run.rssKb);
        }
    }
    QTextStream out(stdout);
    const auto line = [&out](const char *what, const Side &side) {
        out << QStringLiteral("%1 %2 ms %3, %4 MB resident at first paint\n")
                   .arg(QLatin1String(what), -28)
                   .arg(median(side.ms), 6, 'f', 1)
                   .arg(spread(side.ms))
                   .arg(median(side.kb) / 1024, 0, 'f', 1);
    };
    const auto ratio = [&out](const char *what, const Side &ours, const Side &peer, double target) {
        out << QStringLiteral("%1 time ratio: %2 (target <= %3); extra memory: %4 MB (target <= 4)\n")
                   .arg(QLatin1String(what))
                   .arg(median(ours.ms) / median(peer.ms), 0, 'f', 3)
                   .arg(target, 0, 'f', 2)
                   .arg((median(ours.kb) - median(peer.kb)) / 1024, 0, 'f', 1);
    };
    out << "runs: " << runs << " (median of each, alternating)\n";
    line("family application:", sides[0]);
    line("bare Qt program:", sides[1]);
    line("the demo:", sides[2]);
    line("the demo's bare peer:", sides[3]);
    ratio("family/bare", sides[0], sides[1], 1.05);
    ratio("demo/peer", sides[2], sides[3], 1.15);
    return 0;
}
