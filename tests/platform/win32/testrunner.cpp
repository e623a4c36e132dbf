/*
 * Keeps a list of test cases and runs them in turn, printing a line for each and a summary.
 * Registrar objects fill the list; runAll() calls the cases that match the filter and judges each
 * by the failure count and by the exception that ended it. That count and the row label are plain
 * globals, reset before each case.
 */
#include "testrunner.h"

#include "win32api_p.h"

#include <cstdio>
#include <vector>

namespace Win32Test {

namespace {

struct TestCase
{
    const char *name;
    TestFunction function;
};

std::vector<TestCase> &registry()
{
    // Created on first use, so Registrar objects that are globals in other source files can add
    // cases whatever order they are initialised in.
    static std::vector<TestCase> cases;
    return cases;
}

struct Stop
{ };
struct Skipped
{
    std::string reason;
};

std::string g_row;
int g_failuresInCase = 0;

std::string narrow(const wchar_t *text, std::size_t length)
{
    // The conversion call treats a length of zero as an error, so empty text is handled first.
    if (length == 0)
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, int(length), nullptr, 0, nullptr, nullptr);
    std::string result(std::size_t(size > 0 ? size : 0), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text, int(length), &result[0], size, nullptr, nullptr);
    return result;
}

} // namespace

Registrar::Registrar(const char *name, TestFunction function)
{
    registry().push_back({name, function});
}

void skip(const std::string &reason)
{
    throw Skipped{reason};
}

void fail(const std::string &message, const char *file, int line)
{
    ++g_failuresInCase;
    const char *base = file;
    for (const char *p = file; *p; ++p) {
        if (*p == '/' || *p == '\\')
            base = p + 1;
    }
    std::printf("    %s:%d: %s%s%s\n", base, line, g_row.empty() ? "" : "[", g_row.c_str(),
                g_row.empty() ? "" : "] ");
    std::printf("      %s\n", message.c_str());
}

void failAndStop(const std::string &message, const char *file, int line)
{
    fail(message, file, line);
    throw Stop{};
}

void setRow(const std::string &row)
{
    g_row = row;
}

std::string describe(const std::wstring &value)
{
    return '"' + narrow(value.data(), value.size()) + '"';
}

std::string describe(const wchar_t *value)
{
    // Building a std::wstring from a null pointer is undefined, hence the check.
    return value ? describe(std::wstring(value)) : std::string("(null)");
}

std::string describe(bool value)
{
    return value ? "true" : "false";
}

bool underWine()
{
    // Wine's ntdll exports this function and Windows' own does not.
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

int runAll(const std::string &filter)
{
    int passed = 0;
    int failed = 0;
    int skipped = 0;
    for (const TestCase &test : registry()) {
        if (!filter.empty() && std::string(test.name).find(filter) == std::string::npos)
            continue;
        g_row.clear();
        g_failuresInCase = 0;
        std::string skipReason;
        bool wasSkipped = false;
        try {
            test.function();
        } catch (const Stop &) {
        } catch (const Skipped &skip) {
            wasSkipped = true;
            skipReason = skip.reason;
        }
        // Failures are looked at first, so a case that failed a check and then skipped counts as
        // failed.
        if (g_failuresInCase > 0) {
            ++failed;
            std::printf("FAIL  %s\n", test.name);
        } else if (wasSkipped) {
            ++skipped;
            std::printf("SKIP  %s (%s)\n", test.name, skipReason.c_str());
        } else {
            ++passed;
            std::printf("PASS  %s\n", test.name);
        }
        std::fflush(stdout);
    }
    if (skipped > 0)
        std::printf("%d skipped\n", skipped);
    std::printf("%d passed, %d failed\n", passed, failed);
    std::fflush(stdout);
    // A run in which nothing passed is a failure too, so a mistyped filter does not look like
    // success.
    return failed == 0 && passed > 0 ? 0 : 1;
}

} // namespace Win32Test
