#ifndef FRAMEWORK_WIN32_STARTPROGRAM_P_H
#define FRAMEWORK_WIN32_STARTPROGRAM_P_H

#include "win32api_p.h"

#include <string>

namespace ZrPrivate {
namespace Win32 {

/// Starts the program or installer at the absolute path \a path the way Explorer
/// does (ShellExecuteExW, "open"), detached from this process. False when the file
/// does not exist or the shell could not start it.
bool startProgram(const std::wstring &path);

} // namespace Win32
} // namespace ZrPrivate

#endif
