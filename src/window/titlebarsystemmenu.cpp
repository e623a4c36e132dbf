/*
 * Derives from a window's state and flags which system menu commands are available.
 */
#include "titlebarsystemmenu_p.h"

namespace ZrPrivate {

SystemMenuState systemMenuStateFor(Qt::WindowStates states, Qt::WindowFlags flags)
{
    const bool maximized = states.testFlag(Qt::WindowMaximized);
    const bool minimized = states.testFlag(Qt::WindowMinimized);
    const bool hasMin = flags.testFlag(Qt::WindowMinimizeButtonHint);
    const bool hasMax = flags.testFlag(Qt::WindowMaximizeButtonHint);

    SystemMenuState state;
    // A window can be both minimized and maximized, as when minimized from full size: restore and
    // maximize are then offered, but move, size and minimize are not.
    state.restore = maximized || minimized;
    state.move = !minimized && !maximized;
    state.size = !minimized && !maximized && !flags.testFlag(Qt::MSWindowsFixedSizeDialogHint) && hasMax;
    state.minimize = !minimized && hasMin;
    state.maximize = !(maximized && !minimized) && hasMax;
    state.close = flags.testFlag(Qt::WindowCloseButtonHint);
    return state;
}

} // namespace ZrPrivate
