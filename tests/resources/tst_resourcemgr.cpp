/*
 * Asks ZrResourceMgr and ZrProductInfo for paths, installed names, file contents and preferred
 * choices, and compares the answers with a file layout built in the executable's directory. Tests
 * that need folders there lay them out before they first call instance(). Both classes are
 * singletons, so cleanup() releases them after each test function and data row, and the next one
 * starts with new instances. Answers of the operating system come from a FakePlatform on the
 * test's stack, adjusted before the call under test. Registered resource packages outlast all of
 * this.
 */
#include "fakeplatform.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Lays out files and folders beside the test executable, where the resource manager
// looks for them, and removes them again between test functions.
class tst_ResourceMgr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void installedPackagesAreDiscovered_data();
    void installedPackagesAreDiscovered();
    void foldersAreBesideTheExecutable();
    void dataAndTempFoldersAreCreated();
    void productPackageBecomesResourceRoot_data();
    void productPackageBecomesResourceRoot();
    void imagePathsFallBack_data();
    void imagePathsFallBack();
    void localLanguageMapsSystemLanguage_data();
    void localLanguageMapsSystemLanguage();
    void preferredChoices_data();
    void preferredChoices();
    void testOutputDirIsCreatedOnlyUnderExistingRoot();
    void diagnosticCopiesAreWrittenOnlyWhenEnabled();
    void affiliateFilesAreReadInSystemEncoding();

private:
    static QString app() { return QCoreApplication::applicationDirPath(); }
    static void layout(const QStringList &entries);
};

// An entry ending in a slash becomes a folder, any other an empty file whose parent folders are
// made first: "skin/blue.rcc" gives skin/ and a blue.rcc of zero bytes, enough for tests that look
// at names only. The return type has to be void because QVERIFY leaves the function with a bare
// return.
void tst_ResourceMgr::layout(const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QString path = app() + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
        } else {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
}

void tst_ResourceMgr::init()
{
    // Test mode sends the writable standard locations to a separate test area, and the two names
    // set next become part of those paths. All of it must be in place before a test asks for
    // productDataDir().
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Test Company"));
    QCoreApplication::setApplicationName(QStringLiteral("Test Product"));
}

// Runs after every data row too, and also after a failed one, so a layout cannot leak into the
// next row. Results are ignored because most rows create only some of these paths.
void tst_ResourceMgr::cleanup()
{
    // The next instance() call then builds its lists from the new layout and cannot answer from
    // names found in this one.
    ZrProductInfo::release();
    ZrResourceMgr::release();
    for (const char *name : {"product", "skin", "language"})
        QDir(app() + QLatin1Char('/') + QLatin1String(name)).removeRecursively();
    for (const char *name : {"app.png", "app.ico", "appLarge.png", "splashscreen.png", "splashscreen_x.png", "aff.ini"})
        QFile::remove(app() + QLatin1Char('/') + QLatin1String(name));
}

void tst_ResourceMgr::installedPackagesAreDiscovered_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("skins");
    QTest::addColumn<QStringList>("languages");

    QTest::newRow("no folders: nothing installed") << QStringList() << QStringList() << QStringList();
    // A package name loses only its last suffix: dark.theme.rcc gives dark.theme. Packages come
    // first (blue, dark.theme), then folders (azure, green). Both pairs are created in reverse, so
    // creation order cannot pass for sorting.
    QTest::newRow("packages in name order, then folders sorted")
        << QStringList {"skin/dark.theme.rcc", "skin/blue.rcc", "skin/green/", "skin/azure/"}
        << QStringList {"blue", "dark.theme", "azure", "green"} << QStringList();
    QTest::newRow("a skin as package and folder is listed twice")
        << QStringList {"skin/blue.rcc", "skin/blue/"} << QStringList {"blue", "blue"} << QStringList();
    // Unlike skins, languages are taken from one kind or the other: the single package en is
    // enough to keep de out of the result.
    QTest::newRow("language packages hide language folders")
        << QStringList {"language/en.rcc", "language/de/"} << QStringList() << QStringList {"en"};
    QTest::newRow("language folders count when there is no package")
        << QStringList {"language/zh_CN/", "language/de/", "language/readme.txt"} << QStringList()
        << QStringList {"de", "zh_CN"};
    // A folder keeps its whole name, so folder.rcc is a folder skin and not a package called
    // folder. Names starting with a dot and files without the .rcc suffix are not listed at all.
    QTest::newRow("odd entries: other files, a folder named like a package, hidden files")
        << QStringList {"skin/notes.txt", "skin/noext", "skin/folder.rcc/", "skin/.hidden.rcc", "skin/.cache/",
                        "language/.git/", "language/en.qm"}
        << QStringList {"folder.rcc"} << QStringList();
    QTest::newRow("empty folders") << QStringList {"skin/", "language/"} << QStringList() << QStringList();
}

void tst_ResourceMgr::installedPackagesAreDiscovered()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, skins);
    QFETCH(QStringList, languages);

    layout(entries);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QCOMPARE(resources->installSkins(), skins);
    QCOMPARE(resources->installLanguages(), languages);
    for (const QString &skin : skins)
        QVERIFY(resources->isSkinInstalled(skin));
    QVERIFY(!resources->isSkinInstalled(QStringLiteral("BLUE")));
    // Discovery only lists names; nothing becomes current until a caller chooses it.
    QVERIFY(resources->currentSkin().isEmpty());
    QVERIFY(resources->currentLanguage().isEmpty());
}

// No layout is made here: the paths are built from the executable's directory whether or not
// anything exists there.
void tst_ResourceMgr::foldersAreBesideTheExecutable()
{
    const ZrResourceMgr *resources = ZrResourceMgr::instance();
    QCOMPARE(resources->productDir(), app() + QStringLiteral("/product"));
    QCOMPARE(resources->skinDir(), app() + QStringLiteral("/skin"));
    QCOMPARE(resources->languageDir(), app() + QStringLiteral("/language"));
    QCOMPARE(resources->productResourceRoot(), resources->productDir());
    QCOMPARE(resources->profileFilePath(), app() + QStringLiteral("/product/profile.data"));
    QCOMPARE(resources->profileIconsPath(), app() + QStringLiteral("/product/profile/icons"));
    QCOMPARE(resources->previewAudioPicturePath(), app() + QStringLiteral("/product/audiopreview.png"));
    QCOMPARE(resources->previewInitPictruePath(), app() + QStringLiteral("/product/initpreview.png"));
}

void tst_ResourceMgr::dataAndTempFoldersAreCreated()
{
    const ZrResourceMgr *resources = ZrResourceMgr::instance();
    const QString data = resources->productDataDir();
    QVERIFY(data.contains(QStringLiteral("Test Company")));
    QVERIFY(data.startsWith(QDir::homePath())); // the suite's private home, never the user's
    QVERIFY(QFileInfo(data).isDir());
    QCOMPARE(resources->profileUserGroupFilePath(), data + QStringLiteral("/user_profile.data"));
    QCOMPARE(resources->profileRecentUsedGroupFilePath(), data + QStringLiteral("/recent_profile.data"));
    QCOMPARE(resources->convertOutputLogPath(), data + QStringLiteral("/log.txt"));
    QVERIFY(QFileInfo(resources->productTempDir()).isDir());
}

void tst_ResourceMgr::productPackageBecomesResourceRoot_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("productName");

    QFile fixture(QStringLiteral(PRODUCT_PACKAGE_FIXTURE));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    // Packages stay registered for the life of the process: the invalid one comes first.
    QTest::newRow("an invalid package still moves the root") << QByteArray("not a resource file") << ":/product"
                                                             << "";
    QTest::newRow("a real package is mounted") << fixture.readAll() << ":/product" << "Packaged Product";
    // An empty root stands for productDir(). The real package of the row before is still
    // registered under :/product, yet the folder is expected here: the presence of product.data
    // decides, not that of the resource path.
    QTest::newRow("no package: the product folder") << QByteArray() << "" << "Folder Product";
}

void tst_ResourceMgr::productPackageBecomesResourceRoot()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, root);
    QFETCH(QString, productName);

    layout({QStringLiteral("product/")});
    // Written in every row, so the expected name tells which product.xml was read. With the
    // invalid package the name stays empty: the folder's file is no fallback once product.data
    // exists.
    QFile plain(app() + QStringLiteral("/product/product.xml"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("<P><Product><Name>Folder Product</Name></Product></P>");
    // Closing flushes the text to disk before the manager reads it; the file in the block below is
    // closed by leaving its scope.
    plain.close();
    if (!package.isEmpty()) {
        QFile data(app() + QStringLiteral("/product/product.data"));
        QVERIFY(data.open(QIODevice::WriteOnly));
        data.write(package);
    }

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QCOMPARE(resources->productResourceRoot(), root.isEmpty() ? resources->productDir() : root);
    ZrProductInfo *product = ZrProductInfo::instance();
    product->parseProductInfoContent(resources->productInfoContent());
    QCOMPARE(product->productNativeName(), productName);
    if (productName == QLatin1String("Packaged Product")) {
        QCOMPARE(product->productVersion(), QStringLiteral("2.5.0"));
        QCOMPARE(resources->aboutImagePath(), QStringLiteral(":/product/about.png"));
        QVERIFY(QFile::exists(resources->aboutImagePath()));
    }
}

void tst_ResourceMgr::imagePathsFallBack_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("splash");
    QTest::addColumn<QString>("about");

    // The last candidate is returned although no file exists, so a caller cannot take a returned
    // path as proof of a file.
    QTest::newRow("nothing present: the documented fallbacks")
        << QStringList() << "app.ico" << "splashscreen.png" << "product/about.png";
    QTest::newRow("app.png is preferred") << QStringList {"app.png", "app.ico"} << "app.png" << "splashscreen.png"
                                          << "product/about.png";
    // The test passes "x" as the name, which selects splashscreen_x.png; in the other rows that
    // file is missing and the general path comes back.
    QTest::newRow("named splash screen when it exists")
        << QStringList {"splashscreen_x.png", "splashscreen.png"} << "app.ico" << "splashscreen_x.png"
        << "product/about.png";
}

void tst_ResourceMgr::imagePathsFallBack()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, icon);
    QFETCH(QString, splash);
    QFETCH(QString, about);

    layout(entries);
    QCOMPARE(ZrResourceMgr::applicationIconPath(), app() + QLatin1Char('/') + icon);
    QCOMPARE(ZrResourceMgr::splashScreenImagePath(QStringLiteral("x")), app() + QLatin1Char('/') + splash);
    QCOMPARE(ZrResourceMgr::applicationLargeIconPath(), app() + QStringLiteral("/appLarge.png"));
    QCOMPARE(ZrResourceMgr::instance()->aboutImagePath(), app() + QLatin1Char('/') + about);
}

// The first four ids share the low byte 0x04, yet only 0x0804 gives zh_CN, so the low byte alone
// cannot decide. 0x0436 ends at en, while 0x0407 has a code of its own.
void tst_ResourceMgr::localLanguageMapsSystemLanguage_data()
{
    QTest::addColumn<int>("langId");
    QTest::addColumn<QString>("code");
    QTest::newRow("0x0804") << 0x0804 << "zh_CN";
    QTest::newRow("0x0404") << 0x0404 << "zh_TW";
    QTest::newRow("0x0C04") << 0x0C04 << "zh_TW";
    QTest::newRow("0x1004") << 0x1004 << "zh_TW";
    QTest::newRow("0x0409") << 0x0409 << "en";
    QTest::newRow("0x0436 Afrikaans") << 0x0436 << "en";
    QTest::newRow("0x0407 German") << 0x0407 << "de";
}

void tst_ResourceMgr::localLanguageMapsSystemLanguage()
{
    QFETCH(int, langId);
    QFETCH(QString, code);
    FakePlatform fake;
    fake.langId = quint16(langId);
    QCOMPARE(ZrResourceMgr::instance()->localLanguage(), code);
}

void tst_ResourceMgr::preferredChoices_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("localeType");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");

    QTest::newRow("nothing installed") << QStringList() << "de" << "" << "";
    // The result is fr although the product asks for de, since there is nothing to choose from.
    // The skin is the first in sorted order, a, although b was created first.
    QTest::newRow("the only language, whatever the locale type")
        << QStringList {"language/fr/", "skin/b/", "skin/a/"} << "de" << "a" << "fr";
    QTest::newRow("several: the locale type when installed")
        << QStringList {"language/de/", "language/fr/"} << "fr" << "" << "fr";
    QTest::newRow("several: else the first") << QStringList {"language/de/", "language/fr/"} << "it" << "" << "de";
}

void tst_ResourceMgr::preferredChoices()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, localeType);
    QFETCH(QString, skin);
    QFETCH(QString, language);

    layout(entries);
    // The locale type reaches the manager through ZrProductInfo, so it has to be parsed before
    // preferedLanguage() is called.
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(
        QStringLiteral("<P><Product><LocaleType>%1</LocaleType></Product></P>").arg(localeType)));
    QCOMPARE(ZrResourceMgr::instance()->preferedSkin(), skin);
    QCOMPARE(ZrResourceMgr::instance()->preferedLanguage(), language);
}

// Calls the same getter without and then with the root folder: the returned path is equal both
// times, and only the side effect of creating the product folder differs.
void tst_ResourceMgr::testOutputDirIsCreatedOnlyUnderExistingRoot()
{
    QTemporaryDir temp;
    FakePlatform fake;
    fake.diagnostics = temp.path() + QStringLiteral("/Diagnostics");
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(
        QStringLiteral("<P><Product><Name>Native</Name></Product></P>")));

    const QString expected = fake.diagnostics + QStringLiteral("/Native");
    QCOMPARE(ZrResourceMgr::instance()->testOutputDir(), expected);
    QVERIFY(!QFileInfo::exists(fake.diagnostics));

    QVERIFY(QDir().mkpath(fake.diagnostics));
    QCOMPARE(ZrResourceMgr::instance()->testOutputDir(), expected);
    QVERIFY(QFileInfo(expected).isDir());
}

void tst_ResourceMgr::diagnosticCopiesAreWrittenOnlyWhenEnabled()
{
    QTemporaryDir temp;
    FakePlatform fake;
    fake.diagnostics = temp.path();
    const QString first = QStringLiteral("<P><Product><Name>Native</Name></Product></P>");
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(first));
    // The folder is created by the first call; copies are made from then on.
    const QString copy = temp.path() + QStringLiteral("/Native/product.xml");
    QVERIFY(QFileInfo::exists(copy));

    // The text replaces the first copy in the same Native folder, so a failed parse does not
    // change where copies go. The ü takes two bytes in UTF-8, which makes the comparison below
    // check the encoding as well.
    const QString broken = QStringLiteral("<P><Product>ü"); // not XML: the copy is written all the same
    QVERIFY(!ZrProductInfo::instance()->parseProductInfoContent(broken));
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()), broken);

    QVERIFY(ZrProductInfo::instance()->parseProductExtendInfoContent(QStringLiteral("<X/>")));
    QVERIFY(QFileInfo::exists(temp.path() + QStringLiteral("/Native/product_extend.xml")));

    // With no root folder parsing still succeeds, and nothing is created on disk.
    fake.diagnostics = temp.path() + QStringLiteral("/missing");
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(first));
    QVERIFY(!QFileInfo::exists(fake.diagnostics));
}

void tst_ResourceMgr::affiliateFilesAreReadInSystemEncoding()
{
    layout({QStringLiteral("product/")});
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // Missing files give empty text. The same manager is asked again below and must find the files
    // written meanwhile, so an empty answer must not be remembered.
    QVERIFY(resources->affiliateInfoContent().isEmpty());
    QVERIFY(resources->affiliateInfoExtContent().isEmpty());

    QFile xml(app() + QStringLiteral("/product/affiliate.xml"));
    QVERIFY(xml.open(QIODevice::WriteOnly));
    // A UTF-16 file with its byte-order mark is recognised whatever the system encoding.
    const QString text = QStringLiteral("<a><custom_version value=\"1.0 ä\"/></a>");
    // These two bytes mark little-endian UTF-16. The text follows in the byte order of the host,
    // so the two agree on a little-endian machine. The length is passed, two bytes per code unit,
    // because the text contains zero bytes that would end a C string.
    xml.write("\xff\xfe");
    xml.write(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    xml.close();
    QCOMPARE(resources->affiliateInfoContent(), text);

    QFile ini(app() + QStringLiteral("/aff.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[x]\nIs_this_file_affiliate=1\n");
    ini.close();
    QCOMPARE(resources->affiliateInfoExtContent(), QStringLiteral("[x]\nIs_this_file_affiliate=1\n"));
}

// applicationDirPath() needs a QCoreApplication but no GUI, hence the guiless main. The moc
// include after it has to stay, because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(tst_ResourceMgr)
#include "tst_resourcemgr.moc"
