#include "startprogram_p.h"

#include <shellapi.h>

namespace ZrPrivate {
namespace Win32 {

bool startProgram(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (path.empty() || attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof(info);
    // No process handle is kept: the installer runs on after this process ends.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = path.c_str();
    info.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&info) != FALSE;
}

} // namespace Win32
} // namespace ZrPrivate
