#ifndef FRAMEWORK_SYSTEMMENU_UNIX_P_H
#define FRAMEWORK_SYSTEMMENU_UNIX_P_H

#include "platform_p.h"

namespace ZrPrivate {

/// The system menu where the window system has none to offer: a QMenu with the
/// six commands, translated in the title bar's context.
SystemCommand runUnixSystemMenu(QWidget *window, const QPoint &globalPos, const SystemMenuState &state);

/// Carries out `command` on the top-level `window`.
void performSystemCommand(QWidget *window, SystemCommand command);

} // namespace ZrPrivate

#endif
