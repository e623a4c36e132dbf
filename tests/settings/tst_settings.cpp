/*
 * Checks how ZrSettings keeps a product's settings, mostly by comparing its answers with what a
 * plain QSettings sees in the same store. main() first points HOME and related variables into a
 * private folder, then the first argument picks a role: the executable runs the tests, or acts as
 * the writer, switcher or lock holder that the multi-process tests start from its own path. These
 * children report on stdout that they are ready before the parent goes on. Before each test and
 * each data row, init() parses the product again and empties the store, while the settings object
 * itself is shared.
 */
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>

#include "settingshooks_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <cstring>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The product whose store every case uses; the writer processes parse the same one.
QString productXml(const QString &version = QStringLiteral("2.9"))
{
    // The version is the one part that varies: isRealForceAppUpdate() passes the running version
    // here, other callers take the default.
    return QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
  <Company><Title>Acme</Title><FullName>Acme Media Ltd.</FullName></Company>
  <Product><Name>Acme Converter</Name><Version>%1</Version></Product>
</Root>)")
        .arg(version);
}

// Both names must match the FullName and Name elements in productXml(). They make up the store's
// location, and the company's name is also the last part of the default output root.
const char companyFullName[] = "Acme Media Ltd.";
const char productNativeName[] = "Acme Converter";

QString testHome()
{
    // The build folder is compiled in, so a child process arrives at the same path without being
    // told.
    return QStringLiteral(FRAMEWORK_TEST_BINARY_DIR "/tst_settings.home");
}

// Whatever started the suite, it works in a private HOME, XDG and temporary folder
// (the writer processes inherit them), so the user's own files stay untouched.
void isolateHome()
{
    const QByteArray home = testHome().toUtf8();
    // mkpath() makes the home itself on the way, as the parent of tmp.
    QDir().mkpath(testHome() + QStringLiteral("/tmp"));
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_CACHE_HOME", home + "/.cache");
    qputenv("TMPDIR", home + "/tmp");
    qputenv("TMP", home + "/tmp"); // Windows
}

// Where QSettings keeps the product's store: a file in the test home, and on
// Windows the product's key in the registry.
QString storeFile()
{
#ifdef Q_OS_WIN
    // Written with the leading backslash, the way QSettings::fileName() reports a registry path,
    // because storeIsNamedAfterTheProductInTheTestHome() compares the two.
    return QStringLiteral("\\HKEY_CURRENT_USER\\Software\\") + QLatin1String(companyFullName)
        + QLatin1Char('\\') + QLatin1String(productNativeName);
#endif
    // For the product above this ends in "/.config/Acme Media Ltd./Acme Converter.conf".
    return testHome() + QStringLiteral("/.config/") + QLatin1String(companyFullName) + QLatin1Char('/')
        + QLatin1String(productNativeName) + QStringLiteral(".conf");
}

QString documentsRoot()
{
#ifdef Q_OS_WIN
    // Windows has the user's Documents folder in its own settings, not below HOME.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + QLatin1String(companyFullName);
#endif
    // The folder in HOME that init() empties, so a default folder found below it was made by the
    // running test.
    return testHome() + QStringLiteral("/Documents/") + QLatin1String(companyFullName);
}

QString stressKey(const QString &tag, int i)
{
    // The number is padded to five digits: tag "A" and 7 give "Stress/A/00007". The tag keeps the
    // keys of two processes apart.
    return QStringLiteral("Stress/%1/%2").arg(tag).arg(i, 5, 10, QLatin1Char('0'));
}

// Values of one width, so that in the overwrite mode the store keeps its size.
QString stressValue(const char *prefix, int i)
{
    // With 12, the prefilled "p00012" becomes the writer's "w00012", the same six characters long.
    // The width holds for numbers up to 99999.
    return QLatin1String(prefix) + QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
}

// A second process writing the store: waits for a line on stdin, then writes
// count keys of its own (new ones, or same-size values over prefilled ones) and
// one typed value through ZrSettings.
int runWriter(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // argv[1] is the role that main() has already looked at; tag, count and mode follow. The exit
    // codes 2 and 3 tell a bad call and a closed stdin apart, and the parent accepts 0 alone.
    if (argc < 5)
        return 2;
    const QString tag = QString::fromLocal8Bit(argv[2]);
    const int count = QByteArray(argv[3]).toInt();
    const bool overwrite = std::strcmp(argv[4], "overwrite") == 0;

    // The product has to be parsed before the settings object is made, because the store is named
    // after it.
    ZrProductInfo::instance()->parseProductInfoContent(productXml());
    ZrSettings *settings = ZrSettings::instance();
    // Towards the parent stdout is a pipe and therefore buffered. Without the flush the parent
    // would wait for "ready" while this process waits for its line.
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char line[16];
    // Blocks until the parent has seen both writers ready, so that their writes overlap instead of
    // running one after the other.
    if (!std::fgets(line, sizeof line, stdin))
        return 3;

    // In the growing mode the value is the number i itself, in the overwrite mode a text as long
    // as the one it replaces. The parent checks the two differently.
    for (int i = 0; i < count; ++i)
        settings->setApplicationParam(stressKey(tag, i),
                                      overwrite ? QVariant(stressValue("w", i)) : QVariant(i));
    // Each writer also sets one value through a typed setter that the other does not touch, so the
    // parent can tell that both survived. 4000000000 lies above 2147483647, the largest 32-bit
    // int.
    if (tag == QLatin1String("A"))
        settings->setSnapshotFormat(QStringLiteral("PNG"));
    else
        settings->setAppUpdateLastCheckTime(4000000000u);

    // Both objects are released while the application object still exists, the settings before the
    // product they are named after.
    ZrSettings::release();
    ZrProductInfo::release();
    return 0;
}

// The two values a switcher alternates between: installed skins or languages.
QStringList switchedNames(const QString &kind)
{
    // initTestCase() installs all four names. That is needed because a stored name that is not
    // installed reads back as the caller's fallback. The two names of a pair also differ in
    // length, so the store's size changes with each switch.
    return kind == QLatin1String("skin") ? QStringList{QStringLiteral("blue"), QStringLiteral("black")}
                                         : QStringList{QStringLiteral("de"), QStringLiteral("zh_CN")};
}

// A process switching the skin or the language back and forth, reading the current
// one after each switch, as a user clicking quickly through the menu does: for `msecs`
// milliseconds, then it prints how many reads it made and how many of them were not
// one of the two names; with a negative time it goes on until killed.
int runSwitcher(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString kind = QString::fromLocal8Bit(argv[2]);
    const int msecs = QByteArray(argv[3]).toInt();
    const QStringList names = switchedNames(kind);
    const bool skin = kind == QLatin1String("skin");

    ZrProductInfo::instance()->parseProductInfoContent(productXml());
    ZrSettings *settings = ZrSettings::instance();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    QElapsedTimer elapsed;
    elapsed.start();
    int reads = 0;
    int broken = 0;
    // A negative time makes the first condition true for good, so the loop ends only with the
    // process. The parity of i alternates between the two names.
    for (int i = 0; msecs < 0 || elapsed.elapsed() < msecs; ++i) {
        const QString name = names.at(i % 2);
        skin ? settings->setCurrentSkin(name) : settings->setCurrentLanguage(name);
        // The value read may be the one another switcher has just written, which is fine as it is
        // one of the same two names. A missing or damaged value gives the empty fallback instead,
        // which is not in the list and counts as broken.
        const QString read = skin ? settings->currentSkin(QString()) : settings->currentLanguage(QString());
        ++reads;
        if (!names.contains(read))
            ++broken;
        // A fast user, not a tight loop: that would keep the other process from the
        // store's lock for as long as its wait for the lock lasts.
        QThread::msleep(5);
    }
    // The parent splits this line at its one space and takes the first number as reads, the second
    // as broken ones.
    std::printf("%d %d\n", reads, broken);
    std::fflush(stdout);
    ZrSettings::release();
    ZrProductInfo::release();
    return 0;
}

// Takes a lock and keeps it until killed, as a writer that crashes mid-write does.
int holdLock(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The path comes from the parent, so that it is the very file ZrSettings uses beside the
    // store. main() has made sure that argv[2] exists.
    QLockFile lock(QString::fromLocal8Bit(argv[2]));
    if (!lock.lock())
        return 2;
    // Printed after the lock is taken, so a parent that has read the line knows the lock file is
    // there.
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    // Not returning keeps the QLockFile from being destroyed, which would remove its file. Killing
    // the process thus leaves the file behind.
    for (;;)
        QThread::sleep(1);
}

// The store's raw content, as an application's own QSettings sees it.
QVariant rawValue(const QString &key)
{
    // A default-constructed QSettings takes its location from the application's organisation and
    // application names, which must be the product's at this moment.
    return QSettings().value(key);
}

void setRaw(const QString &key, const QVariant &value)
{
    // Goes past ZrSettings, so tests can lay out values without its setters being involved. The
    // object's destruction writes the change out.
    QSettings settings;
    settings.setValue(key, value);
}

#ifdef Q_OS_WIN
// The latest write to a registry key or any key below it, in 100 ns units.
quint64 keyWriteTime(HKEY parent, const std::wstring &path)
{
    HKEY key = nullptr;
    // A key that does not exist counts as 0, earlier than any real write.
    if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    DWORD subkeys = 0;
    FILETIME written = {};
    quint64 latest = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, &written)
        == ERROR_SUCCESS) {
        // The time comes as two 32-bit halves: the high one has to be widened before the shift, or
        // its bits would be lost.
        latest = (quint64(written.dwHighDateTime) << 32) | written.dwLowDateTime;
        // Writing a value below a subkey does not touch the parent key's own time. "Output/Root",
        // for instance, is a value in the subkey Output, so the newest time has to be looked for
        // in the whole tree.
        for (DWORD i = 0; i < subkeys; ++i) {
            // A registry key's name has at most 255 characters, which leaves room for the
            // terminator. The length is both input and output of the call, so it is set afresh for
            // each subkey.
            wchar_t name[256];
            DWORD length = 256;
            if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS)
                latest = qMax(latest, keyWriteTime(key, name));
        }
    }
    // Reached by each path on which the key was opened, also when the query fails and 0 is
    // returned.
    RegCloseKey(key);
    return latest;
}
#endif

// When the store was last written: its file's time, and on Windows the latest
// write below the product's registry key.
QDateTime storeTime()
{
#ifdef Q_OS_WIN
    const std::wstring key = L"Software\\" + QString::fromLatin1(companyFullName).toStdWString() + L"\\"
        + QString::fromLatin1(productNativeName).toStdWString();
    const qint64 fromFileTimeEpoch = 11644473600000; // 1601 to 1970, in milliseconds
    // A millisecond is 10000 units of 100 ns. Dividing first gives milliseconds since 1601, from
    // which the distance to 1970 is taken.
    return QDateTime::fromMSecsSinceEpoch(
        qint64(keyWriteTime(HKEY_CURRENT_USER, key) / 10000) - fromFileTimeEpoch, Qt::UTC);
#endif
    // A missing file gives an invalid time, so callers make sure that the store exists before they
    // compare.
    return QFileInfo(storeFile()).lastModified();
}

using FolderGetter = QString (ZrSettings::*)() const;
using FolderSetter = void (ZrSettings::*)(const QString &);

// Ties a folder setting's name in the test data to its raw key and to its getter and setter, so
// one test body can serve all of them.
struct FolderSetting
{
    // The name of the getter, which appears in row titles and is what folderSetting() searches
    // for.
    const char *name;
    // The key as it stands in the store, for laying out and checking values without the getter or
    // setter under test.
    const char *key;
    FolderGetter get;
    FolderSetter set;
};

// Tests that loop over this table cover a folder setting as soon as it has a row here. The
// snapshot folder's key stands outside the Output group.
const FolderSetting folderSettings[] = {
    {"outputRootDir", "Output/Root", &ZrSettings::outputRootDir, &ZrSettings::setOutputRootDir},
    {"outputVideoDir", "Output/Video", &ZrSettings::outputVideoDir, &ZrSettings::setOutputVideoDir},
    {"outputAudioDir", "Output/Audio", &ZrSettings::outputAudioDir, &ZrSettings::setOutputAudioDir},
    {"outputPictureDir", "Output/Picture", &ZrSettings::outputPictureDir, &ZrSettings::setOutputPictureDir},
    {"outputDocumentDir", "Output/Document", &ZrSettings::outputDocumentDir,
     &ZrSettings::setOutputDocumentDir},
    {"outputFlashDir", "Output/Flash", &ZrSettings::outputFlashDir, &ZrSettings::setOutputFlashDir},
    {"outputTempDir", "Output/Temp", &ZrSettings::outputTempDir, &ZrSettings::setOutputTempDir},
    {"snapshotDir", "Snapshot/Path", &ZrSettings::snapshotDir, &ZrSettings::setSnapshotDir},
};

const FolderSetting &folderSetting(const QString &name)
{
    for (const FolderSetting &setting : folderSettings) {
        if (name == QLatin1String(setting.name))
            return setting;
    }
    // Does not return, so the function needs no value here. A misspelt name in a data table ends
    // the whole run instead of testing the wrong setting.
    qFatal("unknown folder setting");
}

// Holds the thirteen arguments of registerProfile(). The start values are recognisable ones, -1
// and "caller-...", so that an argument the call leaves alone can be told from one it has set to 0
// or to empty text.
struct Profile
{
    int groupId = -1, profileId = -1;
    QString videoCodec = QStringLiteral("caller-video");
    int width = -1, height = -1, frameRate = -1, videoBitRate = -1, ratioWidth = -1, ratioHeight = -1;
    QString audioCodec = QStringLiteral("caller-audio");
    int sampleRate = -1, audioBitRate = -1, channel = -1;

    QVariantList values() const
    {
        // In the order of registerProfile()'s parameters. The expected lists are compared position
        // by position, so the order must stay the same in both.
        return {groupId,    profileId,   videoCodec, width,      height,       frameRate, videoBitRate,
                ratioWidth, ratioHeight, audioCodec, sampleRate, audioBitRate, channel};
    }
};

} // namespace

// Qt Test calls the private slots in the order of their declaration and takes the rows for a test
// from the slot with the same name and "_data".
class tst_Settings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void storeIsNamedAfterTheProductInTheTestHome();
    void recreatingTheObjectKeepsValuesAndNames();
    void writesAreSeenByTheApplicationsOwnSettingsAtOnce();

    void emptyStoreGivesDefaultFoldersAndCreatesThem_data();
    void emptyStoreGivesDefaultFoldersAndCreatesThem();
    void storedFolderIsUsedAsStoredAndCreated_data();
    void storedFolderIsUsedAsStoredAndCreated();
    void mediaFoldersFollowTheConfiguredRoot();
    void settingAFolderWritesOnlyWhenItDiffers_data();
    void settingAFolderWritesOnlyWhenItDiffers();
    void folderThatCannotBeCreatedIsReturnedAllTheSame();
    void dataFunctionsAreAlwaysEmpty();

    void snapshotFormat_data();
    void snapshotFormat();
    void storedSkinAndLanguageMustBeInstalled_data();
    void storedSkinAndLanguageMustBeInstalled();
    void skinSchemeIsStoredByName_data();
    void skinSchemeIsStoredByName();
    void applicationParamsKeepTheirVariant();
    void registerProfile_data();
    void registerProfile();

    void updateSettingsOnEmptyStore();
    void updateSettingsRoundTrip();
    void autoUpdateChoiceReachesTheHandler();
    void versionCompareResult_data();
    void versionCompareResult();
    void isRealForceAppUpdate_data();
    void isRealForceAppUpdate();

    void brokenStoreGivesDefaults_data();
    void brokenStoreGivesDefaults();
    void everyWriteStampsTheStoreLaterThanTheVersionBefore();
    void lockLeftByACrashedWriterDoesNotBlock();
    void twoProcessesWritingAtOnceLoseNothing_data();
    void twoProcessesWritingAtOnceLoseNothing();
    void switchingWhileTheOtherSwitcherIsKilled_data();
    void switchingWhileTheOtherSwitcherIsKilled();

private:
    // Skins and languages count as installed when they lie below this folder, next to the
    // executable.
    static QString app() { return QCoreApplication::applicationDirPath(); }
    // Asks for the object at each call and does not keep it, so a test may release it and get a
    // new one from the next call.
    static ZrSettings *settings() { return ZrSettings::instance(); }
    static void clearStore();
    static void layOutBrokenStore(const QString &kind);
};

void tst_Settings::clearStore()
{
#ifdef Q_OS_WIN
    // The Documents folder is not below the test home on Windows, so the clean-up in init() does
    // not reach it and it is done here.
    QSettings().clear();
    QDir(documentsRoot()).removeRecursively();
    return;
#endif
    // brokenStoreGivesDefaults() leaves odd things behind, and these steps cover them: this
    // removes a plain file or a link, the recursive removal a folder in the store's place, and the
    // last line a file that stands where the store's folder belongs.
    QFile::remove(storeFile());
    // A process killed while holding the lock leaves this file.
    QFile::remove(storeFile() + QStringLiteral(".writer.lock"));
    const QString folder = QFileInfo(storeFile()).absolutePath();
    QDir(folder).removeRecursively();
    QFile::remove(folder);
}

void tst_Settings::initTestCase()
{
    // Installed skins: a folder skin and a package skin; installed languages: folders.
    for (const char *folder : {"skin/blue", "language/de", "language/zh_CN"})
        QVERIFY(QDir().mkpath(app() + QLatin1Char('/') + QLatin1String(folder)));
    // An empty file is enough: the check below shows that the package counts as installed by its
    // name, without being read as a package.
    QFile package(app() + QStringLiteral("/skin/black.rcc"));
    QVERIFY(package.open(QIODevice::WriteOnly));
    package.close();

    // Comes before the first use of ZrSettings, which takes the store's name from the product.
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(productXml()));
    QVERIFY(ZrResourceMgr::instance()->isSkinInstalled(QStringLiteral("black")));
    ZrSettings::instance();
}

void tst_Settings::init()
{
    // autoUpdateChoiceReachesTheHandler() installs a handler that refers to one of its local
    // variables. It must be gone before another test changes that setting.
    ZrPrivate::setAutoUpdateChangedHandler({});
    // isRealForceAppUpdate() leaves its own running version in the product, and this brings back
    // 2.9.
    ZrProductInfo::instance()->parseProductInfoContent(productXml());
    clearStore();
    // QSettings keeps one parsed copy per file for the whole process; let it see the
    // empty store now, as a process that starts with it would.
    rawValue(QStringLiteral("Skin"));
    // Several tests check that a getter has created a folder. One left by an earlier test would
    // let them pass without that.
    QDir(testHome() + QStringLiteral("/Documents")).removeRecursively();
    QDir(testHome() + QStringLiteral("/tmp/Acme")).removeRecursively();
    QDir(testHome() + QStringLiteral("/chosen")).removeRecursively();
}

void tst_Settings::cleanupTestCase()
{
    // The settings go first and the product last, as in the child processes.
    ZrSettings::release();
    ZrResourceMgr::release();
    ZrProductInfo::release();
    // These were laid out beside the executable and not in the test home, so the clean-up in
    // init() does not cover them.
    QDir(app() + QStringLiteral("/skin")).removeRecursively();
    QDir(app() + QStringLiteral("/language")).removeRecursively();
}

void tst_Settings::storeIsNamedAfterTheProductInTheTestHome()
{
    QCOMPARE(QCoreApplication::organizationName(), QLatin1String(companyFullName));
    QCOMPARE(QCoreApplication::applicationName(), QLatin1String(productNativeName));
    QCOMPARE(QSettings().fileName(), storeFile());

    settings()->setSnapshotFormat(QStringLiteral("PNG"));
#ifdef Q_OS_WIN
    // The product's registry key holds it.
    QCOMPARE(QSettings().value(QStringLiteral("Snapshot/Format")).toString(), QStringLiteral("PNG"));
    // 0 is what a missing key gives, so any other value shows that the key exists.
    QVERIFY(keyWriteTime(HKEY_CURRENT_USER, L"Software\\Acme Media Ltd.\\Acme Converter") != 0);
#else
    QVERIFY(QFileInfo(storeFile()).isFile());
    // Guards the isolation itself: if the environment were not in effect, the store would lie in
    // the user's own home.
    QVERIFY(storeFile().startsWith(QStringLiteral(FRAMEWORK_TEST_BINARY_DIR "/")));
#endif
}

void tst_Settings::recreatingTheObjectKeepsValuesAndNames()
{
    settings()->setCurrentSkin(QStringLiteral("blue"));
    ZrSettings::release();
    // The names are changed while no settings object exists. The next one has to put the product's
    // names back, or it would open another store, miss "blue" and return the fallback.
    QCoreApplication::setOrganizationName(QStringLiteral("Someone Else"));
    QCoreApplication::setApplicationName(QStringLiteral("Another App"));

    QCOMPARE(settings()->currentSkin(QStringLiteral("fallback")), QStringLiteral("blue"));
    QCOMPARE(QCoreApplication::organizationName(), QLatin1String(companyFullName));
    QCOMPARE(QCoreApplication::applicationName(), QLatin1String(productNativeName));
}

void tst_Settings::writesAreSeenByTheApplicationsOwnSettingsAtOnce()
{
    // The length of 10 is two control bytes and the eight letters of "geometry". The second escape
    // ends before the g, which is not a hexadecimal digit.
    settings()->setApplicationParam(QStringLiteral("Application/geometry"),
                                    QByteArray("\x01\x02geometry", 10));
    QCOMPARE(rawValue(QStringLiteral("Application/geometry")).toByteArray(),
             QByteArray("\x01\x02geometry", 10));

    // Not yet synced to disk: the same process still sees it through the store.
    QSettings own;
    own.setValue(QStringLiteral("Snapshot/Format"), QStringLiteral("BMP"));
    QCOMPARE(settings()->snapshotFormat(), QStringLiteral("BMP"));
}

void tst_Settings::emptyStoreGivesDefaultFoldersAndCreatesThem_data()
{
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");
    // All the folders that must exist after a single call of the getter, parents included where a
    // row lists them.
    QTest::addColumn<QStringList>("created");

    const QString root = documentsRoot();
    QTest::newRow("output root is the documents folder and company")
        << "outputRootDir" << root << QStringList{root};
    // "Video" becomes the getter name outputVideoDir and the folder root/Video, with both root and
    // root/Video expected on disk.
    for (const char *media : {"Video", "Audio", "Picture", "Document", "Flash"}) {
        const QString folder = root + QLatin1Char('/') + QLatin1String(media);
        QTest::addRow("%s folder lies in the output root, which is created too", media)
            << QStringLiteral("output%1Dir").arg(QLatin1String(media)) << folder << QStringList{root, folder};
    }
    QTest::newRow("snapshot folder lies in the default root")
        << "snapshotDir" << root + QStringLiteral("/Snapshot")
        << QStringList{root + QStringLiteral("/Snapshot")};
    // Here the short company title "Acme" is used, not the full name that the documents folder
    // carries.
    const QString temp = testHome() + QStringLiteral("/tmp/Acme/Acme Converter");
    QTest::newRow("temporary folder is named after company title and product")
        << "outputTempDir" << temp << QStringList{temp};
}

void tst_Settings::emptyStoreGivesDefaultFoldersAndCreatesThem()
{
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    QFETCH(QStringList, created);

    // The getter is called through the pointer found by its name. The extra parentheses keep
    // QCOMPARE, a macro, from misreading the expression.
    QCOMPARE((settings()->*folderSetting(getter).get)(), expected);
    for (const QString &folder : created)
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
    QVERIFY(!rawValue(QLatin1String(folderSetting(getter).key)).isValid()); // reading writes nothing
}

void tst_Settings::storedFolderIsUsedAsStoredAndCreated_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");

    const QString chosen = testHome() + QStringLiteral("/chosen");
    // An empty stored folder gives the default, unlike an empty snapshot format, which is kept as
    // it is.
    QTest::newRow("empty text counts as absent") << QVariant(QString()) << documentsRoot();
    QTest::newRow("stored folder is created")
        << QVariant(chosen + QStringLiteral("/out")) << chosen + QStringLiteral("/out");
    // The text comes back with "..", and the slash at its end, untouched.
    QTest::newRow("path is not normalised")
        << QVariant(chosen + QStringLiteral("/a/../b/")) << chosen + QStringLiteral("/a/../b/");
}

void tst_Settings::storedFolderIsUsedAsStoredAndCreated()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);

    // Written raw, so the getter alone is responsible for the result: no setter has had a chance
    // to adjust the path.
    setRaw(QStringLiteral("Output/Root"), stored);
    QCOMPARE(settings()->outputRootDir(), expected);
    QVERIFY(QFileInfo(expected).isDir());
}

void tst_Settings::mediaFoldersFollowTheConfiguredRoot()
{
    const QString root = testHome() + QStringLiteral("/chosen/root");
    setRaw(QStringLiteral("Output/Root"), root);

    QCOMPARE(settings()->outputAudioDir(), root + QStringLiteral("/Audio"));
    QVERIFY(QFileInfo(root + QStringLiteral("/Audio")).isDir());
    // The snapshot folder does not follow the chosen root: it stays below the default one.
    QCOMPARE(settings()->snapshotDir(), documentsRoot() + QStringLiteral("/Snapshot"));
    QCOMPARE(settings()->defaultSnapshotDir(), documentsRoot() + QStringLiteral("/Snapshot"));
}

void tst_Settings::settingAFolderWritesOnlyWhenItDiffers_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("writes");

    const QString a = testHome() + QStringLiteral("/chosen/a");
    const QString b = testHome() + QStringLiteral("/chosen/b");
    // Gives each setting a pair of rows, one where the same folder is set again and one where it
    // changes.
    for (const FolderSetting &folder : folderSettings) {
        QTest::addRow("%s: the stored folder again writes nothing", folder.name)
            << folder.name << a << a << false;
        QTest::addRow("%s: another folder is written", folder.name) << folder.name << a << b << true;
    }
    QTest::newRow("nothing stored: a folder is written") << "outputRootDir" << QString() << b << true;
    // An absent folder and an empty one compare as equal, so there is nothing to write.
    QTest::newRow("nothing stored: an empty folder writes nothing")
        << "outputRootDir" << QString() << QString() << false;
    // The comparison is one of texts: "a" and "a/" name the same folder and still count as
    // different.
    QTest::newRow("folder differing in a trailing slash is written")
        << "outputRootDir" << a << a + QLatin1Char('/') << true;
}

void tst_Settings::settingAFolderWritesOnlyWhenItDiffers()
{
    QFETCH(QString, setting);
    QFETCH(QString, stored);
    QFETCH(QString, dir);
    QFETCH(bool, writes);

    const FolderSetting &folder = folderSetting(setting);
    const QString key = QLatin1String(folder.key);
    setRaw(QStringLiteral("Other/Key"), 1); // the store file exists in every row
    if (!stored.isEmpty())
        setRaw(key, stored);
    // Brings the prepared values to disk now, so that a later flush of them cannot be mistaken for
    // a write by the setter.
    QSettings().sync();
    const QDateTime before = storeTime();
#ifdef Q_OS_WIN
    QTest::qSleep(20); // the registry's times are compared to the millisecond here
#endif

    (settings()->*folder.set)(dir);

    // Setting a folder also looks at the old one: it is created even where the new folder replaces
    // it.
    if (!stored.isEmpty())
        QVERIFY2(QFileInfo(stored).isDir(), "the previously stored folder is made sure to exist");
    // The store's time shows a write even when the value would look the same. A file store needs
    // no pause before this, as ZrSettings stamps each write later than the version before.
    QCOMPARE(storeTime() != before, writes);
    // In a row that writes nothing the key keeps its old value, which reads as empty text where
    // none was stored.
    QCOMPARE(rawValue(key).toString(), writes ? dir : stored);
}

void tst_Settings::folderThatCannotBeCreatedIsReturnedAllTheSame()
{
    // A regular file where a parent folder should be: mkpath cannot succeed, even as root.
    const QString blocker = testHome() + QStringLiteral("/chosen/file");
    // init() has removed the "chosen" folder, so it must be made again before the blocking file
    // can be put there.
    QVERIFY(QDir().mkpath(QFileInfo(blocker).absolutePath()));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    const QString impossible = blocker + QStringLiteral("/out");
    setRaw(QStringLiteral("Output/Root"), impossible);
    QCOMPARE(settings()->outputRootDir(), impossible);
    // The media folder is still derived from a root that cannot exist, so the failure shows on
    // disk and not in the returned text.
    QCOMPARE(settings()->outputVideoDir(), impossible + QStringLiteral("/Video"));
    QVERIFY(!QFileInfo::exists(impossible));
}

void tst_Settings::dataFunctionsAreAlwaysEmpty()
{
    using DataGetter = QByteArray (ZrSettings::*)() const;
    // Each key holds a folder, so an empty answer from the functions below cannot be explained by
    // an empty store.
    for (const FolderSetting &folder : folderSettings)
        setRaw(QLatin1String(folder.key), testHome() + QStringLiteral("/chosen/x"));
    for (DataGetter getter :
         {&ZrSettings::outputRootDirData, &ZrSettings::outputVideoDirData, &ZrSettings::outputAudioDirData,
          &ZrSettings::outputPictureDirData, &ZrSettings::outputDocumentDirData,
          &ZrSettings::outputFlashDirData, &ZrSettings::outputTempDirData, &ZrSettings::snapshotDirData})
        QVERIFY((settings()->*getter)().isEmpty());
    QVERIFY(settings()->appSpecialPathDirData(QStringLiteral("Output/Root")).isEmpty());
    // The folder was named in every key, yet asking for the data must not create it as the folder
    // getters do.
    QVERIFY(!QFileInfo::exists(testHome() + QStringLiteral("/chosen/x")));
}

void tst_Settings::snapshotFormat_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");

    // An invalid QVariant means that the test stores nothing. The next row does store an empty
    // text, which is then returned and not replaced by JPEG.
    QTest::newRow("absent key gives JPEG") << QVariant() << "JPEG";
    QTest::newRow("empty text stays empty") << QVariant(QString()) << "";
    QTest::newRow("stored format is returned") << QVariant(QStringLiteral("PNG")) << "PNG";
}

void tst_Settings::snapshotFormat()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);

    if (stored.isValid())
        settings()->setSnapshotFormat(stored.toString());
    QCOMPARE(settings()->snapshotFormat(), expected);
}

void tst_Settings::storedSkinAndLanguageMustBeInstalled_data()
{
    QTest::addColumn<bool>("skin");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("skin: absent gives the argument") << true << QVariant() << "fallback";
    QTest::newRow("skin: folder skin") << true << QVariant(QStringLiteral("blue")) << "blue";
    // The name is matched without the package file's extension and after the spaces and the tab
    // are cut off.
    QTest::newRow("skin: package skin padded with spaces is trimmed")
        << true << QVariant(QStringLiteral("  black \t")) << "black";
    // On a file system that ignores letter case, merely asking whether the folder exists would
    // accept "Blue" for "blue".
    QTest::newRow("skin: other letter case is not installed")
        << true << QVariant(QStringLiteral("Blue")) << "fallback";
    QTest::newRow("skin: unknown name gives the argument")
        << true << QVariant(QStringLiteral("green")) << "fallback";
    QTest::newRow("skin: empty text gives the argument") << true << QVariant(QString()) << "fallback";
    QTest::newRow("language: absent gives the argument") << false << QVariant() << "fallback";
    QTest::newRow("language: padded code is trimmed")
        << false << QVariant(QStringLiteral(" zh_CN ")) << "zh_CN";
    QTest::newRow("language: unknown code gives the argument")
        << false << QVariant(QStringLiteral("fr")) << "fallback";
}

void tst_Settings::storedSkinAndLanguageMustBeInstalled()
{
    QFETCH(bool, skin);
    QFETCH(QVariant, stored);
    QFETCH(QString, expected);

    if (stored.isValid()) {
        // Stored as given, without any test.
        const QString key = skin ? QStringLiteral("Skin") : QStringLiteral("Language");
        skin ? settings()->setCurrentSkin(stored.toString())
             : settings()->setCurrentLanguage(stored.toString());
        // The raw value still has its padding or its unknown name: trimming and the check for an
        // installed name happen on reading.
        QCOMPARE(rawValue(key).toString(), stored.toString());
    }
    const QString fallback = QStringLiteral("fallback");
    QCOMPARE(skin ? settings()->currentSkin(fallback) : settings()->currentLanguage(fallback), expected);
}

void tst_Settings::skinSchemeIsStoredByName_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<ZrResourceMgr::SkinScheme>("expected");
    // The test passes Dark as the fallback, so a row that expects Dark is one whose stored value
    // was absent or refused.
    QTest::newRow("absent gives the argument") << QVariant() << ZrResourceMgr::SkinScheme_Dark;
    QTest::newRow("light") << QVariant(QStringLiteral("light")) << ZrResourceMgr::SkinScheme_Light;
    QTest::newRow("system") << QVariant(QStringLiteral("system")) << ZrResourceMgr::SkinScheme_FollowSystem;
    QTest::newRow("padded is trimmed")
        << QVariant(QStringLiteral(" light\t")) << ZrResourceMgr::SkinScheme_Light;
    QTest::newRow("other letter case gives the argument")
        << QVariant(QStringLiteral("Light")) << ZrResourceMgr::SkinScheme_Dark;
    QTest::newRow("a number gives the argument") << QVariant(1) << ZrResourceMgr::SkinScheme_Dark;
    QTest::newRow("unknown text gives the argument")
        << QVariant(QStringLiteral("auto")) << ZrResourceMgr::SkinScheme_Dark;
}

void tst_Settings::skinSchemeIsStoredByName()
{
    QFETCH(QVariant, stored);
    QFETCH(ZrResourceMgr::SkinScheme, expected);
    if (stored.isValid())
        setRaw(QStringLiteral("SkinScheme"), stored);
    QCOMPARE(settings()->skinScheme(ZrResourceMgr::SkinScheme_Dark), expected);

    // What is stored reads back, whatever the argument.
    for (const auto scheme : {ZrResourceMgr::SkinScheme_Light, ZrResourceMgr::SkinScheme_Dark,
                              ZrResourceMgr::SkinScheme_FollowSystem}) {
        settings()->setSkinScheme(scheme);
        // The fallback is Light here, so Dark and FollowSystem can come back only if they were
        // really stored.
        QCOMPARE(settings()->skinScheme(ZrResourceMgr::SkinScheme_Light), scheme);
    }
    // FollowSystem is last in the loop above, so its name is the one left in the store.
    QCOMPARE(rawValue(QStringLiteral("SkinScheme")).toString(), QStringLiteral("system"));
}

void tst_Settings::applicationParamsKeepTheirVariant()
{
    const QString key = QStringLiteral("Application/values");
    // Nothing is stored yet, so the caller's default comes back with its type intact. It stays 42
    // below, which neither stored value can be confused with.
    QCOMPARE(settings()->applicationParam(key, 42), QVariant(42));

    const QStringList list = {QStringLiteral("one"), QStringLiteral("two")};
    settings()->setApplicationParam(key, list);
    QCOMPARE(settings()->applicationParam(key, 42).toStringList(), list);
    settings()->setApplicationParam(key, 7);
    // Compared as an int, because a number may come back from a settings file as text.
    QCOMPARE(settings()->applicationParam(key, 42).toInt(), 7);
}

void tst_Settings::registerProfile_data()
{
    QTest::addColumn<QStringList>("storedKeys");
    QTest::addColumn<QVariantList>("storedValues");
    QTest::addColumn<QVariantList>("expected");

    const Profile caller;
    // Nothing is stored, so -1 and the "caller-..." texts have to come through unchanged.
    QTest::newRow("empty store leaves all thirteen arguments")
        << QStringList() << QVariantList() << caller.values();

    Profile partial = caller;
    partial.width = 1280;
    partial.audioCodec = QStringLiteral("aac");
    QTest::newRow("stored keys overwrite only their arguments")
        << QStringList{QStringLiteral("Profile/nWidth"), QStringLiteral("Profile/strAudioCodec")}
        << QVariantList{1280, QStringLiteral("aac")} << partial.values();

    Profile numeric = caller;
    numeric.height = 0;
    // "tall" converts to 0 and replaces the caller's -1: a key that is present counts even when
    // its value cannot be read as a number.
    QTest::newRow("a number that is not a number reads as 0")
        << QStringList{QStringLiteral("Profile/nHeight")} << QVariantList{QStringLiteral("tall")}
        << numeric.values();
}

void tst_Settings::registerProfile()
{
    QFETCH(QStringList, storedKeys);
    QFETCH(QVariantList, storedValues);
    QFETCH(QVariantList, expected);

    // The two lists run in parallel, key i with value i, so a row must give them the same length.
    for (qsizetype i = 0; i < storedKeys.size(); ++i)
        setRaw(storedKeys.at(i), storedValues.at(i));
    Profile p;
    settings()->registerProfile(p.groupId, p.profileId, p.videoCodec, p.width, p.height, p.frameRate,
                                p.videoBitRate, p.ratioWidth, p.ratioHeight, p.audioCodec, p.sampleRate,
                                p.audioBitRate, p.channel);
    QCOMPARE(p.values(), expected);

    // A full profile written back is read back whole.
    settings()->setRegisterProfile(1, 2, QStringLiteral("h264"), 1920, 1080, 30, 4000, 16, 9,
                                   QStringLiteral("mp3"), 44100, 128, 2);
    // p still holds the values of the row, and the full profile differs from them in each place,
    // so a field that was not stored or not read shows up.
    settings()->registerProfile(p.groupId, p.profileId, p.videoCodec, p.width, p.height, p.frameRate,
                                p.videoBitRate, p.ratioWidth, p.ratioHeight, p.audioCodec, p.sampleRate,
                                p.audioBitRate, p.channel);
    const QVariantList full = {1,  2, QStringLiteral("h264"), 1920,  1080, 30, 4000,
                               16, 9, QStringLiteral("mp3"),  44100, 128,  2};
    QCOMPARE(p.values(), full);
}

void tst_Settings::updateSettingsOnEmptyStore()
{
    QVERIFY(settings()->appAutoUpdateEnabled());
    QCOMPARE(settings()->appUpdateCheckInterval(), 7);
    QCOMPARE(settings()->appUpdateLastCheckTime(), 0u);
    QVERIFY(!settings()->isSelfVersionIncluded());
    QVERIFY(settings()->appForceMinVersion().isEmpty());
    QVERIFY(settings()->appExcludeVersion().isEmpty());
    QVERIFY(settings()->appDownloadUrl().isEmpty());
    QVERIFY(!settings()->isRealForceAppUpdate());
    // the getters never write
#ifdef Q_OS_WIN
    QVERIFY(QSettings().allKeys().isEmpty());
#else
    // init() removed the file and just getters have run since, so a file here would mean that one
    // of them had written.
    QVERIFY(!QFileInfo::exists(storeFile()));
#endif
}

void tst_Settings::updateSettingsRoundTrip()
{
    ZrSettings *s = settings();
    s->setAppAutoUpdateEnabled(false);
    s->setAppUpdateCheckInterval(30);
    s->setAppUpdateLastCheckTime(4000000000u); // beyond the range of int
    s->setSelfVersionIncluded(true);
    s->setAppForceMinVersion(QStringLiteral("3.0"));
    s->setExcludeVersion(QStringLiteral("2.8;2.9.1"));
    s->setAppDownloadUrl(QStringLiteral("https://example.com/download"));

    QVERIFY(!s->appAutoUpdateEnabled());
    QCOMPARE(s->appUpdateCheckInterval(), 30);
    QCOMPARE(s->appUpdateLastCheckTime(), 4000000000u);
    QVERIFY(s->isSelfVersionIncluded());
    QCOMPARE(s->appForceMinVersion(), QStringLiteral("3.0"));
    QCOMPARE(s->appExcludeVersion(), QStringLiteral("2.8;2.9.1"));
    QCOMPARE(s->appDownloadUrl(), QStringLiteral("https://example.com/download"));
    // Setter and getter would agree under any common key. The raw read fixes the name that is
    // really used in the store.
    QCOMPARE(rawValue(QStringLiteral("Update/CheckInterval")).toInt(), 30);
}

void tst_Settings::autoUpdateChoiceReachesTheHandler()
{
    // Without a checker the value is only stored.
    settings()->setAppAutoUpdateEnabled(false);
    QVERIFY(!settings()->appAutoUpdateEnabled());

    QList<std::pair<bool, bool>> calls; // (value passed, value already stored)
    // Reading the setting inside the handler shows whether the new value was stored before the
    // call. If the handler came first, the second part of a pair would still hold the old value.
    ZrPrivate::setAutoUpdateChangedHandler([&calls](bool enabled) {
        calls.append({enabled, ZrSettings::instance()->appAutoUpdateEnabled()});
    });
    settings()->setAppAutoUpdateEnabled(true);
    settings()->setAppAutoUpdateEnabled(false);
    const QList<std::pair<bool, bool>> expected = {{true, true}, {false, false}};
    QCOMPARE(calls, expected);
}

void tst_Settings::versionCompareResult_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("expected");

    // As text "1.2.10" would sort before "1.2.9". As numbers the third fields are 10 and 9, so the
    // result is 1.
    QTest::newRow("fields compare as numbers, not text") << "1.2.10"
                                                         << "1.2.9" << 1;
    QTest::newRow("2 is smaller than 10") << "2"
                                          << "10" << -1;
    QTest::newRow("equal versions") << "3.1.4"
                                    << "3.1.4" << 0;
    // The shared fields are equal, so the number of fields decides: two against three gives -1.
    QTest::newRow("trailing zero field makes it longer") << "1.0"
                                                         << "1.0.0" << -1;
    QTest::newRow("longer version is greater") << "1.0.0"
                                               << "1.0" << 1;
    QTest::newRow("letters read as 0") << "1.a"
                                       << "1.0" << 0;
    QTest::newRow("empty field reads as 0") << "1..2"
                                            << "1.0.2" << 0;
    // 99999999999 does not fit into an int and is taken as 0, which makes the versions equal.
    QTest::newRow("out of range reads as 0") << "1.99999999999"
                                             << "1.0" << 0;
    QTest::newRow("leading zeros do not matter") << "1.02"
                                                 << "1.2" << 0;
    QTest::newRow("empty string is one field 0") << ""
                                                 << "0" << 0;
    // The empty text has one field and "0.0" has two, so the longer one wins although all fields
    // are 0.
    QTest::newRow("empty string is shorter than 0.0") << ""
                                                      << "0.0" << -1;
    QTest::newRow("first differing field decides") << "2.0.0"
                                                   << "1.9.9.9" << 1;
}

void tst_Settings::versionCompareResult()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, expected);

    QCOMPARE(settings()->versionCompareResult(a, b), expected);
    // Swapping the arguments must turn the sign round, so each row also tests the opposite case,
    // and equal versions stay at 0.
    QCOMPARE(settings()->versionCompareResult(b, a), -expected);
}

void tst_Settings::isRealForceAppUpdate_data()
{
    // An update is forced when the running version is below the minimum, or equal to it with
    // selfIncluded set, unless the list in excluded, separated by semicolons, contains the running
    // version.
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<bool>("selfIncluded");
    QTest::addColumn<QString>("excluded");
    QTest::addColumn<QString>("running");
    QTest::addColumn<bool>("forced");

    QTest::newRow("no minimum: never forced") << "" << true << ""
                                              << "0.1" << false;
    QTest::newRow("running below the minimum") << "3.0" << false << ""
                                               << "2.9" << true;
    QTest::newRow("running at the minimum") << "3.0" << false << ""
                                            << "3.0" << false;
    QTest::newRow("running at the minimum, self included") << "3.0" << true << ""
                                                           << "3.0" << true;
    QTest::newRow("running above the minimum, self included") << "3.0" << true << ""
                                                              << "3.1" << false;
    QTest::newRow("running version excluded") << "3.0" << false << "2.8;2.9"
                                              << "2.9" << false;
    // Entries are matched by the same comparison as versions, where 2.9.0 is longer than 2.9 and
    // therefore not equal to it.
    QTest::newRow("exclusion with one more field does not match") << "3.0" << false << "2.9.0"
                                                                  << "2.9" << true;
    // An empty list still yields one empty entry. It compares equal to the single field 0, so "0"
    // is exempt although it is below 3.0.
    QTest::newRow("empty exclusion exempts a single field 0") << "3.0" << false << ""
                                                              << "0" << false;
    // The semicolon at the end adds an empty entry of one field, while 0.0 has two fields and so
    // stays forced.
    QTest::newRow("empty exclusion entry does not exempt 0.0") << "3.0" << false << "2.8;"
                                                               << "0.0" << true;
    // The exclusion wins over the included minimum.
    QTest::newRow("excluded self-included minimum") << "3.0" << true << "3.0"
                                                    << "3.0" << false;
}

void tst_Settings::isRealForceAppUpdate()
{
    QFETCH(QString, minimum);
    QFETCH(bool, selfIncluded);
    QFETCH(QString, excluded);
    QFETCH(QString, running);
    QFETCH(bool, forced);

    // The running version is read from the product's description, so it is set by parsing another
    // one.
    QVERIFY(ZrProductInfo::instance()->parseProductInfoContent(productXml(running)));
    settings()->setAppForceMinVersion(minimum);
    settings()->setSelfVersionIncluded(selfIncluded);
    settings()->setExcludeVersion(excluded);
    QCOMPARE(settings()->isRealForceAppUpdate(), forced);
}

void tst_Settings::brokenStoreGivesDefaults_data()
{
    QTest::addColumn<QString>("kind");
    // Tells whether the next write can replace the broken store. Where it cannot, the written
    // value is lost and the default is read again.
    QTest::addColumn<bool>("writable");
    QTest::newRow("binary garbage is replaced by the next write") << "garbage" << true;
    QTest::newRow("folder in the way") << "folder" << false;
    QTest::newRow("file in the way of the store's folder") << "parent" << false;
    QTest::newRow("symbolic link to itself is replaced by the next write") << "loop" << true;
    QTest::newRow("no read permission") << "unreadable" << false;
}

void tst_Settings::layOutBrokenStore(const QString &kind)
{
    const QString path = storeFile();
    const QString folder = QFileInfo(path).absolutePath();
    // Here the folder must not be created first: a plain file takes its place, so no store can be
    // made below it.
    if (kind == QLatin1String("parent")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        return;
    }
    QVERIFY(QDir().mkpath(folder));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
        return;
    }
    if (kind == QLatin1String("loop")) {
        // A link that points to itself cannot be opened, as following it does not end, but the
        // link itself can be replaced.
        QVERIFY(QFile::link(path, path));
        return;
    }
    // A valid store whose values differ from the defaults, false and 30 against true and 7. In the
    // unreadable case this shows whether the file was read after all.
    QByteArray content("[Update]\nAutoEnabled=false\nCheckInterval=30\n");
    if (kind == QLatin1String("garbage")) {
        content.clear();
        // The bytes look random but are the same in each run, beginning 13, 252. As 7919 is odd,
        // each stretch of 256 bytes holds every byte value once, zero bytes and line breaks
        // included.
        for (int i = 0; i < 4096; ++i)
            content.append(char((i * 7919 + 13) % 256));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // The content stays in place and just the permission to read it goes, so the test can check
    // later that it was kept.
    if (kind == QLatin1String("unreadable"))
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
}

void tst_Settings::brokenStoreGivesDefaults()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry on Windows: there is no store file to break");
#endif
    QFETCH(QString, kind);
    QFETCH(bool, writable);

    const QString path = storeFile();
    layOutBrokenStore(kind);
    // A failed check in layOutBrokenStore() returns from that function alone, so the test has to
    // stop by itself.
    if (QTest::currentTestFailed())
        return;
    // Tries it out instead of asking for the user's name: whoever can open the file in spite of
    // its permissions cannot run this case.
    if (kind == QLatin1String("unreadable") && QFile(path).open(QIODevice::ReadOnly))
        QSKIP("permissions do not stop this user (root) from reading");

    ZrSettings *s = settings();
    QCOMPARE(s->snapshotFormat(), QStringLiteral("JPEG"));
    QCOMPARE(s->currentSkin(QStringLiteral("fallback")), QStringLiteral("fallback"));
    QVERIFY(s->appAutoUpdateEnabled());
    QCOMPARE(s->appUpdateCheckInterval(), 7);
    QVERIFY(!s->isRealForceAppUpdate());
    // The output root is below Documents and not beside the store, so a broken store does not
    // hinder creating it.
    QCOMPARE(s->outputRootDir(), documentsRoot());
    QCOMPARE(s->applicationParam(QStringLiteral("Application/geometry"), 5), QVariant(5));

    // A write must not crash either; it is lost where the store cannot be replaced.
    s->setSnapshotFormat(QStringLiteral("PNG"));
    // Reads the value back through the same object: where the write was lost, the default JPEG
    // shows again.
    QCOMPARE(s->snapshotFormat(), writable ? QStringLiteral("PNG") : QStringLiteral("JPEG"));
    if (kind == QLatin1String("unreadable")) {
        // Writing an unreadable store would throw away the values it holds.
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(rawValue(QStringLiteral("Update/CheckInterval")).toInt(), 30);
    }
}

void tst_Settings::everyWriteStampsTheStoreLaterThanTheVersionBefore()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry on Windows: there is no store file to stamp");
#endif
    // QSettings takes a version of the same size and time for the one it read last;
    // a stamp ahead of the clock stands for writes within one clock tick.
    settings()->setCurrentSkin(QStringLiteral("aaaa"));
    const QDateTime ahead = QDateTime::currentDateTimeUtc().addSecs(3600);
    {
        // The file must be open for its time to be set, and the block closes it again before the
        // store is read.
        QFile file(storeFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.setFileTime(ahead, QFileDevice::FileModificationTime));
    }
    // Reading must leave the time alone, or the comparison after the next write would prove
    // nothing.
    QCOMPARE(settings()->currentSkin(QString()), QString()); // "aaaa" is not installed; read only
    QCOMPARE(storeTime(), ahead);

    settings()->setCurrentSkin(QStringLiteral("bbbb"));
    // A stamp taken from the clock would be about an hour earlier than this one, so the new time
    // has to be derived from the previous version's.
    QVERIFY(storeTime() > ahead);
    // "bbbb" is as long as "aaaa", so the file's size is the same and the time alone tells
    // QSettings to read it again.
    QCOMPARE(rawValue(QStringLiteral("Skin")).toString(), QStringLiteral("bbbb"));
}

void tst_Settings::lockLeftByACrashedWriterDoesNotBlock()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry on Windows: there is no store file to lock beside");
#endif
    // The lock lies in the store's folder, which init() has removed, and a QLockFile does not
    // create folders.
    QVERIFY(QDir().mkpath(QFileInfo(storeFile()).absolutePath()));
    const QString lockName = storeFile() + QStringLiteral(".writer.lock");
    QProcess holder;
    holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), lockName});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked")); // CRLF on Windows
    // Killed only after "locked" was read, so the lock is certain to be held at this point.
    holder.kill(); // dies holding the lock
    QVERIFY(holder.waitForFinished());
    // Without the left-over file the write below would meet no obstacle and the test would say
    // nothing.
    QVERIFY(QFileInfo::exists(lockName));

    settings()->setSnapshotFormat(QStringLiteral("TIFF"));
    QCOMPARE(rawValue(QStringLiteral("Snapshot/Format")).toString(), QStringLiteral("TIFF"));
    QVERIFY2(!QFileInfo::exists(lockName), "the stale lock was taken over and released");
}

void tst_Settings::twoProcessesWritingAtOnceLoseNothing_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("count");

    // In the growing mode the file changes its size with each new key. In the overwrite mode it
    // keeps it, so a version missed because size and time looked unchanged would show up as lost
    // values.
    QTest::newRow("each adds keys of its own") << "grow" << 2000;
    QTest::newRow("each overwrites its keys with values of the same size") << "overwrite" << 1000;
}

void tst_Settings::twoProcessesWritingAtOnceLoseNothing()
{
    QFETCH(QString, mode);
    QFETCH(int, count);
    const bool overwrite = mode == QLatin1String("overwrite");
    const QStringList tags = {QStringLiteral("A"), QStringLiteral("B")};

    if (overwrite) {
        // The object goes out of scope at the end of this block, which writes the values to disk
        // before the writers start.
        QSettings prefill;
        for (const QString &tag : tags) {
            for (int i = 0; i < count; ++i)
                prefill.setValue(stressKey(tag, i), stressValue("p", i));
        }
    }

    QProcess writers[2];
    for (int w = 0; w < 2; ++w) {
        // What a writer prints to stderr appears in the test's own output, while its stdout stays
        // reserved for "ready".
        writers[w].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writers[w].start(QCoreApplication::applicationFilePath(),
                         {QStringLiteral("--writer"), tags.at(w), QString::number(count), mode});
        QVERIFY(writers[w].waitForStarted());
    }
    // Both are awaited before either is told to go. Otherwise the first could be done before the
    // second has started up.
    for (QProcess &writer : writers) {
        while (!writer.canReadLine())
            QVERIFY(writer.waitForReadyRead(30000));
        QCOMPARE(writer.readLine().trimmed(), QByteArray("ready")); // CRLF on Windows
    }
    for (QProcess &writer : writers)
        writer.write("go\n");
    for (QProcess &writer : writers) {
        // The writers are waited for in turn, each with a generous limit, since every single write
        // has to obtain the store's lock.
        QVERIFY(writer.waitForFinished(240000));
        QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
        QCOMPARE(writer.exitCode(), 0);
    }

    int lost = 0;
    QString firstLost;
    const QSettings store;
    for (const QString &tag : tags) {
        for (int i = 0; i < count; ++i) {
            const QVariant value = store.value(stressKey(tag, i));
            // A missing key converts to 0, which would pass for the value of key 0, so the growing
            // mode also asks whether the value is valid.
            const bool ok =
                overwrite ? value.toString() == stressValue("w", i) : value.isValid() && value.toInt() == i;
            // Each loss is counted, but just the first is kept for the message, as the counter is
            // still 0 at that moment.
            if (!ok && lost++ == 0)
                firstLost = stressKey(tag, i) + QStringLiteral(" = ") + value.toString();
        }
    }
    QVERIFY2(lost == 0, qPrintable(QStringLiteral("%1 values lost, first %2").arg(lost).arg(firstLost)));
    // Writer A set the format and writer B the time of the last check, so both typed values must
    // have survived the other's writes.
    QCOMPARE(settings()->snapshotFormat(), QStringLiteral("PNG"));
    QCOMPARE(settings()->appUpdateLastCheckTime(), 4000000000u);
}

void tst_Settings::switchingWhileTheOtherSwitcherIsKilled_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("skin") << "skin";
    QTest::newRow("language") << "language";
}

void tst_Settings::switchingWhileTheOtherSwitcherIsKilled()
{
    QFETCH(QString, kind);
    const QStringList names = switchedNames(kind);
    // Bystander values that neither switcher touches. If a killed process left a truncated store,
    // some of them would be missing at the end.
    const int others = 50;
    {
        QSettings prefill;
        for (int i = 0; i < others; ++i)
            prefill.setValue(stressKey(QStringLiteral("Other"), i), stressValue("o", i));
    }

    // Returns true once the switcher has said "ready", so a process is not killed before it has
    // reached its loop. It reports failure by its result, which the callers check with QVERIFY.
    auto start = [&kind](QProcess &process, int msecs) {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("--switcher"), kind, QString::number(msecs)});
        if (!process.waitForStarted())
            return false;
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
                return false;
        }
        return process.readLine().trimmed() == "ready"; // CRLF on Windows
    };

    // The survivor switches for a few seconds; the other one is killed at random
    // moments of its switching and started again, as long as the survivor runs.
    QProcess survivor;
    // The survivor gets 4000 ms, while each victim gets -1 and would go on until it is killed.
    QVERIFY(start(survivor, 4000));
    int kills = 0;
    QElapsedTimer running;
    running.start();
    // The state changes as this process handles events, which the waits below let happen. The time
    // limit keeps a survivor that hangs from holding the loop for good.
    while (survivor.state() == QProcess::Running && running.elapsed() < 60000) {
        QProcess victim;
        QVERIFY(start(victim, -1));
        // Between 20 and 199 ms. A switcher pauses 5 ms after each step, so the kill comes after a
        // varying number of switches and at a varying point within one.
        QTest::qWait(20 + int(QRandomGenerator::global()->bounded(180)));
        victim.kill();
        QVERIFY(victim.waitForFinished(10000));
        ++kills;
    }
    // waitForFinished() returns false for a process that has already ended, so that case is asked
    // for first.
    QVERIFY(survivor.state() == QProcess::NotRunning || survivor.waitForFinished(60000));
    QCOMPARE(survivor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(survivor.exitCode(), 0);
    // A line such as "700 0" gives two parts: 700 reads, none of them broken.
    const QList<QByteArray> counts = survivor.readAll().trimmed().split(' ');
    QCOMPARE(counts.size(), 2);
    QVERIFY2(counts.at(0).toInt() > 0, "the survivor made no switch");
    QVERIFY2(counts.at(1).toInt() == 0,
             qPrintable(QStringLiteral("%1 of %2 reads were not whole").arg(counts.at(1), counts.at(0))));
    // With fewer kills the run would hardly have put the survivor to the test, so a pass would
    // mean little.
    QVERIFY2(kills >= 3, qPrintable(QStringLiteral("only %1 kills").arg(kills)));

    // Nothing else in the store was lost, the value is one of the two, and the store
    // takes the next switch at once: no lock was left behind.
    const QSettings store;
    for (int i = 0; i < others; ++i)
        QCOMPARE(store.value(stressKey(QStringLiteral("Other"), i)).toString(), stressValue("o", i));
    const bool skin = kind == QLatin1String("skin");
    // The empty fallback is not among the names, so a missing or damaged value fails here.
    QVERIFY(
        names.contains(skin ? settings()->currentSkin(QString()) : settings()->currentLanguage(QString())));
    QElapsedTimer elapsed;
    elapsed.start();
    skin ? settings()->setCurrentSkin(names.at(0)) : settings()->setCurrentLanguage(names.at(0));
    QCOMPARE(rawValue(skin ? QStringLiteral("Skin") : QStringLiteral("Language")).toString(), names.at(0));
}

int main(int argc, char **argv)
{
    // Done before any application object exists and in each role, so that Qt and the started
    // processes see the changed environment from the beginning.
    isolateHome();
    // The roles are sorted out before Qt Test sees the arguments, which it would reject as unknown
    // options.
    if (argc > 1 && std::strcmp(argv[1], "--writer") == 0)
        return runWriter(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--switcher") == 0)
        return runSwitcher(argc, argv);
    // Asks for one argument more than the other roles because holdLock() uses argv[2] without
    // checking for it.
    if (argc > 2 && std::strcmp(argv[1], "--hold-lock") == 0)
        return holdLock(argc, argv);
    QCoreApplication app(argc, argv);
    tst_Settings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settings.moc"
