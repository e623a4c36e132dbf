#include "x11windowmanager_p.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef FRAMEWORK_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace ZrPrivate {

X11MoveResize x11PointerMoveResize(Qt::Edges edges)
{
    const bool left = edges.testFlag(Qt::LeftEdge);
    const bool right = edges.testFlag(Qt::RightEdge);
    if (edges.testFlag(Qt::TopEdge))
        return left ? X11MoveResize::SizeTopLeft
            : right ? X11MoveResize::SizeTopRight
                    : X11MoveResize::SizeTop;
    if (edges.testFlag(Qt::BottomEdge))
        return left ? X11MoveResize::SizeBottomLeft
            : right ? X11MoveResize::SizeBottomRight
                    : X11MoveResize::SizeBottom;
    if (left)
        return X11MoveResize::SizeLeft;
    if (right)
        return X11MoveResize::SizeRight;
    return X11MoveResize::Move;
}

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

#ifdef FRAMEWORK_HAVE_XCB

namespace {

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t *x11Connection()
{
    if (!onX11())
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t defaultRoot(xcb_connection_t *connection)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    return screens.rem > 0 ? screens.data->root : XCB_WINDOW_NONE;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name, bool onlyIfExists = true)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, uint16_t(qstrlen(name)), name), nullptr));
    return reply ? reply->atom : XCB_ATOM_NONE;
}

// The window a _NET_SUPPORTING_WM_CHECK property of `window` names, or none.
xcb_window_t supportingWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t check)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32
        || xcb_get_property_value_length(reply.get()) < 4)
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t *>(xcb_get_property_value(reply.get()));
}

// A window manager that has gone leaves its properties on the root window; one
// that runs has its check window point at itself.
bool windowManagerRuns(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_atom_t check = atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE)
        return false;
    const xcb_window_t child = supportingWindow(connection, root, check);
    return child != XCB_WINDOW_NONE && supportingWindow(connection, child, check) == child;
}

// Waits for the window manager to take the keyboard: taking it moves the focus
// away from the window with a FocusOut of mode Grab; giving it back returns it
// with a FocusIn of mode Ungrab. The toolkit's own popup grabs (the menu just
// closed) come in such pairs, so the last one seen decides.
class KeyboardGrabWatch
    : public QObject
    , public QAbstractNativeEventFilter
{
public:
    KeyboardGrabWatch(QWidget *window, std::function<void(bool)> done)
        : m_window(window)
        , m_windowId(xcb_window_t(window->winId()))
        , m_done(std::move(done))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        // Window managers take the grab within a few milliseconds of the request;
        // a generous wait costs only the fallback's start.
        QTimer::singleShot(grabWaitMs, this, [this] { finish(); });
    }
    ~KeyboardGrabWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const uint8_t type = event->response_type & 0x7f;
        if (type != XCB_FOCUS_IN && type != XCB_FOCUS_OUT)
            return false;
        const auto *focus = reinterpret_cast<const xcb_focus_in_event_t *>(event);
        if (focus->event != m_windowId || focus->detail == XCB_NOTIFY_DETAIL_POINTER)
            return false;
        if (type == XCB_FOCUS_OUT && focus->mode == XCB_NOTIFY_MODE_GRAB)
            m_grabbed = true;
        else if (type == XCB_FOCUS_IN && focus->mode == XCB_NOTIFY_MODE_UNGRAB)
            m_grabbed = false;
        return false;
    }

private:
    static constexpr int grabWaitMs = 300;

    void finish()
    {
        if (m_window) {
            if (!m_grabbed && m_window->windowHandle())
                x11StartMoveResize(m_window->windowHandle(), X11MoveResize::Cancel, QPoint());
            m_done(m_grabbed);
        }
        deleteLater();
    }

    QPointer<QWidget> m_window;
    const xcb_window_t m_windowId;
    std::function<void(bool)> m_done;
    bool m_grabbed = false;
};

} // namespace

bool x11WindowManagerSupports(const char *atomName)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_window_t root = defaultRoot(connection);
    if (root == XCB_WINDOW_NONE || !windowManagerRuns(connection, root))
        return false;
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const xcb_atom_t wanted = atom(connection, atomName);
    if (supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    // Window managers list a few dozen atoms; read them in pieces all the same.
    uint32_t offset = 0;
    for (;;) {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, offset, 256),
            nullptr));
        if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
            return false;
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        for (int i = 0; i < count; ++i) {
            if (atoms[i] == wanted)
                return true;
        }
        if (reply->bytes_after == 0 || count == 0)
            return false;
        offset += uint32_t(count);
    }
}

bool x11StartMoveResize(QWindow *window, X11MoveResize direction, const QPoint &nativeRootPos)
{
    xcb_connection_t *connection = x11Connection();
    if (!connection || !window || !x11WindowManagerSupports("_NET_WM_MOVERESIZE"))
        return false;
    const xcb_atom_t moveResize = atom(connection, "_NET_WM_MOVERESIZE");
    const xcb_window_t root = defaultRoot(connection);
    const bool keyboard = direction == X11MoveResize::SizeKeyboard || direction == X11MoveResize::MoveKeyboard
        || direction == X11MoveResize::Cancel;

    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window->winId());
    message.type = moveResize;
    message.data.data32[0] = uint32_t(nativeRootPos.x());
    message.data.data32[1] = uint32_t(nativeRootPos.y());
    message.data.data32[2] = uint32_t(direction);
    message.data.data32[3] = keyboard ? 0 : 1; // the button that drives it, none for the keyboard
    message.data.data32[4] = 1; // sent by a normal application
    // The window manager can only grab the pointer when nobody holds it: the press
    // gave the toolkit an implicit grab.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    return true;
}

void x11WatchKeyboardGrab(QWidget *window, std::function<void(bool)> done)
{
    if (!window || !x11Connection()) {
        if (window)
            done(false);
        return;
    }
    new KeyboardGrabWatch(window, std::move(done));
}

#else

bool x11WindowManagerSupports(const char *)
{
    return false;
}

bool x11StartMoveResize(QWindow *, X11MoveResize, const QPoint &)
{
    return false;
}

void x11WatchKeyboardGrab(QWidget *window, std::function<void(bool)> done)
{
    if (window)
        done(false);
}

#endif

} // namespace ZrPrivate
