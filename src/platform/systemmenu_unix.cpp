#include "systemmenu_unix_p.h"

#include "x11windowmanager_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace ZrPrivate {

namespace {

// The window manager's keyboard move or size: it grabs keyboard and pointer, the
// arrows or the mouse move the window or its corner, Return confirms, Escape
// cancels. That is the native behaviour of the menu's Move and Size, and unlike a
// pointer-driven move it needs no button to be held down. Where the window manager
// ignores the request, the window's frame runs the same from the keyboard itself
// (the title bar asks watchKeyboardMoveResize()).
void startSystemMoveResize(QWidget *window, bool resize)
{
    QWindow *handle = window->windowHandle();
    // A Wayland compositor ignores a move asked for with no button held down (the
    // menu's click is over by now); the window's frame hands it the next press.
    if (!handle || systemMoveNeedsButtonHere() || !onX11())
        return;
    const QPoint cursor = QCursor::pos(handle->screen()) * handle->devicePixelRatio();
    x11StartMoveResize(handle, resize ? X11MoveResize::SizeKeyboard : X11MoveResize::MoveKeyboard, cursor);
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
