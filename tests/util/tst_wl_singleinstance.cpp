/*
 * Starts two processes under the name "Acme" and checks, in the first one's log, that the
 * activation token from the second one's environment arrived there. main() either becomes such an
 * instance or runs the suite, depending on its arguments. Both instances share one runtime folder
 * and one temporary folder, separate from those of the session, and differ only in the variables
 * added to their environments.
 */
#include "instanceprocess.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

using InstanceProcess::Instance;

// The single instance as a client of a real Wayland compositor: a later start's
// activation token reaches the first instance's window.
class tst_WlSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void secondStartPassesItsActivationToken();
};

void tst_WlSingleInstance::initTestCase()
{
    // A prefix test, so that variants such as "wayland-egl" count too. QSKIP in initTestCase()
    // skips the test functions as well.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("needs a Wayland compositor (scripts/run-with-weston.sh)");
}

void tst_WlSingleInstance::secondStartPassesItsActivationToken()
{
    // Declared before the instances, so that the folders are deleted only after both Instance
    // objects are destroyed.
    QTemporaryDir runtime;
    QTemporaryDir tmp;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), tmp.path());
    // The compositor's socket stays reachable: it lives in the compositor's runtime
    // folder, which the instances' folder replaces.
    const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString compositorRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With WAYLAND_DISPLAY "wayland-1" and runtime folder "/run/user/1000" this gives
    // "/run/user/1000/wayland-1"; an absolute path is kept as it is.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"),
                       display.startsWith(QLatin1Char('/')) ? display
                                                            : compositorRuntime + QLatin1Char('/') + display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());

    QProcessEnvironment firstEnvironment = environment;
    firstEnvironment.insert(QStringLiteral("QT_LOGGING_RULES"),
                            QStringLiteral("framework.instance.debug=true"));
    // Qt logs to standard error by default; merging the channels puts the debug lines checked
    // below into output().
    Instance first(QStringLiteral("Acme"), {QStringLiteral("--window"), QStringLiteral("--publish")},
                   firstEnvironment, QString(), QProcess::MergedChannels);
    QCOMPARE(first.runnable(), 1);
    QVERIFY(first.waitFor("ready"));

    const QString token = QStringLiteral("framework-test-token-%1").arg(QCoreApplication::applicationPid());
    QProcessEnvironment secondEnvironment = environment;
    // Only the second environment holds this token, so finding it in the first instance's output
    // proves that it was passed on.
    secondEnvironment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    Instance second(QStringLiteral("Acme"), {QStringLiteral("file.txt")}, secondEnvironment);
    QCOMPARE(second.state(), QByteArray("HandedOver"));
    QVERIFY(second.finish());
    QVERIFY(first.sync());
    QCOMPARE(first.messages().size(), 1);
    const QByteArray output = first.output();
    QVERIFY2(output.contains("activating with the later start's token " + token.toLatin1()),
             output.constData());
    // Where the compositor cannot activate (weston has no xdg-activation), the
    // window asks for attention.
    QVERIFY2(output.contains("asked for attention"), output.constData());
    QVERIFY(first.finish());
}

int main(int argc, char **argv)
{
    // Decided before the QApplication exists, so an instance run creates neither it nor the suite.
    if (InstanceProcess::isInstanceRun(argc, argv))
        return InstanceProcess::run(argc, argv);
    QApplication app(argc, argv);
    tst_WlSingleInstance suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_wl_singleinstance.moc"
