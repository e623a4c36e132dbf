/*
 * Puts an existing window in front of the user, refusing handles that are no longer windows.
 */
#include "windowactivation_p.h"

namespace ZrPrivate {
namespace Win32 {

bool bringWindowToFront(HWND window)
{
    if (!IsWindow(window))
        return false;
    // SW_RESTORE is kept for minimised windows because it would shrink a maximised one.
    ShowWindow(window, IsIconic(window) ? SW_RESTORE : SW_SHOW);
    BringWindowToTop(window);
    SetForegroundWindow(window);
    InvalidateRect(window, nullptr, TRUE);
    FlashWindow(window, TRUE);
    return true;
}

bool raiseWindow(HWND window)
{
    if (!IsWindow(window))
        return false;
    BringWindowToTop(window);
    SetForegroundWindow(window);
    FlashWindow(window, TRUE);
    return true;
}

} // namespace Win32
} // namespace ZrPrivate
