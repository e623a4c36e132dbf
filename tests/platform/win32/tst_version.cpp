#include "testrunner.h"
#include "testsupport.h"
#include "windowsversion_p.h"

#include <cstdio>

using namespace ZrPrivate::Win32;

namespace {

struct VersionRow
{
    const char *name;
    unsigned int major, minor, platformId;
    const wchar_t *versionString;
    const wchar_t *systemVersion;
};

const wchar_t unknown[] = L"_unknown_version";

} // namespace

TEST_CASE("the version table names the systems up to Windows 7 and no others")
{
    const VersionRow rows[] = {
        {"Win32s", 3, 10, platformWin32s, L"32s", L"Windows 3.1"},
        {"Windows 95", 4, 0, platformWindows9x, L"95", L"Windows 95"},
        {"Windows 98", 4, 10, platformWindows9x, L"98", L"Windows 98"},
        {"Windows Me", 4, 90, platformWindows9x, L"me", L"Windows Me"},
        {"Windows NT 4", 4, 0, platformWindowsNT, L"nt", L"Windows NT"},
        {"Windows 2000", 5, 0, platformWindowsNT, L"2000", L"Windows 2000"},
        {"Windows XP", 5, 1, platformWindowsNT, L"xp", L"Windows XP"},
        {"Windows Server 2003 and XP x64", 5, 2, platformWindowsNT, L"2003", L"Windows Server 2003"},
        {"Windows Vista", 6, 0, platformWindowsNT, L"vista", L"Windows Vista"},
        {"Windows 7", 6, 1, platformWindowsNT, L"w7", L"Windows 7"},
        {"Windows 8", 6, 2, platformWindowsNT, unknown, unknown},
        {"Windows 8.1", 6, 3, platformWindowsNT, unknown, unknown},
        {"Windows 10", 10, 0, platformWindowsNT, unknown, unknown},
        {"Windows NT 3.51", 3, 51, platformWindowsNT, unknown, unknown},
        {"an unknown 9x release", 4, 3, platformWindows9x, unknown, unknown},
        {"a 9x numbering on NT", 4, 90, platformWindowsNT, L"nt", L"Windows NT"},
        {"an unknown platform", 6, 1, 3, unknown, unknown},
    };
    for (const VersionRow &row : rows) {
        ROW(row.name);
        WindowsVersion version;
        version.major = row.major;
        version.minor = row.minor;
        version.platformId = row.platformId;
        const WindowsVersionNames names = windowsVersionNames(version);
        CHECK_EQ(names.versionString, std::wstring(row.versionString));
        CHECK_EQ(names.systemVersion, std::wstring(row.systemVersion));
    }
}

TEST_CASE("the Windows 8 flag needs major version 6 and a minor version above 1")
{
    const struct
    {
        const char *name;
        unsigned int major, minor;
        bool windows8;
    } rows[] = {
        {"Windows 7", 6, 1, false},  {"Windows 8", 6, 2, true}, {"Windows 8.1", 6, 3, true},
        {"a later 6.x", 6, 4, true}, {"Vista", 6, 0, false},    {"Windows 10 unmasked", 10, 0, false},
        {"XP x64", 5, 2, false},     {"a 7.2", 7, 2, false},
    };
    for (const auto &row : rows) {
        ROW(row.name);
        WindowsVersion version;
        version.major = row.major;
        version.minor = row.minor;
        version.platformId = platformWindowsNT;
        CHECK_EQ(isWindows8(version), row.windows8);
    }
}

TEST_CASE("the running system's version is read and mapped consistently")
{
    WindowsVersion version;
    REQUIRE(queryWindowsVersion(version));
    std::printf("    reported %u.%u.%u, platform %u\n", version.major, version.minor, version.build,
                version.platformId);
    CHECK(version.major >= 4);
    CHECK_EQ(version.platformId, platformWindowsNT);
    CHECK_EQ(runningOnWindows8(), isWindows8(version));
    const WindowsVersionNames names = windowsVersionNames(version);
    CHECK_EQ(names.versionString == unknown, names.systemVersion == unknown);
}

// Wine answers GetVersionExW with the version configured for the program, so one copy
// of this program per version shows the whole chain from the system call to the names.
TEST_CASE("every version Wine can pretend to be gets its names and Windows 8 flag")
{
    if (!Win32Test::underWine())
        Win32Test::skip("needs Wine's per-program version setting");
    const struct
    {
        const wchar_t *wineVersion;
        const char *expected; // "major minor platform flag names" as the child prints it
    } rows[] = {
        {L"win10", "6 2 2 1 _unknown_version|_unknown_version"}, // unmanifested programs see 6.2
        {L"win81", "6 2 2 1 _unknown_version|_unknown_version"},
        {L"win8", "6 2 2 1 _unknown_version|_unknown_version"},
        {L"win7", "6 1 2 0 w7|Windows 7"},
        {L"vista", "6 0 2 0 vista|Windows Vista"},
        {L"win2003", "5 2 2 0 2003|Windows Server 2003"},
        {L"winxp64", "5 2 2 0 2003|Windows Server 2003"},
        {L"winxp", "5 1 2 0 xp|Windows XP"},
        {L"win2k", "5 0 2 0 2000|Windows 2000"},
        {L"nt40", "4 0 2 0 nt|Windows NT"},
        {L"winme", "4 90 1 0 me|Windows Me"},
        {L"win98", "4 10 1 0 98|Windows 98"},
        {L"win95", "4 0 1 0 95|Windows 95"},
        {L"win31", "3 10 0 0 32s|Windows 3.1"},
    };
    wchar_t temp[MAX_PATH + 1];
    REQUIRE(GetTempPathW(MAX_PATH + 1, temp) > 0);
    for (const auto &row : rows) {
        const std::wstring exeName = L"framework-version-" + std::wstring(row.wineVersion) + L".exe";
        ROW(Win32Test::describe(exeName));
        const std::wstring copy = std::wstring(temp) + exeName;
        const std::wstring key = L"Software\\Wine\\AppDefaults\\" + exeName;
        REQUIRE(CopyFileW(Win32Test::selfPath().c_str(), copy.c_str(), FALSE));
        const DWORD size = DWORD((std::wcslen(row.wineVersion) + 1) * sizeof(wchar_t));
        CHECK_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"Version", REG_SZ, row.wineVersion, size),
                 LONG(ERROR_SUCCESS));
        const Win32Test::ChildResult child = Win32Test::runProgram(copy, L"--child-report-version");
        RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
        DeleteFileW(copy.c_str());
        CHECK(child.finished);
        CHECK_EQ(child.exitCode, DWORD(0));
        CHECK_EQ(child.output, std::string(row.expected) + "\n");
    }
}
