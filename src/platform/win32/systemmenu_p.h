#ifndef FRAMEWORK_WIN32_SYSTEMMENU_P_H
#define FRAMEWORK_WIN32_SYSTEMMENU_P_H

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

/// Which entries of the system menu are enabled; the others are greyed. Which ones
/// a window's state and flags allow is decided by the window code, on every system.
struct SystemMenuItems
{
    bool restore = true;
    bool move = true;
    bool size = true;
    bool minimize = true;
    bool maximize = true;
    bool close = true;
};

/// EnableMenuItem with MF_ENABLED or MF_GRAYED for SC_RESTORE, SC_MOVE, SC_SIZE,
/// SC_MINIMIZE, SC_MAXIMIZE and SC_CLOSE of \a menu.
void applySystemMenuItems(HMENU menu, const SystemMenuItems &items);

/// A screen point packed the way WM_SYSCOMMAND carries it: x in the low word, y in
/// the high word, each as 16 bits (negative coordinates of other monitors survive
/// GET_X_LPARAM / GET_Y_LPARAM).
LPARAM packScreenPoint(int x, int y);

/*
 * Shows the native system menu of \a window at the screen point (\a x, \a y), in
 * physical pixels, and lets the window carry the choice out: brings the window to
 * the foreground, greys the entries \a items does not enable, runs the menu until
 * the user picks or dismisses it, and posts WM_SYSCOMMAND with the chosen command
 * (0 when dismissed) and the packed point. Returns false, having shown nothing, when
 * the window has no system menu. \a chosen, when given, receives the command.
 */
bool runSystemMenu(HWND window, int x, int y, const SystemMenuItems &items, UINT *chosen = nullptr);

} // namespace Win32
} // namespace ZrPrivate

#endif
