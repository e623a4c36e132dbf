#ifndef FRAMEWORK_X11WINDOWMANAGER_P_H
#define FRAMEWORK_X11WINDOWMANAGER_P_H

#include <QPoint>
#include <QtGlobal>

#include <functional>

class QWidget;
class QWindow;

// What the library asks of an X11 window manager directly, where the toolkit's own
// requests fall short. Every function answers false (or reports false) when the
// application does not run on xcb or was built without libxcb.
namespace ZrPrivate {

/// The directions of a _NET_WM_MOVERESIZE request, as the window manager numbers them.
enum class X11MoveResize : quint32 {
    SizeTopLeft = 0,
    SizeTop = 1,
    SizeTopRight = 2,
    SizeRight = 3,
    SizeBottomRight = 4,
    SizeBottom = 5,
    SizeBottomLeft = 6,
    SizeLeft = 7,
    Move = 8,
    SizeKeyboard = 9,
    MoveKeyboard = 10,
    Cancel = 11,
};

/// The direction of a move (no `edges`) or a resize of `edges` driven by the pointer.
X11MoveResize x11PointerMoveResize(Qt::Edges edges);

/// Whether the application runs on an X server.
bool onX11();

/// Whether the running window manager lists `atomName` among what it supports
/// (_NET_SUPPORTED on the root window); false without a window manager.
bool x11WindowManagerSupports(const char *atomName);

/// Asks the window manager to move or resize `window` in `direction`. The pointer
/// directions start from `nativeRootPos` (the press, in the screen's pixels) and
/// follow button 1; the keyboard ones need no button. The toolkit's pointer grab is
/// released first so that the window manager can take the pointer. False when the
/// window manager does not support the request.
bool x11StartMoveResize(QWindow *window, X11MoveResize direction, const QPoint &nativeRootPos);

/// Watches whether a keyboard move or size the window manager was just asked for
/// starts: the window manager takes the keyboard from `window` within a short
/// while, or it did not. Calls `done` once with the answer, on the GUI thread, and
/// not at all when `window` is gone first. A window manager that did not take the
/// keyboard is told to cancel the request: some (fluxbox) start a move that follows
/// the pointer instead, and would keep the next click.
void x11WatchKeyboardGrab(QWidget *window, std::function<void(bool grabbed)> done);

} // namespace ZrPrivate

#endif
