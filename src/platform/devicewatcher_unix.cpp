/*
 * Turns activity on two descriptors, the device manager's and the mount table's, into changed()
 * signals. The constructor first tells the tracker which drives, media and mounts exist, so that
 * it has a starting state before a notifier can fire. From then on each notifier hands fresh data
 * to the tracker, and report() emits whatever notices come back. Either source may be absent
 * without stopping the other.
 */
#include "devicewatcher_unix_p.h"

#include "opticaldrives_unix_p.h"
#include "udevmonitor_p.h"

#include <QFileInfo>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

namespace ZrPrivate {

namespace {

const char mountTablePath[] = "/proc/self/mounts";

// Follows symbolic links to the real device node, so that different names of one drive compare
// equal. A path that does not exist gives an empty string.
QString resolveDevice(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

UnixDeviceWatcher::UnixDeviceWatcher(QObject *parent)
    : DeviceWatcher(parent)
    , m_udev(UdevMonitor::create())
{
    m_tracker.setDrives(opticalDriveNames(OpticalDriveSources().sysBlock));
    if (m_udev) {
        for (const QString &drive : m_tracker.drives())
            m_tracker.setMediumPresent(drive, m_udev->mediumPresent(drive));
        m_udevNotifier = new QSocketNotifier(m_udev->descriptor(), QSocketNotifier::Read, this);
        connect(m_udevNotifier, &QSocketNotifier::activated, this, &UnixDeviceWatcher::readDeviceEvents);
    }
    // The kernel flags the mount table as exceptional when a mount comes or goes.
    m_mountsFd = ::open(mountTablePath, O_RDONLY | O_CLOEXEC);
    if (m_mountsFd >= 0) {
        m_tracker.setMounted(OpticalMediaTracker::mountedDevices(readMountTable(), resolveDevice));
        m_mountsNotifier = new QSocketNotifier(m_mountsFd, QSocketNotifier::Exception, this);
        connect(m_mountsNotifier, &QSocketNotifier::activated, this, &UnixDeviceWatcher::readMounts);
    }
}

UnixDeviceWatcher::~UnixDeviceWatcher()
{
    // The notifier has to go before its descriptor is closed, or the event loop would go on
    // watching a number that is closed or already reused. As a child it would otherwise live until
    // the base class destructor.
    delete m_mountsNotifier;
    if (m_mountsFd >= 0)
        ::close(m_mountsFd);
}

QByteArray UnixDeviceWatcher::readMountTable()
{
    QByteArray table;
    // The descriptor stays open between notices, so each reading must rewind first; otherwise the
    // second one would start at the end and find nothing.
    if (::lseek(m_mountsFd, 0, SEEK_SET) < 0)
        return table;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_mountsFd, buffer, sizeof buffer);
        if (n <= 0)
            break;
        table.append(buffer, int(n));
    }
    return table;
}

void UnixDeviceWatcher::readMounts()
{
    report(m_tracker.mountsChanged(OpticalMediaTracker::mountedDevices(readMountTable(), resolveDevice)));
}

void UnixDeviceWatcher::readDeviceEvents()
{
    BlockDeviceEvent event;
    // One activation can stand for several queued events, so they are taken until none is left.
    while (m_udev->receive(event)) {
        report(m_tracker.blockDeviceEvent(event));
        // Keep the drives in the order the library lists them when one comes or goes.
        if (event.opticalDrive && event.action != QLatin1String("change"))
            m_tracker.setDrives(opticalDriveNames(OpticalDriveSources().sysBlock));
    }
}

void UnixDeviceWatcher::report(const QList<DeviceChange> &notices)
{
    for (const DeviceChange &change : notices)
        Q_EMIT changed(change);
}

} // namespace ZrPrivate
