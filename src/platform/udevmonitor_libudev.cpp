/*
 * Watches block devices through libudev, which is loaded at run time instead of being linked. The
 * first call to api() resolves the functions into one table shared by the whole process, and
 * everything else here calls through it. create() hands out a monitor only when that table is
 * complete and the netlink socket is receiving. The caller then waits on descriptor() and takes
 * events with receive(), while mediumPresent() asks about a drive's present state independently of
 * waiting events.
 */
#include "opticalmediatracker_unix_p.h"
#include "systemlibrary_p.h"
#include "udevmonitor_p.h"

#include <QLibrary>

#include <libudev.h>

namespace ZrPrivate {

namespace {

// The functions used here, looked up when the library is loaded at the first device
// watch: a process that never watches devices does not map it at all.
#define FRAMEWORK_UDEV_FUNCTIONS(F)                                                                          \
    F(udev_new)                                                                                              \
    F(udev_unref)                                                                                            \
    F(udev_monitor_new_from_netlink)                                                                         \
    F(udev_monitor_filter_add_match_subsystem_devtype)                                                       \
    F(udev_monitor_enable_receiving)                                                                         \
    F(udev_monitor_get_fd)                                                                                   \
    F(udev_monitor_receive_device)                                                                           \
    F(udev_monitor_unref)                                                                                    \
    F(udev_device_new_from_subsystem_sysname)                                                                \
    F(udev_device_get_action)                                                                                \
    F(udev_device_get_sysname)                                                                               \
    F(udev_device_get_property_value)                                                                        \
    F(udev_device_unref)

struct Api
{
// decltype takes each function's type from the header without referring to the function itself, so
// the pointers match the declarations and no link to libudev is needed.
#define FRAMEWORK_UDEV_MEMBER(name) decltype(&::name) name = nullptr;
    FRAMEWORK_UDEV_FUNCTIONS(FRAMEWORK_UDEV_MEMBER)
#undef FRAMEWORK_UDEV_MEMBER
    bool loaded = false;
};

const Api &api()
{
    // A function-local static is initialised once, even with several threads calling. A failed
    // load is kept as well and not tried again.
    static const Api table = [] {
        Api functions;
        // By its versioned name, as the linker would have recorded it.
        QLibrary *library = loadForTheProcess(QStringLiteral("udev"), 1);
        if (!library)
            return functions;
        bool all = true;
// One unresolved name turns `all` false for good, so `loaded` means that every pointer in the
// table can be called.
#define FRAMEWORK_UDEV_RESOLVE(name)                                                                         \
    functions.name = reinterpret_cast<decltype(&::name)>(library->resolve(#name));                           \
    all = all && functions.name;
        FRAMEWORK_UDEV_FUNCTIONS(FRAMEWORK_UDEV_RESOLVE)
#undef FRAMEWORK_UDEV_RESOLVE
        functions.loaded = all;
        return functions;
    }();
    return table;
}

bool isSet(struct udev_device *device, const char *property)
{
    // The value is null when the device lacks the property, which counts as not set, as does "0";
    // only the first character is looked at.
    const char *value = api().udev_device_get_property_value(device, property);
    return value && value[0] == '1';
}

// Owns one reference to the udev context and one to the monitor, both handed over by create().
class LibudevMonitor final : public UdevMonitor
{
public:
    LibudevMonitor(struct udev *udev, struct udev_monitor *monitor)
        : m_udev(udev)
        , m_monitor(monitor)
    { }

    ~LibudevMonitor() override
    {
        // Releases in the reverse order of creation: the monitor first, then the context it was
        // made from.
        api().udev_monitor_unref(m_monitor);
        api().udev_unref(m_udev);
    }

    int descriptor() const override { return api().udev_monitor_get_fd(m_monitor); }

    bool receive(BlockDeviceEvent &event) override
    {
        struct udev_device *device = api().udev_monitor_receive_device(m_monitor);
        if (!device)
            return false;
        // Both strings belong to the device, so they are copied into the event before the device
        // is released below. A null one becomes an empty string.
        const char *action = api().udev_device_get_action(device);
        const char *name = api().udev_device_get_sysname(device);
        event.action = QString::fromLatin1(action ? action : "");
        event.name = QString::fromLocal8Bit(name ? name : "");
        event.opticalDrive = isSet(device, "ID_CDROM");
        event.mediumPresent = isSet(device, "ID_CDROM_MEDIA");
        api().udev_device_unref(device);
        return true;
    }

    bool mediumPresent(const QString &drive) const override
    {
        // Looks the drive up afresh by its kernel name, such as "sr0", rather than relying on the
        // last event. An unknown name gives null and counts as no medium.
        struct udev_device *device =
            api().udev_device_new_from_subsystem_sysname(m_udev, "block", drive.toLocal8Bit().constData());
        if (!device)
            return false;
        const bool present = isSet(device, "ID_CDROM_MEDIA");
        api().udev_device_unref(device);
        return present;
    }

private:
    struct udev *const m_udev;
    struct udev_monitor *const m_monitor;
};

} // namespace

std::unique_ptr<UdevMonitor> UdevMonitor::create()
{
    // Without the library (or with one that lacks a function used here) there are
    // no device manager events: the mount table alone says what changed.
    if (!api().loaded)
        return nullptr;
    struct udev *udev = api().udev_new();
    if (!udev)
        return nullptr;
    // The events after udev's rules ran ("udev"), so that ID_CDROM_MEDIA is known.
    struct udev_monitor *monitor = api().udev_monitor_new_from_netlink(udev, "udev");
    if (!monitor) {
        api().udev_unref(udev);
        return nullptr;
    }
    // The null device type lets whole disks and partitions through alike. The filter is set before
    // receiving starts, so events of other subsystems are not queued first.
    if (api().udev_monitor_filter_add_match_subsystem_devtype(monitor, "block", nullptr) < 0
        || api().udev_monitor_enable_receiving(monitor) < 0) {
        // Nothing owns the two references yet, so each failing path has to drop what was obtained
        // so far.
        api().udev_monitor_unref(monitor);
        api().udev_unref(udev);
        return nullptr;
    }
    // From here on the object's destructor releases both references.
    return std::make_unique<LibudevMonitor>(udev, monitor);
}

} // namespace ZrPrivate
