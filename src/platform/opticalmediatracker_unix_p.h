#ifndef FRAMEWORK_OPTICALMEDIATRACKER_UNIX_P_H
#define FRAMEWORK_OPTICALMEDIATRACKER_UNIX_P_H

#include "devicenotices_p.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace ZrPrivate {

/// One event of the kernel's device manager for a block device.
struct BlockDeviceEvent
{
    QString action; ///< "add", "remove", "change", ...
    QString name; ///< the kernel's name, "sr0", "sdb1"
    bool opticalDrive = false; ///< the device is an optical drive (ID_CDROM)
    bool mediumPresent = false; ///< an optical drive holds a medium (ID_CDROM_MEDIA)
};

/*
 * Whether each optical drive holds a medium, followed through the device manager's
 * events and the mount table, and the notices its changes give: a drive that no
 * longer holds a medium gives MediaRemoved with its bit (its position among the
 * optical drives), a medium that arrives or any device added gives DeviceArrived.
 * A drive counts as holding a medium while the device manager says so or while the
 * medium is mounted, so that the notices work with the mount table alone.
 */
class OpticalMediaTracker
{
public:
    /// `drives`: the optical drives' kernel names in the order the library lists them.
    void setDrives(const QStringList &drives);
    QStringList drives() const { return m_drives; }

    /// The initial state, taken without notices.
    void setMediumPresent(const QString &drive, bool present);
    void setMounted(const QSet<QString> &devices);

    QList<DeviceChange> blockDeviceEvent(const BlockDeviceEvent &event);
    /// `devices`: the kernel names of every mounted device.
    QList<DeviceChange> mountsChanged(const QSet<QString> &devices);

    bool holdsMedium(const QString &drive) const;

    /// The kernel names of the devices mounted according to a mount table's text
    /// (the format of /proc/self/mounts); device paths are resolved by `resolve`.
    static QSet<QString> mountedDevices(const QByteArray &mountTable,
                                        QString (*resolve)(const QString &devicePath) = nullptr);

private:
    QList<DeviceChange> update(const QSet<QString> &changed);

    QStringList m_drives;
    QSet<QString> m_withMedium; // by the device manager
    QSet<QString> m_mounted;
    QSet<QString> m_holding; // what the last notices were taken from
};

} // namespace ZrPrivate

#endif
