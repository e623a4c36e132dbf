#ifndef FRAMEWORK_PLATFORM_P_H
#define FRAMEWORK_PLATFORM_P_H

#include <QString>
#include <QtGlobal>

class QPoint;
class QWidget;

namespace ZrPrivate {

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

    /// Answers the window system's request for the maximised position and size of
    /// the frameless `window` (WM_GETMINMAXINFO on Windows) with the primary screen's
    /// work area, so that a maximised frameless window leaves the task bar visible.
    /// `eventType` and `message` are those QWidget::nativeEvent() received. True when
    /// the message was that request and its record was adjusted; the window system's
    /// own handling must still run. Where no such request exists, always false.
    virtual bool fitMaximizedToWorkArea(QWidget *window, const QByteArray &eventType, void *message) = 0;
};

/// The implementation in use: the installed test fake, else the system's own.
Platform &platform();

/// Installs a fake (not owned) and returns the previous override; nullptr restores
/// the system implementation.
Platform *setPlatformForTesting(Platform *fake);

/// Creates the system implementation; defined once per operating system.
Platform *createSystemPlatform();

/// Maps a Windows language identifier to the library's language code.
QString languageCodeFromLangId(quint16 langId);

} // namespace ZrPrivate

#endif
