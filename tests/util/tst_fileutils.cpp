/*
 * Checks the path, temporary-folder, optical-drive and drive-letter helpers of ZrFileUtils with Qt
 * Test. Table cases take their rows from the _data function that shares the test's name. Folder
 * cases work on real temporary directories: populate fills them, and entries and readFile compare
 * their state before and after the call under test. Drive cases create a local FakeOpticalDrives
 * and set its fields before calling the helper, so their results do not depend on the drives of
 * the machine.
 */
#include <ZrFileUtils.h>

#include "fakeopticaldrives.h"
#include "fakeplatform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// WriteOnly truncates an existing file, and the QFile destructor closes it, so the content is on
// disk when the function returns. A failed check returns from this helper alone: the failure is
// recorded, but the caller runs on.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// A file that cannot be opened gives "<missing>", which equals none of the "keep ..." contents. A
// file deleted by the probe therefore fails the comparison instead of passing as an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Fills `folder` with `names`: a name ending in "/" becomes a folder, any other a
// file holding "keep " and its name.
void populate(const QString &folder, const QStringList &names)
{
    for (const QString &name : names) {
        // The slash is cut before mkdir: "VIDEO_TS/" creates the folder VIDEO_TS. mkdir makes one
        // level and fails for an existing name, so a list must not name a folder twice.
        if (name.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(folder).mkdir(name.chopped(1)));
        else
            writeFile(folder + QLatin1Char('/') + name, "keep " + name.toUtf8());
    }
}

// Hidden and System keep dot files and special files in the list, so a leftover of such a kind
// shows up too. Sorting by name makes two listings of an unchanged folder equal.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and finds the rows for a slot
// by adding "_data" to its name, so both names of a pair have to change together.
class tst_FileUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pathsTakeTheSystemsSeparators_data();
    void pathsTakeTheSystemsSeparators();
    void temporaryFolderIsTheSystems();
    void writableFolderProbeLeavesNothingBehind_data();
    void writableFolderProbeLeavesNothingBehind();
    void unwritableFoldersAreReportedAndLeftAsTheyWere_data();
    void unwritableFoldersAreReportedAndLeftAsTheyWere();
    void opticalDrivesComeFromThePlatform();
    void pathsOnOpticalDrives_data();
    void pathsOnOpticalDrives();
    void discKindsByTopFolder_data();
    void discKindsByTopFolder();
    void volumeNamesComeFromThePlatform();
    void driveLettersGiveMaskBits_data();
    void driveLettersGiveMaskBits();
};

void tst_FileUtils::pathsTakeTheSystemsSeparators_data()
{
    QTest::addColumn<QString>("path");
    // Expected on Windows; elsewhere the test wants the path back as it was given, so there
    // "C:/a/b" has to stay "C:/a/b".
    QTest::addColumn<QString>("onWindows");
    QTest::newRow("drive path") << "C:/a/b"
                                << "C:\\a\\b";
    QTest::newRow("no slash: unchanged") << "movie.vob"
                                         << "movie.vob";
    QTest::newRow("already backslashes") << "C:\\a"
                                         << "C:\\a";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_FileUtils::pathsTakeTheSystemsSeparators()
{
    QFETCH(QString, path);
    QFETCH(QString, onWindows);
#ifdef Q_OS_WIN
    QCOMPARE(ZrFileUtils::makeOSLikePath(path), onWindows);
#else
    QCOMPARE(ZrFileUtils::makeOSLikePath(path), path);
#endif
}

void tst_FileUtils::temporaryFolderIsTheSystems()
{
    // Windows names it in TMP (then TEMP), Unix in TMPDIR.
#ifdef Q_OS_WIN
    const char *variable = "TMP";
#else
    const char *variable = "TMPDIR";
#endif
    const QByteArray before = qgetenv(variable);
    qputenv(variable, QByteArray(FRAMEWORK_TEST_BINARY_DIR));
    QCOMPARE(ZrFileUtils::getTempDirectory(), QStringLiteral(FRAMEWORK_TEST_BINARY_DIR));
    // qgetenv gives an empty array for an unset variable as well as for an empty one, so an empty
    // value is restored by removing the variable.
    if (before.isEmpty())
        qunsetenv(variable);
    else
        qputenv(variable, before);
    // With the environment restored the answer has to follow it. A result remembered from the call
    // above would still name the test's binary folder.
    QCOMPARE(ZrFileUtils::getTempDirectory(), QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

void tst_FileUtils::writableFolderProbeLeavesNothingBehind_data()
{
    // Files already in the folder, as name and content; a content of "/" makes a folder.
    QTest::addColumn<QStringList>("existing");
    QTest::newRow("empty folder") << QStringList();
    QTest::newRow("1.temp and 1(0).temp are kept; 1(1).temp probes") << QStringList{"1.temp", "1(0).temp"};
    QTest::newRow("a folder named 1.temp is kept") << QStringList{"1.temp/"};
    // Here 1(0).temp is free between two taken names. Whichever name the probe uses, both existing
    // files have to keep their content.
    QTest::newRow("a gap in the numbers is taken") << QStringList{"1.temp", "1(1).temp"};
}

void tst_FileUtils::writableFolderProbeLeavesNothingBehind()
{
    QFETCH(QStringList, existing);
    QTemporaryDir dir;
    populate(dir.path(), existing);
    const QStringList before = entries(dir.path());

    QVERIFY(ZrFileUtils::isFolderPathWritable(dir.path()));

    // The listing shows a probe file left behind or an entry removed. It cannot show an existing
    // file that was opened and truncated, which is why the contents are read back as well.
    QCOMPARE(entries(dir.path()), before);
    for (const QString &name : std::as_const(existing)) {
        if (!name.endsWith(QLatin1Char('/')))
            QCOMPARE(readFile(dir.filePath(name)), "keep " + name.toUtf8());
    }
}

void tst_FileUtils::unwritableFoldersAreReportedAndLeftAsTheyWere_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder: nothing created") << "missing";
    QTest::newRow("a file, not a folder") << "file";
    QTest::newRow("read-only folder") << "read-only";
    QTest::newRow("empty path is not the root folder") << "empty";
}

void tst_FileUtils::unwritableFoldersAreReportedAndLeftAsTheyWere()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    // The "empty" row matches no branch below, so for it this stays a null string.
    QString folder;
    if (kind == QLatin1String("missing")) {
        folder = dir.filePath(QStringLiteral("missing"));
    } else if (kind == QLatin1String("file")) {
        folder = dir.filePath(QStringLiteral("plain"));
        writeFile(folder, "x");
    } else if (kind == QLatin1String("read-only")) {
#ifdef Q_OS_UNIX
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
#else
        QSKIP("read-only folder permissions are Unix permissions");
#endif
        folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir().mkdir(folder));
        // Reading and entering stay allowed, so entries(folder) can still list the folder later;
        // creating a file in it fails for lack of the write bit.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    // Taken after the set-up, so it contains "plain" or "locked" but not "missing". A probe that
    // created the missing folder would change the second listing.
    const QStringList before = entries(dir.path());

    QVERIFY(!ZrFileUtils::isFolderPathWritable(folder));

    QCOMPARE(entries(dir.path()), before);
    if (kind == QLatin1String("read-only")) {
        // The listing of the parent does not look inside "locked", so the folder's own content is
        // checked separately.
        QVERIFY(entries(folder).isEmpty());
        QFile::setPermissions(folder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void tst_FileUtils::opticalDrivesComeFromThePlatform()
{
    FakeOpticalDrives fake;
    // The stale entry shows that the list is replaced rather than appended to, even when there is
    // no drive to report.
    QStringList drives{QStringLiteral("stale")};

    QVERIFY(ZrFileUtils::getCDDrivers(drives));
    QVERIFY2(drives.isEmpty(), "no optical drive: true and an empty list");

    fake.opticalDrives = {QStringLiteral("D:\\"), QStringLiteral("F:\\")};
    QVERIFY(ZrFileUtils::getCDDrivers(drives));
    QCOMPARE(drives, fake.opticalDrives);

    // The list still holds D and F from the call before, so a failed query has to clear it. The
    // return value is what tells failure from a machine without drives.
    fake.opticalDrivesListed = false;
    QVERIFY(!ZrFileUtils::getCDDrivers(drives));
    QVERIFY(drives.isEmpty());
}

void tst_FileUtils::pathsOnOpticalDrives_data()
{
    QTest::addColumn<bool>("windowsRule");
    QTest::addColumn<QStringList>("drives");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("onDisc");
    const QStringList letters{"D:\\", "F:\\"};
    // One drive is known by its mount point, the other, having no disc mounted, by its device
    // node.
    const QStringList mounts{"/media/user/DISC", "/dev/sr1"};
    QTest::newRow("windows: lower case, slashes, a file below")
        << true << letters << "d:/movie/x.vob" << true;
    QTest::newRow("windows: the second drive") << true << letters << "F:" << true;
    QTest::newRow("windows: a hard disk") << true << letters << "C:\\x" << false;
    QTest::newRow("windows: one character only") << true << letters << "d" << false;
    QTest::newRow("windows: no optical drive") << true << QStringList() << "d:/x" << false;
    QTest::newRow("mounts: the mount point itself") << false << mounts << "/media/user/DISC" << true;
    QTest::newRow("mounts: a file below it") << false << mounts << "/media/user/DISC/VIDEO_TS/x.vob" << true;
    QTest::newRow("mounts: a trailing slash") << false << mounts << "/media/user/DISC/" << true;
    // "/media/user/DISC2/x" begins with "/media/user/DISC", so a bare prefix test would match. A
    // match has to end where the path ends or at a slash.
    QTest::newRow("mounts: a sibling sharing the prefix")
        << false << mounts << "/media/user/DISC2/x" << false;
    QTest::newRow("mounts: the device node of an empty drive") << false << mounts << "/dev/sr1" << true;
    QTest::newRow("mounts: the parent folder") << false << mounts << "/media/user" << false;
    QTest::newRow("mounts: empty path") << false << mounts << "" << false;
}

void tst_FileUtils::pathsOnOpticalDrives()
{
    QFETCH(bool, windowsRule);
    QFETCH(QStringList, drives);
    QFETCH(QString, path);
    QFETCH(bool, onDisc);
    FakeOpticalDrives fake;
    // The rule is chosen by the row and not by the system the test runs on, so the drive-letter
    // and the mount-point rows both run everywhere.
    fake.windowsDriveRule = windowsRule;
    fake.opticalDrives = drives;
    QCOMPARE(ZrFileUtils::isCDDriver(path), onDisc);
}

void tst_FileUtils::discKindsByTopFolder_data()
{
    QTest::addColumn<QStringList>("top"); // entries of the disc's top folder; "/" ends a folder
    QTest::addColumn<bool>("dvd");
    QTest::addColumn<bool>("bluray");
    QTest::newRow("DVD-Video") << QStringList{"VIDEO_TS/", "AUDIO_TS/"} << true << false;
    QTest::newRow("lower-case video_ts is no DVD") << QStringList{"video_ts/"} << false << false;
    QTest::newRow("VIDEO_TS as a file counts too") << QStringList{"VIDEO_TS"} << true << false;
    QTest::newRow("Blu-ray BDMV") << QStringList{"BDMV/", "CERTIFICATE/"} << false << true;
    QTest::newRow("BDAV without BDMV") << QStringList{"BDAV/"} << false << true;
    QTest::newRow("lower-case bdmv is no Blu-ray") << QStringList{"bdmv/"} << false << false;
    QTest::newRow("data disc") << QStringList{"setup.exe", "docs/"} << false << false;
    QTest::newRow("empty disc") << QStringList() << false << false;
}

void tst_FileUtils::discKindsByTopFolder()
{
    QFETCH(QStringList, top);
    QFETCH(bool, dvd);
    QFETCH(bool, bluray);
    QTemporaryDir disc;
    populate(disc.path(), top);
    // Both questions go to the same folder, so a row also checks that one kind of disc is not
    // taken for the other.
    QCOMPARE(ZrFileUtils::isDVDDiscInDriver(disc.path()), dvd);
    QCOMPARE(ZrFileUtils::isBDDiscInDriver(disc.path()), bluray);
}

void tst_FileUtils::volumeNamesComeFromThePlatform()
{
    FakeOpticalDrives fake;
    fake.udfVolumeNames.insert(QStringLiteral("D:\\"), QStringLiteral("HOLIDAY_2026"));
    QCOMPARE(ZrFileUtils::getCDVolumeName(QStringLiteral("D:\\")), QStringLiteral("HOLIDAY_2026"));
    // The fake has no entry for E, and the helper has to answer with an empty name. QCOMPARE
    // treats null and empty strings as equal.
    QCOMPARE(ZrFileUtils::getCDVolumeName(QStringLiteral("E:\\")), QString());

    // Neither a missing root nor an empty one is a disc folder of the current folder.
    QTemporaryDir dir;
    // The current folder is made to look like a DVD. If an empty root were resolved against it,
    // the first check below would wrongly find VIDEO_TS.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("VIDEO_TS")));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QVERIFY(!ZrFileUtils::isDVDDiscInDriver(QString()));
    QVERIFY(!ZrFileUtils::isDVDDiscInDriver(dir.filePath(QStringLiteral("missing"))));
    // Changed back before dir is destroyed, so the process is not left in a deleted folder.
    QDir::setCurrent(previous);
}

// The expected bit number is the low five bits of the character's distance from 'a'. 'A' lies
// exactly 32 below 'a', so both cases share a bit: 'D' is 68 - 97 = -29, whose low five bits are
// 3, giving 8.
void tst_FileUtils::driveLettersGiveMaskBits_data()
{
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<uint>("bit");
    QTest::newRow("A") << QChar(u'A') << 1u;
    QTest::newRow("a") << QChar(u'a') << 1u;
    QTest::newRow("D") << QChar(u'D') << 8u;
    QTest::newRow("d") << QChar(u'd') << 8u;
    QTest::newRow("Z: bit 25") << QChar(u'Z') << 33554432u;
    QTest::newRow("'{' follows z: bit 26") << QChar(u'{') << (1u << 26);
    // 96 - 97 = -1, whose low five bits are all set: 31.
    QTest::newRow("'`' precedes a: wraps to bit 31") << QChar(u'`') << (1u << 31);
    // 48 - 97 = -49, and -49 + 64 = 15.
    QTest::newRow("'0': low five bits of -49") << QChar(u'0') << (1u << 15);
    // 0 - 97 = -97, and -97 + 128 = 31, so it shares its bit with '`'.
    QTest::newRow("outside Latin-1 reads as code 0") << QChar(u'\u4e2d') << (1u << 31);
}

void tst_FileUtils::driveLettersGiveMaskBits()
{
    QFETCH(QChar, letter);
    QFETCH(uint, bit);
    QCOMPARE(ZrFileUtils::getDeviceIDFromChar(letter), bit);
}

// The Q_OBJECT class is declared in a .cpp file, so moc's output for it has to be included here;
// without it the class's meta-object code would be missing at link time.
QTEST_MAIN(tst_FileUtils)
#include "tst_fileutils.moc"
