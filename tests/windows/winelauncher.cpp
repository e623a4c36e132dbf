// Starts a Windows program with extra environment variables and a time limit:
//
//   winelauncher.exe SECONDS [NAME=VALUE...] -- PROGRAM [ARGUMENTS...]
//
// Wine hands a Windows process only part of the Unix environment (no QT_*
// variables, for one), and ending the Unix process that runs a Windows program
// under Wine leaves the program itself running. The test suites are therefore
// started through this launcher, inside Wine: it sets the variables in its own
// environment, which the program inherits, waits for the program at most SECONDS
// (0: no limit), ends it when the limit passes, and exits with the program's exit
// code, 124 after a time-out, 125 when the program cannot be started.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Quotes one argument so that the program's C run-time splits the command line
// back into the same arguments.
std::wstring quoted(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring result = L"\"";
    for (auto it = argument.begin();; ++it) {
        std::size_t backslashes = 0;
        while (it != argument.end() && *it == L'\\') {
            ++it;
            ++backslashes;
        }
        if (it == argument.end()) {
            result.append(backslashes * 2, L'\\');
            break;
        }
        if (*it == L'"') {
            result.append(backslashes * 2 + 1, L'\\');
            result.push_back(L'"');
        } else {
            result.append(backslashes, L'\\');
            result.push_back(*it);
        }
    }
    result.push_back(L'"');
    return result;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc < 4) {
        std::fwprintf(stderr, L"usage: winelauncher SECONDS [NAME=VALUE...] -- PROGRAM [ARGUMENTS...]\n");
        return 125;
    }
    const unsigned long seconds = std::wcstoul(argv[1], nullptr, 10);
    int i = 2;
    for (; i < argc && std::wcscmp(argv[i], L"--") != 0; ++i) {
        const std::wstring assignment = argv[i];
        const std::size_t equals = assignment.find(L'=');
        if (equals == std::wstring::npos || equals == 0) {
            std::fwprintf(stderr, L"winelauncher: not NAME=VALUE: %ls\n", argv[i]);
            return 125;
        }
        SetEnvironmentVariableW(assignment.substr(0, equals).c_str(), assignment.substr(equals + 1).c_str());
    }
    if (++i >= argc) {
        std::fwprintf(stderr, L"winelauncher: no program after --\n");
        return 125;
    }
    std::wstring commandLine = quoted(argv[i]);
    for (int j = i + 1; j < argc; ++j)
        commandLine += L' ' + quoted(argv[j]);

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(argv[i], &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fwprintf(stderr, L"winelauncher: cannot start %ls (error %lu)\n", argv[i], GetLastError());
        return 125;
    }
    CloseHandle(process.hThread);
    const DWORD limit = seconds ? DWORD(seconds * 1000) : INFINITE;
    if (WaitForSingleObject(process.hProcess, limit) == WAIT_TIMEOUT) {
        std::fwprintf(stderr, L"winelauncher: %ls still running after %lu s: ended\n", argv[i], seconds);
        TerminateProcess(process.hProcess, 124);
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hProcess);
        return 124;
    }
    DWORD code = 125;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    return int(code);
}
