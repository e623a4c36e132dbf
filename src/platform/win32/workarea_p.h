#ifndef FRAMEWORK_WIN32_WORKAREA_P_H
#define FRAMEWORK_WIN32_WORKAREA_P_H

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

/// When \a monitor is the primary monitor, makes the maximised position and size of
/// \a info those of its work area and returns true; any other monitor leaves \a info
/// as it is. The primary monitor's origin is (0, 0), so its work area needs no shift
/// into the monitor-relative coordinates that ptMaxPosition uses.
bool fitMaximizedToPrimaryWorkArea(MINMAXINFO &info, const MONITORINFO &monitor);

/// The WM_GETMINMAXINFO answer of a frameless window that must not cover the task bar:
/// fitMaximizedToPrimaryWorkArea() for the monitor that holds \a window. False (and
/// nothing changed) without a record, for a window on another monitor, or when the
/// monitor cannot be asked.
bool fitMaximizedToPrimaryWorkArea(HWND window, MINMAXINFO *info);

} // namespace Win32
} // namespace ZrPrivate

#endif
