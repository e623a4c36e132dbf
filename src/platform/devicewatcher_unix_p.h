#ifndef FRAMEWORK_DEVICEWATCHER_UNIX_P_H
#define FRAMEWORK_DEVICEWATCHER_UNIX_P_H

#include "devicewatcher_p.h"
#include "opticalmediatracker_unix_p.h"

#include <memory>

class QSocketNotifier;

namespace ZrPrivate {

class UdevMonitor;

/*
 * Device notifications on Linux: the device manager's block-device events (media
 * change on optical drives, devices added) and the kernel's notice that the mount
 * table changed. Nothing is reported on a machine without either; nothing is
 * polled: both arrive as readable descriptors in the event loop.
 */
class UnixDeviceWatcher final : public DeviceWatcher
{
    Q_OBJECT

public:
    explicit UnixDeviceWatcher(QObject *parent);
    ~UnixDeviceWatcher() override;

private:
    QByteArray readMountTable();
    void readMounts();
    void readDeviceEvents();
    void report(const QList<DeviceChange> &notices);

    OpticalMediaTracker m_tracker;
    std::unique_ptr<UdevMonitor> m_udev;
    QSocketNotifier *m_udevNotifier = nullptr;
    QSocketNotifier *m_mountsNotifier = nullptr;
    int m_mountsFd = -1;
};

} // namespace ZrPrivate

#endif
