#ifndef FRAMEWORK_SYSTEMMENU_UNIX_P_H
#define FRAMEWORK_SYSTEMMENU_UNIX_P_H

#include "windowsystem_p.h"

namespace ZrPrivate {

/// The system menu where the window system has none to offer: a QMenu with the
/// six commands, translated in the title bar's context.
SystemCommand runUnixSystemMenu(QWidget *window, const QPoint &globalPos, const SystemMenuState &state);

/// Carries out `command` on the top-level `window`; Move and Size only where the
/// window system can start them without a button held down.
void performSystemCommand(QWidget *window, SystemCommand command);

/// Whether the window system in use starts moves and resizes only from a held
/// pointer button (a Wayland compositor).
bool systemMoveNeedsButtonHere();

} // namespace ZrPrivate

#endif
