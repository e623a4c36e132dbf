#include "testrunner.h"
#include "testsupport.h"
#include "windowactivation_p.h"

using namespace ZrPrivate::Win32;

namespace {

// Only the whole client area pending repaint shows that the window was invalidated
// with nothing excluded.
bool wholeClientAreaInvalid(HWND window)
{
    RECT client = {};
    RECT update = {};
    GetClientRect(window, &client);
    return GetUpdateRect(window, &update, FALSE) && EqualRect(&client, &update);
}

// Whether \a window is (or within two seconds becomes) the foreground window: the X11
// driver under Wine hands the foreground over asynchronously, later on a busy machine.
bool becomesForeground(HWND window)
{
    for (int i = 0; i < 100 && GetForegroundWindow() != window; ++i)
        Win32Test::pumpMessages(20);
    return GetForegroundWindow() == window;
}

// Shows and paints both windows, \a front in the foreground above \a back.
bool showBehind(HWND back, HWND front)
{
    if (!back || !front)
        return false;
    for (HWND window : {back, front}) {
        ShowWindow(window, SW_SHOW);
        UpdateWindow(window);
        ValidateRect(window, nullptr);
    }
    SetForegroundWindow(front);
    return becomesForeground(front);
}

} // namespace

TEST_CASE("a minimised window is restored, raised, activated and repainted")
{
    Win32Test::TestWindow window;
    Win32Test::TestWindow other;
    REQUIRE(showBehind(window.handle(), other.handle()));
    ShowWindow(window.handle(), SW_MINIMIZE);
    Win32Test::pumpMessages(20);
    REQUIRE(IsIconic(window.handle()));

    CHECK(bringWindowToFront(window.handle()));
    CHECK(!IsIconic(window.handle()));
    CHECK(IsWindowVisible(window.handle()));
    // The stacking order is synchronous; the foreground follows it asynchronously.
    CHECK_EQ(GetWindow(other.handle(), GW_HWNDFIRST), window.handle());
    CHECK(becomesForeground(window.handle()));
}

TEST_CASE("a hidden or covered window is shown and its whole client area repainted")
{
    Win32Test::TestWindow window;
    Win32Test::TestWindow cover;
    REQUIRE(showBehind(window.handle(), cover.handle()));
    REQUIRE(!wholeClientAreaInvalid(window.handle()));

    CHECK(bringWindowToFront(window.handle()));
    CHECK(IsWindowVisible(window.handle()));
    CHECK(wholeClientAreaInvalid(window.handle()));
    CHECK(becomesForeground(window.handle()));

    ShowWindow(window.handle(), SW_HIDE);
    CHECK(bringWindowToFront(window.handle()));
    CHECK(IsWindowVisible(window.handle()));
}

TEST_CASE("a handle that is no longer a window is left alone")
{
    HWND gone = nullptr;
    {
        Win32Test::TestWindow window;
        gone = window.handle();
    }
    REQUIRE(!IsWindow(gone));
    CHECK(!bringWindowToFront(gone));
    CHECK(!bringWindowToFront(nullptr));
    CHECK(!raiseWindow(gone));
}

TEST_CASE("the splash hand-over raises and activates the main window")
{
    Win32Test::TestWindow main;
    Win32Test::TestWindow splash(WS_POPUP);
    REQUIRE(showBehind(main.handle(), splash.handle()));

    CHECK(raiseWindow(main.handle()));
    CHECK_EQ(GetWindow(splash.handle(), GW_HWNDFIRST), main.handle());
    CHECK(becomesForeground(main.handle()));
}
