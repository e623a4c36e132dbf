// Start-up of an application of the family: the demo's start to its first painted
// main window (Framework::init, the product files, the stored skin and language
// applied, the standard menus, the framed window shown), against a bare Qt program
// showing the same content with the same style sheet set by qApp->setStyleSheet(),
// both as whole processes, alternating, in the same run. Reports the median time of
// each and the resident memory at the first paint; the targets are at most 1.10x the
// bare program's time and at most 5 MB more memory.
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
    int widgets = 0;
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
    if (at >= 0) {
        const QList<QByteArray> fields = out.mid(at).trimmed().split('\n').value(0).split(' ');
        run.rssKb = fields.value(1).toLong();
        run.widgets = fields.value(3).toInt();
    }
    run.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && at >= 0;
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 15;
    const QString demo = QStringLiteral(FRAMEWORK_DEMO_EXECUTABLE);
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

    // The style sheet the demo composes from its skin, for the bare program.
    const QString sheet = home.filePath(QStringLiteral("sheet.css"));
    const QStringList demoArguments{QStringLiteral("--exit-on-first-paint")};
    const Run first =
        runOnce(demo, demoArguments + QStringList{QStringLiteral("--dump-style-sheet"), sheet}, environment);
    if (!first.ok) {
        std::fprintf(stderr, "bench_startup: the demo did not start (%s)\n", qPrintable(demo));
        return 1;
    }

    std::vector<double> demoMs, bareMs, demoKb, bareKb;
    for (int i = 0; i < runs; ++i) {
        const Run d = runOnce(demo, demoArguments, environment);
        const Run b = runOnce(bare, QStringList{sheet, QString::number(first.widgets)}, environment);
        if (!d.ok || !b.ok) {
            std::fprintf(stderr, "bench_startup: run %d failed\n", i);
            return 1;
        }
        demoMs.push_back(d.ms);
        bareMs.push_back(b.ms);
        demoKb.push_back(d.rssKb);
        bareKb.push_back(b.rssKb);
    }
    const double dm = median(demoMs), bm = median(bareMs);
    const double dk = median(demoKb), bk = median(bareKb);
    QTextStream out(stdout);
    out << "runs: " << runs << " (median of each); widgets in each window: " << first.widgets << "\n";
    out << QStringLiteral("demo (family application): %1 ms, %2 MB resident at first paint\n")
               .arg(dm, 0, 'f', 1)
               .arg(dk / 1024, 0, 'f', 1);
    out << QStringLiteral("bare Qt program:            %1 ms, %2 MB resident at first paint\n")
               .arg(bm, 0, 'f', 1)
               .arg(bk / 1024, 0, 'f', 1);
    out << QStringLiteral("time ratio: %1 (target <= 1.10); extra memory: %2 MB (target <= 5)\n")
               .arg(dm / bm, 0, 'f', 3)
               .arg((dk - bk) / 1024, 0, 'f', 1);
    return 0;
}
