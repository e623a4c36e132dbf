/*
 * Drives the Framework facade through start-up, service and shutdown, against product files
 * written beside the test executable and, where a request matters, a local TCP server standing in
 * for the update server. Before every test a default product is laid out; the test may rewrite
 * files, then calls initWith(), since Framework::init() reads them, and afterwards looks at the
 * singletons, the settings and the network manager. Those are shared by the whole process, so
 * cleanup() clears the settings, shuts the framework down and removes the files, leaving the next
 * test a fresh start.
 */
#include "fakeplatform.h"
#include "networkaccess_p.h"

#include <Framework.h>
#include <ZrApplicationUpdate.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {

QString app()
{
    // Needs a running QCoreApplication: the path of the executable's folder comes from it.
    return QCoreApplication::applicationDirPath();
}

// A failed QVERIFY in here returns from this helper only: the test is marked as failed, but its
// caller runs on.
void writeFile(const QString &relative, const QString &content)
{
    const QString path = app() + QLatin1Char('/') + relative;
    // QFile::open() creates a missing file but no missing folder, and cleanup() removes "product"
    // after each test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content.toUtf8());
}

// The product files of an installed application; autoUpdate is the value of
// "isSupportAutoUpdate", or null for none at all.
void layOutProduct(const QString &autoUpdate,
                   const QString &updateUrl = QStringLiteral("http://127.0.0.1:1/update"))
{
    // The default update URL is on the loopback address, so a test that names no server of its own
    // sends nothing beyond this machine.
    writeFile(QStringLiteral("product/product.xml"),
              QStringLiteral(R"(<ProductInfo>
  <Company><Title>Acme</Title><FullName>Acme Start-up Tests</FullName><AllowedSkins>Blue</AllowedSkins></Company>
  <Program><Name>acme</Name><Version>1.0</Version></Program>
  <Product><Name>AcmeNative</Name><ProductID>acme-1</ProductID><Version>1.0.0</Version>
    <UpdateUrl>%1</UpdateUrl></Product>
</ProductInfo>)")
                  .arg(updateUrl));
    QString params = QStringLiteral("<Param name=\"isFilterProductResources\" value=\"1\"/>");
    // Null and not empty is the test here: QString() leaves the parameter out, while "0" writes it
    // with the value 0. Both cases have a row in the checker test.
    if (!autoUpdate.isNull())
        params += QStringLiteral("<Param name=\"isSupportAutoUpdate\" value=\"%1\"/>").arg(autoUpdate);
    writeFile(QStringLiteral("product/product_extend.xml"),
              QStringLiteral("<ProductExtend>%1</ProductExtend>").arg(params));
}

// argv as main() receives it.
class CommandLine
{
public:
    // Copies the arguments first and takes the pointers afterwards. {"-l", "de"} gives argc() 3
    // and the pointers "app", "-l", "de", null.
    explicit CommandLine(const QStringList &arguments)
    {
        // Index 0 is the program's name, so the arguments of a test begin at index 1.
        m_storage.push_back(QByteArray("app"));
        for (const QString &argument : arguments)
            m_storage.push_back(argument.toLocal8Bit());
        // By non-const reference: data() then detaches each array and yields writable bytes owned
        // by m_storage, as a char ** asks for.
        for (QByteArray &argument : m_storage)
            m_pointers.push_back(argument.data());
        // argv[argc] is a null pointer for a real main() too. It is not counted: argc() takes the
        // size of m_storage, which is one less than that of m_pointers.
        m_pointers.push_back(nullptr);
    }
    int argc() const { return int(m_storage.size()); }
    char **argv() { return m_pointers.data(); }

private:
    // Owns the bytes that m_pointers leads to; it must not change once the pointers are taken.
    std::vector<QByteArray> m_storage;
    std::vector<char *> m_pointers;
};

// The command line lives only as long as this call. Tests read the option values after it has
// returned, so they also rely on init() keeping copies and no pointers into argv.
void initWith(const QStringList &arguments = {}, int mode = 0)
{
    CommandLine commandLine(arguments);
    Framework::init(mode, commandLine.argc(), commandLine.argv());
}

} // namespace

// Qt Test runs the slots in the order of their declaration, with init() before and cleanup() after
// each test function, and for each data row of it.
class tst_Framework : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void initBringsEverythingUpAndUninitTakesItDown();
    void secondInitReplacesTheSharedObjects();
    void networkStackFirstAskedForFromAWorkerServesTheApplication();
    void networkStackComesUpWithTheFirstRequest_data();
    void networkStackComesUpWithTheFirstRequest();
    void productFilesAreReadBeforeTheirUsers();
    void commandLineOptions_data();
    void commandLineOptions();
    void shortCommandLinesAreNotLookedAt();
    void checkerExistsOnlyWhenTheProductSupportsIt_data();
    void checkerExistsOnlyWhenTheProductSupportsIt();
    void startServiceFollowsTheSettings_data();
    void startServiceFollowsTheSettings();
    void autoUpdateSwitchReachesTheTimer();
    void packageInfoGivenBeforeInitIsKept();
    void aboutIconFlag();
    // Last: a custom brand stays for the rest of the process.
    void customBrandNamesTheSettingsStore();

private:
    // One instance serves all tests, so what a test changes in it is set back in init().
    FakePlatform m_platform;
    QTemporaryDir m_diagnostics;
};

void tst_Framework::init()
{
    // Starts the count at zero, so that a failure in one test does not shift the numbers of the
    // next.
    m_platform.comInitialized = 0;
    // A folder that no test here creates. The one test that looks for diagnostic copies points
    // this at a folder it has made.
    m_platform.diagnostics = m_diagnostics.path() + QStringLiteral("/none");
    // The default product supports updates. A test that needs another one calls layOutProduct()
    // again before initWith(); the files are truncated and rewritten.
    layOutProduct(QStringLiteral("1"));
}

void tst_Framework::cleanup()
{
    // A default QSettings opens the store named by the current organization and application names,
    // which init() takes from the product. Without the clearing, a language or an update switch
    // stored by one row would be found by the next.
    QSettings().clear();
    // Runs after tests that have already called uninit() as well, so a repeated call has to be
    // harmless.
    Framework::uninit();
    // Holds however often the test called init(): after two calls the count is 2, and this single
    // uninit() must bring it to 0.
    QCOMPARE(m_platform.comInitialized, 0);
    // Between init() and uninit() this call creates the manager on demand; after uninit() it must
    // give null and not bring up a new one.
    QVERIFY(!Framework::networkAccessManager());
    QVERIFY(!Framework::applicationUpdate());
    for (const char *name : {"product", "skin"})
        QDir(app() + QLatin1Char('/') + QLatin1String(name)).removeRecursively();
    QFile::remove(app() + QStringLiteral("/aff.ini"));
}

void tst_Framework::initBringsEverythingUpAndUninitTakesItDown()
{
    // The state before init() is the reference, because the defaults of these effects depend on
    // the platform. Only the menu, combo box and tooltip effects may be changed.
    const bool general = QApplication::isEffectEnabled(Qt::UI_General);
    const bool toolBox = QApplication::isEffectEnabled(Qt::UI_AnimateToolBox);
    // Any mode other than 0, the default of initWith(), would do: it shows that the value is
    // passed through.
    initWith({}, 7);
    QCOMPARE(Framework::mode(), 7);
    QCOMPARE(m_platform.comInitialized, 1);
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    QVERIFY(updater);
    QVERIFY(!updater->isTimingChecking());
    // The network stack waits for the first request, also once the service runs.
    Framework::startService(false);
    // existingNetworkAccessManager() only looks, whereas Framework::networkAccessManager() would
    // create the manager and spoil this check.
    QVERIFY(!ZrPrivate::existingNetworkAccessManager());
    QCOMPARE(ZrProductInfo::instance()->productID(), QStringLiteral("acme-1"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Acme Start-up Tests"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("AcmeNative"));
    for (Qt::UIEffect effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
                                Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip})
        QVERIFY(!QApplication::isEffectEnabled(effect));
    QCOMPARE(QApplication::isEffectEnabled(Qt::UI_General), general);
    QCOMPARE(QApplication::isEffectEnabled(Qt::UI_AnimateToolBox), toolBox);

    // The checker uses the facade's manager: a request goes out through it.
    QTcpServer server;
    // No port is given, so the system picks a free one, which serverPort() then tells. The server
    // never answers: a pending connection is proof enough that a request went out.
    QVERIFY(server.listen(QHostAddress::LocalHost));
    updater->setUpdateRequestUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
    QString reason;
    QVERIFY(updater->sendCheckUpdateRequest(reason));
    // The connection is made from the event loop, after sendCheckUpdateRequest() has returned;
    // hence the waiting macro.
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);
    // Looked up before the facade is asked for it: this way the manager can only have come from
    // the request.
    QNetworkAccessManager *manager = ZrPrivate::existingNetworkAccessManager();
    QVERIFY(manager);
    QCOMPARE(Framework::networkAccessManager(), manager);

    Framework::uninit();
    QVERIFY(!Framework::networkAccessManager());
    QVERIFY(!Framework::applicationUpdate());
    QCOMPARE(m_platform.comInitialized, 0);
    // The singletons were released: a new instance knows nothing of the product.
    QCOMPARE(ZrProductInfo::instance()->productID(), QString());
    // uninit() had released the product information, and the instance() call above made a new
    // object; it is released here so that no empty one is left behind.
    ZrProductInfo::release();
    ZrResourceMgr::release();

    // An uninit without init leaves COM alone.
    Framework::uninit();
    // The count stays at 0 and does not drop to -1.
    QCOMPARE(m_platform.comInitialized, 0);
}

// A QObject belongs to the thread that creates it. The manager must belong to the application's
// thread all the same, or it would be tied to a worker that is about to end.
void tst_Framework::networkStackFirstAskedForFromAWorkerServesTheApplication()
{
    initWith();
    QNetworkAccessManager *manager = nullptr;
    std::unique_ptr<QThread> worker(
        QThread::create([&manager] { manager = Framework::networkAccessManager(); }));
    worker->start();
    // The main thread blocks here without running its event loop, so the worker's call has to
    // finish without any event being handled there; otherwise the wait runs out after 10 seconds.
    // Once wait() succeeds, reading manager is free of a race.
    QVERIFY(worker->wait(10000));
    QVERIFY(manager);
    QCOMPARE(manager->thread(), qApp->thread());
    QCOMPARE(Framework::networkAccessManager(), manager);
}

void tst_Framework::secondInitReplacesTheSharedObjects()
{
    initWith();
    // QPointer turns null when its object is deleted. Comparing raw addresses would prove nothing,
    // as a new object may get the address of the old one.
    QPointer<ZrApplicationUpdate> firstUpdater = Framework::applicationUpdate();
    QPointer<QNetworkAccessManager> firstManager = Framework::networkAccessManager();
    // No uninit() in between: init() itself has to dispose of the earlier objects.
    initWith({QStringLiteral("-l"), QStringLiteral("de")});
    // The first ones are gone rather than leaked; the product files were read again.
    QVERIFY(firstUpdater.isNull());
    QVERIFY(firstManager.isNull());
    QVERIFY(Framework::applicationUpdate());
    QVERIFY(Framework::networkAccessManager());
    QCOMPARE(ZrProductInfo::instance()->productID(), QStringLiteral("acme-1"));
    QCOMPARE(QSettings().value(QStringLiteral("Language")), QVariant(QStringLiteral("de")));
    QCOMPARE(m_platform.comInitialized, 2); // one uninit balances both
}

void tst_Framework::networkStackComesUpWithTheFirstRequest_data()
{
    QTest::addColumn<QString>("manager");
    QTest::newRow("the facade's, on a check at start") << "facade";
    QTest::newRow("one the application set") << "application";
    QTest::newRow("none, set by the application") << "none";
}

void tst_Framework::networkStackComesUpWithTheFirstRequest()
{
    QFETCH(QString, manager);
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The port is known only once the server listens, and the URL is read by init(), so the
    // product is laid out again between the two.
    layOutProduct(QStringLiteral("1"), QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
    initWith();
    QVERIFY(!ZrPrivate::existingNetworkAccessManager());
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    QVERIFY(updater);
    QNetworkAccessManager own;
    // The choice has to be made before startService(true), which sends the first check. In the
    // "facade" row nothing is set and the updater falls back on the facade's manager.
    if (manager == QLatin1String("application"))
        updater->setNetworkAccessManager(&own);
    else if (manager == QLatin1String("none"))
        updater->setNetworkAccessManager(nullptr);
    QSignalSpy results(updater, &ZrApplicationUpdate::appUpdateCheckResult);
    Framework::startService(true);
    if (manager == QLatin1String("none")) {
        QString reason;
        // With a null manager the check is refused at once and the reason is filled in; the
        // updater does not fall back on the facade's manager.
        QVERIFY(!updater->sendCheckUpdateRequest(reason));
        QCOMPARE(reason, QStringLiteral("No network support."));
        QVERIFY(!server.waitForNewConnection(200));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);
    }
    // Only the facade's own check made the facade's manager.
    QCOMPARE(ZrPrivate::existingNetworkAccessManager() != nullptr, manager == QLatin1String("facade"));
    // Asking for it makes it in any case, and a later check keeps the manager it had.
    QVERIFY(Framework::networkAccessManager());
    QCOMPARE(ZrPrivate::existingNetworkAccessManager(), Framework::networkAccessManager());
}

void tst_Framework::productFilesAreReadBeforeTheirUsers()
{
    const QString root = m_diagnostics.path() + QStringLiteral("/on");
    QVERIFY(QDir().mkpath(root));
    // Has to be set before initWith(), as the copy is written while the product files are read.
    m_platform.diagnostics = root;
    writeFile(
        QStringLiteral("product/affiliate.xml"),
        QStringLiteral("<a><custom_version value=\" 1.0.0-aff \"/><affiliate_type value=\"avangate\"/></a>"));
    // This file lies beside the executable, unlike affiliate.xml, which lies in the product
    // folder.
    writeFile(QStringLiteral("aff.ini"), QStringLiteral("[x]\nIs_this_file_affiliate=1\n"));
    // Two skins are installed but product.xml allows only Blue, so Red would show up if the
    // narrowing were left out or came too early.
    QDir().mkpath(app() + QStringLiteral("/skin/Blue"));
    QDir().mkpath(app() + QStringLiteral("/skin/Red"));

    initWith();
    // product.xml came first: the copy of product_extend.xml went to the product's folder.
    QVERIFY(QFile::exists(root + QStringLiteral("/AcmeNative/product_extend.xml")));
    // The folder is named after the product, AcmeNative. Had product_extend.xml been read first,
    // that name would not have been known yet.
    QVERIFY(!QFile::exists(root + QStringLiteral("/product_extend.xml")));
    // Both affiliate files were read.
    QCOMPARE(ZrProductInfo::instance()->productVersion(), QStringLiteral("1.0.0-aff"));
    QVERIFY(ZrProductInfo::instance()->isAffiliate());
    // The skins were narrowed after both product files were read.
    QCOMPARE(ZrResourceMgr::instance()->installSkins(), QStringList{QStringLiteral("Blue")});
}

void tst_Framework::commandLineOptions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("packageSubItem");
    QTest::addColumn<QString>("purchaseUrl");
    QTest::addColumn<QVariant>("language");

    // An invalid QVariant is what QSettings::value() returns for a missing key, so it stands for
    // "nothing was stored", which differs from a stored empty string.
    const QVariant none;
    const QString s = QStringLiteral("-s");
    const QString l = QStringLiteral("-l");
    QTest::newRow("no options") << QStringList{QStringLiteral("movie.mp4")} << false << QString() << none;
    QTest::newRow("-s with a value sets the package purchase link")
        << QStringList{s, QStringLiteral("https://pkg.example/buy")} << true
        << QStringLiteral("https://pkg.example/buy") << none;
    QTest::newRow("-s last is ignored") << QStringList{QStringLiteral("x"), s} << false << QString() << none;
    // Traced: "-s" takes "-l" as the purchase link, then "-l" is looked at in its turn and takes
    // "de" as the language.
    QTest::newRow("the value after an option is examined too: -s -l de")
        << QStringList{s, l, QStringLiteral("de")} << true << l << QVariant(QStringLiteral("de"));
    QTest::newRow("-l last stores nothing") << QStringList{l} << false << QString() << none;
    QTest::newRow("-l twice: the later wins") << QStringList{l, QStringLiteral("fr"), l, QStringLiteral("de")}
                                              << false << QString() << QVariant(QStringLiteral("de"));
    QTest::newRow("options are case-sensitive")
        << QStringList{QStringLiteral("-S"), QStringLiteral("x"), QStringLiteral("-L"), QStringLiteral("de")}
        << false << QString() << none;
    QTest::newRow("look-alikes are not options")
        << QStringList{QStringLiteral("--s"), QStringLiteral("x"), QStringLiteral("-sx"),
                       QStringLiteral("-l=de")}
        << false << QString() << none;
    QTest::newRow("other arguments around options are left alone")
        << QStringList{QStringLiteral("a.mp4"), l, QStringLiteral("zh_CN"), QStringLiteral("b.mp4")} << false
        << QString() << QVariant(QStringLiteral("zh_CN"));
    QTest::newRow("non-ASCII values arrive in the local encoding")
        << QStringList{s, QStringLiteral("https://pkg.example/k\u00e4ufe")} << true
        << QStringLiteral("https://pkg.example/k\u00e4ufe") << none;
    // The link is empty here as in the rows without "-s"; only the package flag tells that the
    // option was given.
    QTest::newRow("an empty value is a value") << QStringList{s, QString()} << true << QString() << none;
}

void tst_Framework::commandLineOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, packageSubItem);
    QFETCH(QString, purchaseUrl);
    QFETCH(QVariant, language);

    initWith(arguments);
    ZrProductInfo *product = ZrProductInfo::instance();
    QCOMPARE(product->isPackageSubItem(), packageSubItem);
    QCOMPARE(product->packagePurchaseUrl(), purchaseUrl);
    // "-s" sets the purchase link alone; the package URL comes from initPackageInfo().
    QCOMPARE(product->packageUrl(), QString());
    QCOMPARE(QSettings().value(QStringLiteral("Language")), language);
}

void tst_Framework::shortCommandLinesAreNotLookedAt()
{
    // argc 0 and 1: argv is not even read.
    Framework::init(0, 0, nullptr);
    // Reaching this line is part of the test: reading the null argv would have crashed.
    QVERIFY(!ZrProductInfo::instance()->isPackageSubItem());
    Framework::uninit();
    // Arrays and not literals, because argv holds pointers to writable characters.
    char program[] = "app";
    char option[] = "-s";
    char *argv[] = {program, option, nullptr};
    // The "-s" lies at index 1, just past the end that argc 1 declares, so it must not be seen.
    Framework::init(0, 1, argv);
    QVERIFY(!ZrProductInfo::instance()->isPackageSubItem());
}

void tst_Framework::checkerExistsOnlyWhenTheProductSupportsIt_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<bool>("exists");

    QTest::newRow("1: a checker") << QStringLiteral("1") << true;
    QTest::newRow("0: none") << QStringLiteral("0") << false;
    QTest::newRow("absent: none") << QString() << false;
    QTest::newRow("text: none") << QStringLiteral("yes") << false;
}

void tst_Framework::checkerExistsOnlyWhenTheProductSupportsIt()
{
    QFETCH(QString, parameter);
    QFETCH(bool, exists);

    // Overwrites the product that init() laid out with support switched on.
    layOutProduct(parameter);
    initWith();
    QCOMPARE(Framework::applicationUpdate() != nullptr, exists);
    // The network manager is there for the application whether or not there is a checker.
    QVERIFY(Framework::networkAccessManager());
    if (!exists) {
        // Everything that acts on the checker does nothing, and nothing is sent.
        Framework::startService(true);
        Framework::startAppUpdateCheck();
        Framework::stopAppUpdateCheck();
        // Off and then on: whatever the stored value was, the second call is a real change.
        ZrSettings::instance()->setAppAutoUpdateEnabled(false);
        ZrSettings::instance()->setAppAutoUpdateEnabled(true);
        // A check that is sent records its time, as startServiceFollowsTheSettings() shows, so 0
        // means that none was made.
        QCOMPARE(ZrSettings::instance()->appUpdateLastCheckTime(), 0u);
    }
}

void tst_Framework::startServiceFollowsTheSettings_data()
{
    QTest::addColumn<bool>("autoEnabled");
    QTest::addColumn<bool>("checkNow");

    QTest::newRow("automatic checks allowed, no check now") << true << false;
    QTest::newRow("automatic checks allowed, check now") << true << true;
    QTest::newRow("automatic checks off, check now") << false << true;
    QTest::newRow("automatic checks off") << false << false;
}

// The two inputs act separately: the setting alone decides whether the timer runs, and checkNow
// alone whether a request goes out at once. With automatic checks off, an explicit check is still
// sent.
void tst_Framework::startServiceFollowsTheSettings()
{
    QFETCH(bool, autoEnabled);
    QFETCH(bool, checkNow);

    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    layOutProduct(QStringLiteral("1"), QStringLiteral("http://127.0.0.1:%1/update").arg(server.serverPort()));
    initWith();
    // Stored after initWith(), which names the settings store, and before startService(), which
    // acts on the value.
    ZrSettings::instance()->setAppAutoUpdateEnabled(autoEnabled);
    // Set far back so that only the immediate request, not a timer tick, could send.
    ZrSettings::instance()->setAppUpdateLastCheckTime(0);

    Framework::startService(checkNow);
    QCOMPARE(Framework::applicationUpdate()->isTimingChecking(), autoEnabled);
    if (checkNow)
        QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);
    else
        QVERIFY(!QTest::qWaitFor([&] { return server.hasPendingConnections(); }, 200));
    // The time was set to 0 above, so a larger value can only come from the immediate check.
    QCOMPARE(ZrSettings::instance()->appUpdateLastCheckTime() > 0, checkNow);
}

void tst_Framework::autoUpdateSwitchReachesTheTimer()
{
    initWith();
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    QVERIFY(updater);
    // Changing the setting starts and stops the timer directly; startService() is not called in
    // this test.
    ZrSettings::instance()->setAppAutoUpdateEnabled(true);
    QVERIFY(updater->isTimingChecking());
    ZrSettings::instance()->setAppAutoUpdateEnabled(false);
    QVERIFY(!updater->isTimingChecking());
    QVERIFY(!ZrSettings::instance()->appAutoUpdateEnabled());
    // The setting is still off here: an explicit start runs the timer regardless of it.
    Framework::startAppUpdateCheck();
    QVERIFY(updater->isTimingChecking());
    Framework::stopAppUpdateCheck();
    QVERIFY(!updater->isTimingChecking());

    // After uninit the switch only stores the value.
    Framework::uninit();
    ZrSettings::instance()->setAppAutoUpdateEnabled(true);
    QVERIFY(ZrSettings::instance()->appAutoUpdateEnabled());
}

void tst_Framework::packageInfoGivenBeforeInitIsKept()
{
    Framework::initPackageInfo(QStringLiteral("https://pkg.example/"),
                               QStringLiteral("https://pkg.example/buy"));
    initWith();
    ZrProductInfo *product = ZrProductInfo::instance();
    // Shows that the product files were read after the package information was given, so reading
    // them has not wiped it.
    QCOMPARE(product->productID(), QStringLiteral("acme-1"));
    QVERIFY(product->isPackageSubItem());
    QCOMPARE(product->packageUrl(), QStringLiteral("https://pkg.example/"));
    QCOMPARE(product->packagePurchaseUrl(), QStringLiteral("https://pkg.example/buy"));
}

void tst_Framework::aboutIconFlag()
{
    QVERIFY(Framework::isAboutIcnShow());
    Framework::setAboutIcnShow(false);
    QVERIFY(!Framework::isAboutIcnShow());
    // The flag is put back to its initial value, since neither init() nor cleanup() here resets
    // it.
    Framework::setAboutIcnShow(true);
    QVERIFY(Framework::isAboutIcnShow());
}

void tst_Framework::customBrandNamesTheSettingsStore()
{
    QVERIFY(!Framework::setCustomBrandBeforeInit(QString()));
    QVERIFY(Framework::setCustomBrandBeforeInit(QStringLiteral("Brand X")));
    QVERIFY(!Framework::setCustomBrandBeforeInit(QString())); // keeps "Brand X"
    initWith();
    // The brand takes precedence over the FullName "Acme Start-up Tests" of product.xml, while the
    // application's name still comes from the product.
    QCOMPARE(ZrProductInfo::instance()->companyFullName(), QStringLiteral("Brand X"));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Brand X"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("AcmeNative"));
}

// With the widgets module in use this creates a QApplication, which the effect checks, the
// settings and the event loop of these tests need.
QTEST_MAIN(tst_Framework)
#include "tst_framework.moc"
