#ifndef FRAMEWORK_WIN32_TESTRUNNER_H
#define FRAMEWORK_WIN32_TESTRUNNER_H

// A small test runner for the Win32 core: it runs under Wine, where neither Qt nor
// a test framework is available. Test cases register themselves; CHECK records a
// failure and goes on, REQUIRE ends the case; ROW names the data row that the next
// failures belong to.

#include <sstream>
#include <string>

namespace Win32Test {

using TestFunction = void (*)();

struct Registrar
{
    Registrar(const char *name, TestFunction function);
};

/// Ends the current case as skipped (for example a case that needs Wine).
[[noreturn]] void skip(const std::string &reason);

void fail(const std::string &message, const char *file, int line);
[[noreturn]] void failAndStop(const std::string &message, const char *file, int line);

/// Names the data row that later failures of the case belong to ("" clears it).
void setRow(const std::string &row);

template<typename T>
std::string describe(const T &value)
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}
std::string describe(const std::wstring &value);
std::string describe(const wchar_t *value);
std::string describe(bool value);

template<typename A, typename B>
std::string mismatch(const char *actualText, const char *expectedText, const A &actual, const B &expected)
{
    return std::string(actualText) + " == " + expectedText + ": got " + describe(actual) + ", expected "
        + describe(expected);
}

/// Runs the registered cases whose names contain \a filter; returns the process exit code.
int runAll(const std::string &filter);

/// True when the program runs under Wine rather than on Windows itself.
bool underWine();

} // namespace Win32Test

#define WIN32TEST_CONCAT2(a, b) a##b
#define WIN32TEST_CONCAT(a, b) WIN32TEST_CONCAT2(a, b)

#define TEST_CASE(name)                                                                                      \
    static void WIN32TEST_CONCAT(testCase, __LINE__)();                                                      \
    static const Win32Test::Registrar WIN32TEST_CONCAT(registrar, __LINE__)(                                 \
        name, &WIN32TEST_CONCAT(testCase, __LINE__));                                                        \
    static void WIN32TEST_CONCAT(testCase, __LINE__)()

#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            Win32Test::fail("CHECK(" #condition ")", __FILE__, __LINE__);                                    \
    } while (false)

#define REQUIRE(condition)                                                                                   \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            Win32Test::failAndStop("REQUIRE(" #condition ")", __FILE__, __LINE__);                           \
    } while (false)

#define CHECK_EQ(actual, expected)                                                                           \
    do {                                                                                                     \
        const auto &win32TestActual = (actual);                                                              \
        const auto &win32TestExpected = (expected);                                                          \
        if (!(win32TestActual == win32TestExpected))                                                         \
            Win32Test::fail(Win32Test::mismatch(#actual, #expected, win32TestActual, win32TestExpected),     \
                            __FILE__, __LINE__);                                                             \
    } while (false)

#define ROW(name) Win32Test::setRow(name)

#endif
