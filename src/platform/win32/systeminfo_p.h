#ifndef FRAMEWORK_WIN32_SYSTEMINFO_P_H
#define FRAMEWORK_WIN32_SYSTEMINFO_P_H

namespace ZrPrivate {
namespace Win32 {

/// GetUserDefaultLangID: primary language in the low 10 bits, sub-language above.
unsigned short userDefaultLangId();

/// GetDoubleClickTime, in milliseconds.
unsigned int doubleClickTime();

} // namespace Win32
} // namespace ZrPrivate

#endif
