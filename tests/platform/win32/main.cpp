// The test program of the Win32 core. Without arguments (or with a part of a case
// name as a filter) it runs the cases; the "--child-..." modes are the helper
// processes that the cases start from this same program.

#include "namedmutex_p.h"
#include "systeminfo_p.h"
#include "testrunner.h"
#include "windowsversion_p.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::wstring widen(const char *text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring result(std::size_t(size > 0 ? size : 1), L'\0');
    if (size > 0)
        MultiByteToWideChar(CP_UTF8, 0, text, -1, &result[0], size);
    result.resize(std::wcslen(result.c_str()));
    return result;
}

// Exit codes of --child-probe-mutex, one per state.
int probeMutex(const char *name)
{
    const ZrPrivate::Win32::NamedMutex mutex(widen(name));
    return 10 + int(mutex.state());
}

// Creates the mutex, tells the parent through the "ready" event, and holds the
// mutex until the "quit" event (or half a minute, so that no helper outlives a
// broken test).
int holdMutex(const char *name, const char *ready, const char *quit)
{
    const ZrPrivate::Win32::NamedMutex mutex(widen(name));
    HANDLE readyEvent = OpenEventW(EVENT_MODIFY_STATE, FALSE, widen(ready).c_str());
    HANDLE quitEvent = OpenEventW(SYNCHRONIZE, FALSE, widen(quit).c_str());
    if (!readyEvent || !quitEvent)
        return 2;
    SetEvent(readyEvent);
    const DWORD waited = WaitForSingleObject(quitEvent, 30000);
    CloseHandle(readyEvent);
    CloseHandle(quitEvent);
    return mutex.state() == ZrPrivate::Win32::NamedMutex::Created && waited == WAIT_OBJECT_0 ? 0 : 1;
}

int reportVersion()
{
    ZrPrivate::Win32::WindowsVersion version;
    if (!ZrPrivate::Win32::queryWindowsVersion(version))
        return 1;
    const ZrPrivate::Win32::WindowsVersionNames names = ZrPrivate::Win32::windowsVersionNames(version);
    std::printf("%u %u %u %d %ls|%ls\n", version.major, version.minor, version.platformId,
                ZrPrivate::Win32::runningOnWindows8() ? 1 : 0, names.versionString.c_str(),
                names.systemVersion.c_str());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child-probe-mutex") == 0)
        return probeMutex(argv[2]);
    if (argc >= 5 && std::strcmp(argv[1], "--child-hold-mutex") == 0)
        return holdMutex(argv[2], argv[3], argv[4]);
    if (argc >= 2 && std::strcmp(argv[1], "--child-report-version") == 0)
        return reportVersion();
    if (argc >= 2 && std::strcmp(argv[1], "--child-report-language") == 0) {
        std::printf("%04x\n", unsigned(ZrPrivate::Win32::userDefaultLangId()));
        return 0;
    }
    // A crash must end the program with a failure, not wait in an error dialog.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
    return Win32Test::runAll(argc >= 2 ? argv[1] : "");
}
