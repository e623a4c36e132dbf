#include "systemmenu_p.h"
#include "testrunner.h"
#include "testsupport.h"

#include <windowsx.h>

#include <string>

using namespace ZrPrivate::Win32;

namespace {

SystemMenuItems items(bool restore, bool move, bool size, bool minimize, bool maximize, bool close)
{
    SystemMenuItems result;
    result.restore = restore;
    result.move = move;
    result.size = size;
    result.minimize = minimize;
    result.maximize = maximize;
    result.close = close;
    return result;
}

// What the window code enables for typical windows, in an order that greys every
// entry in one row and enables it again in a later one.
const struct
{
    const char *name;
    SystemMenuItems items;
} itemRows[] = {
    {"a normal window with all buttons: all but Restore", items(false, true, true, true, true, true)},
    {"a maximised window: Restore, Minimize and Close", items(true, false, false, true, false, true)},
    {"a minimised window: Restore, Maximize and Close", items(true, false, false, false, true, true)},
    {"a fixed-size dialog: no Restore, no Size", items(false, true, false, true, true, true)},
    {"a window without caption buttons: only Move", items(false, true, false, false, false, false)},
    {"everything enabled", items(true, true, true, true, true, true)},
};

const UINT menuCommands[6] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE};

bool enabledIn(const SystemMenuItems &items, int index)
{
    const bool flags[6] = {items.restore,  items.move,     items.size,
                           items.minimize, items.maximize, items.close};
    return flags[index];
}

void CALLBACK endMenu(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    EndMenu();
}

// The mnemonic of a system-menu entry in the language the system shows it in.
wchar_t mnemonic(HMENU menu, UINT command)
{
    wchar_t text[128] = {};
    GetMenuStringW(menu, command, text, 128, MF_BYCOMMAND);
    for (const wchar_t *p = text; *p; ++p) {
        if (*p == L'&' && p[1] != L'&' && p[1] != L'\0')
            return p[1];
    }
    return L'\0';
}

// The WM_SYSCOMMAND that the menu left in the window's queue, if any.
bool takeSystemCommand(HWND window, MSG &message)
{
    return PeekMessageW(&message, window, WM_SYSCOMMAND, WM_SYSCOMMAND, PM_REMOVE) != FALSE;
}

// Shows the window and drops any system command the system queued for it already.
bool showWithEmptyQueue(HWND window)
{
    if (!window)
        return false;
    ShowWindow(window, SW_SHOW);
    Win32Test::pumpMessages(20);
    MSG stale;
    while (takeSystemCommand(window, stale)) { }
    return true;
}

} // namespace

TEST_CASE("a real window's system menu reads back greyed and enabled per row")
{
    Win32Test::TestWindow window;
    REQUIRE(window.handle() != nullptr);
    HMENU menu = GetSystemMenu(window.handle(), FALSE);
    REQUIRE(menu != nullptr);
    for (const auto &row : itemRows) {
        ROW(row.name);
        applySystemMenuItems(menu, row.items);
        for (int i = 0; i < 6; ++i) {
            const UINT menuState = GetMenuState(menu, menuCommands[i], MF_BYCOMMAND);
            REQUIRE(menuState != UINT(-1));
            CHECK_EQ((menuState & MF_GRAYED) == 0, enabledIn(row.items, i));
        }
    }
}

TEST_CASE("screen points are packed as two 16-bit coordinates")
{
    const struct
    {
        const char *name;
        int x, y;
    } rows[] = {
        {"the origin", 0, 0},
        {"an ordinary point", 640, 480},
        {"a monitor left of the primary one", -1280, 200},
        {"a monitor above the primary one", 300, -1024},
        {"the 16-bit limits", 32767, -32768},
    };
    for (const auto &row : rows) {
        ROW(row.name);
        const LPARAM packed = packScreenPoint(row.x, row.y);
        CHECK_EQ(GET_X_LPARAM(packed), row.x);
        CHECK_EQ(GET_Y_LPARAM(packed), row.y);
        CHECK_EQ(packed, LPARAM(MAKELPARAM(row.x, row.y)));
    }
}

TEST_CASE("a dismissed system menu posts command 0 with the packed point")
{
    Win32Test::TestWindow window;
    REQUIRE(showWithEmptyQueue(window.handle()));

    SetTimer(nullptr, 0, 200, &endMenu);
    UINT chosen = 12345;
    CHECK(runSystemMenu(window.handle(), 150, 170, itemRows[1].items, &chosen));
    CHECK_EQ(chosen, 0u);
    CHECK_EQ(GetForegroundWindow(), window.handle());

    MSG posted;
    REQUIRE(takeSystemCommand(window.handle(), posted));
    CHECK_EQ(posted.wParam, WPARAM(0));
    CHECK_EQ(posted.lParam, packScreenPoint(150, 170));
    CHECK_EQ(GET_X_LPARAM(posted.lParam), 150);
    CHECK_EQ(GET_Y_LPARAM(posted.lParam), 170);
    CHECK(!takeSystemCommand(window.handle(), posted)); // exactly one
    // Wine greys a system menu again from the window's own style whenever it shows
    // one, so the greying the core sets is read back above, before any showing.
}

TEST_CASE("a command picked in the system menu is posted with the point")
{
    Win32Test::TestWindow window;
    REQUIRE(showWithEmptyQueue(window.handle()));

    // The menu loop reads the keyboard from this thread's queue: Close's mnemonic
    // picks it. A timer closes the menu should the key not arrive.
    const wchar_t key = mnemonic(GetSystemMenu(window.handle(), FALSE), SC_CLOSE);
    REQUIRE(key != L'\0');
    PostMessageW(window.handle(), WM_CHAR, key, 0);
    const UINT_PTR safety = SetTimer(nullptr, 0, 3000, &endMenu);
    UINT chosen = 0;
    CHECK(runSystemMenu(window.handle(), -20, 90, itemRows[0].items, &chosen));
    KillTimer(nullptr, safety);
    CHECK_EQ(chosen, UINT(SC_CLOSE));

    MSG posted;
    REQUIRE(takeSystemCommand(window.handle(), posted));
    CHECK_EQ(posted.wParam, WPARAM(SC_CLOSE));
    CHECK_EQ(GET_X_LPARAM(posted.lParam), -20);
    CHECK_EQ(GET_Y_LPARAM(posted.lParam), 90);
}

TEST_CASE("a window without a system menu shows and posts nothing")
{
    Win32Test::TestWindow window(WS_POPUP);
    REQUIRE(window.handle() != nullptr);
    if (GetSystemMenu(window.handle(), FALSE) != nullptr)
        Win32Test::skip("this system gives every window a system menu");
    UINT chosen = 777;
    CHECK(!runSystemMenu(window.handle(), 10, 10, itemRows[0].items, &chosen));
    CHECK_EQ(chosen, 777u);
    MSG posted;
    CHECK(!takeSystemCommand(window.handle(), posted));
}
