#ifndef FRAMEWORK_WIN32_SYSTEMINFO_P_H
#define FRAMEWORK_WIN32_SYSTEMINFO_P_H

namespace ZrPrivate {
namespace Win32 {

/// GetUserDefaultLangID: primary language in the low 10 bits, sub-language above.
unsigned short userDefaultLangId();

/// The screen's horizontal logical resolution (LOGPIXELSX of the whole screen's device
/// context). 96 when the system gives no screen context or no answer, so that a
/// scale computed from it never becomes 0.
int screenLogicalDpiX();

/// GetDoubleClickTime, in milliseconds.
unsigned int doubleClickTime();

} // namespace Win32
} // namespace ZrPrivate

#endif
