/*
 * Backs the Win32 tests with real windows, a message pump, child processes and small system
 * queries. A TestWindow hands its own pointer to CreateWindowExW, and the shared window procedure
 * reads it back to route messages to the object's callback. runProgram blocks and captures a
 * child's output through a pipe, whereas ChildProcess keeps a handle to a second copy of this
 * program that runs beside the test. A window or process that could not be created shows up as a
 * null handle or a false flag, which the caller has to check.
 */
#include "testsupport.h"

#include <cwchar>

namespace Win32Test {

namespace {

const wchar_t windowClassName[] = L"FrameworkWin32CoreTestWindow";

// Only the first successful call has an effect, so its procedure serves all later windows; the
// constructor passes the same one each time. A failed registration leaves the flag false and the
// next window tries again.
void registerWindowClass(WNDPROC procedure)
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = windowClassName;
    registered = RegisterClassW(&windowClass) != 0;
}

// Keeps a path with spaces, such as C:\My Tests\t.exe, a single argument. Windows file names
// cannot contain a quote, so nothing is escaped.
std::wstring quoted(const std::wstring &text)
{
    return L"\"" + text + L"\"";
}

// The environment block of this process with the given variables replaced.
std::vector<wchar_t> environmentBlock(const EnvironmentOverrides &overrides)
{
    std::vector<wchar_t> block;
    wchar_t *current = GetEnvironmentStringsW();
    // The block is a run of NUL-terminated strings ended by an empty one, hence the step of length
    // plus one.
    for (const wchar_t *entry = current; entry && *entry; entry += std::wcslen(entry) + 1) {
        const std::wstring text(entry);
        bool replaced = false;
        for (const auto &variable : overrides) {
            // The "=" keeps an override of PATH from also dropping PATHEXT. Case is ignored, as
            // Windows does for variable names.
            const std::wstring prefix = variable.first + L"=";
            if (_wcsnicmp(text.c_str(), prefix.c_str(), prefix.size()) == 0)
                replaced = true;
        }
        if (!replaced)
            block.insert(block.end(), text.c_str(), text.c_str() + text.size() + 1);
    }
    if (current)
        FreeEnvironmentStringsW(current);
    for (const auto &variable : overrides) {
        const std::wstring text = variable.first + L"=" + variable.second;
        block.insert(block.end(), text.c_str(), text.c_str() + text.size() + 1);
    }
    // The extra NUL is the empty string that ends the block.
    block.push_back(L'\0');
    return block;
}

} // namespace

TestWindow::TestWindow(DWORD style, Procedure procedure, void *context)
    : m_procedure(procedure)
    , m_context(context)
{
    registerWindowClass(&TestWindow::windowProcedure);
    // Messages arrive before this call returns, so the callback and context are already set in the
    // initialiser list, while handle() is still null during creation.
    m_handle = CreateWindowExW(0, windowClassName, L"Framework test window", style, 100, 100, 320, 240,
                               nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

TestWindow::~TestWindow()
{
    if (m_handle)
        DestroyWindow(m_handle);
    // Zero drains what is left in the thread's queue once, without sleeping.
    pumpMessages(0);
}

LRESULT CALLBACK TestWindow::windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that precede WM_NCCREATE find no stored pointer and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        const auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto *self = reinterpret_cast<TestWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    LRESULT result = 0;
    if (self && self->m_procedure
        && self->m_procedure(window, message, wParam, lParam, &result, self->m_context))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

void pumpMessages(int milliseconds)
{
    // The signed difference in the loop condition survives the tick counter's wrap: with end at 5
    // and the counter at 0xFFFFFFFB, it is still 10.
    const DWORD end = GetTickCount() + DWORD(milliseconds);
    do {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        if (milliseconds > 0)
            Sleep(10);
    } while (int(end - GetTickCount()) > 0);
}

std::wstring selfPath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], DWORD(path.size()));
        // A truncated path returns the full buffer size, so only a smaller length proves that it
        // fitted; otherwise the buffer doubles from 260 to 520 and so on. A failed call returns 0
        // and gives an empty path.
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

ChildResult runProgram(const std::wstring &program, const std::wstring &arguments,
                       const EnvironmentOverrides &environment)
{
    ChildResult result;
    SECURITY_ATTRIBUTES inherit = {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return result;
    // The child inherits the write end only; the read end stays with this process.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // CreateProcessW may write to the command line, so it needs a modifiable buffer.
    std::wstring commandLine = quoted(program) + L" " + arguments;
    std::vector<wchar_t> block = environmentBlock(environment);
    PROCESS_INFORMATION process = {};
    result.started =
        CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_UNICODE_ENVIRONMENT,
                       environment.empty() ? nullptr : block.data(), nullptr, &startup, &process)
        != FALSE;
    // While this process held a write end, the read loop below would never see the end of the
    // pipe.
    CloseHandle(writeEnd);
    if (!result.started) {
        CloseHandle(readEnd);
        return result;
    }
    char buffer[512];
    DWORD got = 0;
    // Reading comes before waiting, because a child that fills the pipe would block and never
    // exit.
    while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
        for (DWORD i = 0; i < got; ++i) {
            if (buffer[i] != '\r') // the C runtime writes text-mode line ends
                result.output += buffer[i];
        }
    }
    CloseHandle(readEnd);
    result.finished = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0;
    // After a timeout this yields STILL_ACTIVE (259), so the code counts only when finished is
    // true.
    GetExitCodeProcess(process.hProcess, &result.exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

ChildProcess::ChildProcess(const std::wstring &arguments)
{
    const std::wstring program = selfPath();
    std::wstring commandLine = quoted(program) + L" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &process)) {
        CloseHandle(process.hThread);
        m_process = process.hProcess;
    }
}

ChildProcess::~ChildProcess()
{
    if (!m_process)
        return;
    // A helper still running is ended here so that it does not outlive its test.
    if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT)
        TerminateProcess(m_process, 99);
    CloseHandle(m_process);
}

// A timeout keeps the handle, so the wait can be repeated; exitCode is written only after the
// process has ended.
bool ChildProcess::wait(DWORD milliseconds, DWORD *exitCode)
{
    if (!m_process || WaitForSingleObject(m_process, milliseconds) != WAIT_OBJECT_0)
        return false;
    if (exitCode)
        GetExitCodeProcess(m_process, exitCode);
    return true;
}

std::wstring uniqueName(const wchar_t *prefix)
{
    static unsigned counter = 0;
    wchar_t suffix[64];
    // The process id separates simultaneous runs, the tick count a reused id, and the counter
    // calls within one tick.
    std::swprintf(suffix, 64, L"-%lu-%lu-%u", GetCurrentProcessId(), GetTickCount(), ++counter);
    return prefix + std::wstring(suffix);
}

std::wstring environmentVariable(const wchar_t *name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0)
        return std::wstring();
    std::wstring value(size, L'\0');
    // The first call counts the NUL and this one does not: "abc" gives 4, then 3.
    const DWORD length = GetEnvironmentVariableW(name, &value[0], size);
    value.resize(length);
    return value;
}

} // namespace Win32Test
