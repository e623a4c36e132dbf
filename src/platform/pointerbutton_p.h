#ifndef FRAMEWORK_POINTERBUTTON_P_H
#define FRAMEWORK_POINTERBUTTON_P_H

namespace ZrPrivate {

/// Whether the window system itself sees the primary pointer button held down now.
/// Its move and resize loops (Windows: SC_MOVE, SC_SIZE) follow the real button: asked
/// without one (a press that came from synthesised input), they wait in keyboard
/// mode for a click the user never meant to give. True where the window system
/// checks the button itself.
bool systemHoldsPrimaryButton();

} // namespace ZrPrivate

#endif
