#ifndef FRAMEWORK_WIN32_DRIVES_P_H
#define FRAMEWORK_WIN32_DRIVES_P_H

#include <cstddef>
#include <string>
#include <vector>

namespace ZrPrivate {
namespace Win32 {

/// The strings of a list of NUL-terminated strings ended by an empty one, as
/// GetLogicalDriveStringsW writes it, reading no further than \a length characters.
std::vector<std::wstring> splitMultiString(const wchar_t *buffer, std::size_t length);

/// The roots of all logical drives ("C:\", "D:\", ...) in the system's order. False
/// when the system does not give the list; \a roots is then empty.
bool logicalDriveRoots(std::vector<std::wstring> &roots);

/// GetDriveTypeW of a root: DRIVE_FIXED, DRIVE_CDROM, ...
unsigned int driveType(const std::wstring &root);

/// The roots of the drives that GetDriveTypeW calls DRIVE_CDROM, spelt and ordered as
/// the system lists them. False when the drive list cannot be obtained.
bool opticalDriveRoots(std::vector<std::wstring> &roots);

/// True for the names of UDF file systems ("UDF", case-sensitive, at the start).
bool isUdfFileSystem(const std::wstring &fileSystemName);

/// The longest root GetVolumeInformationW is given: MAX_PATH characters.
constexpr std::size_t maxVolumeRootLength = 260;

/// The volume name of the disc in the drive \a root when its file system is UDF;
/// empty otherwise (a CDFS disc, a hard disk), when the system cannot read the
/// volume, or when \a root is longer than maxVolumeRootLength.
std::wstring udfVolumeName(const std::wstring &root);

} // namespace Win32
} // namespace ZrPrivate

#endif
