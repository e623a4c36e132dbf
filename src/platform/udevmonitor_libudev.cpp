/*
 * Turns udev's notices about block devices into BlockDeviceEvent values and looks up a drive's
 * current state on request. create() opens the context and the monitor, sets the filter, starts
 * reception and hands both handles to the object, which releases them when it is destroyed.
 * receive() takes queued events one by one, while mediumPresent() asks for the device directly and
 * leaves the queue alone.
 */
#include "opticalmediatracker_unix_p.h"
#include "udevmonitor_p.h"

#include <libudev.h>

namespace ZrPrivate {

namespace {

// A property that is missing counts as not set, just like one that starts with anything but '1'.
bool isSet(struct udev_device *device, const char *property)
{
    const char *value = udev_device_get_property_value(device, property);
    return value && value[0] == '1';
}

class LibudevMonitor final : public UdevMonitor
{
public:
    // Takes over the caller's references to both handles without adding its own.
    LibudevMonitor(struct udev *udev, struct udev_monitor *monitor)
        : m_udev(udev)
        , m_monitor(monitor)
    { }

    ~LibudevMonitor() override
    {
        udev_monitor_unref(m_monitor);
        udev_unref(m_udev);
    }

    int descriptor() const override { return udev_monitor_get_fd(m_monitor); }

    bool receive(BlockDeviceEvent &event) override
    {
        struct udev_device *device = udev_monitor_receive_device(m_monitor);
        if (!device)
            return false;
        const char *action = udev_device_get_action(device);
        const char *name = udev_device_get_sysname(device);
        // The strings belong to the device, so they are copied into the event before the device is
        // released below; a null one becomes an empty string.
        event.action = QString::fromLatin1(action ? action : "");
        event.name = QString::fromLocal8Bit(name ? name : "");
        event.opticalDrive = isSet(device, "ID_CDROM");
        event.mediumPresent = isSet(device, "ID_CDROM_MEDIA");
        udev_device_unref(device);
        return true;
    }

    // Takes a kernel name such as sr0, not a path. False also covers a drive that udev does not
    // know.
    bool mediumPresent(const QString &drive) const override
    {
        struct udev_device *device =
            udev_device_new_from_subsystem_sysname(m_udev, "block", drive.toLocal8Bit().constData());
        if (!device)
            return false;
        const bool present = isSet(device, "ID_CDROM_MEDIA");
        udev_device_unref(device);
        return present;
    }

private:
    struct udev *const m_udev;
    struct udev_monitor *const m_monitor;
};

} // namespace

std::unique_ptr<UdevMonitor> UdevMonitor::create()
{
    struct udev *udev = udev_new();
    if (!udev)
        return nullptr;
    // The events after udev's rules ran ("udev"), so that ID_CDROM_MEDIA is known.
    struct udev_monitor *monitor = udev_monitor_new_from_netlink(udev, "udev");
    if (!monitor) {
        udev_unref(udev);
        return nullptr;
    }
    // The filter is set before reception starts, so no other subsystem's events get queued. The
    // null device type lets whole disks and partitions through alike.
    if (udev_monitor_filter_add_match_subsystem_devtype(monitor, "block", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        udev_monitor_unref(monitor);
        udev_unref(udev);
        return nullptr;
    }
    return std::make_unique<LibudevMonitor>(udev, monitor);
}

} // namespace ZrPrivate
