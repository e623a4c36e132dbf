#ifndef FRAMEWORK_WIN32_WINDOWACTIVATION_P_H
#define FRAMEWORK_WIN32_WINDOWACTIVATION_P_H

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

/*
 * Brings the window of an instance already running to the user: restores it when
 * minimised (shows it otherwise), raises it, makes it the foreground window,
 * repaints its whole client area and flashes its caption once. Returns false, doing
 * nothing, when \a window is not (or no longer) a window.
 */
bool bringWindowToFront(HWND window);

/// Raises \a window, makes it the foreground window and flashes it once: the hand-over
/// from a splash screen to the main window. False when \a window is not a window.
bool raiseWindow(HWND window);

} // namespace Win32
} // namespace ZrPrivate

#endif
