/*
 * Limits a maximised window to the work area of the primary monitor; the window overload finds the
 * monitor and the other does the arithmetic.
 */
#include "workarea_p.h"

namespace ZrPrivate {
namespace Win32 {

bool fitMaximizedToPrimaryWorkArea(MINMAXINFO &info, const MONITORINFO &monitor)
{
    if (!(monitor.dwFlags & MONITORINFOF_PRIMARY))
        return false;
    const RECT &work = monitor.rcWork;
    info.ptMaxPosition.x = work.left;
    info.ptMaxPosition.y = work.top;
    // A work area from x = 60 to 1920 gives position 60 and width 1860.
    info.ptMaxSize.x = work.right - work.left;
    info.ptMaxSize.y = work.bottom - work.top;
    return true;
}

bool fitMaximizedToPrimaryWorkArea(HWND window, MINMAXINFO *info)
{
    if (!info)
        return false;
    HMONITOR handle = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!handle || !GetMonitorInfoW(handle, &monitor))
        return false;
    return fitMaximizedToPrimaryWorkArea(*info, monitor);
}

} // namespace Win32
} // namespace ZrPrivate
