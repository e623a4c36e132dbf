#ifndef FRAMEWORK_INSTANCELOCK_P_H
#define FRAMEWORK_INSTANCELOCK_P_H

#include "platform_p.h"

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace ZrPrivate {

/// What a later start of a product hands to the first instance.
struct InstanceRequest
{
    QStringList arguments; ///< the later start's arguments, without the program
    QString workingDirectory; ///< the folder it was started in
    QString startupId; ///< its X11 startup-notification id (DESKTOP_STARTUP_ID), or empty
    QString activationToken; ///< its Wayland activation token (XDG_ACTIVATION_TOKEN), or empty
};

/*
 * The single-instance lock of one product for the current user, taken when the
 * object is created. A later start of the same product finds it taken, hands its
 * request to the holder (which brings its published window to the front) and
 * learns that it is not first. The lock goes with the object, and with the process
 * if it dies.
 */
class InstanceLock
{
public:
    /// How the creation of the lock ended.
    enum class Outcome {
        First, ///< this process holds the lock and may go on
        HandedOver, ///< the holder took the request and brought its window to the front
        RaisedOnly, ///< the holder brought its window to the front without the request
        NotAnswered, ///< another process holds the lock but took nothing in time
        Unavailable, ///< the system refused the lock's records: nothing is known
    };

    virtual ~InstanceLock();

    virtual Outcome outcome() const = 0;
    /// True when this process holds the lock and may go on.
    bool isFirst() const { return outcome() == Outcome::First; }

    /// Publishes the top-level window of `window` for later starts. False when it
    /// could not be published and should not be remembered either (the shared
    /// record could not be locked); true otherwise, also where a second start
    /// or a lock that cannot publish just keeps nothing.
    virtual bool publishWindow(QWidget *window) = 0;

    /// Where the holder passes the requests of later starts: from the event loop, in
    /// the order they arrived, each once, and only while a published window exists
    /// (it has been brought to the front for the request by then).
    virtual void setRequestHandler(std::function<void(const InstanceRequest &)> handler) = 0;
};

/// Where single-instance locks come from.
class InstanceLocks
{
public:
    virtual ~InstanceLocks();

    /// Takes the single-instance lock named `name` for the current user; when another
    /// process holds it, hands `request` to that process, which brings its published
    /// window to the front. Never null.
    virtual std::unique_ptr<InstanceLock> acquireInstanceLock(const QString &name, const InstanceRequest &request) = 0;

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
