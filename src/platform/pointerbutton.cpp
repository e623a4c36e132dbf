#include "pointerbutton_p.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace ZrPrivate {

bool systemHoldsPrimaryButton()
{
#ifdef Q_OS_WIN
    // The primary button is the right one for a user who swapped them.
    const int key = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(key) & 0x8000) != 0;
#else
    return true;
#endif
}

} // namespace ZrPrivate
