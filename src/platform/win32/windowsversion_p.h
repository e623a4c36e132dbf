#ifndef FRAMEWORK_WIN32_WINDOWSVERSION_P_H
#define FRAMEWORK_WIN32_WINDOWSVERSION_P_H

#include <string>

namespace ZrPrivate {
namespace Win32 {

/// Values of WindowsVersion::platformId (VER_PLATFORM_WIN32s, _WIN32_WINDOWS, _WIN32_NT).
constexpr unsigned int platformWin32s = 0;
constexpr unsigned int platformWindows9x = 1;
constexpr unsigned int platformWindowsNT = 2;

/// The version numbers as OSVERSIONINFOW carries them.
struct WindowsVersion
{
    unsigned int major = 0;
    unsigned int minor = 0;
    unsigned int build = 0;
    unsigned int platformId = platformWin32s;
};

/// Asks GetVersionExW. False when the call fails; \a version is then left alone.
/// Without a manifest that declares later systems, Windows 8.1 and later answer 6.2.
bool queryWindowsVersion(WindowsVersion &version);

/// Windows 8 and 8.1 as the version call reports them: major exactly 6, minor above 1.
bool isWindows8(const WindowsVersion &version);

/// isWindows8() of the running system; false when the version cannot be queried.
bool runningOnWindows8();

struct WindowsVersionNames
{
    std::wstring versionString; ///< "xp", "w7", ...: the suffix of version-specific style sheets
    std::wstring systemVersion; ///< "Windows XP", "Windows 7", ...
};

/// The names of the systems up to Windows 7; every other version, Windows 8 and
/// later included, is "_unknown_version" in both.
WindowsVersionNames windowsVersionNames(const WindowsVersion &version);

} // namespace Win32
} // namespace ZrPrivate

#endif
