/*
 * Runs the portal's SystemAppearance against private D-Bus daemons and checks the colour scheme
 * and accent it reports, and that a skin following the system changes with them. A bus test starts
 * a PrivateBus, passes its connection to createPortalAppearance and installs the result; later
 * changes arrive through the changed signal while the test spins the event loop. Around each test,
 * init writes a small two-variant skin and cleanup takes down the resource manager, then the
 * appearance.
 */
#include "fakeplatform.h"
#include "systemappearance_portal_p.h"

#include <ZrResourceMgr.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ZrPrivate::ColorScheme;
using ZrPrivate::SystemAppearance;

namespace {

// A session bus of the test's own, with the desktop's services or none, and what it
// activates running in a private home (and, for the portal's GTK backend, on a
// private X display).
class PrivateBus
{
public:
    // Closes the connection before ending the daemon behind it, and ends the daemon before the
    // display that its activated services use. A process that was not started is skipped.
    ~PrivateBus()
    {
        if (!name.isEmpty())
            QDBusConnection::disconnectFromBus(name);
        for (QProcess *process : {&daemon, &display}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                process->waitForFinished(3000);
            }
        }
    }

    // Starts the bus; with `services`, the session's activatable services (the portal)
    // and an X display for them. Empty when something could not start, with the reason.
    QString start(bool services)
    {
        if (!home.isValid())
            return QStringLiteral("no temporary folder");
        QDir(home.path()).mkpath(QStringLiteral("runtime"));
        // The XDG rules want a runtime folder that only its owner can read, write and enter, which
        // is mode 0700.
        QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // These folders keep settings written by gsettings and the portal out of the developer's
        // own home.
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
        // The portal picks its backend by the current desktop, so a fixed value makes the choice
        // independent of the machine.
        environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        // Drops the inherited address, so that nothing started from here reaches the developer's
        // bus; the private address replaces it once it is known.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (services) {
            if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
                return QStringLiteral("Xvfb is not installed");
            display.setProgram(QStringLiteral("Xvfb"));
            // With -displayfd 1 the server picks a free display number itself and prints it to
            // standard output, which avoids clashes with displays already running.
            display.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                                  QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                  QStringLiteral("-screen"), QStringLiteral("0"),
                                  QStringLiteral("640x480x24")});
            display.start();
            if (!display.waitForStarted(5000) || !waitForLine(display))
                return QStringLiteral("Xvfb did not start");
            // If the server printed 99, DISPLAY becomes ":99". This has to happen before the
            // daemon starts, because activated services inherit the daemon's environment.
            environment.insert(QStringLiteral("DISPLAY"),
                               QLatin1Char(':') + QString::fromLatin1(display.readLine().trimmed()));
        }
        const QString config = home.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the bus configuration");
        // With unix:tmpdir the daemon creates a socket of its own naming in the private folder, so
        // the address is known only once the daemon prints it.
        file.write("<busconfig><type>session</type><listen>unix:tmpdir=");
        file.write(QFile::encodeName(home.path()));
        file.write("</listen><auth>EXTERNAL</auth>");
        if (services)
            file.write("<standard_session_servicedirs/>");
        file.write("<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        // Closing flushes the buffered text, which the daemon is about to read.
        file.close();
        daemon.setProcessEnvironment(environment);
        daemon.setProgram(QStringLiteral("dbus-daemon"));
        // Without --nofork the daemon could detach, and the destructor's terminate() would miss
        // it. The address goes to standard output, where waitForLine picks it up.
        daemon.setArguments({QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                             QLatin1String("--config-file=") + config});
        daemon.start();
        if (!daemon.waitForStarted(5000) || !waitForLine(daemon))
            return QStringLiteral("dbus-daemon did not start");
        address = QString::fromLatin1(daemon.readLine().trimmed());
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
        // Qt keeps connections by name, so the object's address in the name separates buses that
        // exist at the same time.
        name = QStringLiteral("private-bus-%1").arg(quintptr(this));
        if (!QDBusConnection::connectToBus(address, name).isConnected())
            return QStringLiteral("cannot connect to the private bus");
        return QString();
    }

    // Finds the connection by name, so it is usable only after start() has returned an empty
    // string and until this object is destroyed.
    QDBusConnection connection() const { return QDBusConnection(name); }

    // Runs a command on the bus, in the private home, and says whether it succeeded.
    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // False also when the program cannot be started, crashes, or takes longer than 20 seconds.
        return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0;
    }

    static bool waitForLine(QProcess &process)
    {
        // Output may arrive in pieces without a line end, hence the loop. The 10 seconds apply to
        // each wait for more data, not to the whole line.
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                return false;
        }
        return true;
    }

    // Declared first and therefore destroyed last: the folder is removed after the process objects
    // that use it are gone.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess display;
    QProcess daemon;
    QString address;
    QString name;
};

} // namespace

// The desktop portal's appearance settings over a private session bus: none at all,
// the real portal with Debian's GTK backend (its colour scheme set through GSettings,
// as the desktop's own settings do), and a small stand-in service for the accent
// colour, which that backend does not give. The application follows what they say.
class tst_PortalAppearance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void noPortalMeansLight();
    void sessionWithoutBusIsNotAsked_data();
    void sessionWithoutBusIsNotAsked();
    void realPortalIsFollowedLive();
    void accentAndSchemeFromTheSettingsInterface();

private:
    static QString skinDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/skin"); }
    static QColor probeColor(QFrame &probe)
    {
        // grab() renders the widget without showing it. For the 40 by 30 probe this reads the
        // pixel at (20, 15), well inside the background.
        return probe.grab().toImage().pixelColor(probe.width() / 2, probe.height() / 2);
    }
    void installAppearance(SystemAppearance *appearance);

    FakePlatform m_platform;
    // Owns the appearance; the library is only given the raw pointer, which cleanup() clears
    // before the object is deleted.
    std::unique_ptr<SystemAppearance> m_appearance;
};

void tst_PortalAppearance::init()
{
    // Removes what an interrupted run may have left, so that only the files written below count.
    QDir(skinDir()).removeRecursively();
    QDir().mkpath(skinDir() + QStringLiteral("/Tide/variant-dark"));
    auto write = [](const QString &path, const QByteArray &text) {
        QFile file(skinDir() + path);
        // A failure here leaves only the lambda, but it is still recorded against the test. The
        // file is closed when the lambda returns.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Both colour files define the same key, "window", which the style sheet refers to. The dark
    // variant has no style sheet of its own, so a probe of #202020 shows the base sheet filled
    // with the variant's colour.
    write(QStringLiteral("/Tide/skin_colors.txt"), "window = #f0f0f0\n");
    write(QStringLiteral("/Tide/skin.css"), "QFrame#probe { background: {{color:window}}; border: none; }\n");
    write(QStringLiteral("/Tide/variant-dark/skin_colors.txt"), "window = #202020\n");
}

void tst_PortalAppearance::cleanup()
{
    // The order matters: the manager goes first, then the library forgets the appearance, and only
    // then is it deleted, so no pointer to a deleted object stays installed.
    ZrResourceMgr::release();
    ZrPrivate::setSystemAppearanceForTesting(nullptr);
    m_appearance.reset();
    QDir(skinDir()).removeRecursively();
}

void tst_PortalAppearance::installAppearance(SystemAppearance *appearance)
{
    // Takes ownership. Call it once per test: cleanup() has left the pointer empty, so reset()
    // deletes nothing that is still installed.
    m_appearance.reset(appearance);
    ZrPrivate::setSystemAppearanceForTesting(appearance);
}

void tst_PortalAppearance::noPortalMeansLight()
{
    PrivateBus bus;
    const QString failure = bus.start(false);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    installAppearance(ZrPrivate::createPortalAppearance(bus.connection()));
    // This bus has no portal and no service folders to activate one from, so the question goes
    // unanswered and must end as no preference.
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::NoPreference);
    QVERIFY(!m_appearance->accentColor().isValid());

    QFrame probe;
    probe.setObjectName(QStringLiteral("probe"));
    probe.resize(40, 30);
    // The appearance is installed before the manager is fetched, so the manager's first look at
    // the system already finds the one under test.
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QVERIFY(!resources->isDarkVariantApplied());
    QCOMPARE(probeColor(probe), QColor(0xf0, 0xf0, 0xf0));
}

void tst_PortalAppearance::sessionWithoutBusIsNotAsked_data()
{
    QTest::addColumn<bool>("busAddress");
    QTest::addColumn<bool>("busSocket");
    QTest::addColumn<bool>("asked");

    // Either sign of a bus is enough to ask; only with both missing is the portal left alone.
    QTest::newRow("neither an address nor a socket") << false << false << false;
    QTest::newRow("an address in the environment") << true << false << true;
    QTest::newRow("the bus socket in the runtime folder") << false << true << true;
}

// Outside a desktop session (a service, a build machine) there is no bus to ask: the
// appearance has no preference without a connection being tried.
void tst_PortalAppearance::sessionWithoutBusIsNotAsked()
{
    QFETCH(bool, busAddress);
    QFETCH(bool, busSocket);
    QFETCH(bool, asked);
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    if (busSocket) {
        // An ordinary empty file is enough here: its presence at the usual place of the bus socket
        // leads to the attempt, which then cannot succeed.
        QFile socket(runtime.filePath(QStringLiteral("bus")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    // An unset variable and an empty one both read as an empty array, so whether it was set is
    // passed separately.
    const auto restore = [](const char *name, bool was, const QByteArray &value) {
        if (was)
            qputenv(name, value);
        else
            qunsetenv(name);
    };
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    // A bus that is not there: the connection fails at once, where one is tried.
    if (busAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                "unix:path=" + runtime.filePath(QStringLiteral("none")).toLocal8Bit());
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Replaced in every row; otherwise the socket of the developer's real session would be found
    // in the first one.
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    std::unique_ptr<SystemAppearance> appearance(ZrPrivate::createSystemAppearance());
    // Put back before the checks, because a failing check returns from the function at once.
    restore("DBUS_SESSION_BUS_ADDRESS", hadAddress, address);
    restore("XDG_RUNTIME_DIR", hadRuntime, runtimeDir);

    // The portal's reader is a class of its own; the one without a preference is not.
    QCOMPARE(appearance->metaObject() != &SystemAppearance::staticMetaObject, asked);
    // Holds for the rows that ask as well: a failed connection ends in the same values as not
    // asking.
    QCOMPARE(appearance->colorScheme(), ColorScheme::NoPreference);
    QVERIFY(!appearance->accentColor().isValid());
}

void tst_PortalAppearance::realPortalIsFollowedLive()
{
    const QString portal = QStringLiteral("/usr/libexec/xdg-desktop-portal");
    const QString backend = QStringLiteral("/usr/libexec/xdg-desktop-portal-gtk");
    if (!QFile::exists(portal) || !QFile::exists(backend)
        || QStandardPaths::findExecutable(QStringLiteral("gsettings")).isEmpty())
        QSKIP("xdg-desktop-portal, xdg-desktop-portal-gtk or gsettings is not installed (scripts/setup.sh "
              "test)");
    PrivateBus bus;
    const QString failure = bus.start(true);
    // Skips where the other bus tests fail, since this one also needs Xvfb, which may not be
    // installed.
    if (!failure.isEmpty())
        QSKIP(qPrintable(failure));
    const QString gsettings = QStringLiteral("gsettings");
    const QStringList key = {QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme")};
    // Set before the appearance is created, so that its first reading has a known value to find.
    QVERIFY(bus.run(gsettings,
                    QStringList{QStringLiteral("set")} + key + QStringList{QStringLiteral("prefer-light")}));

    installAppearance(ZrPrivate::createPortalAppearance(bus.connection()));
    // The GTK backend needs its display: the portal has no settings without it.
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::Light);

    QFrame probe;
    probe.setObjectName(QStringLiteral("probe"));
    probe.resize(40, 30);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QCOMPARE(probeColor(probe), QColor(0xf0, 0xf0, 0xf0));

    // Created after the first reading, so the counts below cover later changes only.
    QSignalSpy changed(m_appearance.get(), &SystemAppearance::changed);
    QVERIFY(bus.run(gsettings,
                    QStringList{QStringLiteral("set")} + key + QStringList{QStringLiteral("prefer-dark")}));
    // The change travels through the settings store, the backend and the portal, hence the long
    // limit. Waiting runs the event loop, which delivers the D-Bus signal.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 1, 10000);
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::Dark);
    QVERIFY(resources->isDarkVariantApplied());
    QCOMPARE(probeColor(probe), QColor(0x20, 0x20, 0x20));

    // The user's explicit choice stays whatever the system says next.
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_Dark);
    QVERIFY(bus.run(gsettings,
                    QStringList{QStringLiteral("set")} + key + QStringList{QStringLiteral("prefer-light")}));
    // The appearance goes on reporting changes while the skin ignores them, so the count rises
    // although the probe stays dark.
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 10000);
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::Light);
    QVERIFY(resources->isDarkVariantApplied());
    QCOMPARE(probeColor(probe), QColor(0x20, 0x20, 0x20));

    // "default" is no preference, which is light.
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    // No new signal is needed: following the system again applies the Light that was reported in
    // the meantime.
    QCOMPARE(probeColor(probe), QColor(0xf0, 0xf0, 0xf0));
    // Goes through dark first, because light and "default" look the same and the probe could not
    // show a change between them.
    QVERIFY(bus.run(gsettings,
                    QStringList{QStringLiteral("set")} + key + QStringList{QStringLiteral("prefer-dark")}));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 3, 10000);
    QVERIFY(bus.run(gsettings,
                    QStringList{QStringLiteral("set")} + key + QStringList{QStringLiteral("default")}));
    QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 4, 10000);
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::NoPreference);
    QCOMPARE(probeColor(probe), QColor(0xf0, 0xf0, 0xf0));
}

void tst_PortalAppearance::accentAndSchemeFromTheSettingsInterface()
{
    PrivateBus bus;
    const QString failure = bus.start(false);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QProcess service;
    service.setProcessEnvironment(bus.environment);
    service.start(QStringLiteral(FAKE_PORTAL_PATH), QStringList());
    QVERIFY(service.waitForStarted(5000));
    // Waits until the service reports itself ready; an appearance created earlier could ask before
    // there is anyone to answer.
    QVERIFY(PrivateBus::waitForLine(service));
    QCOMPARE(service.readLine().trimmed(), QByteArray("ready"));
    // One line in, one "ok" back. Waiting for the reply also pushes out the written line, which
    // QProcess only buffers, and keeps commands from overlapping.
    auto command = [&service](const QByteArray &line) {
        service.write(line + '\n');
        return PrivateBus::waitForLine(service) && service.readLine().trimmed() == "ok";
    };
    // Given before the appearance exists, so this accent is found by the first reading and not
    // through a signal.
    QVERIFY(command("accent 1 0.5 0"));
    installAppearance(ZrPrivate::createPortalAppearance(bus.connection()));
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::NoPreference);
    QCOMPARE(m_appearance->accentColor(), QColor::fromRgbF(1.0f, 0.5f, 0.0f));

    QSignalSpy changed(m_appearance.get(), &SystemAppearance::changed);
    QVERIFY(command("scheme 1"));
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::Dark);
    QVERIFY(command("accent 0 0 1"));
    QTRY_COMPARE(changed.count(), 2);
    QCOMPARE(m_appearance->accentColor(), QColor(Qt::blue));
    // Out of range is the portal's "no accent"; unknown numbers are no preference.
    QVERIFY(command("accent -1 -1 -1"));
    QTRY_COMPARE(changed.count(), 3);
    QVERIFY(!m_appearance->accentColor().isValid());
    // The scheme was still Dark from "scheme 1", so falling back to no preference is a real change
    // and must be signalled.
    QVERIFY(command("scheme 7"));
    QTRY_COMPARE(changed.count(), 4);
    QCOMPARE(m_appearance->colorScheme(), ColorScheme::NoPreference);
    // Closing its input tells the service to end, so it exits by itself instead of being killed.
    service.closeWriteChannel();
    QVERIFY(service.waitForFinished(5000));
}

QTEST_MAIN(tst_PortalAppearance)
#include "tst_portalappearance.moc"
