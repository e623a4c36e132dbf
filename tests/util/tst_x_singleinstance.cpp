/*
 * Minimises the window of a first instance, starts a second one and checks that the first window
 * comes back and becomes active. The first instance reports its window events as words in its
 * output, and the test waits for them in order. Those reports are then checked against the X
 * server through xdotool and, for a start with a startup id, xprop.
 */
#include "instanceprocess.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using InstanceProcess::Instance;

// The single instance under a real X server and window manager: what the user sees
// when starting the application a second time.
class tst_XSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void secondStartRestoresAndActivatesTheMinimisedWindow_data();
    void secondStartRestoresAndActivatesTheMinimisedWindow();
};

void tst_XSingleInstance::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (scripts/run-with-openbox.sh)");
}

namespace {

// Waits at most ten seconds and returns what the program printed, without the trailing newline so
// that it compares equal to a bare window id. The exit code is not looked at: callers judge the
// text alone.
QByteArray run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput().trimmed();
}

} // namespace

void tst_XSingleInstance::secondStartRestoresAndActivatesTheMinimisedWindow_data()
{
    QTest::addColumn<QString>("startupId"); // of the second start, as a launcher gives it
    // A null id makes the test set no DESKTOP_STARTUP_ID and leave out the xprop check.
    QTest::newRow("started from a terminal") << QString();
    QTest::newRow("started by a launcher with startup notification")
        << QStringLiteral("framework-test-%1_TIME0").arg(QCoreApplication::applicationPid());
}

void tst_XSingleInstance::secondStartRestoresAndActivatesTheMinimisedWindow()
{
    QFETCH(QString, startupId);
    QTemporaryDir runtime;
    QTemporaryDir tmp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    const QStringList options{QStringLiteral("--window"), QStringLiteral("--publish")};

    Instance first(QStringLiteral("Acme"), options, environment);
    QCOMPARE(first.runnable(), 1);
    QVERIFY(first.waitFor("ready"));
    QByteArray wid;
    // The instance prints its window id on a line of its own: "wid 4194311" yields "4194311". It
    // stays text, since xdotool's answer is compared as text.
    for (const QByteArray &line : first.output().split('\n')) {
        if (line.startsWith("wid "))
            wid = line.mid(4);
    }
    QVERIFY(!wid.isEmpty());
    // The window has to be active once before it is minimised, so that the later activation is a
    // real change.
    QVERIFY2(first.waitFor("activated"), "the window manager never activated the first window");
    first.send("minimize");
    QVERIFY(first.waitFor("minimized"));
    QTest::qWait(300); // let the window manager iconify it and move the focus away
    // "activated" has already been reported once. Forgetting comes before the second start, so
    // that the waits below are for new reports.
    first.forget();

    QProcessEnvironment secondEnvironment = environment;
    if (!startupId.isEmpty())
        secondEnvironment.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
    Instance second(QStringLiteral("Acme"), {QStringLiteral("file.txt")}, secondEnvironment);
    // The first start gave 1 here; 0 marks the start that hands its message over and then ends.
    QCOMPARE(second.runnable(), 0);
    QCOMPARE(second.state(), QByteArray("HandedOver"));
    QVERIFY(second.finish());
    QVERIFY2(first.waitFor("restored"), "the minimised window was not restored");
    QVERIFY2(first.waitFor("activated"), "the restored window was not activated");
    // The window manager's active window is the first instance's.
    QTRY_COMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")}), wid);
    if (!startupId.isEmpty()) {
        // The window took over the later start's startup notification.
        const QByteArray property =
            run(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::fromLatin1(wid), QStringLiteral("_NET_STARTUP_ID")});
        // xprop prints the property's name along with its value, hence contains() and not a
        // comparison.
        QVERIFY2(property.contains(startupId.toLatin1()), property.constData());
    }
    QVERIFY(first.sync());
    // One start with file.txt has to arrive as exactly one message, neither lost nor repeated.
    QCOMPARE(first.messages().size(), 1);
    QVERIFY(first.finish());
}

int main(int argc, char **argv)
{
    // Comes before the QApplication, as an instance run returns from here without reaching the
    // suite.
    if (InstanceProcess::isInstanceRun(argc, argv))
        return InstanceProcess::run(argc, argv);
    QApplication app(argc, argv);
    tst_XSingleInstance suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_x_singleinstance.moc"
