#include "systemmenu_unix_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#ifdef FRAMEWORK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ZrPrivate {

namespace {

#ifdef FRAMEWORK_HAVE_XCB
// _NET_WM_MOVERESIZE directions for a move or resize driven by the keyboard: the
// window manager grabs keyboard and pointer, arrows or the mouse move the window
// or its corner, Return confirms, Escape cancels. That is the native behaviour of
// the menu's Move and Size, and unlike a pointer-driven move it needs no button
// to be held down.
constexpr uint32_t netWmMoveResizeSizeKeyboard = 9;
constexpr uint32_t netWmMoveResizeMoveKeyboard = 10;

bool startX11KeyboardMoveResize(QWindow *window, uint32_t direction)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return false;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t id = xcb_window_t(window->winId());

    static const char atomName[] = "_NET_WM_MOVERESIZE";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof(atomName) - 1, atomName), nullptr);
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    const bool ok = atom && atom->atom != XCB_ATOM_NONE && geometry;
    if (ok) {
        const QPoint cursor = QCursor::pos(window->screen()) * window->devicePixelRatio();
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = atom->atom;
        message.data.data32[0] = uint32_t(cursor.x());
        message.data.data32[1] = uint32_t(cursor.y());
        message.data.data32[2] = direction;
        message.data.data32[3] = 0; // no button: the keyboard drives it
        message.data.data32[4] = 1; // sent by a normal application
        // The window manager can only grab the pointer when nobody holds it.
        xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
        xcb_send_event(connection, 0, geometry->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&message));
        xcb_flush(connection);
    }
    free(atom);
    free(geometry);
    return ok;
}
#endif

void startSystemMoveResize(QWidget *window, bool resize)
{
    QWindow *handle = window->windowHandle();
    // A Wayland compositor ignores a move asked for with no button held down (the
    // menu's click is over by now); the window's frame hands it the next press.
    if (!handle || systemMoveNeedsButtonHere())
        return;
#ifdef FRAMEWORK_HAVE_XCB
    if (QGuiApplication::platformName() == QLatin1String("xcb")
        && startX11KeyboardMoveResize(handle,
                                      resize ? netWmMoveResizeSizeKeyboard : netWmMoveResizeMoveKeyboard))
        return;
#endif
    // Without the keyboard move, the window system's pointer-driven one.
    if (resize)
        handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
    else
        handle->startSystemMove();
}

} // namespace

bool systemMoveNeedsButtonHere()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void performSystemCommand(QWidget *window, SystemCommand command)
{
    switch (command) {
    case SystemCommand::None:
        break;
    case SystemCommand::Restore:
        window->showNormal();
        break;
    case SystemCommand::Move:
        startSystemMoveResize(window, false);
        break;
    case SystemCommand::Size:
        startSystemMoveResize(window, true);
        break;
    case SystemCommand::Minimize:
        window->showMinimized();
        break;
    case SystemCommand::Maximize:
        window->showMaximized();
        break;
    case SystemCommand::Close:
        window->close();
        break;
    }
}

SystemCommand runUnixSystemMenu(QWidget *window, const QPoint &globalPos, const SystemMenuState &state)
{
    if (!window)
        return SystemCommand::None;
    // SetForegroundWindow: to the front, without changing a minimised state the
    // menu is about to offer to restore.
    window->raise();
    window->activateWindow();

    struct Entry
    {
        const char *text;
        SystemCommand command;
        bool enabled;
    };
    // The same source texts as the title bar's tool tips, so one translation serves both.
    const Entry entries[] = {
        {QT_TRANSLATE_NOOP("ZrWinTitleBar", "Restore"), SystemCommand::Restore, state.restore},
        {QT_TRANSLATE_NOOP("ZrWinTitleBar", "Move"), SystemCommand::Move, state.move},
        {QT_TRANSLATE_NOOP("ZrWinTitleBar", "Size"), SystemCommand::Size, state.size},
        {QT_TRANSLATE_NOOP("ZrWinTitleBar", "Minimize"), SystemCommand::Minimize, state.minimize},
        {QT_TRANSLATE_NOOP("ZrWinTitleBar", "Maximize"), SystemCommand::Maximize, state.maximize},
        {QT_TRANSLATE_NOOP("ZrWinTitleBar", "Close"), SystemCommand::Close, state.close},
    };

    // No parent: the window may be deleted while the menu runs.
    QMenu menu;
    menu.setObjectName(QStringLiteral("zrSystemMenu"));
    for (const Entry &entry : entries) {
        QAction *action = menu.addAction(QCoreApplication::translate("ZrWinTitleBar", entry.text));
        action->setData(int(entry.command));
        action->setEnabled(entry.enabled);
        if (entry.command == SystemCommand::Close)
            menu.insertSeparator(action);
    }

    QPointer<QWidget> guard(window);
    const QAction *chosen = menu.exec(globalPos);
    if (!chosen || !guard)
        return SystemCommand::None;
    const auto command = SystemCommand(chosen->data().toInt());
    performSystemCommand(window, command);
    return command;
}

} // namespace ZrPrivate
