#include "systeminfo_p.h"

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

unsigned short userDefaultLangId()
{
    return GetUserDefaultLangID();
}

int screenLogicalDpiX()
{
    constexpr int standardDpi = 96;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return standardDpi;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : standardDpi;
}

unsigned int doubleClickTime()
{
    return GetDoubleClickTime();
}

} // namespace Win32
} // namespace ZrPrivate
