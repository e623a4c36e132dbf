#ifndef FRAMEWORK_TESTS_INSTANCEPROCESS_H
#define FRAMEWORK_TESTS_INSTANCEPROCESS_H

#include <ZrProductInfo.h>
#include <ZrSingleInstance.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>

/*
 * The single-instance suites start copies of their own program as the instances of
 * a product: "<suite> --instance NAME [--window] [--minimize] [--publish]
 * [--spare-files N] [more arguments]". Each copy prints "runnable 0" or "runnable 1" and
 * "state NAME" (ZrSingleInstance::StartState); a first instance then prints "ready"
 * ("wid N" before it with a window) and reports what happens to its window
 * ("restored", "activated") and each message of a later start ("message" and the
 * message as JSON) while it obeys the commands it reads on standard input
 * (minimize, publish, release, ping, quit). --spare-files lowers its limit of open
 * files to those open at its start and N more, before anything else;
 * --release-on-message releases the guard in the slot that receives a message, and
 * --dialog-on-message runs an event loop there for 8 s.
 */
namespace InstanceProcess {

inline QString productXml(const QString &name)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Company><Title>Acme</Title>"
                          "<FullName>Acme Media Ltd.</FullName></Company><Product><Name>%1</Name>"
                          "<Version>1.0</Version></Product></Root>")
        .arg(name.toHtmlEscaped());
}

inline void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Reports the window's way back to the front.
class WindowReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange) {
            if (window->isMinimized())
                say("minimized");
            else if (static_cast<QWindowStateChangeEvent *>(event)->oldState() & Qt::WindowMinimized)
                say("restored");
        } else if (event->type() == QEvent::WindowActivate) {
            say("activated");
        }
        return false;
    }
};

inline int run(int argc, char **argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--spare-files") == 0) {
            const QDir descriptors(QStringLiteral("/proc/self/fd"));
            const rlim_t open = rlim_t(descriptors.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
            const rlim_t limit = open + rlim_t(std::atoi(argv[i + 1]));
            const rlimit value{limit, limit};
            if (::setrlimit(RLIMIT_NOFILE, &value) != 0)
                return 3;
        }
    }
    // The offscreen platform cannot raise windows and says so at every request.
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.contains(QLatin1String("does not support raise()")))
            previous(type, context, message);
    });
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    ZrProductInfo::instance()->parseProductInfoContent(productXml(args.value(2)));
    ZrSingleInstance *guard = ZrSingleInstance::instance();
    say(guard->isAppRunnabled() ? "runnable 1" : "runnable 0");
    say(("state " + QByteArray(QMetaEnum::fromType<ZrSingleInstance::StartState>().valueToKey(guard->startState())))
            .constData());
    if (!guard->isAppRunnabled())
        return 0;
    const bool releaseOnMessage = args.contains(QLatin1String("--release-on-message"));
    const bool busyOnMessage = args.contains(QLatin1String("--dialog-on-message"));
    QObject::connect(
        guard, &ZrSingleInstance::messageReceived,
        [releaseOnMessage, busyOnMessage](const QStringList &arguments, const QString &folder) {
            const QJsonObject message{{QStringLiteral("arguments"), QJsonArray::fromStringList(arguments)},
                                      {QStringLiteral("workingDirectory"), folder}};
            say(("message " + QJsonDocument(message).toJson(QJsonDocument::Compact)).constData());
            if (busyOnMessage) {
                // A slot that runs a dialog's event loop for 8 s.
                QEventLoop loop;
                QTimer::singleShot(8000, &loop, &QEventLoop::quit);
                loop.exec();
                say("dialog closed");
            }
            if (releaseOnMessage) {
                ZrSingleInstance::release(); // from within the guard's own signal
                say("released");
            }
        });

    QWidget window;
    window.setWindowTitle(args.value(2));
    window.resize(320, 200);
    WindowReporter reporter;
    window.installEventFilter(&reporter);
    if (args.contains(QLatin1String("--window"))) {
        if (args.contains(QLatin1String("--minimize")))
            window.showMinimized();
        else
            window.show();
    }
    if (args.contains(QLatin1String("--window")))
        say(("wid " + QByteArray::number(quint64(window.winId()))).constData());
    if (args.contains(QLatin1String("--publish")))
        guard->setTopLevelWidget(&window);
    say("ready");

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[256];
        const ssize_t count = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            app.quit(); // the suite went away
            return;
        }
        pending.append(buffer, int(count));
        while (pending.contains('\n')) {
            const QByteArray command = pending.left(pending.indexOf('\n'));
            pending.remove(0, command.size() + 1);
            if (command == "minimize") {
                window.showMinimized();
            } else if (command == "publish") {
                guard->setTopLevelWidget(&window);
                say("published");
            } else if (command == "release") {
                ZrSingleInstance::release();
                say("released");
            } else if (command == "ping") {
                say("pong");
            } else if (command == "quit") {
                app.quit();
            }
        }
    });
    return app.exec();
}

/// One started instance, seen from the suite.
class Instance
{
public:
    /// With `channels` MergedChannels, what the instance logs is read with its output.
    Instance(const QString &name, const QStringList &options, const QProcessEnvironment &environment,
             const QString &workingDirectory = QString(),
             QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel)
    {
        m_process.setProcessEnvironment(environment);
        if (!workingDirectory.isEmpty())
            m_process.setWorkingDirectory(workingDirectory);
        m_process.setProcessChannelMode(channels);
        m_process.start(QCoreApplication::applicationFilePath(),
                        QStringList{QStringLiteral("--instance"), name} + options);
    }
    ~Instance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    QProcess &process() { return m_process; }

    /// Waits until the instance has printed `line`.
    bool waitFor(const QByteArray &line, int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!hasSaid(line)) {
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return hasSaid(line);
            m_process.waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(100))));
        }
        return true;
    }

    bool hasSaid(const QByteArray &line)
    {
        m_output += m_process.readAllStandardOutput();
        return m_output.split('\n').contains(line);
    }

    /// The runnable answer: 1, 0, or -1 when none came.
    int runnable(int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (hasSaid("runnable 1"))
                return 1;
            if (hasSaid("runnable 0"))
                return 0;
            if (m_process.state() == QProcess::NotRunning && m_process.bytesAvailable() == 0)
                return -1;
            m_process.waitForReadyRead(100);
        }
        return -1;
    }

    /// The StartState name the instance printed, empty when none (yet).
    QByteArray state(int timeoutMs = 10000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        while (true) {
            m_output += m_process.readAllStandardOutput();
            for (const QByteArray &line : m_output.split('\n')) {
                if (line.startsWith("state "))
                    return line.mid(6);
            }
            if (deadline.hasExpired() || (m_process.state() == QProcess::NotRunning && m_process.bytesAvailable() == 0))
                return QByteArray();
            m_process.waitForReadyRead(100);
        }
    }

    /// The messages of later starts the instance printed so far, in order.
    QList<QJsonObject> messages()
    {
        m_output += m_process.readAllStandardOutput();
        QList<QJsonObject> result;
        for (const QByteArray &line : m_output.split('\n')) {
            if (line.startsWith("message "))
                result.append(QJsonDocument::fromJson(line.mid(8)).object());
        }
        return result;
    }

    /// Everything the instance printed so far.
    QByteArray output()
    {
        m_output += m_process.readAllStandardOutput();
        return m_output;
    }

    /// Forgets what the instance printed so far.
    void forget()
    {
        m_output += m_process.readAllStandardOutput();
        m_output.clear();
    }

    void send(const QByteArray &command)
    {
        m_process.write(command + '\n');
        m_process.waitForBytesWritten(5000);
    }

    /// Sends `ping` and waits for the answer: everything printed before it has arrived.
    bool sync()
    {
        send("ping");
        if (!waitFor("pong"))
            return false;
        m_output.replace("pong\n", "");
        return true;
    }

    bool finish(int timeoutMs = 10000)
    {
        if (m_process.state() != QProcess::NotRunning) {
            send("quit");
            m_process.closeWriteChannel();
        }
        // An instance that has ended already is not waited for (waitForFinished()
        // would say false).
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
            return false;
        return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QByteArray m_output;
};

/// Runs the instance program when the suite was started as one.
inline bool isInstanceRun(int argc, char **argv)
{
    return argc >= 3 && std::strcmp(argv[1], "--instance") == 0;
}

} // namespace InstanceProcess

#endif
