#ifndef FRAMEWORK_INSTANCELOCK_P_H
#define FRAMEWORK_INSTANCELOCK_P_H

#include "platform_p.h"

#include <memory>

class QWidget;

namespace ZrPrivate {

/*
 * The single-instance lock of one product for the current user, taken when the
 * object is created. A later start of the same product finds it taken, asks the
 * holder to bring its published window to the front and learns that it is not
 * first. The lock goes with the object, and with the process if it dies.
 */
class InstanceLock
{
public:
    virtual ~InstanceLock();

    /// True when this process holds the lock and may go on.
    virtual bool isFirst() const = 0;

    /// Publishes the top-level window of `window` for later starts. False when it
    /// could not be published and should not be remembered either (the shared
    /// record could not be locked); true otherwise, also where a second start
    /// or a lock that cannot publish just keeps nothing.
    virtual bool publishWindow(QWidget *window) = 0;
};

/// Where single-instance locks come from.
class InstanceLocks
{
public:
    virtual ~InstanceLocks();

    /// Takes the single-instance lock named `name` for the current user; when another
    /// process holds it, brings that process's published window to the front first.
    /// Never null.
    virtual std::unique_ptr<InstanceLock> acquireInstanceLock(const QString &name) = 0;

    /// Creates the system implementation; defined once per operating system.
    static InstanceLocks *createSystem();
};

/// The implementation in use: the installed test fake, else the system's own.
inline InstanceLocks &instanceLocks()
{
    return PlatformPart<InstanceLocks>::current();
}

} // namespace ZrPrivate

#endif
