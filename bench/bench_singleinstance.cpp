// A second start of an application handing its request to the first instance,
// against the bare local-socket round trip it is built on, in the same run:
//  - BM_HandOver: ZrSingleInstance::instance() (and release()) in a process with
//    ten file paths as its arguments, while another process runs as the first
//    instance with a published window: the lock is found taken, the request (the
//    arguments and the working folder) goes to the first instance, which brings its
//    window to the front, emits messageReceived and answers that it took it;
//  - BM_BareRoundTrip: a QLocalSocket connecting to a bare QLocalServer in another
//    process, sending a line of the same size as that request and reading its
//    one-line answer.
// The hand-over should take at most twice the bare round trip.
//
// Then 50 starts of one product at the same moment, as whole processes: exactly one
// must be first, and every other must have its answer without waiting for the
// first instance's time-out. And 100 second starts at the same moment against a
// running first instance: every one must be handed over and received once; the
// slowest is reported. The figures are printed after the benchmarks.
//
// Everything runs in a private runtime folder; the offscreen platform is used by
// default. Run from a Release build.

#include <ZrProductInfo.h>
#include <ZrSingleInstance.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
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
// A line as long as the hand-over request of the bench process.
QByteArray barePayload;

// Ten file paths, as a second start opening files gets them.
QStringList fileArguments()
{
    QStringList files;
    for (int i = 0; i < 10; ++i)
        files << QStringLiteral("/home/someone/Videos/Holiday 2027/clip-%1.mp4")
                     .arg(i, 3, 10, QLatin1Char('0'));
    return files;
}

// The size of the request a start with `arguments` sends from the current folder:
// an 8-byte header, then per field a tag, a 4-byte length and the UTF-8 text (the
// folder, each argument, and the 4-byte time the start waits).
qsizetype requestSize(const QStringList &arguments)
{
    qsizetype size = 8 + 5 + QDir::currentPath().toUtf8().size() + 5 + 4;
    for (const QString &argument : arguments)
        size += 5 + argument.toUtf8().size();
    return size;
}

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

// "--start NAME [ARGUMENTS]": one start of the product; prints "runnable R
// MICROSECONDS STATE" and, when first, keeps running with a published window,
// counting what later starts hand over; "received N" when it ends.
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
    std::printf("runnable %d %lld %d\n", guard->isAppRunnabled() ? 1 : 0, static_cast<long long>(micros),
                int(guard->startState()));
    std::fflush(stdout);
    if (!guard->isAppRunnabled())
        return 0;
    QWidget window;
    window.resize(320, 200);
    window.show();
    QStringList received;
    QObject::connect(
        guard, &ZrSingleInstance::messageReceived,
        [&received](const QStringList &arguments, const QString &) { received.append(arguments.value(2)); });
    guard->setTopLevelWidget(&window);
    say("ready");
    const int result = runUntilInputCloses(app);
    received.removeDuplicates();
    std::printf("received %lld\n", static_cast<long long>(received.size()));
    std::fflush(stdout);
    ZrSingleInstance::release();
    return result;
}

// "--echo PATH": the bare peer, one line in (of any length), one line out.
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
                socket->readLine(1 << 20);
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

void BM_HandOver(benchmark::State &state)
{
    parseProduct(productName);
    for (auto _ : state) {
        const ZrSingleInstance::StartState result = ZrSingleInstance::instance()->startState();
        ZrSingleInstance::release();
        if (result != ZrSingleInstance::HandedOver) {
            state.SkipWithError("the request was not handed over");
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
        socket.write(barePayload);
        while (!socket.canReadLine() && socket.waitForReadyRead(3000)) { }
        benchmark::DoNotOptimize(socket.readLine(64));
    }
}

BENCHMARK(BM_HandOver)->Unit(benchmark::kMicrosecond)->UseRealTime();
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
    const bool ok = first == 1 && answered == count - 1 && slowest < 5000 * 1000;
    std::printf("\n%d simultaneous starts: %d first, %d others answered and ended; detection median %lld us, "
                "slowest %lld us (a later start waits at most 5000000 us); all answered within %lld ms: %s\n",
                count, first, answered, median, slowest, static_cast<long long>(allAnsweredMs),
                ok ? "OK" : "FAILED");
    return ok;
}

// 100 second starts at the same moment against the running first instance.
bool simultaneousHandOvers(QProcess &first)
{
    constexpr int count = 100;
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < count; ++i)
        starts.push_back(startChild({QStringLiteral("--start"), productName, QString::number(i)}));
    int handedOver = 0;
    std::vector<long long> waits;
    for (auto &start : starts) {
        QByteArray line;
        if (!waitForLine(*start, "runnable", &line))
            continue;
        const QList<QByteArray> fields = line.split(' ');
        waits.push_back(fields.value(2).toLongLong());
        if (fields.value(1) == "0" && fields.value(3).toInt() == int(ZrSingleInstance::HandedOver))
            ++handedOver;
        start->waitForFinished(10000);
    }
    first.closeWriteChannel();
    QByteArray received;
    waitForLine(first, "received", &received);
    first.waitForFinished(10000);
    std::sort(waits.begin(), waits.end());
    const long long slowest = waits.empty() ? -1 : waits.back();
    const long long median = waits.empty() ? -1 : waits[waits.size() / 2];
    // The benchmarks' own hand-overs all came from the bench process (one distinct
    // sender name), so the distinct count is the 100 starts plus that one.
    const long long distinct = received.split(' ').value(1).toLongLong();
    const bool ok = handedOver == count && distinct == count + 1;
    std::printf("%d simultaneous second starts: %d handed over, %lld distinct requests received by the first "
                "instance (with the benchmark's own); hand-over median %lld us, slowest %lld us: %s\n",
                count, handedOver, distinct - 1, median, slowest, ok ? "OK" : "FAILED");
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], "--start") == 0) {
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
    // The bench process's own arguments are what BM_HandOver hands over.
    std::vector<QByteArray> ownArguments{QByteArray(argv[0])};
    for (const QString &file : fileArguments())
        ownArguments.push_back(file.toUtf8());
    std::vector<char *> ownArgv;
    for (QByteArray &argument : ownArguments)
        ownArgv.push_back(argument.data());
    ownArgv.push_back(nullptr);
    int ownArgc = int(ownArguments.size());
    QApplication app(ownArgc, ownArgv.data());
    echoPath = runtime.path() + QStringLiteral("/echo.sock");
    barePayload = QByteArray(requestSize(fileArguments()) - 1, 'x') + '\n';

    auto first = startChild({QStringLiteral("--start"), productName});
    auto echo = startChild({QStringLiteral("--echo"), echoPath});
    if (!waitForLine(*first, "ready") || !waitForLine(*echo, "ready")) {
        std::fprintf(stderr, "bench_singleinstance: the peer processes did not start\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    echo->closeWriteChannel();
    echo->waitForFinished(10000);

    const bool handOvers = simultaneousHandOvers(*first);
    const bool starts = simultaneousStarts();
    return handOvers && starts ? 0 : 1;
}
