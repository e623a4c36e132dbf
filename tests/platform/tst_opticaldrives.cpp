/*
 * Checks the reading of mount tables, the listing of optical drives and the lookup of UDF volume
 * names against a directory tree built in a temporary folder. Each case that needs drives fills
 * its own tree with devices, links and mounts and passes the tree's paths to the functions under
 * test, so the results do not depend on the machine. Only the last case reads the real system, and
 * it checks no more than that the listed roots exist.
 */
#include "opticaldrives_unix_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace ZrPrivate;

namespace {

// A private copy of the kernel's and udev's view of the drives: sys/block with its
// devices, a mount table, and dev with the device nodes and label links.
class DriveTree
{
public:
    // Starts with no devices, no labels and an empty but readable mount table. A case that wants a
    // missing source changes its own copy of the paths instead.
    DriveTree()
    {
        QDir root(m_dir.path());
        root.mkpath(QStringLiteral("sys/block"));
        root.mkpath(QStringLiteral("dev/disk/by-label"));
        m_sources.sysBlock = m_dir.filePath(QStringLiteral("sys/block"));
        m_sources.mounts = m_dir.filePath(QStringLiteral("mounts"));
        m_sources.dev = m_dir.filePath(QStringLiteral("dev"));
        setMounts(QByteArray());
    }

    const OpticalDriveSources &sources() const { return m_sources; }
    QString dev(const QString &name) const { return m_sources.dev + QLatin1Char('/') + name; }

    // A drive needs both halves: the directory under sys/block makes it known, and the plain file
    // standing in for its node gives links such as dev/cdrom a target that exists.
    void addBlockDevice(const QString &name)
    {
        QDir(m_sources.sysBlock).mkdir(name);
        QFile node(dev(name));
        node.open(QIODevice::WriteOnly);
    }

    void addLabel(const QString &linkName, const QString &device)
    {
        // The target is relative to the link's own directory: from dev/disk/by-label, "../../sr0"
        // leads to dev/sr0.
        QFile::link(QStringLiteral("../../") + device,
                    m_sources.dev + QStringLiteral("/disk/by-label/") + linkName);
    }

    // Replaces the whole table, so a case passes all its lines in one call.
    void setMounts(const QByteArray &table)
    {
        QFile file(m_sources.mounts);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(table);
    }

private:
    QTemporaryDir m_dir;
    OpticalDriveSources m_sources;
};

} // namespace

class tst_OpticalDrives : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mountTableLinesAreDecoded_data();
    void mountTableLinesAreDecoded();
    void drivesAreListedInNumericOrderWithTheirRoots();
    void aDriveGivesItsMediumsVolumeName_data();
    void aDriveGivesItsMediumsVolumeName();
    void noBlockDevicesMeansTheListFails();
    void thisSystemListsItsDrives();
};

void tst_OpticalDrives::mountTableLinesAreDecoded_data()
{
    QTest::addColumn<QByteArray>("table");
    // Three strings for each entry, one entry after the other. A line that is skipped adds
    // nothing.
    QTest::addColumn<QStringList>("fields"); // source, mount point, type of each entry
    QTest::newRow("plain") << QByteArray("/dev/sr0 /media/cd iso9660 ro 0 0\n")
                           << QStringList{"/dev/sr0", "/media/cd", "iso9660"};
    // Each escape is a backslash and three octal digits: 040 is 32, the space, 011 is 9, the tab,
    // and 134 is 92, the backslash itself.
    QTest::newRow("octal escapes of space, tab and backslash")
        << QByteArray("/dev/sr0 /media/My\\040Disc\\011x\\134y udf ro 0 0\n")
        << QStringList{"/dev/sr0", "/media/My Disc\tx\\y", "udf"};
    QTest::newRow("UTF-8 mount point")
        << QByteArray("/dev/sr0 /media/Urlaub\xc3\xa4 udf ro 0 0")
        << QStringList{"/dev/sr0", QStringLiteral("/media/Urlaub\u00e4"), "udf"};
    // "/dev/sr0 /x" lacks the type and is dropped, while "/dev/sr1 /y udf" has just the three
    // fields needed and is kept, although the numbers after them are missing.
    QTest::newRow("short and empty lines are skipped")
        << QByteArray("\n/dev/sr0 /x\n   \n/dev/sr1 /y udf\n") << QStringList{"/dev/sr1", "/y", "udf"};
    // After the backslash come only two digits, and 9 is not an octal one, so the text is kept
    // unchanged.
    QTest::newRow("a broken escape stays as it is")
        << QByteArray("/dev/sr0 /a\\09 udf ro 0 0\n") << QStringList{"/dev/sr0", "/a\\09", "udf"};
}

void tst_OpticalDrives::mountTableLinesAreDecoded()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, fields);
    QStringList actual;
    // Flattening the entries lets one comparison check their number, their order and their fields.
    for (const MountEntry &entry : parseMountTable(table))
        actual << entry.source << entry.mountPoint << entry.type;
    QCOMPARE(actual, fields);
}

void tst_OpticalDrives::drivesAreListedInNumericOrderWithTheirRoots()
{
    DriveTree tree;
    // Sorted as text, sr10 would come before sr2. The disk, the loop device and srx, which has no
    // number after "sr", must not be listed.
    for (const char *name : {"sda", "sr10", "sr2", "sr0", "loop0", "sr1", "srx"})
        tree.addBlockDevice(QLatin1String(name));
    // /dev/cdrom is a link to sr1; sr2 is mounted twice, sr10 and sr0 not at all.
    QFile::link(QStringLiteral("sr1"), tree.dev(QStringLiteral("cdrom")));
    // The table names the cdrom link, not sr1, so the mount is found only if the link is resolved
    // to its device.
    tree.setMounts(QFile::encodeName(tree.dev(QStringLiteral("sda"))) + " / ext4 rw 0 0\n"
                   + QFile::encodeName(tree.dev(QStringLiteral("cdrom"))) + " /media/user/CD iso9660 ro 0 0\n"
                   + QFile::encodeName(tree.dev(QStringLiteral("sr2"))) + " /media/user/BD udf ro 0 0\n"
                   + QFile::encodeName(tree.dev(QStringLiteral("sr2"))) + " /mnt/again udf ro 0 0\n");

    // The old entry shows that the call replaces the list instead of appending to it.
    QStringList roots{QStringLiteral("stale")};
    QVERIFY(opticalDriveRoots(tree.sources(), roots));
    // In the order sr0, sr1, sr2, sr10: a mounted drive gives its mount point, the first one if
    // there are several, and an unmounted drive gives its device node.
    const QStringList expected{tree.dev(QStringLiteral("sr0")), QStringLiteral("/media/user/CD"),
                               QStringLiteral("/media/user/BD"), tree.dev(QStringLiteral("sr10"))};
    QCOMPARE(roots, expected);
}

void tst_OpticalDrives::aDriveGivesItsMediumsVolumeName_data()
{
    QTest::addColumn<QString>("fileSystem"); // empty: nothing mounted
    QTest::addColumn<QString>("labelLink"); // udev's link name, empty: none
    QTest::addColumn<QString>("volumeName");
    // udev writes a space in a link name as \x20. Exactly two hex digits belong to the escape, so
    // the 2026 after it stays text.
    QTest::newRow("UDF medium") << "udf"
                                << "HOLIDAY\\x202026"
                                << "HOLIDAY 2026";
    QTest::newRow("UDF medium without a label") << "udf"
                                                << ""
                                                << "";
    // The label link exists here too. The name is empty because of the file system type, not for
    // want of a label.
    QTest::newRow("ISO 9660 medium") << "iso9660"
                                     << "CDROM_2026"
                                     << "";
    QTest::newRow("no medium") << ""
                               << ""
                               << "";
}

void tst_OpticalDrives::aDriveGivesItsMediumsVolumeName()
{
    QFETCH(QString, fileSystem);
    QFETCH(QString, labelLink);
    QFETCH(QString, volumeName);
    DriveTree tree;
    tree.addBlockDevice(QStringLiteral("sda"));
    tree.addBlockDevice(QStringLiteral("sr0"));
    // Gives the ext4 root a label, so that the empty name expected for "/" below comes from its
    // type.
    tree.addLabel(QStringLiteral("SYSTEM"), QStringLiteral("sda"));
    if (!labelLink.isEmpty())
        tree.addLabel(labelLink, QStringLiteral("sr0"));
    QByteArray table = QFile::encodeName(tree.dev(QStringLiteral("sda"))) + " / ext4 rw 0 0\n";
    const QString mountPoint = QStringLiteral("/media/user/DISC");
    if (!fileSystem.isEmpty())
        table += QFile::encodeName(tree.dev(QStringLiteral("sr0"))) + ' ' + mountPoint.toUtf8() + ' '
            + fileSystem.toUtf8() + " ro 0 0\n";
    tree.setMounts(table);

    QStringList roots;
    QVERIFY(opticalDriveRoots(tree.sources(), roots));
    const QString root = fileSystem.isEmpty() ? tree.dev(QStringLiteral("sr0")) : mountPoint;
    QCOMPARE(roots, QStringList{root});
    QCOMPARE(udfVolumeName(tree.sources(), root), volumeName);
    // A root with a trailing slash must find the same drive as one without.
    QCOMPARE(udfVolumeName(tree.sources(), root + QLatin1Char('/')), volumeName);
    QCOMPARE(udfVolumeName(tree.sources(), QStringLiteral("/")), QString()); // ext4, labelled
    // A path where nothing is mounted and an empty path both give an empty name.
    QCOMPARE(udfVolumeName(tree.sources(), QStringLiteral("/media/user/OTHER")), QString());
    QCOMPARE(udfVolumeName(tree.sources(), QString()), QString());
}

void tst_OpticalDrives::noBlockDevicesMeansTheListFails()
{
    // Success with an empty list means there are no optical drives; failure means that sys/block
    // could not be read. The list is emptied either way, so no stale root survives.
    DriveTree tree;
    QStringList roots{QStringLiteral("stale")};
    QVERIFY2(opticalDriveRoots(tree.sources(), roots), "no optical drive is an empty list");
    QVERIFY(roots.isEmpty());

    OpticalDriveSources missing = tree.sources();
    missing.sysBlock += QStringLiteral("/missing");
    roots = QStringList{QStringLiteral("stale")};
    QVERIFY(!opticalDriveRoots(missing, roots));
    QVERIFY(roots.isEmpty());

    // An unreadable mount table leaves every drive at its device node.
    tree.addBlockDevice(QStringLiteral("sr0"));
    OpticalDriveSources noMounts = tree.sources();
    noMounts.mounts += QStringLiteral(".missing");
    QVERIFY(opticalDriveRoots(noMounts, roots));
    QCOMPARE(roots, QStringList{tree.dev(QStringLiteral("sr0"))});
}

void tst_OpticalDrives::thisSystemListsItsDrives()
{
    if (!QDir(QStringLiteral("/sys/block")).exists())
        QSKIP("no /sys/block on this system");
    QStringList roots;
    // The list may be empty, since a machine need not have an optical drive.
    QVERIFY(opticalDriveRoots(OpticalDriveSources(), roots));
    for (const QString &root : std::as_const(roots))
        QVERIFY2(QFileInfo::exists(root), qPrintable(root));
}

QTEST_GUILESS_MAIN(tst_OpticalDrives)
#include "tst_opticaldrives.moc"
