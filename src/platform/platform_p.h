#ifndef FRAMEWORK_PLATFORM_P_H
#define FRAMEWORK_PLATFORM_P_H

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>

namespace ZrPrivate {

/*
 * The one seam of every platform interface: the system's implementation, made on
 * first use by Interface::createSystem(), unless a test has installed a fake of that
 * interface (not owned) with setForTesting(); nullptr restores the system's.
 */
template<class Interface>
class PlatformPart
{
public:
    static Interface &current()
    {
        if (s_fake)
            return *s_fake;
        static const std::unique_ptr<Interface> system(Interface::createSystem());
        return *system;
    }

    static Interface *setForTesting(Interface *fake) { return std::exchange(s_fake, fake); }

private:
    static inline Interface *s_fake = nullptr;
};

/*
 * What the operating system says about itself: language, version, resolution and
 * the like. The rest of what the library takes from the system has an interface per
 * concern beside this one: the window system (windowsystem_p.h), optical drives
 * (opticaldrives_p.h), the single-instance lock (instancelock_p.h) and device
 * notifications (devicenotices_p.h). platform_win.cpp implements them with the Win32
 * calls, platform_unix.cpp with the desktop's own means.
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

    /// Starts the verified installer at the absolute path `path`, detached from this
    /// process so that it may outlive it (a detached process on Unix, the shell's
    /// "open" on Windows). False when it could not be started.
    virtual bool startInstaller(const QString &path) = 0;

    /// Creates the system implementation; defined once per operating system.
    static Platform *createSystem();
};

/// The implementation in use: the installed test fake, else the system's own.
inline Platform &platform()
{
    return PlatformPart<Platform>::current();
}

/// The primary screen's horizontal logical resolution, 96 without a screen. The
/// toolkit already scales widgets by the device pixel ratio, so this, and not the
/// physical resolution, is what sizes are scaled by on every system.
int toolkitLogicalDpiX();

/// Maps a Windows language identifier to the library's language code.
QString languageCodeFromLangId(quint16 langId);

} // namespace ZrPrivate

#endif
