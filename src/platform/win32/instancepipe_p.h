#ifndef FRAMEWORK_WIN32_INSTANCEPIPE_P_H
#define FRAMEWORK_WIN32_INSTANCEPIPE_P_H

#include "win32api_p.h"

#include <string>

namespace ZrPrivate {
namespace Win32 {

/*
 * What the pipe through which later starts reach the first instance needs: a name
 * of the user's logon session alone, and a check that the process serving a pipe
 * is the user's own before anything is sent to it (pipe names are visible to every
 * session of the machine, so another user could serve one first).
 */

/// The current user's security identifier and logon session, as text for a pipe
/// name ("S-1-5-21-...-1001-2"); empty when the system does not tell them.
std::wstring userSessionKey();

/// Whether the process serving the connected client end `pipe` runs as the current
/// user in the current session; its process id goes to `serverProcessId`.
bool pipeServerIsOwnSession(HANDLE pipe, DWORD *serverProcessId);

/// Lets the process `processId` take the foreground, which a start the user just
/// made may grant; false when the system refused.
bool allowForeground(DWORD processId);

} // namespace Win32
} // namespace ZrPrivate

#endif
