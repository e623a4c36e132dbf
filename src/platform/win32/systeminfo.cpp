/*
 * Passes on two user settings, asking the system again on every call.
 */
#include "systeminfo_p.h"

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

unsigned short userDefaultLangId()
{
    return GetUserDefaultLangID();
}

unsigned int doubleClickTime()
{
    return GetDoubleClickTime();
}

} // namespace Win32
} // namespace ZrPrivate
