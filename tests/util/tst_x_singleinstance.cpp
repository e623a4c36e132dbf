/*
 * Runs two instance processes under a window manager and follows the first one's window from
 * activated to minimised, then to restored and activated again by the second start. Both processes
 * share one environment, since only instances with the same runtime folder can meet.
 */
#include "instanceprocess.h"

#include <QGuiApplication>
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
    void secondStartRestoresAndActivatesTheMinimisedWindow();
};

void tst_XSingleInstance::initTestCase()
{
    // Other platforms have no window manager to iconify and activate the window, so the whole
    // suite is skipped there.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (scripts/run-with-openbox.sh)");
}

void tst_XSingleInstance::secondStartRestoresAndActivatesTheMinimisedWindow()
{
    QTemporaryDir runtime;
    QTemporaryDir tmp;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    const QStringList options{QStringLiteral("--window"), QStringLiteral("--publish")};

    Instance first(QStringLiteral("Acme"), options, environment);
    QCOMPARE(first.runnable(), 1);
    QVERIFY(first.waitFor("ready"));
    QVERIFY2(first.waitFor("activated"), "the window manager never activated the first window");
    first.send("minimize");
    QVERIFY(first.waitFor("minimized"));
    QTest::qWait(300); // let the window manager iconify it and move the focus away
    // Drops the words received so far. The "activated" from the first showing would otherwise
    // satisfy the last wait, even if the restored window never got the focus.
    first.forget();

    Instance second(QStringLiteral("Acme"), options, environment);
    QCOMPARE(second.runnable(), 0);
    QVERIFY(second.finish());
    QVERIFY2(first.waitFor("restored"), "the minimised window was not restored");
    QVERIFY2(first.waitFor("activated"), "the restored window was not activated");
    QVERIFY(first.finish());
}

int main(int argc, char **argv)
{
    // Instance processes branch off here and never reach the suite.
    if (InstanceProcess::isInstanceRun(argc, argv))
        return InstanceProcess::run(argc, argv);
    QApplication app(argc, argv);
    tst_XSingleInstance suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_x_singleinstance.moc"
