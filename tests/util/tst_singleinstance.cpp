#include <ZrProductInfo.h>
#include <ZrSingleInstance.h>

#include "fakeinstancelocks.h"
#include "fakeplatform.h"
#include "fakewindowsystem.h"
#include "instancelock_unix_p.h"
#include "instanceprocess.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using InstanceProcess::Instance;

namespace {

const QStringList publishedWindow{QStringLiteral("--window"), QStringLiteral("--publish")};

// A private runtime folder and temporary folder for the instances of one case, so
// that no case, and no other run on the machine, meets another's instances.
class Session
{
public:
    Session()
    {
        QDir(m_tmp.path()).mkdir(QStringLiteral("tmp"));
        QFile::setPermissions(m_runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString runtime() const { return m_runtime.path(); }
    QString tmp() const { return m_tmp.filePath(QStringLiteral("tmp")); }

    QProcessEnvironment environment(const QString &runtimeFolder = QString()) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           runtimeFolder.isEmpty() ? runtime() : runtimeFolder);
        environment.insert(QStringLiteral("TMPDIR"), tmp());
        return environment;
    }

    std::unique_ptr<Instance> start(const QString &name, const QStringList &options = {},
                                    const QString &runtimeFolder = QString()) const
    {
        return std::make_unique<Instance>(name, options, environment(runtimeFolder));
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_tmp;
};

void setPermissions(const QString &path, mode_t mode)
{
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode) == 0);
}

} // namespace

class tst_SingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    // In this process, through the platform seam.
    void guardAsksTheLockOfTheProductsNativeName();
    void publishingStoresTheWidgetUnlessTheRecordIsLocked();
    void bringingToFrontUsesTheStoredWidgetsWindow();
    void productWithoutNativeNameIsNeverRunnable();
    void runtimeFolderMustBeTheUsersOwn_data();
    void runtimeFolderMustBeTheUsersOwn();

    // Real processes.
    void secondStartBringsThePublishedWindowToFront();
    void secondStartBeforePublishingBringsNothing();
    void simultaneousStartsLeaveExactlyOneRunnable();
    void startAfterTheFirstIsGoneIsFirstAgain_data();
    void startAfterTheFirstIsGoneIsFirstAgain();
    void productsAndUsersNeverMeet();
    void unsafeRuntimeFolderNeitherBlocksNorConnects_data();
    void unsafeRuntimeFolderNeitherBlocksNorConnects();
    void firstInstanceSurvivesNonsenseOnItsSocket();
};

void tst_SingleInstance::cleanup()
{
    ZrSingleInstance::release();
    ZrProductInfo::release();
}

void tst_SingleInstance::guardAsksTheLockOfTheProductsNativeName()
{
    FakeInstanceLocks fake;
    FakeWindowSystem windows;
    ZrProductInfo::instance()->parseProductInfoContent(
        InstanceProcess::productXml(QStringLiteral("Acme Converter")));

    QVERIFY(ZrSingleInstance::instance()->isAppRunnabled());
    QCOMPARE(ZrSingleInstance::instance(), ZrSingleInstance::instance());
    QCOMPARE(fake.instanceLockNames, QStringList{QStringLiteral("Acme Converter")});

    // Released, the guard detects afresh: now another instance holds the lock.
    ZrSingleInstance::release();
    fake.instanceFirst = false;
    QVERIFY(!ZrSingleInstance::instance()->isAppRunnabled());
    QCOMPARE(fake.instanceLockNames.size(), 2);
}

void tst_SingleInstance::publishingStoresTheWidgetUnlessTheRecordIsLocked()
{
    FakeInstanceLocks fake;
    FakeWindowSystem windows;
    ZrProductInfo::instance()->parseProductInfoContent(InstanceProcess::productXml(QStringLiteral("Acme")));
    ZrSingleInstance *guard = ZrSingleInstance::instance();
    QCOMPARE(guard->topLevelWidget(), nullptr);

    QWidget window;
    guard->setTopLevelWidget(&window);
    QCOMPARE(guard->topLevelWidget(), &window);
    QCOMPARE(fake.publishedWindow, &window);

    fake.instancePublishes = false;
    QWidget other;
    guard->setTopLevelWidget(&other);
    QCOMPARE(guard->topLevelWidget(), &window);

    // A deleted widget is forgotten rather than left dangling.
    fake.instancePublishes = true;
    auto *transient = new QWidget;
    guard->setTopLevelWidget(transient);
    delete transient;
    QCOMPARE(guard->topLevelWidget(), nullptr);
}

void tst_SingleInstance::bringingToFrontUsesTheStoredWidgetsWindow()
{
    FakeInstanceLocks fake;
    FakeWindowSystem windows;
    ZrProductInfo::instance()->parseProductInfoContent(InstanceProcess::productXml(QStringLiteral("Acme")));
    ZrSingleInstance *guard = ZrSingleInstance::instance();
    guard->bringTopLevelWidgetToFront();
    QVERIFY2(windows.windowsBroughtToFront.isEmpty(), "nothing stored, nothing brought");

    QWidget window;
    QWidget *child = new QWidget(&window);
    guard->setTopLevelWidget(child);
    guard->bringTopLevelWidgetToFront();
    QCOMPARE(windows.windowsBroughtToFront, QList<QWidget *>{child});
}

void tst_SingleInstance::productWithoutNativeNameIsNeverRunnable()
{
    FakeInstanceLocks fake;
    FakeWindowSystem windows;
    QVERIFY(!ZrSingleInstance::instance()->isAppRunnabled());
    QVERIFY(fake.instanceLockNames.isEmpty());
    QWidget window;
    ZrSingleInstance::instance()->setTopLevelWidget(&window);
    QCOMPARE(ZrSingleInstance::instance()->topLevelWidget(), &window);
}

void tst_SingleInstance::runtimeFolderMustBeTheUsersOwn_data()
{
    QTest::addColumn<QString>("runtime"); // how XDG_RUNTIME_DIR looks
    QTest::addColumn<QString>("fallback"); // how TMPDIR/framework-<uid> looks beforehand
    QTest::addColumn<QString>("chosen");
    QTest::newRow("private runtime folder") << "private"
                                            << "missing"
                                            << "runtime";
    QTest::newRow("no runtime folder: created under the temporary folder") << "unset"
                                                                           << "missing"
                                                                           << "fallback";
    QTest::newRow("readable by others: refused") << "0755"
                                                 << "missing"
                                                 << "fallback";
    QTest::newRow("writable by the group: refused") << "0770"
                                                    << "private"
                                                    << "fallback";
    QTest::newRow("a symbolic link: refused") << "link"
                                              << "missing"
                                              << "fallback";
    QTest::newRow("another owner: refused") << "owner"
                                            << "missing"
                                            << "fallback";
    QTest::newRow("too long for a socket") << "long"
                                           << "missing"
                                           << "fallback";
    QTest::newRow("planted fallback open to all: no folder") << "0755"
                                                             << "0777"
                                                             << "none";
    QTest::newRow("fallback of another owner: no folder") << "unset"
                                                          << "owner"
                                                          << "none";
}

void tst_SingleInstance::runtimeFolderMustBeTheUsersOwn()
{
    QFETCH(QString, runtime);
    QFETCH(QString, fallback);
    QFETCH(QString, chosen);
    if ((runtime == QLatin1String("owner") || fallback == QLatin1String("owner")) && ::geteuid() != 0)
        QSKIP("only the superuser can give a folder to another user");
    QTemporaryDir dir;
    const QString runtimePath = dir.filePath(QStringLiteral("run"));
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(tmp));
    const QString fallbackPath = tmp + QStringLiteral("/framework-") + QString::number(::geteuid());

    QString runtimeVariable = runtimePath;
    if (runtime == QLatin1String("long")) {
        runtimeVariable = dir.filePath(QString(120, QLatin1Char('r')));
        QVERIFY(QDir().mkdir(runtimeVariable));
        setPermissions(runtimeVariable, 0700);
    } else if (runtime == QLatin1String("relative")) {
        QVERIFY(QDir().mkdir(runtimePath));
        setPermissions(runtimePath, 0700);
        runtimeVariable = QDir::current().relativeFilePath(runtimePath);
    } else if (runtime == QLatin1String("link")) {
        const QString target = dir.filePath(QStringLiteral("real"));
        QVERIFY(QDir().mkdir(target));
        setPermissions(target, 0700);
        QVERIFY(QFile::link(target, runtimePath));
    } else if (runtime != QLatin1String("unset")) {
        QVERIFY(QDir().mkdir(runtimePath));
        setPermissions(runtimePath,
                       runtime == QLatin1String("0755")       ? 0755
                           : runtime == QLatin1String("0770") ? 0770
                                                              : 0700);
        if (runtime == QLatin1String("owner"))
            QVERIFY(::chown(QFile::encodeName(runtimePath).constData(), 65534, 65534) == 0);
    }
    if (fallback != QLatin1String("missing")) {
        QVERIFY(QDir().mkdir(fallbackPath));
        setPermissions(fallbackPath, fallback == QLatin1String("0777") ? 0777 : 0700);
        if (fallback == QLatin1String("owner"))
            QVERIFY(::chown(QFile::encodeName(fallbackPath).constData(), 65534, 65534) == 0);
    }

    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray savedTmp = qgetenv("TMPDIR");
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeVariable));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    const QString folder = ZrPrivate::instanceRuntimeFolder();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTmp);

    const QString expected = chosen == QLatin1String("runtime") ? runtimeVariable
        : chosen == QLatin1String("fallback")                   ? fallbackPath
                                                                : QString();
    QCOMPARE(folder, expected);
    if (chosen == QLatin1String("fallback"))
        QVERIFY(ZrPrivate::isPrivateFolder(fallbackPath));
}

void tst_SingleInstance::secondStartBringsThePublishedWindowToFront()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    first->send("minimize");
    QVERIFY(first->waitFor("minimized"));

    auto second = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(second->runnable(), 0);
    QVERIFY(second->finish());
    QVERIFY2(first->waitFor("restored"), "the first instance's window was not restored");
    QVERIFY(first->finish());
}

void tst_SingleInstance::secondStartBeforePublishingBringsNothing()
{
    Session session;
    auto first =
        session.start(QStringLiteral("Acme"), {QStringLiteral("--window"), QStringLiteral("--minimize")});
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));

    auto second = session.start(QStringLiteral("Acme"));
    QCOMPARE(second->runnable(), 0);
    QVERIFY(second->finish());
    QVERIFY(first->sync());
    QVERIFY2(!first->hasSaid("restored"), "an unpublished window came to the front");
    QVERIFY(first->finish());
}

void tst_SingleInstance::simultaneousStartsLeaveExactlyOneRunnable()
{
    Session session;
    std::vector<std::unique_ptr<Instance>> instances;
    for (int i = 0; i < 16; ++i)
        instances.push_back(session.start(QStringLiteral("Acme"), publishedWindow));
    int runnable = 0;
    for (auto &instance : instances) {
        const int answer = instance->runnable();
        QVERIFY2(answer >= 0, "an instance gave no answer");
        runnable += answer;
    }
    QCOMPARE(runnable, 1);
    for (auto &instance : instances)
        QVERIFY(instance->finish());
}

void tst_SingleInstance::startAfterTheFirstIsGoneIsFirstAgain_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("ended") << "quit";
    QTest::newRow("released its guard") << "release";
    QTest::newRow("killed with SIGKILL") << "kill";
}

void tst_SingleInstance::startAfterTheFirstIsGoneIsFirstAgain()
{
    QFETCH(QString, end);
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    if (end == QLatin1String("quit")) {
        QVERIFY(first->finish());
    } else if (end == QLatin1String("release")) {
        first->send("release");
        QVERIFY(first->waitFor("released"));
    } else {
        ::kill(pid_t(first->process().processId()), SIGKILL);
        QVERIFY(first->process().waitForFinished(5000));
    }

    // The new first instance answers later starts as the old one did; after a
    // crash, over the stale socket file's name.
    auto next = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(next->runnable(), 1);
    QVERIFY(next->waitFor("ready"));
    next->send("minimize");
    QVERIFY(next->waitFor("minimized"));
    auto third = session.start(QStringLiteral("Acme"));
    QCOMPARE(third->runnable(), 0);
    QVERIFY(next->waitFor("restored"));
    QVERIFY(third->finish());
    QVERIFY(next->finish());
    if (end == QLatin1String("release"))
        QVERIFY(first->finish());
}

void tst_SingleInstance::productsAndUsersNeverMeet()
{
    Session session;
    Session otherUser;
    auto alpha = session.start(QStringLiteral("Alpha"), publishedWindow);
    QCOMPARE(alpha->runnable(), 1);
    auto beta = session.start(QStringLiteral("Beta"), publishedWindow);
    QCOMPARE(beta->runnable(), 1);
    auto alphaElsewhere = otherUser.start(QStringLiteral("Alpha"), publishedWindow);
    QCOMPARE(alphaElsewhere->runnable(), 1);
    for (auto *instance : {alpha.get(), beta.get(), alphaElsewhere.get()})
        QVERIFY(instance->finish());
}

void tst_SingleInstance::unsafeRuntimeFolderNeitherBlocksNorConnects_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("folder opened to others") << "0755";
    QTest::newRow("folder writable by the group") << "0770";
    QTest::newRow("folder reached through a symbolic link") << "link";
    QTest::newRow("folder of another owner") << "owner";
}

void tst_SingleInstance::unsafeRuntimeFolderNeitherBlocksNorConnects()
{
    QFETCH(QString, change);
    if (change == QLatin1String("owner") && ::geteuid() != 0)
        QSKIP("only the superuser can give a folder to another user");
    Session session;
    // Someone holds the lock and listens in the folder while it was still private,
    // then the folder changes; a start told to use it must not meet them.
    auto planted = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(planted->runnable(), 1);
    QVERIFY(planted->waitFor("ready"));
    planted->send("minimize");
    QVERIFY(planted->waitFor("minimized"));

    QTemporaryDir links;
    QString runtime = session.runtime();
    if (change == QLatin1String("link")) {
        runtime = links.filePath(QStringLiteral("run"));
        QVERIFY(QFile::link(session.runtime(), runtime));
    } else if (change == QLatin1String("owner")) {
        QVERIFY(::chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0);
    } else {
        setPermissions(runtime, change == QLatin1String("0755") ? 0755 : 0770);
    }

    auto start = session.start(QStringLiteral("Acme"), publishedWindow, runtime);
    QCOMPARE(start->runnable(), 1);
    QVERIFY(planted->sync());
    QVERIFY2(!planted->hasSaid("restored"), "the start talked to a socket in an unsafe folder");
    QVERIFY(start->finish());
    QVERIFY(planted->finish());
    ::chown(QFile::encodeName(session.runtime()).constData(), ::geteuid(), ::getegid());
}

void tst_SingleInstance::firstInstanceSurvivesNonsenseOnItsSocket()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    const QStringList sockets = QDir(session.runtime()).entryList({QStringLiteral("*.sock")}, QDir::System);
    QCOMPARE(sockets.size(), 1);
    const QString socketPath = session.runtime() + QLatin1Char('/') + sockets.first();

    for (const QByteArray &nonsense : {QByteArray(4096, 'x'), QByteArray("raise"), QByteArray("lower\n")}) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        QVERIFY(socket.waitForConnected(5000));
        socket.write(nonsense);
        socket.waitForBytesWritten(5000);
        if (nonsense.endsWith('\n') || nonsense.size() > 64)
            QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);
    }
    first->send("minimize");
    QVERIFY(first->waitFor("minimized"));
    auto second = session.start(QStringLiteral("Acme"));
    QCOMPARE(second->runnable(), 0);
    QVERIFY(first->waitFor("restored"));
    QVERIFY(second->finish());
    QVERIFY(first->finish());
}

int main(int argc, char **argv)
{
    if (InstanceProcess::isInstanceRun(argc, argv))
        return InstanceProcess::run(argc, argv);
    QApplication app(argc, argv);
    tst_SingleInstance suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_singleinstance.moc"
