#ifndef FRAMEWORK_TITLEBARSYSTEMMENU_P_H
#define FRAMEWORK_TITLEBARSYSTEMMENU_P_H

#include "windowsystem_p.h"

#include <Qt>

namespace ZrPrivate {

/// Which system-menu entries a window in `states` with `flags` offers: Restore
/// only for a maximised or minimised window, Move and Size only for a normal one
/// (Size also needs the maximise hint and no fixed-size hint), Minimize and
/// Maximize only where they would change something and the hint allows them,
/// Close only with the close hint.
SystemMenuState systemMenuStateFor(Qt::WindowStates states, Qt::WindowFlags flags);

} // namespace ZrPrivate

#endif
