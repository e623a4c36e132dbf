/*
 * Feeds the media tracker with device events and mount tables written by hand and compares the
 * changes it reports, turned into short strings. A case first tells the tracker its drives and
 * their starting state, because a change is reported only against that state. Two further cases
 * create the system's real device watcher: one checks when libudev is loaded, the other that the
 * watcher stays silent while nothing happens.
 */
#include "devicenotices_p.h"
#include "devicewatcher_p.h"
#include "opticalmediatracker_unix_p.h"

#include <QFile>
#include <QLibrary>
#include <QSignalSpy>
#include <QTest>

using ZrPrivate::BlockDeviceEvent;
using ZrPrivate::DeviceChange;
using ZrPrivate::OpticalMediaTracker;

namespace {

// "removed:0x2" or "arrived", one per change, in order.
QStringList describe(const QList<DeviceChange> &changes)
{
    QStringList out;
    for (const DeviceChange &change : changes) {
        // The mask has one bit for each drive and is printed in hex: sr1 is bit 1, so its removal
        // reads "removed:0x2". An arrival is described without a drive.
        if (change.kind == DeviceChange::MediaRemoved)
            out << QStringLiteral("removed:0x%1").arg(change.driveMask, 0, 16);
        else if (change.kind == DeviceChange::DeviceArrived)
            out << QStringLiteral("arrived");
    }
    return out;
}

// Whether the device manager's library is mapped into this process.
bool udevLibraryMapped()
{
    // The kernel lists each mapped library with its path. If the list cannot be opened, the answer
    // is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libudev.so");
}

BlockDeviceEvent blockEvent(const char *action, const char *name, bool optical, bool medium)
{
    return {QLatin1String(action), QLatin1String(name), optical, medium};
}

// The two tables differ only in the line of sr1. The disk and proc lines must never count as
// media.
const QByteArray mountsWithSr1 = "/dev/sda1 / ext4 rw 0 0\n"
                                 "proc /proc proc rw 0 0\n"
                                 "/dev/sr1 /media/user/DISC udf ro 0 0\n";
const QByteArray mountsWithout = "/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n";

} // namespace

class tst_OpticalMediaTracker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reportsDeviceManagerEvents_data()
    {
        QTest::addColumn<bool>("mediumBefore");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("optical");
        QTest::addColumn<bool>("medium");
        QTest::addColumn<QStringList>("changes");
        // The drive held a disc and the event says it no longer does; that difference makes the
        // removal.
        QTest::newRow("disc ejected from the second drive")
            << true << "change"
            << "sr1" << true << false << QStringList{"removed:0x2"};
        QTest::newRow("disc inserted") << false << "change"
                                       << "sr1" << true << true << QStringList{"arrived"};
        // The drive held a disc before and still does, so the event is no news.
        QTest::newRow("change without a change of medium") << true << "change"
                                                           << "sr1" << true << true << QStringList{};
        // For a device that is not optical, only "add" is reported. Its removal and its changes,
        // in the next two rows, stay silent.
        QTest::newRow("USB stick plugged in") << false << "add"
                                              << "sdb" << false << false << QStringList{"arrived"};
        QTest::newRow("USB stick removed") << false << "remove"
                                           << "sdb" << false << false << QStringList{};
        QTest::newRow("partition change on a disk") << false << "change"
                                                    << "sda1" << false << false << QStringList{};
        // Unplugging the drive takes the disc with it, so this counts as the disc's removal.
        QTest::newRow("drive with a disc unplugged") << true << "remove"
                                                     << "sr1" << true << false << QStringList{"removed:0x2"};
    }

    void reportsDeviceManagerEvents()
    {
        QFETCH(bool, mediumBefore);
        QFETCH(QString, action);
        QFETCH(QString, name);
        QFETCH(bool, optical);
        QFETCH(bool, medium);
        QFETCH(QStringList, changes);
        OpticalMediaTracker tracker;
        tracker.setDrives({QStringLiteral("sr0"), QStringLiteral("sr1")});
        tracker.setMediumPresent(QStringLiteral("sr1"), mediumBefore);
        QCOMPARE(describe(tracker.blockDeviceEvent({action, name, optical, medium})), changes);
    }

    void followsTheMountTableAlone()
    {
        // Without the device manager (no udev): a medium counts while it is mounted.
        OpticalMediaTracker tracker;
        tracker.setDrives({QStringLiteral("sr0"), QStringLiteral("sr1")});
        // Sets the starting state without reporting anything. Each mountsChanged below then
        // compares its table with the one before: the same table gives nothing, the missing sr1 a
        // removal, its return an arrival.
        tracker.setMounted(OpticalMediaTracker::mountedDevices(mountsWithSr1));
        QVERIFY(tracker.holdsMedium(QStringLiteral("sr1")));
        QVERIFY(!tracker.holdsMedium(QStringLiteral("sr0")));
        QCOMPARE(describe(tracker.mountsChanged(OpticalMediaTracker::mountedDevices(mountsWithSr1))),
                 QStringList{});
        QCOMPARE(describe(tracker.mountsChanged(OpticalMediaTracker::mountedDevices(mountsWithout))),
                 QStringList{"removed:0x2"});
        QCOMPARE(describe(tracker.mountsChanged(OpticalMediaTracker::mountedDevices(mountsWithSr1))),
                 QStringList{"arrived"});
    }

    void reportsARemovalOnceWhenUnmountAndEjectBothArrive()
    {
        OpticalMediaTracker tracker;
        tracker.setDrives({QStringLiteral("sr0")});
        // The drive is known to hold a disc and is also mounted, so losing the mount alone is no
        // removal. The eject event then reports it once, and another table without the drive does
        // not repeat it.
        tracker.setMediumPresent(QStringLiteral("sr0"), true);
        tracker.setMounted({QStringLiteral("sr0")});
        // Unmounted: the disc is still in the drive.
        QCOMPARE(describe(tracker.mountsChanged({})), QStringList{});
        QCOMPARE(describe(tracker.blockDeviceEvent(blockEvent("change", "sr0", true, false))),
                 QStringList{"removed:0x1"});
        QCOMPARE(describe(tracker.mountsChanged({})), QStringList{});
    }

    void readsMountedDevicesThroughTheirLinks()
    {
        const QByteArray table = "/dev/cdrom /media/cd iso9660 ro 0 0\n"
                                 "/dev/sr2 /media/with\\040space udf ro 0 0\n"
                                 "tmpfs /tmp tmpfs rw 0 0\n"
                                 "garbage\n";
        // Gives an empty string for a path that is no link, as for /dev/sr2, which must then be
        // taken by its own name. The tmpfs line and the line with a single word name no device and
        // are left out.
        const auto resolve = [](const QString &path) -> QString {
            return path == QLatin1String("/dev/cdrom") ? QStringLiteral("/dev/sr0") : QString();
        };
        const QSet<QString> devices = OpticalMediaTracker::mountedDevices(table, resolve);
        QCOMPARE(devices, (QSet<QString>{QStringLiteral("sr0"), QStringLiteral("sr2")}));
    }

    // Before any other case makes a watcher.
    void libudevIsMappedOnlyAtTheFirstDeviceWatch()
    {
#ifndef FRAMEWORK_TEST_UDEV_AT_FIRST_USE
        QSKIP("built without udev's device events");
#endif
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("no /proc here");
        // A library loaded by an earlier watcher could still be mapped and would spoil this check.
        // Qt Test runs the cases in the order of their declaration, so this one has to stay above
        // theSystemsWatcherStartsQuietly.
        QVERIFY(!udevLibraryMapped());
        QObject owner;
        QVERIFY(ZrPrivate::deviceNotices().createDeviceWatcher(&owner));
        // Mapped now wherever the library can be loaded at all.
        const bool mapped = udevLibraryMapped();
        // Loading the library here tells whether this machine has it. The call maps it as well,
        // which is why the state was read beforehand.
        QCOMPARE(mapped, QLibrary(QStringLiteral("udev"), 1).load());
    }

    void theSystemsWatcherStartsQuietly()
    {
        // Whatever this machine has (udev or not, optical drives or not): a watcher
        // that starts without a warning and reports nothing while nothing happens.
        QObject owner;
        ZrPrivate::DeviceWatcher *watcher = ZrPrivate::deviceNotices().createDeviceWatcher(&owner);
        QVERIFY(watcher);
        // The owner is the watcher's parent and deletes it at the end of the case.
        QCOMPARE(watcher->parent(), &owner);
        QSignalSpy changes(watcher, &ZrPrivate::DeviceWatcher::changed);
        // Runs the event loop, so that a notice the watcher had queued at its start would reach
        // the spy.
        QTest::qWait(200);
        QCOMPARE(changes.count(), 0);
    }

    void ignoresDrivesBeyondTheMasksWidth()
    {
        OpticalMediaTracker tracker;
        QStringList drives;
        // Makes sr0 to sr33, two more drives than a mask of 32 bits can name. sr31 has the highest
        // bit, 1 << 31 or 0x80000000. sr33 has none, so its removal must give no change rather
        // than the bit of another drive.
        for (int i = 0; i < 34; ++i)
            drives << QStringLiteral("sr%1").arg(i);
        tracker.setDrives(drives);
        tracker.setMediumPresent(QStringLiteral("sr33"), true);
        tracker.setMediumPresent(QStringLiteral("sr31"), true);
        QCOMPARE(describe(tracker.blockDeviceEvent(blockEvent("change", "sr33", true, false))),
                 QStringList{});
        QCOMPARE(describe(tracker.blockDeviceEvent(blockEvent("change", "sr31", true, false))),
                 QStringList{"removed:0x80000000"});
    }
};

QTEST_GUILESS_MAIN(tst_OpticalMediaTracker)
#include "tst_opticalmediatracker.moc"
