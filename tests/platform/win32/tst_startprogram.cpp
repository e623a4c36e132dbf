#include "startprogram_p.h"
#include "testrunner.h"

#include <fstream>
#include <string>

using namespace ZrPrivate::Win32;

namespace {

std::wstring tempFolder()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH, buffer);
    return std::wstring(buffer, length);
}

bool fileExists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

} // namespace

TEST_CASE("a downloaded installer starts detached and runs")
{
    const std::wstring folder = tempFolder() + L"framework-start-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring script = folder + L"setup.cmd";
    const std::wstring marker = folder + L"started.txt";
    DeleteFileW(marker.c_str());
    {
        std::ofstream out(script.c_str());
        out << "@echo started> \"%~dp0started.txt\"\r\n";
    }
    REQUIRE(startProgram(script));
    bool started = false;
    for (int i = 0; i < 200 && !started; ++i) {
        Sleep(50);
        started = fileExists(marker);
    }
    CHECK(started);
    DeleteFileW(marker.c_str());
    DeleteFileW(script.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST_CASE("a missing file or a folder is not started")
{
    CHECK(!startProgram(L""));
    CHECK(!startProgram(tempFolder() + L"no-such-installer-7f3a.exe"));
    CHECK(!startProgram(tempFolder()));
}
