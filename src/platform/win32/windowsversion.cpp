/*
 * Asks the system for its version numbers and maps them to names or to a Windows 8 check. The
 * mapping functions work on a plain WindowsVersion, so they give the same answer for the same
 * numbers on whatever system they run.
 */
#include "windowsversion_p.h"

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

// The header repeats these values without including windows.h; a mismatch would stop the build
// here.
static_assert(platformWin32s == VER_PLATFORM_WIN32s && platformWindows9x == VER_PLATFORM_WIN32_WINDOWS
                  && platformWindowsNT == VER_PLATFORM_WIN32_NT,
              "platform identifiers as OSVERSIONINFOW spells them");

bool queryWindowsVersion(WindowsVersion &version)
{
    OSVERSIONINFOW info = {};
    // GetVersionExW fails unless the size is set before the call.
    info.dwOSVersionInfoSize = sizeof(info);
    // GetVersionExW is deprecated in favour of the version-helper functions, but its
    // answer (including the compatibility cap at 6.2) is exactly what is wanted here.
#if defined(_MSC_VER)
#pragma warning(suppress : 4996)
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    const BOOL ok = GetVersionExW(&info);
#if defined(__GNUC__) && !defined(_MSC_VER)
#pragma GCC diagnostic pop
#endif
    if (!ok)
        return false;
    version.major = info.dwMajorVersion;
    version.minor = info.dwMinorVersion;
    version.build = info.dwBuildNumber;
    version.platformId = info.dwPlatformId;
    return true;
}

bool isWindows8(const WindowsVersion &version)
{
    // 6.2 passes, 6.1 does not, and neither does 10.0, because the major number must be 6.
    return version.major == 6 && version.minor > 1;
}

bool runningOnWindows8()
{
    WindowsVersion version;
    return queryWindowsVersion(version) && isWindows8(version);
}

WindowsVersionNames windowsVersionNames(const WindowsVersion &version)
{
    const unsigned int major = version.major;
    const unsigned int minor = version.minor;
    // The platform is decided first because the numbers overlap: 4.0 is Windows 95 on one platform
    // and Windows NT on another.
    switch (version.platformId) {
    case platformWin32s:
        return {L"32s", L"Windows 3.1"};
    case platformWindows9x:
        if (major == 4 && minor == 0)
            return {L"95", L"Windows 95"};
        if (major == 4 && minor == 10)
            return {L"98", L"Windows 98"};
        if (major == 4 && minor == 90)
            return {L"me", L"Windows Me"};
        break;
    case platformWindowsNT:
        if (major == 4)
            return {L"nt", L"Windows NT"};
        if (major == 5 && minor == 0)
            return {L"2000", L"Windows 2000"};
        if (major == 5 && minor == 1)
            return {L"xp", L"Windows XP"};
        // 5.2 is also what XP x64 reports; it shares the server's name, as it always has.
        if (major == 5 && minor == 2)
            return {L"2003", L"Windows Server 2003"};
        if (major == 6 && minor == 0)
            return {L"vista", L"Windows Vista"};
        if (major == 6 && minor == 1)
            return {L"w7", L"Windows 7"};
        // NT versions without a name, such as 6.2, leave the switch here and get the unknown
        // names.
        break;
    default:
        break;
    }
    return {L"_unknown_version", L"_unknown_version"};
}

} // namespace Win32
} // namespace ZrPrivate
