#include "comapartment_p.h"
#include "testrunner.h"

#include "win32api_p.h"

#include <objbase.h>

using ZrPrivate::Win32::ComApartment;

namespace {

// COM's state belongs to a thread: each case runs on a fresh one so that the
// main thread's apartment (none) is never disturbed.
DWORD WINAPI runBody(void *body)
{
    reinterpret_cast<void (*)()>(body)();
    return 0;
}

// Bodies use CHECK only: a REQUIRE would throw across the thread's boundary.
void onFreshThread(void (*body)())
{
    HANDLE thread = CreateThread(nullptr, 0, &runBody, reinterpret_cast<void *>(body), 0, nullptr);
    REQUIRE(thread != nullptr);
    CHECK_EQ(WaitForSingleObject(thread, 30000), DWORD(WAIT_OBJECT_0));
    CloseHandle(thread);
}

// True when the thread is in no apartment: the first initialisation of any kind is S_OK.
bool leftCom()
{
    const HRESULT probe = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (SUCCEEDED(probe))
        CoUninitialize();
    return probe == S_OK;
}

} // namespace

TEST_CASE("only answers that take a COM reference are undone later")
{
    const struct
    {
        const char *name;
        HRESULT result;
        bool takes;
    } rows[] = {
        {"S_OK", S_OK, true},
        {"S_FALSE (already in this apartment)", S_FALSE, true},
        {"RPC_E_CHANGED_MODE (another apartment)", RPC_E_CHANGED_MODE, false},
        {"E_INVALIDARG", E_INVALIDARG, false},
        {"E_OUTOFMEMORY", E_OUTOFMEMORY, false},
    };
    for (const auto &row : rows) {
        ROW(row.name);
        CHECK_EQ(ComApartment::takesReference(row.result), row.takes);
    }
}

TEST_CASE("each accepted COM initialisation is undone exactly once")
{
    onFreshThread([] {
        ComApartment com;
        CHECK_EQ(com.initialize(), long(S_OK));
        CHECK_EQ(com.initialize(), long(S_FALSE));
        CHECK_EQ(com.pendingUninitializations(), 2);
        com.uninitialize();
        CHECK(!leftCom());
        com.uninitialize();
        CHECK_EQ(com.pendingUninitializations(), 0);
        CHECK(leftCom());
        // A surplus call must not take a reference someone else holds.
        const HRESULT other = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        CHECK_EQ(other, HRESULT(S_OK));
        com.uninitialize();
        CHECK_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), HRESULT(S_FALSE));
        CoUninitialize();
        CoUninitialize();
        CHECK(leftCom());
    });
}

TEST_CASE("a thread already in a single-threaded apartment keeps it")
{
    onFreshThread([] {
        CHECK_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), HRESULT(S_OK));
        ComApartment com;
        CHECK_EQ(com.initialize(), long(RPC_E_CHANGED_MODE));
        CHECK_EQ(com.pendingUninitializations(), 0);
        com.uninitialize();
        // Still the toolkit's apartment, with its one reference.
        CHECK_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), HRESULT(S_FALSE));
        CoUninitialize();
        CoUninitialize();
        CHECK(leftCom());
    });
}
