/*
 * Turns device events and mount table changes into notices about optical media. Two sets record
 * what the device manager and the mount table say, and a third what was last taken as holding a
 * medium; update() reports the difference and brings the third up to date. The setters prepare
 * that state silently and belong before the first event.
 */
#include "opticalmediatracker_unix_p.h"

#include "opticaldrives_unix_p.h"

#include <QFileInfo>

namespace ZrPrivate {

void OpticalMediaTracker::setDrives(const QStringList &drives)
{
    m_drives = drives;
    m_holding.clear();
    for (const QString &drive : drives) {
        // The sets may already know these drives, so the baseline is taken from them and no notice
        // follows later for a medium present now.
        if (m_withMedium.contains(drive) || m_mounted.contains(drive))
            m_holding.insert(drive);
    }
}

void OpticalMediaTracker::setMediumPresent(const QString &drive, bool present)
{
    if (present)
        m_withMedium.insert(drive);
    else
        m_withMedium.remove(drive);
    // Asks both sources, not just `present`: a drive that is still mounted stays held.
    if (holdsMedium(drive))
        m_holding.insert(drive);
    else
        m_holding.remove(drive);
}

void OpticalMediaTracker::setMounted(const QSet<QString> &devices)
{
    m_mounted = devices;
    // Passes m_drives to itself just to rebuild m_holding, so setDrives() must not change the list
    // before it has read its argument.
    setDrives(m_drives);
}

bool OpticalMediaTracker::holdsMedium(const QString &drive) const
{
    return m_withMedium.contains(drive) || m_mounted.contains(drive);
}

QList<DeviceChange> OpticalMediaTracker::blockDeviceEvent(const BlockDeviceEvent &event)
{
    QList<DeviceChange> notices;
    if (event.action == QLatin1String("add")) {
        if (event.opticalDrive && !m_drives.contains(event.name)) {
            m_drives.append(event.name);
            m_drives.sort();
        }
        if (event.opticalDrive && event.mediumPresent)
            m_withMedium.insert(event.name);
        notices.append({DeviceChange::DeviceArrived, 0});
        // The arrival is already announced, so the baseline is rebuilt here; a medium that came
        // with the drive gives no second notice.
        m_holding = QSet<QString>();
        for (const QString &drive : std::as_const(m_drives)) {
            if (holdsMedium(drive))
                m_holding.insert(drive);
        }
        return notices;
    }
    if (!m_drives.contains(event.name))
        return notices;
    if (event.action == QLatin1String("remove")) {
        // The drive itself went away: its medium with it.
        m_withMedium.remove(event.name);
        m_mounted.remove(event.name);
        // The drive must still be in the list here, as its position gives the bit: with sr0 and
        // sr1, losing a loaded sr1 gives mask 2.
        notices = update({event.name});
        m_drives.removeAll(event.name);
        return notices;
    }
    if (event.action == QLatin1String("change")) {
        if (event.mediumPresent)
            m_withMedium.insert(event.name);
        else
            m_withMedium.remove(event.name);
        return update({event.name});
    }
    return notices;
}

QList<DeviceChange> OpticalMediaTracker::mountsChanged(const QSet<QString> &devices)
{
    QSet<QString> changed = devices;
    // Devices mounted before are included, since one that vanished from the table is missing from
    // `devices`.
    changed.unite(m_mounted);
    m_mounted = devices;
    return update(changed);
}

QList<DeviceChange> OpticalMediaTracker::update(const QSet<QString> &changed)
{
    QList<DeviceChange> notices;
    quint32 removed = 0;
    bool arrived = false;
    for (int i = 0; i < m_drives.size(); ++i) {
        const QString &drive = m_drives.at(i);
        if (!changed.contains(drive))
            continue;
        const bool before = m_holding.contains(drive);
        const bool now = holdsMedium(drive);
        if (before == now)
            continue;
        if (now) {
            m_holding.insert(drive);
            arrived = true;
        } else {
            m_holding.remove(drive);
            // Shifting a 32-bit value by 32 or more is undefined, so drives past the 32nd get no
            // bit. Losing sr0 and sr2 from sr0 to sr2 gives 1 | 4 = 5.
            if (i < 32)
                removed |= quint32(1) << i;
        }
    }
    if (removed)
        notices.append({DeviceChange::MediaRemoved, removed});
    if (arrived)
        notices.append({DeviceChange::DeviceArrived, 0});
    return notices;
}

QSet<QString> OpticalMediaTracker::mountedDevices(const QByteArray &mountTable,
                                                  QString (*resolve)(const QString &devicePath))
{
    QSet<QString> devices;
    for (const MountEntry &entry : parseMountTable(mountTable)) {
        // Drops entries without a device node, such as proc or tmpfs.
        if (!entry.source.startsWith(QLatin1String("/dev/")))
            continue;
        QString path = entry.source;
        if (resolve) {
            const QString resolved = resolve(path);
            // An empty result means the path could not be resolved; the path from the table is
            // kept.
            if (!resolved.isEmpty())
                path = resolved;
        }
        devices.insert(QFileInfo(path).fileName());
    }
    return devices;
}

} // namespace ZrPrivate
