#ifndef FRAMEWORK_WINDOWSYSTEM_P_H
#define FRAMEWORK_WINDOWSYSTEM_P_H

#include "platform_p.h"

#include <functional>

class QByteArray;
class QPoint;
class QWidget;
class QWindow;

namespace ZrPrivate {

/// The commands of a window's system menu, in the order the menu lists them.
enum class SystemCommand { None, Restore, Move, Size, Minimize, Maximize, Close };

/// Which entries of the system menu are enabled (the others are greyed).
struct SystemMenuState
{
    bool restore = true;
    bool move = true;
    bool size = true;
    bool minimize = true;
    bool maximize = true;
    bool close = true;

    bool operator==(const SystemMenuState &o) const
    {
        return restore == o.restore && move == o.move && size == o.size && minimize == o.minimize
            && maximize == o.maximize && close == o.close;
    }
};

/// What the window system does for the library's frameless windows.
class WindowSystem
{
public:
    virtual ~WindowSystem();

    /// Brings the top-level `window` to the front, shows its system menu at
    /// `globalPos` with the entries of `state` enabled, and carries out the
    /// command chosen (restore, move, size, minimise, maximise or close the
    /// window). Returns that command, None when the menu was dismissed.
    virtual SystemCommand runSystemMenu(QWidget *window, const QPoint &globalPos,
                                        const SystemMenuState &state) = 0;

    /// True where the window system starts a move or resize of a window only from
    /// a pointer button being held down (Wayland: there is no keyboard move either).
    /// There the system menu's Move and Size do not start one; the caller lets the
    /// window's next press start it instead.
    virtual bool systemMoveNeedsButton() const = 0;

    /// Hands the drag that a left press at `pressGlobalPos` started on the top-level
    /// `window` to the window system, while the button is still down: a move when
    /// `edges` is empty, else a resize of those edges. The window system then takes
    /// the pointer's travel from the press, so the window ends under the pointer
    /// however far it went before the hand-over. False where it cannot take the drag
    /// (no window manager, the offscreen platform); the caller then drags itself.
    virtual bool startSystemDrag(QWindow *window, const QPoint &pressGlobalPos, Qt::Edges edges);

    /// After the system menu's Move or Size on the top-level `window`: calls `done`
    /// with true when the window system runs that move or size from the keyboard,
    /// with false when it does not (it ignored the request, or has no such mode); the
    /// caller then runs one of its own. `done` runs on the GUI thread, maybe at once,
    /// and never once `window` is gone.
    virtual void watchKeyboardMoveResize(QWidget *window, std::function<void(bool started)> done);

    /// Whether the window system maximises a frameless window when asked (an X11
    /// window manager without the maximised states does not); where it does not, the
    /// window gives itself the work area.
    virtual bool windowSystemMaximizes() const;

    /// Answers the window system's request for the maximised position and size of
    /// the frameless `window` (WM_GETMINMAXINFO on Windows) with the primary screen's
    /// work area, so that a maximised frameless window leaves the task bar visible.
    /// `eventType` and `message` are those QWidget::nativeEvent() received. True when
    /// the message was that request and its record was adjusted; the window system's
    /// own handling must still run. Where no such request exists, always false.
    virtual bool fitMaximizedToWorkArea(QWidget *window, const QByteArray &eventType, void *message) = 0;

    /// Brings the top-level `window` to the user: restored when minimised, shown,
    /// raised, activated, repainted and flashed once. False when there is no window.
    virtual bool bringWindowToFront(QWidget *window) = 0;

    /// Raises the top-level `window`, activates it and flashes it once, without
    /// restoring it: the hand-over from a splash screen. False when there is no window.
    virtual bool raiseWindow(QWidget *window) = 0;

    /// Creates the system implementation; defined once per operating system.
    static WindowSystem *createSystem();
};

/// The implementation in use: the installed test fake, else the system's own.
inline WindowSystem &windowSystem()
{
    return PlatformPart<WindowSystem>::current();
}

/// Whether the window system shows a translucent window through to what lies below
/// it: where a compositor runs (Windows, Wayland, an X server with a compositing
/// manager). Elsewhere (a bare X server, the offscreen platform) the transparent
/// pixels of such a window come out black, and it should be painted opaque instead.
bool translucentWindowsShown();

} // namespace ZrPrivate

#endif
