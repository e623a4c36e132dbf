/*
 * Runs a window's system menu by hand: greys entries, tracks the menu and posts the choice back to
 * the window as a system command.
 */
#include "systemmenu_p.h"

namespace ZrPrivate {
namespace Win32 {

void applySystemMenuItems(HMENU menu, const SystemMenuItems &items)
{
    const struct
    {
        UINT command;
        bool enabled;
    } entries[] = {
        {SC_RESTORE, items.restore},   {SC_MOVE, items.move},         {SC_SIZE, items.size},
        {SC_MINIMIZE, items.minimize}, {SC_MAXIMIZE, items.maximize}, {SC_CLOSE, items.close},
    };
    for (const auto &entry : entries)
        EnableMenuItem(menu, entry.command, MF_BYCOMMAND | (entry.enabled ? MF_ENABLED : MF_GRAYED));
}

LPARAM packScreenPoint(int x, int y)
{
    // The casts keep the low 16 bits: x = -8 becomes 0xFFF8, which GET_X_LPARAM reads back as -8.
    return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

bool runSystemMenu(HWND window, int x, int y, const SystemMenuItems &items, UINT *chosen)
{
    // The menu only closes on a click elsewhere when its owner is the foreground window.
    SetForegroundWindow(window);
    HMENU menu = GetSystemMenu(window, FALSE);
    if (!menu)
        return false;
    applySystemMenuItems(menu, items);
    // With TPM_RETURNCMD the result is the chosen command itself, not a success flag.
    const UINT command = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD, x, y, 0, window, nullptr));
    if (chosen)
        *chosen = command;
    PostMessageW(window, WM_SYSCOMMAND, command, packScreenPoint(x, y));
    return true;
}

} // namespace Win32
} // namespace ZrPrivate
