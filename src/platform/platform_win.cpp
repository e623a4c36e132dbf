/*
 * Implements the platform interfaces for Windows as thin adapters: Qt types are turned into window
 * handles, wide strings and structures, and functions of the Win32 namespace do most of the work.
 * Results come back as Qt types or as the shared interfaces' own enums, so callers never handle
 * Win32 types. Native messages enter through two classes, one for the maximised size and one for
 * device changes, and both check the event type before they cast. The COM apartment inside
 * WinPlatform is the only data member among these classes.
 */
#include "devicenotices_p.h"
#include "opticaldrives_p.h"
#include "platform_p.h"
#include "windowsystem_p.h"

#include "instancelock_win_p.h"
#include "win32/comapartment_p.h"
#include "win32/devicechange_p.h"
#include "win32/drives_p.h"
#include "win32/systeminfo_p.h"
#include "win32/startprogram_p.h"
#include "win32/systemmenu_p.h"
#include "win32/windowactivation_p.h"
#include "win32/windowsversion_p.h"
#include "win32/workarea_p.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QOperatingSystemVersion>
#include <QPoint>
#include <QStringList>
#include <QWidget>

namespace ZrPrivate {

namespace {

// The version names follow the toolkit's idea of the system, as they always have;
// only the Windows 8 flag asks GetVersionExW itself.
const Win32::WindowsVersionNames &toolkitVersionNames()
{
    // The lambda runs once, on the first call, and the names then stay valid for the life of the
    // process, so returning a reference is enough.
    static const Win32::WindowsVersionNames names = [] {
        const QOperatingSystemVersion current = QOperatingSystemVersion::current();
        Win32::WindowsVersion version;
        // Qt reports an unknown version part as -1, which would become a huge unsigned number;
        // qMax() turns it into 0 first.
        version.major = unsigned(qMax(0, current.majorVersion()));
        version.minor = unsigned(qMax(0, current.minorVersion()));
        version.build = unsigned(qMax(0, current.microVersion()));
        version.platformId = Win32::platformWindowsNT;
        return Win32::windowsVersionNames(version);
    }();
    return names;
}

SystemCommand systemCommandFrom(UINT command)
{
    // Without the mask a command such as 0xF012 would match no case; 0xF012 & 0xFFF0 is 0xF010,
    // which is SC_MOVE.
    switch (command & 0xFFF0) { // the low four bits are the system's own
    case SC_RESTORE:
        return SystemCommand::Restore;
    case SC_MOVE:
        return SystemCommand::Move;
    case SC_SIZE:
        return SystemCommand::Size;
    case SC_MINIMIZE:
        return SystemCommand::Minimize;
    case SC_MAXIMIZE:
        return SystemCommand::Maximize;
    case SC_CLOSE:
        return SystemCommand::Close;
    default:
        return SystemCommand::None;
    }
}

class WinPlatform final : public Platform
{
public:
    quint16 userDefaultLangId() const override { return Win32::userDefaultLangId(); }
    QString name() const override { return QStringLiteral("win"); }
    QString versionString() const override
    {
        return QString::fromStdWString(toolkitVersionNames().versionString);
    }
    QString systemVersion() const override
    {
        return QString::fromStdWString(toolkitVersionNames().systemVersion);
    }
    bool isWindows8() const override { return Win32::runningOnWindows8(); }
    void initializeCom() override { m_com.initialize(); }
    void uninitializeCom() override { m_com.uninitialize(); }
    // Qt scales every widget by the device pixel ratio already; the physical
    // LOGPIXELSX would scale sizes a second time on a 150 % display.
    int logicalDpiX() const override { return toolkitLogicalDpiX(); }
    QString diagnosticRoot() const override { return QStringLiteral("C:/Brimelate_Test"); }
    int doubleClickInterval() const override { return int(Win32::doubleClickTime()); }
    bool startInstaller(const QString &path) override
    {
        // The path goes to the system with backslashes: C:/Temp/setup.exe becomes
        // C:\Temp\setup.exe.
        return Win32::startProgram(QDir::toNativeSeparators(path).toStdWString());
    }

private:
    // Carries the COM set-up from initializeCom() to uninitializeCom(), so both calls of a pair
    // must reach the same platform object.
    Win32::ComApartment m_com;
};

class WinWindowSystem final : public WindowSystem
{
public:
    SystemCommand runSystemMenu(QWidget *window, const QPoint &globalPos,
                                const SystemMenuState &state) override
    {
        if (!window)
            return SystemCommand::None;
        // winId() creates the native window if the widget has none yet, so this call can have that
        // side effect.
        const auto hwnd = reinterpret_cast<HWND>(window->winId());
        // Qt's global coordinates are device-independent; the menu wants the screen's
        // pixels. The point is taken through the window's client area, which is the
        // whole of a frameless window.
        const QPointF local = QPointF(window->mapFromGlobal(globalPos)) * window->devicePixelRatioF();
        // With a ratio of 1.5 the local point (100, 40) becomes (150, 60) in client pixels.
        // ClientToScreen() then adds the client area's origin in place, so the scaling has to come
        // first.
        POINT screenPoint = {qRound(local.x()), qRound(local.y())};
        ClientToScreen(hwnd, &screenPoint);

        Win32::SystemMenuItems items;
        items.restore = state.restore;
        items.move = state.move;
        items.size = state.size;
        items.minimize = state.minimize;
        items.maximize = state.maximize;
        items.close = state.close;
        UINT chosen = 0;
        // A false result gives None, just as an unmapped command does, so the caller cannot tell
        // the two apart.
        if (!Win32::runSystemMenu(hwnd, screenPoint.x, screenPoint.y, items, &chosen))
            return SystemCommand::None;
        return systemCommandFrom(chosen);
    }

    // The system menu's own Move and Size run from the keyboard and the mouse.
    bool systemMoveNeedsButton() const override { return false; }

    bool fitMaximizedToWorkArea(QWidget *, const QByteArray &eventType, void *message) override
    {
        // Qt uses this type name for messages whose pointer is a MSG. Under another name the
        // pointer may be something else, so the test must come before the cast.
        if (eventType != "windows_generic_MSG" || !message)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_GETMINMAXINFO)
            return false;
        // For WM_GETMINMAXINFO lParam points to the structure the system reads back after the
        // message, so new limits take effect only if they are written there.
        return Win32::fitMaximizedToPrimaryWorkArea(msg->hwnd, reinterpret_cast<MINMAXINFO *>(msg->lParam));
    }

    bool bringWindowToFront(QWidget *window) override
    {
        if (!window)
            return false;
        // A child widget may be passed: its top-level window supplies the handle, as in
        // raiseWindow().
        return Win32::bringWindowToFront(reinterpret_cast<HWND>(window->window()->winId()));
    }

    bool raiseWindow(QWidget *window) override
    {
        if (!window)
            return false;
        return Win32::raiseWindow(reinterpret_cast<HWND>(window->window()->winId()));
    }
};

class WinOpticalDrives final : public OpticalDrives
{
public:
    bool opticalDriveRoots(QStringList &roots) const override
    {
        std::vector<std::wstring> systemRoots;
        const bool ok = Win32::opticalDriveRoots(systemRoots);
        // The caller's list is replaced, not extended. It is filled even when the query fails, so
        // the return value and not the list's length tells success from failure.
        roots.clear();
        for (const std::wstring &root : systemRoots)
            roots.append(QString::fromStdWString(root));
        return ok;
    }

    bool isPathOnDrive(const QString &path, const QString &root) const override
    {
        // Windows roots are told apart by drive letter, so this needs no path cleaning, unlike the
        // mounted drives on Unix.
        return isPathOnWindowsDrive(path, root);
    }

    QString udfVolumeName(const QString &root) const override
    {
        return QString::fromStdWString(Win32::udfVolumeName(root.toStdWString()));
    }
};

class WinInstanceLocks final : public InstanceLocks
{
public:
    std::unique_ptr<InstanceLock> acquireInstanceLock(const QString &name, const InstanceRequest &request) override
    {
        return acquireWindowsInstanceLock(name, request);
    }
};

// Decodes changes from the messages the application's windows receive anyway, which is why
// createDeviceWatcher() returns null and callers must accept that.
class WinDeviceNotices final : public DeviceNotices
{
public:
    DeviceChange deviceChangeFromNativeEvent(const QByteArray &eventType, void *message) const override
    {
        if (eventType != "windows_generic_MSG" || !message)
            return {};
        const MSG *msg = static_cast<const MSG *>(message);
        const Win32::DeviceChange decoded = Win32::decodeDeviceChange(msg->message, msg->wParam, msg->lParam);
        DeviceChange change;
        // Copied before the kind is known, so the mask is passed on even when the message decodes
        // to None.
        change.driveMask = quint32(decoded.unitMask);
        switch (decoded.kind) {
        case Win32::DeviceChange::MediaRemoved:
            change.kind = DeviceChange::MediaRemoved;
            break;
        case Win32::DeviceChange::DeviceArrived:
            change.kind = DeviceChange::DeviceArrived;
            break;
        // The kind keeps the value a new DeviceChange starts with.
        case Win32::DeviceChange::None:
            break;
        }
        return change;
    }

    // WM_DEVICECHANGE reaches every top-level window: nothing to watch besides.
    DeviceWatcher *createDeviceWatcher(QObject *) override { return nullptr; }
};

} // namespace

// The Unix file defines the same functions, so only one of the two may be linked into a build.
Platform *Platform::createSystem()
{
    return new WinPlatform;
}

WindowSystem *WindowSystem::createSystem()
{
    return new WinWindowSystem;
}

OpticalDrives *OpticalDrives::createSystem()
{
    return new WinOpticalDrives;
}

InstanceLocks *InstanceLocks::createSystem()
{
    return new WinInstanceLocks;
}

DeviceNotices *DeviceNotices::createSystem()
{
    return new WinDeviceNotices;
}

// The desktop window manager composes every window (always on from Windows 8 on); the
// offscreen and minimal platforms draw into memory only and show nothing through.
bool translucentWindowsShown()
{
    // Names the two platforms that show nothing instead of those that do, so any other plugin name
    // counts as composed.
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

} // namespace ZrPrivate
