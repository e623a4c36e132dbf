/*
 * Tests that a product runs once per runtime folder and that later starts hand their arguments to
 * the first one. The in-process cases drive ZrSingleInstance against fakes of the lock and the
 * window system, and cleanup releases the singletons between them. The other cases start real
 * processes through a Session, steer them with words sent to their input and read the words they
 * print; main turns this same executable into such an instance when its arguments ask for it.
 * These cases let the first instance report that it is ready before they rely on its socket or
 * window, and usually call sync before checking that something did not happen.
 */
#include <ZrProductInfo.h>
#include <ZrSingleInstance.h>

#include "fakeinstancelocks.h"
#include "fakeplatform.h"
#include "fakewindowsystem.h"
#include "instancelock_unix_p.h"
#include "instanceprocess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using InstanceProcess::Instance;

namespace {

// Requests are held back until the first instance has published a window, so an instance meant to
// take them needs both options.
const QStringList publishedWindow{QStringLiteral("--window"), QStringLiteral("--publish")};

// A private runtime folder and temporary folder for the instances of one case, so
// that no case, and no other run on the machine, meets another's instances.
class Session
{
public:
    Session()
    {
        QDir(m_tmp.path()).mkdir(QStringLiteral("tmp"));
        // Owner-only access is a condition for using the folder: with more bits set, an instance
        // would refuse it and go to the fallback under TMPDIR, and socketOf would find no socket
        // here.
        QFile::setPermissions(m_runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString runtime() const { return m_runtime.path(); }
    QString tmp() const { return m_tmp.filePath(QStringLiteral("tmp")); }

    // Starts from the system's environment so that the child keeps everything else it needs, such
    // as its search path and display. Both variables are replaced because the fallback folder lies
    // under TMPDIR and would otherwise be shared between cases. An empty argument selects the
    // session's own runtime folder; a path lets a case reach that folder by another way, such as a
    // link.
    QProcessEnvironment environment(const QString &runtimeFolder = QString()) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                           runtimeFolder.isEmpty() ? runtime() : runtimeFolder);
        environment.insert(QStringLiteral("TMPDIR"), tmp());
        return environment;
    }

    // Two starts with the same name from one session compete for the same lock, as they share the
    // runtime folder. The caller owns the process object; the cases declare the Session first, so
    // its folders are deleted after the instances are gone.
    std::unique_ptr<Instance> start(const QString &name, const QStringList &options = {},
                                    const QString &runtimeFolder = QString()) const
    {
        return std::make_unique<Instance>(name, options, environment(runtimeFolder));
    }

private:
    QTemporaryDir m_runtime;
    QTemporaryDir m_tmp;
};

// chmod sets exactly these bits whatever the umask is. Creating a folder with mode 0777 under a
// umask of 022 would give 0755, and the row would test something else.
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
    void firstInstanceSurvivesNonsenseOnItsSocket_data();
    void firstInstanceSurvivesNonsenseOnItsSocket();

    // Hand-over of a later start's request.
    void secondStartHandsOverItsArgumentsAndFolder();
    void requestWaitsForTheWindowToBePublished();
    void requestIsTakenWhileTheSlotRunsADialog();
    void argumentsTooLongToHandOverStillBringTheWindow();
    void simultaneousStartsAreEachHandedOverOnceInOrder();
    void firstInstanceKilledWhileStartsAreInFlight();
    void floodedFirstInstanceStillAnswers();
    void startsInOneSandboxMeetAndNoneOutside();
};

// Qt Test calls this after each test function and each data row, including failed ones. The
// singletons outlive a test function, so without the release the next case would meet the earlier
// guard with its verdict, and the product name parsed before.
void tst_SingleInstance::cleanup()
{
    ZrSingleInstance::release();
    ZrProductInfo::release();
}

void tst_SingleInstance::guardAsksTheLockOfTheProductsNativeName()
{
    FakeInstanceLocks fake;
    FakeWindowSystem windows;
    // The product has to be known before the guard is first asked for, because the guard takes its
    // lock under the product's name.
    ZrProductInfo::instance()->parseProductInfoContent(
        InstanceProcess::productXml(QStringLiteral("Acme Converter")));

    QVERIFY(ZrSingleInstance::instance()->isAppRunnabled());
    QCOMPARE(ZrSingleInstance::instance(), ZrSingleInstance::instance());
    // Three calls of instance() have been made by now, yet there is one lock request: the verdict
    // is reached once and then kept.
    QCOMPARE(fake.instanceLockNames, QStringList{QStringLiteral("Acme Converter")});

    // Released, the guard detects afresh: now another instance holds the lock.
    ZrSingleInstance::release();
    fake.instanceFirst = false;
    QVERIFY(!ZrSingleInstance::instance()->isAppRunnabled());
    QCOMPARE(ZrSingleInstance::instance()->startState(), ZrSingleInstance::HandedOver);
    // The two calls since the release added one request between them, which makes two in all.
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

    // From here the fake refuses to publish. The guard then has to keep the earlier widget, so
    // that what it stores and what is published still name the same window.
    fake.instancePublishes = false;
    QWidget other;
    guard->setTopLevelWidget(&other);
    QCOMPARE(guard->topLevelWidget(), &window);

    // A deleted widget is forgotten rather than left dangling.
    fake.instancePublishes = true;
    // Created on the heap so that it can be destroyed while the guard still refers to it.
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
    // A child widget shows that the guard passes on the very widget it stored and does not replace
    // it with the top-level window.
    QWidget *child = new QWidget(&window);
    guard->setTopLevelWidget(child);
    guard->bringTopLevelWidgetToFront();
    QCOMPARE(windows.windowsBroughtToFront, QList<QWidget *>{child});
}

void tst_SingleInstance::productWithoutNativeNameIsNeverRunnable()
{
    FakeInstanceLocks fake;
    FakeWindowSystem windows;
    // No product information was parsed in this case, so the name is empty. The answer has to be
    // negative without asking for a lock, as the empty list of lock names confirms.
    QVERIFY(!ZrSingleInstance::instance()->isAppRunnabled());
    QCOMPARE(ZrSingleInstance::instance()->startState(), ZrSingleInstance::NoProductName);
    QVERIFY(fake.instanceLockNames.isEmpty());
    QWidget window;
    ZrSingleInstance::instance()->setTopLevelWidget(&window);
    // Storing a widget still works here, although the guard holds no lock.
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
    // The fallback exists beforehand with owner-only access, so this row shows that an acceptable
    // existing folder is reused.
    QTest::newRow("writable by the group: refused") << "0770"
                                                    << "private"
                                                    << "fallback";
    // The link leads to a folder with mode 0700, so the link itself is the one reason for refusal.
    QTest::newRow("a symbolic link: refused") << "link"
                                              << "missing"
                                              << "fallback";
    QTest::newRow("another owner: refused") << "owner"
                                            << "missing"
                                            << "fallback";
    // The folder is private as well; its length is all that rules it out.
    QTest::newRow("too long for a socket") << "long"
                                           << "missing"
                                           << "fallback";
    // The fallback has to pass the access check too. When both folders fail, the expected answer
    // is an empty path and not the less bad of the two.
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
        // A Unix socket address has room for 108 bytes of path on Linux, so a folder name of 120
        // characters is too long even before the socket's own name is added.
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
        // Modes other than 0700 are set for "0755" and "0770" alone. "private" and "owner" both
        // get 0700, so in the "owner" row the owner is the only thing that differs from an
        // accepted folder.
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
    // Asked while the row's variables are set, but compared only after they have been reset: a
    // failing QCOMPARE returns at once and would leave this row's folders in the environment for
    // the following rows.
    const QString folder = ZrPrivate::instanceRuntimeFolder();
    qputenv("XDG_RUNTIME_DIR", savedRuntime);
    qputenv("TMPDIR", savedTmp);

    const QString expected = chosen == QLatin1String("runtime") ? runtimeVariable
        : chosen == QLatin1String("fallback")                   ? fallbackPath
                                                                : QString();
    QCOMPARE(folder, expected);
    // For the rows whose fallback was missing, this shows that the call created the folder and
    // gave it owner-only access.
    if (chosen == QLatin1String("fallback"))
        QVERIFY(ZrPrivate::isPrivateFolder(fallbackPath));
}

void tst_SingleInstance::secondStartBringsThePublishedWindowToFront()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    // Waiting for the verdict settles who is first. Without it the second process could win the
    // lock and the roles would be swapped.
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    // The window is minimized first so that coming to the front is a change the instance can
    // report as "restored".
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
    // The window exists and is minimized but is not published, so a later start has nothing it may
    // bring forward.
    auto first =
        session.start(QStringLiteral("Acme"), {QStringLiteral("--window"), QStringLiteral("--minimize")});
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));

    // The later start waits for a window that never comes, and gives up.
    auto second = session.start(QStringLiteral("Acme"));
    QCOMPARE(second->runnable(), 0);
    QCOMPARE(second->state(), QByteArray("NotAnswered"));
    QVERIFY(second->finish());
    // Synchronised before the negative check, so that "restored" is missing because it did not
    // happen and not because it had yet to arrive.
    QVERIFY(first->sync());
    QVERIFY2(!first->hasSaid("restored"), "an unpublished window came to the front");
    // What it no longer waits for is not delivered later.
    first->send("publish");
    QVERIFY(first->waitFor("published"));
    QVERIFY(first->sync());
    QVERIFY(first->messages().isEmpty());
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
        // Checked before adding, because a negative answer would distort the sum: two winners and
        // one silent instance would give 1 + 1 - 1 = 1 and pass.
        QVERIFY2(answer >= 0, "an instance gave no answer");
        runnable += answer;
    }
    QCOMPARE(runnable, 1);
    // Ended in a loop of their own, after all verdicts are in. If the winner quit earlier, its
    // lock would be free and an instance still starting could rightly become first as well.
    for (auto &instance : instances)
        QVERIFY(instance->finish());
}

void tst_SingleInstance::startAfterTheFirstIsGoneIsFirstAgain_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("ended") << "quit";
    QTest::newRow("released its guard") << "release";
    QTest::newRow("killed with SIGKILL") << "kill";
    QTest::newRow("released its guard while receiving a message") << "release-on-message";
}

void tst_SingleInstance::startAfterTheFirstIsGoneIsFirstAgain()
{
    QFETCH(QString, end);
    Session session;
    const bool onMessage = end == QLatin1String("release-on-message");
    auto first =
        session.start(QStringLiteral("Acme"),
                      onMessage ? publishedWindow + QStringList{"--release-on-message"} : publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    if (end == QLatin1String("release-on-message")) {
        auto second = session.start(QStringLiteral("Acme"));
        // The guard is released inside the handling of this very message, and the sender still has
        // to get its answer.
        QCOMPARE(second->state(), QByteArray("HandedOver"));
        QVERIFY(second->finish());
        QVERIFY(first->waitFor("released"));
    } else if (end == QLatin1String("quit")) {
        QVERIFY(first->finish());
    } else if (end == QLatin1String("release")) {
        first->send("release");
        QVERIFY(first->waitFor("released"));
    } else {
        ::kill(pid_t(first->process().processId()), SIGKILL);
        // SIGKILL cannot be caught, so no clean-up code ran in the process. Waiting for its end
        // makes sure the kernel has closed its files, and the lock with them, before the next
        // start asks.
        QVERIFY(first->process().waitForFinished(5000));
    }

    // The new first instance answers later starts as the old one did; after a
    // crash, over the stale socket file's name.
    auto next = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(next->runnable(), 1);
    QVERIFY(next->waitFor("ready"));
    // Being runnable is not enough: the new first instance also has to be reachable, which the
    // third start proves by restoring this window.
    next->send("minimize");
    QVERIFY(next->waitFor("minimized"));
    auto third = session.start(QStringLiteral("Acme"));
    QCOMPARE(third->runnable(), 0);
    QVERIFY(next->waitFor("restored"));
    QVERIFY(third->finish());
    QVERIFY(next->finish());
    // With these two endings the first process is still running without its guard and has to be
    // ended here; "quit" and "kill" have already ended it.
    if (end == QLatin1String("release") || end == QLatin1String("release-on-message"))
        QVERIFY(first->finish());
}

void tst_SingleInstance::productsAndUsersNeverMeet()
{
    Session session;
    // A second session stands for another user: the processes run under the same account, but
    // their runtime folders differ, and that is what separates the locks and sockets.
    Session otherUser;
    auto alpha = session.start(QStringLiteral("Alpha"), publishedWindow);
    QCOMPARE(alpha->runnable(), 1);
    auto beta = session.start(QStringLiteral("Beta"), publishedWindow);
    QCOMPARE(beta->runnable(), 1);
    auto alphaElsewhere = otherUser.start(QStringLiteral("Alpha"), publishedWindow);
    QCOMPARE(alphaElsewhere->runnable(), 1);
    // A later start of Alpha reaches this user's Alpha alone.
    auto second = session.start(QStringLiteral("Alpha"), {QStringLiteral("for-alpha")});
    QCOMPARE(second->state(), QByteArray("HandedOver"));
    QVERIFY(second->finish());
    // All three are synchronised before the first count, so a message that went to the wrong
    // instance would have arrived by then.
    for (auto *instance : {alpha.get(), beta.get(), alphaElsewhere.get()})
        QVERIFY(instance->sync());
    QCOMPARE(alpha->messages().size(), 1);
    QVERIFY(beta->messages().isEmpty());
    QVERIFY(alphaElsewhere->messages().isEmpty());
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
        // The folder behind the link stays private and the lock in it stays held; what changes is
        // the path by which the new start is told to reach it.
        runtime = links.filePath(QStringLiteral("run"));
        QVERIFY(QFile::link(session.runtime(), runtime));
    } else if (change == QLatin1String("owner")) {
        QVERIFY(::chown(QFile::encodeName(runtime).constData(), 65534, 65534) == 0);
    } else {
        setPermissions(runtime, change == QLatin1String("0755") ? 0755 : 0770);
    }

    auto start = session.start(QStringLiteral("Acme"), publishedWindow, runtime);
    // The start refuses the folder and uses the fallback under the session's TMPDIR, where nobody
    // holds the lock. It therefore runs as a first instance instead of being blocked by the
    // planted one.
    QCOMPARE(start->runnable(), 1);
    QVERIFY(planted->sync());
    QVERIFY2(!planted->hasSaid("restored"), "the start talked to a socket in an unsafe folder");
    QVERIFY(start->finish());
    QVERIFY(planted->finish());
    ::chown(QFile::encodeName(session.runtime()).constData(), ::geteuid(), ::getegid());
}

namespace {

// Finds the socket by its suffix; QDir::System is needed because a socket is not a regular file
// and would otherwise be left out. None or several give an empty string, which the callers check.
// Call it once the first instance is ready, as the socket may not exist before.
QString socketOf(const Session &session)
{
    const QStringList sockets = QDir(session.runtime()).entryList({QStringLiteral("*.sock")}, QDir::System);
    return sockets.size() == 1 ? session.runtime() + QLatin1Char('/') + sockets.first() : QString();
}

// Instances are launched with these two arguments ahead of the case's own, and the hand-over
// reports the whole list, so expected lists have to begin with them.
QStringList instanceArguments(const QString &name, const QStringList &more = {})
{
    return QStringList{QStringLiteral("--instance"), name} + more;
}

// Four bytes with the highest first, whatever the byte order of the machine: 1000 becomes 00 00 03
// E8.
QByteArray bigEndian(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// One tag byte, a four-byte length and the value. record('d', "/tmp") takes 1 + 4 + 4 = 9 bytes.
QByteArray record(char tag, const QByteArray &value)
{
    return tag + bigEndian(quint32(value.size())) + value;
}

// Puts an eight-byte header before the body: four fixed bytes and the body's length. With the
// nine-byte folder record as body the request has 17 bytes. The length is computed here, so rows
// that need a wrong one build the header themselves or change the result.
QByteArray request(const QByteArray &body)
{
    return QByteArray("ZRI\x01", 4) + bigEndian(quint32(body.size())) + body;
}

} // namespace

void tst_SingleInstance::firstInstanceSurvivesNonsenseOnItsSocket_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("connections");
    // False where the bytes so far could still become valid input: the first instance then has to
    // keep waiting without neglecting others.
    QTest::addColumn<bool>("dropped"); // the first instance ends the connection at once

    const QByteArray folder = record('d', "/tmp");
    QTest::newRow("garbage") << QByteArray(4096, 'x') << 1 << true;
    QTest::newRow("an unknown line") << QByteArray("lower\n") << 1 << true;
    // The line end is missing, so this could still grow into the complete line of the next row.
    QTest::newRow("a raise line cut short") << QByteArray("raise") << 1 << false;
    QTest::newRow("an earlier release's raise line, answered") << QByteArray("raise\n") << 1 << true;
    // The header announces 1048576 bytes and none follow, so the connection has to be ended on the
    // announced size alone, without waiting for the body.
    QTest::newRow("a request declaring 1 MiB") << QByteArray("ZRI\x01", 4) + bigEndian(1 << 20) << 1 << true;
    // The lengths are consistent here, and the size is the reason for refusal: the argument alone
    // has 71680 bytes.
    QTest::newRow("a request of 70 KiB") << request(folder + record('a', QByteArray(70 * 1024, 'a'))) << 1 << true;
    // The outer length is right, but the inner record announces 1000 bytes and three are left. A
    // reader that trusted the inner length would run past the end of the body.
    QTest::newRow("a record running past the request") << request(folder + 'a' + bigEndian(1000) + "abc") << 1 << true;
    // The bytes FF and FE do not occur in UTF-8 text.
    QTest::newRow("an argument that is not UTF-8") << request(folder + record('a', "\xff\xfe")) << 1 << true;
    // The explicit length keeps all three bytes; without it the array would end before the NUL.
    QTest::newRow("an argument with a NUL") << request(folder + record('a', QByteArray("a\0b", 3))) << 1 << true;
    QTest::newRow("a token with a space") << request(folder + record('w', "a b")) << 1 << true;
    // Together with the next row this fixes the rule that a request carries exactly one 'd'
    // record.
    QTest::newRow("no working folder") << request(record('a', "x")) << 1 << true;
    QTest::newRow("two working folders") << request(folder + folder) << 1 << true;
    QTest::newRow("bytes after the request") << request(folder) + "more" << 1 << true;
    // Seven bytes are one short of the header: the fixed bytes and three of the four length bytes.
    QTest::newRow("half a request, then silence") << request(folder).left(7) << 1 << false;
    // With no bytes to send, the loop in the test opens the connections and leaves them idle.
    QTest::newRow("200 silent connections") << QByteArray() << 200 << false;
}

void tst_SingleInstance::firstInstanceSurvivesNonsenseOnItsSocket()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, connections);
    QFETCH(bool, dropped);
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    const QString socketPath = socketOf(session);
    QVERIFY(!socketPath.isEmpty());

    // Owning the sockets here keeps them open until the test ends, so the real start below
    // competes with connections that are still there.
    std::vector<std::unique_ptr<QLocalSocket>> sockets;
    for (int i = 0; i < connections; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(socketPath);
        QVERIFY(socket->waitForConnected(5000));
        if (!bytes.isEmpty()) {
            socket->write(bytes);
            socket->waitForBytesWritten(5000);
        }
        sockets.push_back(std::move(socket));
    }
    // Looking at the first socket is enough, as the rows that expect a dropped connection open
    // just one.
    if (dropped)
        QTRY_COMPARE(sockets.front()->state(), QLocalSocket::UnconnectedState);

    // While the nonsense is still connected, a real start is answered and handed over.
    first->send("minimize");
    QVERIFY(first->waitFor("minimized"));
    auto second = session.start(QStringLiteral("Acme"), {QStringLiteral("real")});
    QCOMPARE(second->state(), QByteArray("HandedOver"));
    QVERIFY(first->waitFor("restored"));
    QVERIFY(second->finish());
    QVERIFY(first->sync());
    const QList<QJsonObject> messages = first->messages();
    // One message in all: the nonsense, including an answered "raise" line, must not be delivered
    // as a request.
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().value(QLatin1String("arguments")).toVariant().toStringList(),
             instanceArguments(QStringLiteral("Acme"), {QStringLiteral("real")}));
    QVERIFY(first->finish());
}

void tst_SingleInstance::secondStartHandsOverItsArgumentsAndFolder()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QCOMPARE(first->state(), QByteArray("FirstInstance"));
    QVERIFY(first->waitFor("ready"));
    first->send("minimize");
    QVERIFY(first->waitFor("minimized"));

    // The spaces and the umlaut show that the folder survives the way through environment, request
    // and output. QTemporaryDir replaces the X's with a unique ending.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/Ordner mit Ümlauten XXXXXX"));
    // An empty argument, text outside Latin-1 and words that look like options all have to arrive
    // unchanged, in number and in order.
    const QStringList arguments{QStringLiteral("--open"), QStringLiteral("Bericht 2027 (März).txt"), QString(),
                                QStringLiteral("日本語"), QStringLiteral("-l"), QStringLiteral("de")};
    // Constructed directly because Session::start has no parameter for the working folder.
    Instance second(QStringLiteral("Acme"), arguments, session.environment(), folder.path());
    QCOMPARE(second.runnable(), 0);
    QCOMPARE(second.state(), QByteArray("HandedOver"));
    QVERIFY(second.finish());
    QVERIFY2(first->waitFor("restored"), "the window did not come to the front for the request");
    QVERIFY(first->sync());
    const QList<QJsonObject> messages = first->messages();
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().value(QLatin1String("arguments")).toVariant().toStringList(),
             instanceArguments(QStringLiteral("Acme"), arguments));
    QCOMPARE(messages.first().value(QLatin1String("workingDirectory")).toString(), folder.path());
    QVERIFY(first->finish());
}

void tst_SingleInstance::requestWaitsForTheWindowToBePublished()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), {QStringLiteral("--window")});
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));

    auto second = session.start(QStringLiteral("Acme"), {QStringLiteral("early")});
    // Gives the second start time to reach the first one, so that the empty message list below
    // means something.
    QTest::qWait(500);
    QVERIFY2(first->messages().isEmpty(), "a request was delivered before a window was published");
    // Shows that the request is pending; a start that had already given up would leave the message
    // list empty too.
    QCOMPARE(second->process().state(), QProcess::Running); // still waiting
    first->send("publish");
    QCOMPARE(second->state(), QByteArray("HandedOver"));
    QVERIFY(second->finish());
    QVERIFY(first->sync());
    // Both words come from one output stream, so their positions in it give the order of the
    // events, which a count of messages could not show.
    const QByteArray output = first->output();
    QVERIFY(output.indexOf("published") < output.indexOf("message "));
    QCOMPARE(first->messages().size(), 1);
    QVERIFY(first->finish());
}

void tst_SingleInstance::requestIsTakenWhileTheSlotRunsADialog()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow + QStringList{"--dialog-on-message"});
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    // The sender does not wait for the user to close the dialog (it waits 5 s at most).
    auto second = session.start(QStringLiteral("Acme"), {QStringLiteral("one")});
    QCOMPARE(second->state(), QByteArray("HandedOver"));
    QVERIFY(second->finish());
    // The dialog is still open although the sender has its answer, so the answer did not wait for
    // the slot to return.
    QVERIFY(!first->hasSaid("dialog closed"));
    // The next request waits for the slot to return, longer than its start waits.
    auto third = session.start(QStringLiteral("Acme"), {QStringLiteral("two")});
    // The longer limit leaves the start time to give up by itself; the test must not stop waiting
    // first.
    QCOMPARE(third->state(20000), QByteArray("NotAnswered"));
    QVERIFY(third->finish());
    QVERIFY(first->waitFor("dialog closed"));
    QVERIFY(first->sync());
    // The request "two" was abandoned by its sender, so it must not be delivered once the dialog
    // has closed.
    QCOMPARE(first->messages().size(), 1);
    QVERIFY(first->finish());
}

void tst_SingleInstance::argumentsTooLongToHandOverStillBringTheWindow()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    first->send("minimize");
    QVERIFY(first->waitFor("minimized"));

    // One argument of 71680 characters exceeds what a request may hold. The start then falls back
    // to asking for the window alone and reports that through its state.
    auto second = session.start(QStringLiteral("Acme"), {QString(70 * 1024, QLatin1Char('a'))});
    QCOMPARE(second->state(), QByteArray("RaisedOnly"));
    QVERIFY(second->finish());
    QVERIFY(first->waitFor("restored"));
    QVERIFY(first->sync());
    QVERIFY(first->messages().isEmpty());
    QVERIFY(first->finish());
}

void tst_SingleInstance::simultaneousStartsAreEachHandedOverOnceInOrder()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));

    // Twelve senders at once, each starting the application five times in a row.
    constexpr int senders = 12;
    constexpr int steps = 5;
    // One place per sender holds the process it is currently waiting for, and step counts those
    // already finished.
    std::vector<std::unique_ptr<Instance>> current(senders);
    std::vector<int> step(senders, 0);
    for (int i = 0; i < senders; ++i)
        current[i] = session.start(QStringLiteral("Acme"), {QString::number(i), QStringLiteral("0")});
    // The number of running senders is counted anew in each pass. Each pass completes one step for
    // all senders, so after five passes none starts again and the loop ends.
    for (int running = senders; running > 0;) {
        running = 0;
        for (int i = 0; i < senders; ++i) {
            if (!current[i])
                continue;
            // A sender's next process starts only after the previous one was answered and has
            // ended. This is what gives the requests of one sender a fixed order.
            QCOMPARE(current[i]->state(), QByteArray("HandedOver"));
            QVERIFY(current[i]->finish());
            if (++step[i] < steps) {
                current[i] = session.start(QStringLiteral("Acme"), {QString::number(i), QString::number(step[i])});
                ++running;
            } else {
                current[i].reset();
            }
        }
    }
    QVERIFY(first->sync());
    const QList<QJsonObject> messages = first->messages();
    // 12 senders with 5 steps each give 60 messages; fewer would mean a loss, more a repeated
    // delivery.
    QCOMPARE(messages.size(), senders * steps);
    // The order between different senders is left open, so the expected step is kept for each
    // sender on its own.
    std::vector<int> next(senders, 0);
    for (const QJsonObject &message : messages) {
        const QStringList arguments = message.value(QLatin1String("arguments")).toVariant().toStringList();
        // "--instance", the name, the sender's number and the step, which is why the last two are
        // read at positions 2 and 3.
        QCOMPARE(arguments.size(), 4);
        const int sender = arguments.at(2).toInt();
        QVERIFY(sender >= 0 && sender < senders);
        QCOMPARE(arguments.at(3).toInt(), next[sender]); // once each, in the sender's order
        ++next[sender];
    }
    QVERIFY(first->finish());
}

void tst_SingleInstance::firstInstanceKilledWhileStartsAreInFlight()
{
    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));

    constexpr int count = 24;
    std::vector<std::unique_ptr<Instance>> starts;
    // Each start is able to publish a window, because any of them may become the successor and
    // then has to take the requests of the others. The number at the end identifies the sender.
    for (int i = 0; i < count; ++i)
        starts.push_back(session.start(QStringLiteral("Acme"), publishedWindow + QStringList{QString::number(i)}));
    // Killing only after two messages have arrived makes sure that the first instance was at work,
    // with other starts probably still under way.
    QTRY_VERIFY_WITH_TIMEOUT(first->messages().size() >= 2, 10000);
    ::kill(pid_t(first->process().processId()), SIGKILL);
    QVERIFY(first->process().waitForFinished(5000));

    // Each start was taken by the killed instance or by the one start that became
    // first after it, or is that one; a start whose request the killed instance
    // had but did not answer tried again.
    Instance *successor = nullptr;
    int successorIndex = -1;
    QList<int> handedOver;
    for (int i = 0; i < count; ++i) {
        // Waits for the outcome of each start in turn. All processes are kept until every outcome
        // is known, so the successor does not leave while others still depend on it.
        const QByteArray state = starts[i]->state();
        if (state == "FirstInstance") {
            QVERIFY2(!successor, "two starts became first");
            successor = starts[i].get();
            successorIndex = i;
            QVERIFY(successor->waitFor("ready"));
        } else {
            QCOMPARE(state, QByteArray("HandedOver"));
            handedOver.append(i);
        }
    }
    // Reads the senders' numbers back from the last argument of each message an instance received.
    auto senders = [](Instance *instance) {
        QList<int> result;
        for (const QJsonObject &message : instance->messages())
            result.append(message.value(QLatin1String("arguments")).toArray().last().toString().toInt());
        return result;
    };
    QList<int> received = senders(first.get());
    // There may be no successor: if the first instance answered all 24 starts before it was
    // killed, none of them had to take over.
    if (successor) {
        QVERIFY(successor->sync());
        const QList<int> bySuccessor = senders(successor);
        // A set drops duplicates, so equal sizes mean no repetition. This is asked of the
        // successor alone, since a request taken but not answered by the killed instance may
        // rightly turn up again here.
        QCOMPARE(QSet<int>(bySuccessor.begin(), bySuccessor.end()).size(), bySuccessor.size()); // once each
        // The successor may have sent its request to the killed instance, but it must not receive
        // it from itself.
        QVERIFY(!bySuccessor.contains(successorIndex));
        received += bySuccessor;
    }
    // A start that was told "HandedOver" has to be found with one of the two receivers. The
    // reverse is not required, as the killed instance may have taken a request without answering
    // it.
    for (const int sender : std::as_const(handedOver))
        QVERIFY2(received.contains(sender),
                 qPrintable(QStringLiteral("the request of start %1 was lost").arg(sender)));
    for (int i = 0; i < count; ++i)
        QVERIFY(starts[i]->finish());

    // With everything gone, the next start is first again.
    auto next = session.start(QStringLiteral("Acme"));
    QCOMPARE(next->state(), QByteArray("FirstInstance"));
    QVERIFY(next->finish());
}

void tst_SingleInstance::floodedFirstInstanceStillAnswers()
{
    // Room for thousands of connections in this process, the flooder.
    rlimit limit;
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &limit) == 0);
    const rlimit saved = limit;
    // A process may raise its soft limit up to the hard one without privileges, so the hard limit
    // caps the wish for 20000.
    limit.rlim_cur = qMin(limit.rlim_max, rlim_t(20000));
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &limit) == 0);
    // Leaves 100 descriptors for everything else this process opens. With a limit of 4096 the
    // flood is at most 3996 connections; with 20000 it is 5000.
    const int flood = int(qMin(rlim_t(5000), limit.rlim_cur - 100));

    Session session;
    auto first = session.start(QStringLiteral("Acme"), publishedWindow + QStringList{"--spare-files", "24"});
    QCOMPARE(first->runnable(), 1);
    QVERIFY(first->waitFor("ready"));
    const QString socketPath = socketOf(session);
    QVERIFY(!socketPath.isEmpty());
    first->send("minimize");
    QVERIFY(first->waitFor("minimized"));

    // As many connections as the first instance's queue takes, held open, for 2 s.
    std::vector<int> held;
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // The address was filled with zeros, so the copied path stays terminated. It fits because
    // instances refuse a runtime folder too long for a socket.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    QElapsedTimer flooding;
    flooding.start();
    while (int(held.size()) < flood && flooding.elapsed() < 2000) {
        // Non-blocking, so that connect fails at once when the queue is full instead of holding up
        // the loop. Close-on-exec keeps these descriptors out of the processes started later;
        // otherwise the connections would outlive their closing below.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        // A refused attempt costs its socket: it is closed, and after a short pause a new one
        // tries, until the number or the two seconds are reached.
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0) {
            held.push_back(fd);
        } else {
            ::close(fd);
            QTest::qWait(1);
        }
    }
    QVERIFY2(held.size() > 64, "the flood did not get past the first instance's limit");

    // While flooded, and after the flood is gone, a start is answered.
    auto during = session.start(QStringLiteral("Acme"), {QStringLiteral("during")});
    QCOMPARE(during->state(), QByteArray("HandedOver"));
    QVERIFY(during->finish());
    QVERIFY(first->waitFor("restored"));
    for (const int fd : held)
        ::close(fd);
    // Drops the output read so far. Otherwise the waits below could be met by the earlier
    // "minimized" and "restored", and the count at the end would include the message sent during
    // the flood.
    first->forget();
    first->send("minimize");
    QVERIFY(first->waitFor("minimized"));
    auto after = session.start(QStringLiteral("Acme"), {QStringLiteral("after")});
    QCOMPARE(after->state(), QByteArray("HandedOver"));
    QVERIFY(after->finish());
    QVERIFY2(first->waitFor("restored"), "the window was not brought to the front after the flood");
    QCOMPARE(first->messages().size(), 1);
    QVERIFY(first->finish());
    ::setrlimit(RLIMIT_NOFILE, &saved);
}

void tst_SingleInstance::startsInOneSandboxMeetAndNoneOutside()
{
    const QString bwrap = QStandardPaths::findExecutable(QStringLiteral("bwrap"));
    if (bwrap.isEmpty())
        QSKIP("needs bubblewrap (scripts/setup.sh test installs it)");
    {
        // A trial run with the same kinds of mounts. An installed program does not prove that the
        // system lets this user create a sandbox, and that should skip the case, not fail it.
        QProcess probe;
        probe.start(bwrap, {QStringLiteral("--dev-bind"), QStringLiteral("/"), QStringLiteral("/"),
                            QStringLiteral("--tmpfs"), QStringLiteral("/mnt"), QStringLiteral("true")});
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            QSKIP("bubblewrap cannot make a sandbox here (no user namespaces, or not allowed)");
    }
    Session session;
    // Outside: a first instance in the user's runtime folder.
    auto outside = session.start(QStringLiteral("Acme"), publishedWindow);
    QCOMPARE(outside->runnable(), 1);
    QVERIFY(outside->waitFor("ready"));

    // Inside: a private runtime folder over the same path, as a sandboxed
    // application gets; a first and a second start there.
    const QString suite = QCoreApplication::applicationFilePath();
    // A named pipe feeds the first inner instance. Opening a pipe waits for the other end, so the
    // instance goes to the background before the shell opens it for writing; descriptor 3 then
    // stays open, so the instance sees no end of input between commands. The loop waits for the
    // socket file before the second start runs. "wait $!" keeps the shell, and with it the
    // sandbox, alive until the first instance has ended.
    const QString script = QStringLiteral(
        "mkfifo \"$XDG_RUNTIME_DIR/input\"; "
        "\"$0\" --instance Acme --window --publish inside-first <\"$XDG_RUNTIME_DIR/input\" & "
        "exec 3>\"$XDG_RUNTIME_DIR/input\"; "
        "while [ -z \"$(ls \"$XDG_RUNTIME_DIR\" | grep sock)\" ]; do sleep 0.05; done; "
        "\"$0\" --instance Acme inside-second; echo ping >&3; sleep 0.5; echo quit >&3; wait $!");
    QProcess sandbox;
    sandbox.setProcessEnvironment(session.environment());
    sandbox.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The rest of the file system is shared, but an empty one is mounted over the runtime folder.
    // The path is the same inside and outside while the lock and socket of the outer instance are
    // hidden. Mode 0700 is needed for the instances inside to accept the folder.
    sandbox.start(bwrap, {QStringLiteral("--dev-bind"), QStringLiteral("/"), QStringLiteral("/"),
                          QStringLiteral("--tmpfs"), session.runtime(), QStringLiteral("--chmod"),
                          QStringLiteral("0700"), session.runtime(), QStringLiteral("/bin/sh"),
                          QStringLiteral("-c"), script, suite});
    QVERIFY(sandbox.waitForFinished(30000));
    const QByteArray output = sandbox.readAllStandardOutput();
    // The outer instance holds the lock for the same name at the same path, yet the first start
    // inside has to be allowed to run.
    QVERIFY2(output.contains("runnable 1"), output.constData());
    QVERIFY2(output.contains("state HandedOver"), output.constData());
    QVERIFY2(output.contains("inside-second"), "the second start inside did not reach the first inside");

    // The one outside saw none of them.
    QVERIFY(outside->sync());
    QVERIFY(outside->messages().isEmpty());
    // The outer instance has to be still reachable from its own side after the sandbox has gone.
    auto another = session.start(QStringLiteral("Acme"), {QStringLiteral("outside-second")});
    QCOMPARE(another->state(), QByteArray("HandedOver"));
    QVERIFY(another->finish());
    QVERIFY(outside->sync());
    // This one message is the outer start's own, so nothing from the sandbox arrived late either.
    QCOMPARE(outside->messages().size(), 1);
    QVERIFY(outside->finish());
}

// The role is decided before a QApplication exists, so an instance run goes to
// InstanceProcess::run without one from here. QTEST_MAIN leaves no place for that choice. In the
// test role the result of qExec becomes the exit code, which is not zero when a test failed.
int main(int argc, char **argv)
{
    if (InstanceProcess::isInstanceRun(argc, argv))
        return InstanceProcess::run(argc, argv);
    QApplication app(argc, argv);
    tst_SingleInstance suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_singleinstance.moc"
