// A second start of an application, against the bare local-socket round trip it is
// built on, in the same run:
//  - BM_SecondStart: ZrSingleInstance::instance() (and release()) in a process
//    while another process runs as the first instance with a published window: the
//    lock is found taken, the first instance is asked to bring its window to the
//    front, does so and answers;
//  - BM_BareRoundTrip: a QLocalSocket connecting to a bare QLocalServer in another
//    process, sending one line and reading its one-line answer.
// The second start should take at most twice the bare round trip.
//
// Then 50 starts of one product at the same moment, as whole processes: exactly one
// must be first, and every other must have its answer without waiting for the
// first instance's time-out. The figures are printed after the benchmarks.
//
// Everything runs in a private runtime folder; the offscreen platform is used by
// default. Run from a Release build.

#include <ZrProductInfo.h>
#include <ZrSingleInstance.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <unistd.h>

namespace {

const QString productName = QStringLiteral("Bench Converter");
QString echoPath;

void parseProduct(const QString &name)
{
    ZrProductInfo::instance()->parseProductInfoContent(
        QStringLiteral("<Root><Company><Title>Acme</Title><FullName>Acme Media Ltd.</FullName></Company>"
                       "<Product><Name>%1</Name><Version>1.0</Version></Product></Root>")
            .arg(name));
}

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// Runs the event loop until standard input closes: the bench went away or is done.
int runUntilInputCloses(QApplication &app)
{
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&app] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}

// "--start NAME": one start of the product; prints "runnable R MICROSECONDS" and,
// when first, keeps running with a published window.
int runStart(QApplication &app, const QString &name)
{
    // The offscreen platform cannot raise windows and says so at every request.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(QLatin1String("does not support raise()")))
            previous(type, context, message);
    });
    parseProduct(name);
    QElapsedTimer timer;
    timer.start();
    ZrSingleInstance *guard = ZrSingleInstance::instance();
    const qint64 micros = timer.nsecsElapsed() / 1000;
    std::printf("runnable %d %lld\n", guard->isAppRunnabled() ? 1 : 0, static_cast<long long>(micros));
    std::fflush(stdout);
    if (!guard->isAppRunnabled())
        return 0;
    QWidget window;
    window.resize(320, 200);
    window.show();
    guard->setTopLevelWidget(&window);
    say("ready");
    const int result = runUntilInputCloses(app);
    ZrSingleInstance::release();
    return result;
}

// "--echo PATH": the bare peer, one line in, one line out, like the instance lock.
int runEcho(QApplication &app, const QString &path)
{
    QLocalServer server;
    QLocalServer::removeServer(path);
    if (!server.listen(path))
        return 1;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&server] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                if (!socket->canReadLine())
                    return;
                socket->readLine(64);
                socket->write("pong\n");
                socket->disconnectFromServer();
            });
        }
    });
    say("ready");
    return runUntilInputCloses(app);
}

std::unique_ptr<QProcess> startChild(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), arguments);
    return process;
}

bool waitForLine(QProcess &process, const QByteArray &prefix, QByteArray *line = nullptr)
{
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        if (process.canReadLine()) {
            const QByteArray read = process.readLine().trimmed();
            if (read.startsWith(prefix)) {
                if (line)
                    *line = read;
                return true;
            }
            continue;
        }
        if (!process.waitForReadyRead(100) && process.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

void BM_SecondStart(benchmark::State &state)
{
    parseProduct(productName);
    for (auto _ : state) {
        const bool runnable = ZrSingleInstance::instance()->isAppRunnabled();
        ZrSingleInstance::release();
        if (runnable) {
            state.SkipWithError("the bench process became the first instance");
            break;
        }
    }
}

void BM_BareRoundTrip(benchmark::State &state)
{
    for (auto _ : state) {
        QLocalSocket socket;
        socket.connectToServer(echoPath);
        if (!socket.waitForConnected(3000)) {
            state.SkipWithError("no echo server");
            break;
        }
        socket.write("ping\n");
        while (!socket.canReadLine() && socket.waitForReadyRead(3000)) { }
        benchmark::DoNotOptimize(socket.readLine(64));
    }
}

BENCHMARK(BM_SecondStart)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_BareRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 50 starts of a product nobody runs yet, all at once.
bool simultaneousStarts()
{
    constexpr int count = 50;
    const QString name = QStringLiteral("Bench Simultaneous");
    QElapsedTimer wall;
    wall.start();
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < count; ++i)
        starts.push_back(startChild({QStringLiteral("--start"), name}));
    int first = 0;
    int answered = 0;
    std::vector<long long> waits;
    QProcess *firstProcess = nullptr;
    for (auto &start : starts) {
        QByteArray line;
        if (!waitForLine(*start, "runnable", &line))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        waits.push_back(fields.value(2).toLongLong());
        if (fields.value(1) == "1") {
            ++first;
            firstProcess = start.get();
        } else if (start->waitForFinished(10000) && start->exitCode() == 0) {
            ++answered;
        }
    }
    const qint64 allAnsweredMs = wall.elapsed();
    if (firstProcess)
        firstProcess->closeWriteChannel();
    for (auto &start : starts)
        start->waitForFinished(10000);
    std::sort(waits.begin(), waits.end());
    const long long slowest = waits.empty() ? -1 : waits.back();
    const long long median = waits.empty() ? -1 : waits[waits.size() / 2];
    const bool ok = first == 1 && answered == count - 1 && slowest < 3000 * 1000;
    std::printf("\n%d simultaneous starts: %d first, %d others answered and ended; detection median %lld us, "
                "slowest %lld us (time-out 3000000 us); all answered within %lld ms: %s\n",
                count, first, answered, median, slowest, static_cast<long long>(allAnsweredMs),
                ok ? "OK" : "FAILED");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--start") == 0) {
        QApplication app(argc, argv);
        return runStart(app, QString::fromLocal8Bit(argv[2]));
    }
    if (argc == 3 && std::strcmp(argv[1], "--echo") == 0) {
        QApplication app(argc, argv);
        return runEcho(app, QString::fromLocal8Bit(argv[2]));
    }

    // A private runtime and temporary folder that the children inherit.
    QTemporaryDir runtime(QStringLiteral("/tmp/bench_singleinstance-XXXXXX"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    qputenv("TMPDIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    echoPath = runtime.path() + QStringLiteral("/echo.sock");

    auto first = startChild({QStringLiteral("--start"), productName});
    auto echo = startChild({QStringLiteral("--echo"), echoPath});
    if (!waitForLine(*first, "ready") || !waitForLine(*echo, "ready")) {
        std::fprintf(stderr, "bench_singleinstance: the peer processes did not start\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    first->closeWriteChannel();
    echo->closeWriteChannel();
    first->waitForFinished(10000);
    echo->waitForFinished(10000);

    return simultaneousStarts() ? 0 : 1;
}
