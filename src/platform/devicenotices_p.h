#ifndef FRAMEWORK_DEVICENOTICES_P_H
#define FRAMEWORK_DEVICENOTICES_P_H

#include "platform_p.h"

class QByteArray;
class QObject;

namespace ZrPrivate {

class DeviceWatcher;

/// A device notification of the window system, as the main window reports it.
struct DeviceChange
{
    enum Kind {
        None, ///< nothing the main window reports
        MediaRemoved, ///< a medium left the drives of driveMask
        DeviceArrived, ///< some device, of any kind, was plugged in
    };
    Kind kind = None;
    /// The drives whose medium was removed: bit 0 for A: up to bit 25 for Z: on
    /// Windows; elsewhere bit n is the n-th drive of opticalDriveRoots().
    quint32 driveMask = 0;
};

/// How device notifications (a disc removed, a device plugged in) reach the library.
class DeviceNotices
{
public:
    virtual ~DeviceNotices();

    /// Reads a native event a top-level window received (QWidget::nativeEvent()) as a
    /// device notification. None for anything else, and always where the window
    /// system sends no such events.
    virtual DeviceChange deviceChangeFromNativeEvent(const QByteArray &eventType, void *message) const = 0;

    /// A watcher reporting the device notifications that do not reach windows (a
    /// medium removed from an optical drive, a device added), owned by `parent`; null
    /// where the window system sends them to the window itself (Windows).
    virtual DeviceWatcher *createDeviceWatcher(QObject *parent) = 0;

    /// Creates the system implementation; defined once per operating system.
    static DeviceNotices *createSystem();
};

/// The implementation in use: the installed test fake, else the system's own.
inline DeviceNotices &deviceNotices()
{
    return PlatformPart<DeviceNotices>::current();
}

} // namespace ZrPrivate

#endif
