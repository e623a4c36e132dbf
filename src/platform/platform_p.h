#ifndef FRAMEWORK_PLATFORM_P_H
#define FRAMEWORK_PLATFORM_P_H

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;
class QPoint;
class QWidget;

namespace ZrPrivate {

class DeviceWatcher;

/// The commands of a window's system menu, in the order the menu lists them.
enum class SystemCommand { None, Restore, Move, Size, Minimize, Maximize, Close };

/// Which entries of the system menu are enabled (the others are greyed).
struct SystemMenuState
{
    bool restore = true;
    bool move = true;
    bool size = true;
    bool minimize = true;
    bool maximize = true;
    bool close = true;

    bool operator==(const SystemMenuState &o) const
    {
        return restore == o.restore && move == o.move && size == o.size && minimize == o.minimize
               && maximize == o.maximize && close == o.close;
    }
};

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

/*
 * Everything the library takes from the operating system goes through this
 * interface. platform_win.cpp implements it with the Win32 calls, platform_unix.cpp
 * with the desktop's own means; tests install a fake through setPlatformForTesting()
 * to feed language identifiers, resolutions or Windows versions on any system.
 */
class Platform
{
public:
    virtual ~Platform();

    /// The user's default language identifier as Windows reports it
    /// (GetUserDefaultLangID): primary language in the low 10 bits, sub-language above.
    virtual quint16 userDefaultLangId() const = 0;

    /// "win", "linux" or "mac": the name skins use for platform-specific sheets.
    virtual QString name() const = 0;

    /// Short Windows version name used in style-sheet file names ("xp", "w7", ...),
    /// "_unknown_version" for anything the table does not know.
    virtual QString versionString() const = 0;
    /// Human-readable Windows version ("Windows 7", ...), or "_unknown_version".
    virtual QString systemVersion() const = 0;

    /// True on Windows versions 6.2 and 6.3 (Windows 8 and 8.1).
    virtual bool isWindows8() const = 0;

    /// Balanced COM set-up for the calling thread; no-ops where there is no COM.
    virtual void initializeCom() = 0;
    virtual void uninitializeCom() = 0;

    /// The horizontal logical resolution of the screen in dots per inch.
    virtual int logicalDpiX() const = 0;

    /// The folder whose existence switches diagnostic copies on.
    virtual QString diagnosticRoot() const = 0;

    /// The longest gap between the two clicks of a double click, in milliseconds
    /// (GetDoubleClickTime).
    virtual int doubleClickInterval() const = 0;

    /// Brings the top-level `window` to the front, shows its system menu at
    /// `globalPos` with the entries of `state` enabled, and carries out the
    /// command chosen (restore, move, size, minimise, maximise or close the
    /// window). Returns that command, None when the menu was dismissed.
    virtual SystemCommand runSystemMenu(QWidget *window, const QPoint &globalPos, const SystemMenuState &state) = 0;

    /// True where the window system starts a move or resize of a window only from
    /// a pointer button being held down (Wayland: there is no keyboard move either).
    /// There the system menu's Move and Size do not start one; the caller lets the
    /// window's next press start it instead.
    virtual bool systemMoveNeedsButton() const = 0;

    /// Answers the window system's request for the maximised position and size of
    /// the frameless `window` (WM_GETMINMAXINFO on Windows) with the primary screen's
    /// work area, so that a maximised frameless window leaves the task bar visible.
    /// `eventType` and `message` are those QWidget::nativeEvent() received. True when
    /// the message was that request and its record was adjusted; the window system's
    /// own handling must still run. Where no such request exists, always false.
    virtual bool fitMaximizedToWorkArea(QWidget *window, const QByteArray &eventType, void *message) = 0;

    /// Takes the single-instance lock named `name` for the current user; when another
    /// process holds it, hands `request` to that process, which brings its published
    /// window to the front. Never null.
    virtual std::unique_ptr<InstanceLock> acquireInstanceLock(const QString &name,
                                                              const InstanceRequest &request) = 0;

    /// Brings the top-level `window` to the user: restored when minimised, shown,
    /// raised, activated, repainted and flashed once. False when there is no window.
    virtual bool bringWindowToFront(QWidget *window) = 0;

    /// Raises the top-level `window`, activates it and flashes it once, without
    /// restoring it: the hand-over from a splash screen. False when there is no window.
    virtual bool raiseWindow(QWidget *window) = 0;

    /// The roots of all optical drives in a stable order (the system's drive order on
    /// Windows, sr0, sr1, ... elsewhere). False only when the drives cannot be listed.
    virtual bool opticalDriveRoots(QStringList &roots) const = 0;

    /// Whether `path` belongs to the drive whose root is `root`.
    virtual bool isPathOnDrive(const QString &path, const QString &root) const = 0;

    /// The volume name of the disc in the drive `root` when its file system is UDF;
    /// empty otherwise and on any failure.
    virtual QString udfVolumeName(const QString &root) const = 0;

    /// Reads a native event a top-level window received (QWidget::nativeEvent()) as a
    /// device notification. None for anything else, and always where the window
    /// system sends no such events.
    virtual DeviceChange deviceChangeFromNativeEvent(const QByteArray &eventType, void *message) const = 0;

    /// A watcher reporting the device notifications that do not reach windows (a
    /// medium removed from an optical drive, a device added), owned by `parent`; null
    /// where the window system sends them to the window itself (Windows).
    virtual DeviceWatcher *createDeviceWatcher(QObject *parent) = 0;
};

/// The implementation in use: the installed test fake, else the system's own.
Platform &platform();

/// Installs a fake (not owned) and returns the previous override; nullptr restores
/// the system implementation.
Platform *setPlatformForTesting(Platform *fake);

/// Creates the system implementation; defined once per operating system.
Platform *createSystemPlatform();

/// The primary screen's horizontal logical resolution, 96 without a screen. The
/// toolkit already scales widgets by the device pixel ratio, so this, and not the
/// physical resolution, is what sizes are scaled by on every system.
int toolkitLogicalDpiX();

/// Whether `path` lies on the drive `root` by the Windows rule: the first two
/// characters (letter and colon), compared without regard to case.
bool isPathOnWindowsDrive(const QString &path, const QString &root);

/// Whether `path` is the drive root `root` (a mount point or a device node) or lies
/// below it.
bool isPathOnMountedDrive(const QString &path, const QString &root);

/// Maps a Windows language identifier to the library's language code.
QString languageCodeFromLangId(quint16 langId);

} // namespace ZrPrivate

#endif
