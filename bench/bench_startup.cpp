// Start-up of an application of the family to its first painted main window
// (Framework::init, the demo's product files, the stored skin and language applied,
// the standard menus, the framed window shown: bench_startup_family), against a bare
// Qt program showing the same content and menus with the same style sheet set by
// qApp->setStyleSheet() (bench_startup_bare), both as whole processes, alternating,
// in the same run. Reports the median time of each and the resident memory at the
// first paint; the targets are at most 1.05x the bare program's time and at most
// 4 MB more memory. The demo itself (more pages, more text) is timed as well.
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 15;
    const QString demo = QStringLiteral(FRAMEWORK_DEMO_EXECUTABLE);
    const QString family = QStringLiteral(FAMILY_EXECUTABLE);
    const QString bare = QStringLiteral(BARE_EXECUTABLE);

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

    // The style sheet the family program composes from its skin, for the bare program.
    const QString sheet = home.filePath(QStringLiteral("sheet.css"));
    if (!runOnce(family, {QStringLiteral("--dump-style-sheet"), sheet}, environment).ok) {
        std::fprintf(stderr, "bench_startup: %s did not start\n", qPrintable(family));
        return 1;
    }

    std::vector<double> familyMs, bareMs, demoMs, familyKb, bareKb, demoKb;
    for (int i = 0; i < runs; ++i) {
        const Run f = runOnce(family, {}, environment);
        const Run b = runOnce(bare, {sheet}, environment);
        const Run d = runOnce(demo, {QStringLiteral("--exit-on-first-paint")}, environment);
        if (!f.ok || !b.ok || !d.ok) {
            std::fprintf(stderr, "bench_startup: run %d failed\n", i);
            return 1;
        }
        familyMs.push_back(f.ms);
        bareMs.push_back(b.ms);
        demoMs.push_back(d.ms);
        familyKb.push_back(f.rssKb);
        bareKb.push_back(b.rssKb);
        demoKb.push_back(d.rssKb);
    }
    const double fm = median(familyMs), bm = median(bareMs), dm = median(demoMs);
    const double fk = median(familyKb), bk = median(bareKb), dk = median(demoKb);
    QTextStream out(stdout);
    const auto line = [&out](const char *what, double ms, const std::vector<double> &all, double kb) {
        out << QStringLiteral("%1 %2 ms %3, %4 MB resident at first paint\n")
                   .arg(QLatin1String(what), -28)
                   .arg(ms, 6, 'f', 1)
                   .arg(spread(all))
                   .arg(kb / 1024, 0, 'f', 1);
    };
    out << "runs: " << runs << " (median of each, alternating)\n";
    line("family application:", fm, familyMs, fk);
    line("bare Qt program:", bm, bareMs, bk);
    line("the demo (more content):", dm, demoMs, dk);
    out << QStringLiteral("family/bare time ratio: %1 (target <= 1.05); extra memory: %2 MB (target <= 4)\n")
               .arg(fm / bm, 0, 'f', 3)
               .arg((fk - bk) / 1024, 0, 'f', 1);
    return 0;
}
