#ifndef FRAMEWORK_WIN32_TESTSUPPORT_H
#define FRAMEWORK_WIN32_TESTSUPPORT_H

#include "win32api_p.h"

#include <string>
#include <utility>
#include <vector>

namespace Win32Test {

/// A real top-level window of its own class, destroyed with the object. The
/// procedure, when given, sees every message first; returning true means handled.
class TestWindow
{
public:
    using Procedure = bool (*)(HWND, UINT, WPARAM, LPARAM, LRESULT *result, void *context);

    explicit TestWindow(DWORD style = WS_OVERLAPPEDWINDOW, Procedure procedure = nullptr,
                        void *context = nullptr);
    ~TestWindow();
    TestWindow(const TestWindow &) = delete;
    TestWindow &operator=(const TestWindow &) = delete;

    HWND handle() const { return m_handle; }

private:
    static LRESULT CALLBACK windowProcedure(HWND, UINT, WPARAM, LPARAM);

    HWND m_handle = nullptr;
    Procedure m_procedure;
    void *m_context;
};

/// Dispatches the messages of this thread for about \a milliseconds.
void pumpMessages(int milliseconds);

/// The full path of this test program.
std::wstring selfPath();

struct ChildResult
{
    bool started = false;
    bool finished = false; ///< ended within the time allowed
    DWORD exitCode = 0;
    std::string output; ///< what it wrote to its standard output, with "\n" line ends
};

using EnvironmentOverrides = std::vector<std::pair<std::wstring, std::wstring>>;

/// Runs \a program with \a arguments, waits for it (at most a minute) and collects
/// its standard output. \a environment replaces or adds variables of this process's
/// environment for the child.
ChildResult runProgram(const std::wstring &program, const std::wstring &arguments,
                       const EnvironmentOverrides &environment = {});

/// A process running the test program in one of its helper modes, not waited for.
class ChildProcess
{
public:
    explicit ChildProcess(const std::wstring &arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool started() const { return m_process != nullptr; }
    /// Waits for the end; false when it did not end within \a milliseconds.
    bool wait(DWORD milliseconds, DWORD *exitCode = nullptr);

private:
    HANDLE m_process = nullptr;
};

/// A name no other run of the tests uses at the same time.
std::wstring uniqueName(const wchar_t *prefix);

/// The value of an environment variable, empty when it is not set.
std::wstring environmentVariable(const wchar_t *name);

} // namespace Win32Test

#endif
