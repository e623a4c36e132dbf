/*
 * Lists the drive roots Windows reports, picks out the optical ones and reads the label of a UDF
 * disc. Nothing is kept between calls; a failure shows as false with an empty list, or as an empty
 * name.
 */
#include "drives_p.h"

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

std::vector<std::wstring> splitMultiString(const wchar_t *buffer, std::size_t length)
{
    std::vector<std::wstring> strings;
    std::size_t start = 0;
    // With "C:\" and "D:\", each followed by a null, the length is 8: start goes 0, 4, 8 and the
    // loop ends with two strings. An empty string ends the list early.
    while (start < length && buffer[start] != L'\0') {
        std::size_t end = start;
        while (end < length && buffer[end] != L'\0')
            ++end;
        strings.emplace_back(buffer + start, end - start);
        start = end + 1;
    }
    return strings;
}

bool logicalDriveRoots(std::vector<std::wstring> &roots)
{
    roots.clear();
    // A drive can appear between the two calls; a second answer larger than the buffer
    // is the new length, so ask again a few times before giving up.
    DWORD needed = GetLogicalDriveStringsW(0, nullptr);
    for (int attempt = 0; attempt < 4 && needed > 0; ++attempt) {
        std::vector<wchar_t> buffer(needed + 1, L'\0');
        const DWORD written = GetLogicalDriveStringsW(static_cast<DWORD>(buffer.size()), buffer.data());
        if (written == 0)
            return false;
        if (written < buffer.size()) {
            roots = splitMultiString(buffer.data(), written);
            return true;
        }
        needed = written;
    }
    return false;
}

unsigned int driveType(const std::wstring &root)
{
    return GetDriveTypeW(root.c_str());
}

bool opticalDriveRoots(std::vector<std::wstring> &roots)
{
    std::vector<std::wstring> all;
    const bool ok = logicalDriveRoots(all);
    roots.clear();
    for (const std::wstring &root : all) {
        // The type describes the drive, not its contents, so a drive without a disc is listed too.
        if (driveType(root) == DRIVE_CDROM)
            roots.push_back(root);
    }
    return ok;
}

bool isUdfFileSystem(const std::wstring &fileSystemName)
{
    // A name shorter than three characters is compared as it is and simply does not match.
    return fileSystemName.compare(0, 3, L"UDF") == 0;
}

// An empty result can also mean a UDF disc without a label, so it does not prove another file
// system.
std::wstring udfVolumeName(const std::wstring &root)
{
    if (root.size() > maxVolumeRootLength)
        return std::wstring();
    wchar_t volumeName[MAX_PATH + 1] = {};
    wchar_t fileSystemName[MAX_PATH + 1] = {};
    if (!GetVolumeInformationW(root.c_str(), volumeName, MAX_PATH + 1, nullptr, nullptr, nullptr,
                               fileSystemName, MAX_PATH + 1))
        return std::wstring();
    if (!isUdfFileSystem(fileSystemName))
        return std::wstring();
    return volumeName;
}

} // namespace Win32
} // namespace ZrPrivate
