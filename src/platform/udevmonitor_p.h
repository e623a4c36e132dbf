#ifndef FRAMEWORK_UDEVMONITOR_P_H
#define FRAMEWORK_UDEVMONITOR_P_H

#include <QString>

#include <memory>

namespace ZrPrivate {

struct BlockDeviceEvent;

/*
 * The device manager's events for block devices (udev's netlink monitor). Built
 * against libudev's header where it is installed, the library itself loaded at the
 * first create(); create() gives null elsewhere, where the library cannot be loaded
 * and where the monitor cannot be opened (no udev running, as in most containers).
 */
class UdevMonitor
{
public:
    virtual ~UdevMonitor() = default;

    static std::unique_ptr<UdevMonitor> create();

    /// The descriptor that turns readable when an event waits.
    virtual int descriptor() const = 0;
    /// Takes one waiting event; false when none was waiting.
    virtual bool receive(BlockDeviceEvent &event) = 0;
    /// Whether the optical drive of that kernel name holds a medium now.
    virtual bool mediumPresent(const QString &drive) const = 0;
};

} // namespace ZrPrivate

#endif
