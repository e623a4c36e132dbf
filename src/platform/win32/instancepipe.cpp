/*
 * Ties a named pipe to one user in one logon session. userSessionKey() builds text from the user's
 * SID and the session number, and pipeServerIsOwnSession() compares the same two facts for the
 * process at the pipe's serving end. Both get the SID through processUser(), and any failing
 * system call ends in an empty key or in false.
 */
#include "instancepipe_p.h"

#include <sddl.h>

#include <memory>
#include <vector>

namespace ZrPrivate {
namespace Win32 {

namespace {

// The user of the token of `process`, copied into `sid`; false on any failure.
bool processUser(HANDLE process, std::vector<unsigned char> &sid)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return false;
    DWORD size = 0;
    // This call has no buffer and serves only to learn the size needed; a size still at 0 means
    // failure.
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<unsigned char> buffer(size);
    const bool ok = size > 0 && GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
    CloseHandle(token);
    if (!ok)
        return false;
    // The SID pointer leads into `buffer`, so its bytes are copied out before that buffer goes.
    PSID user = reinterpret_cast<TOKEN_USER *>(buffer.data())->User.Sid;
    if (!IsValidSid(user))
        return false;
    sid.assign(static_cast<unsigned char *>(user), static_cast<unsigned char *>(user) + GetLengthSid(user));
    return true;
}

} // namespace

std::wstring userSessionKey()
{
    std::vector<unsigned char> sid;
    if (!processUser(GetCurrentProcess(), sid))
        return std::wstring();
    LPWSTR text = nullptr;
    if (!ConvertSidToStringSidW(reinterpret_cast<PSID>(sid.data()), &text))
        return std::wstring();
    // The system allocated the text; it is copied first and then given back with LocalFree.
    std::wstring key(text);
    LocalFree(text);
    DWORD session = 0;
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &session))
        return std::wstring();
    return key + L'-' + std::to_wstring(session);
}

bool pipeServerIsOwnSession(HANDLE pipe, DWORD *serverProcessId)
{
    ULONG processId = 0;
    if (!GetNamedPipeServerProcessId(pipe, &processId) || processId == 0)
        return false;
    DWORD ownSession = 0;
    DWORD serverSession = 0;
    // One user can have several sessions, so the session must match as well as the SID.
    if (!ProcessIdToSessionId(GetCurrentProcessId(), &ownSession)
        || !ProcessIdToSessionId(processId, &serverSession) || ownSession != serverSession)
        return false;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return false;
    std::vector<unsigned char> own;
    std::vector<unsigned char> server;
    const bool same = processUser(process, server) && processUser(GetCurrentProcess(), own)
        && EqualSid(reinterpret_cast<PSID>(own.data()), reinterpret_cast<PSID>(server.data()));
    CloseHandle(process);
    // The id is written only on a match; the caller may pass null if it is not needed.
    if (same && serverProcessId)
        *serverProcessId = processId;
    return same;
}

bool allowForeground(DWORD processId)
{
    return AllowSetForegroundWindow(processId) != FALSE;
}

} // namespace Win32
} // namespace ZrPrivate
