/*
 * Checks the session key and the pipe server test against real system objects. Both pipe ends live
 * in this process, so the client must report this process's own id as its server.
 */
#include "instancepipe_p.h"
#include "testrunner.h"
#include "testsupport.h"

#include <string>

using namespace ZrPrivate::Win32;

TEST_CASE("the pipe key names the user and the logon session")
{
    const std::wstring key = userSessionKey();
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    CHECK(key.rfind(L"S-1-", 0) == 0);
    CHECK(key.find(L'-', 4) != std::wstring::npos);
    CHECK(key == userSessionKey());
}

TEST_CASE("a pipe this user serves passes the check and names its server")
{
    const std::wstring name = L"\\\\.\\pipe\\" + Win32Test::uniqueName(L"FrameworkCoreTest");
    HANDLE server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096,
                                     4096, 0, nullptr);
    CHECK(server != INVALID_HANDLE_VALUE);
    // The open succeeds without ConnectNamedPipe, since the server's instance already exists.
    HANDLE client =
        CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    CHECK(client != INVALID_HANDLE_VALUE);
    DWORD serverProcess = 0;
    CHECK(pipeServerIsOwnSession(client, &serverProcess));
    CHECK_EQ(serverProcess, GetCurrentProcessId());
    CloseHandle(client);
    CloseHandle(server);
}

TEST_CASE("a handle that is no pipe fails the check")
{
    DWORD serverProcess = 0;
    CHECK(!pipeServerIsOwnSession(GetCurrentProcess(), &serverProcess));
    CHECK_EQ(serverProcess, DWORD(0));
}
