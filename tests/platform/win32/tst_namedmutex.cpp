#include "namedmutex_p.h"
#include "testrunner.h"
#include "testsupport.h"

#include <string>
#include <utility>

using ZrPrivate::Win32::NamedMutex;

namespace {

// The exit codes of the --child-probe-mutex helper.
constexpr DWORD probeCreated = 10 + NamedMutex::Created;
constexpr DWORD probeAlreadyExists = 10 + NamedMutex::AlreadyExists;

DWORD probeInAnotherProcess(const std::wstring &name)
{
    const Win32Test::ChildResult child =
        Win32Test::runProgram(Win32Test::selfPath(), L"--child-probe-mutex " + name);
    CHECK(child.started);
    CHECK(child.finished);
    return child.exitCode;
}

} // namespace

TEST_CASE("the first holder creates the mutex and a second holder finds it")
{
    const std::wstring name = Win32Test::uniqueName(L"FrameworkCoreTest");
    NamedMutex first(name);
    CHECK_EQ(int(first.state()), int(NamedMutex::Created));
    CHECK(first.handle() != nullptr);
    CHECK(!first.alreadyExisted());

    NamedMutex second(name);
    CHECK_EQ(int(second.state()), int(NamedMutex::AlreadyExists));
    CHECK(second.alreadyExisted());
    CHECK(second.handle() != nullptr);

    const NamedMutex otherProduct(name + L"-other");
    CHECK_EQ(int(otherProduct.state()), int(NamedMutex::Created));
}

TEST_CASE("another process sees the mutex while its holder runs and not after it ends")
{
    const std::wstring name = Win32Test::uniqueName(L"FrameworkCoreTest");
    const std::wstring readyName = name + L"-ready";
    const std::wstring quitName = name + L"-quit";
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
    HANDLE quit = CreateEventW(nullptr, TRUE, FALSE, quitName.c_str());
    REQUIRE(ready != nullptr && quit != nullptr);

    Win32Test::ChildProcess holder(L"--child-hold-mutex " + name + L" " + readyName + L" " + quitName);
    REQUIRE(holder.started());
    REQUIRE(WaitForSingleObject(ready, 30000) == WAIT_OBJECT_0);

    CHECK_EQ(probeInAnotherProcess(name), probeAlreadyExists);
    {
        const NamedMutex here(name);
        CHECK(here.alreadyExisted());
    }

    SetEvent(quit);
    DWORD holderExit = 1;
    CHECK(holder.wait(30000, &holderExit));
    CHECK_EQ(holderExit, DWORD(0));
    CHECK_EQ(probeInAnotherProcess(name), probeCreated);
    CloseHandle(ready);
    CloseHandle(quit);
}

TEST_CASE("the mutex is free again once its only handle is closed")
{
    const std::wstring name = Win32Test::uniqueName(L"FrameworkCoreTest");
    {
        NamedMutex first(name);
        REQUIRE(first.state() == NamedMutex::Created);
        first.close();
        CHECK(first.handle() == nullptr);
        CHECK_EQ(probeInAnotherProcess(name), probeCreated);
    }
    {
        const NamedMutex scoped(name);
        REQUIRE(scoped.state() == NamedMutex::Created);
    }
    CHECK_EQ(probeInAnotherProcess(name), probeCreated);
}

// A handle value closed twice may by then name another object of the process: the
// second close would destroy that one.
TEST_CASE("the handle is closed exactly once, whatever closes it")
{
    const std::wstring name = Win32Test::uniqueName(L"FrameworkCoreTest");
    HANDLE bystander = nullptr;
    {
        NamedMutex mutex(name);
        REQUIRE(mutex.handle() != nullptr);
        mutex.close();
        bystander = CreateEventW(nullptr, FALSE, FALSE, nullptr); // likely reuses the value
        REQUIRE(bystander != nullptr);
        mutex.close();
    } // and the destructor
    DWORD flags = 0;
    CHECK(GetHandleInformation(bystander, &flags));
    CloseHandle(bystander);

    NamedMutex moved(name);
    REQUIRE(moved.state() == NamedMutex::Created);
    const HANDLE value = moved.handle();
    {
        NamedMutex target(std::move(moved));
        CHECK(moved.handle() == nullptr);
        CHECK_EQ(target.handle(), value);
        CHECK_EQ(int(target.state()), int(NamedMutex::Created));
        CHECK_EQ(probeInAnotherProcess(name), probeAlreadyExists);

        NamedMutex assigned(name + L"-assigned");
        assigned = std::move(target);
        CHECK_EQ(assigned.handle(), value);
        CHECK_EQ(probeInAnotherProcess(name + L"-assigned"), probeCreated); // closed by the assignment
        CHECK_EQ(probeInAnotherProcess(name), probeAlreadyExists);
    }
    CHECK_EQ(probeInAnotherProcess(name), probeCreated);
}

TEST_CASE("a name the system rejects gives no handle")
{
    // Backslashes are kept for namespace prefixes; an unknown prefix is no valid name.
    NamedMutex rejected(L"NoSuchNamespace\\FrameworkCoreTest");
    CHECK_EQ(int(rejected.state()), int(NamedMutex::Failed));
    CHECK(rejected.handle() == nullptr);
    CHECK(!rejected.alreadyExisted());
    rejected.close();
}
