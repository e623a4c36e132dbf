/*
 * Tests the drive listing, drive types and UDF volume names, partly on fixed tables and partly on
 * the machine's own drives. Results that depend on the system are compared with direct Win32 calls
 * made by the test. Expectations about an optical drive or a volume label come from environment
 * variables; without them the optical cases end as skipped and the fixed-drive label goes
 * unchecked.
 */
#include "drives_p.h"
#include "testrunner.h"
#include "testsupport.h"

#include "win32api_p.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace ZrPrivate::Win32;

namespace {

// Accepts upper-case letters only, which the bit arithmetic on root[0] in the drive-root case
// relies on.
bool isDriveRoot(const std::wstring &root)
{
    return root.size() == 3 && root[0] >= L'A' && root[0] <= L'Z' && root[1] == L':' && root[2] == L'\\';
}

bool contains(const std::vector<std::wstring> &list, const std::wstring &value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The ok flag tells a failed read from a volume that simply has no label.
struct RawVolume
{
    bool ok = false;
    std::wstring name;
    std::wstring fileSystem;
};

// Reads name and file system whatever the format, as a reference for udfVolumeName. The buffers
// start zeroed, so a failed call leaves both strings empty.
RawVolume rawVolume(const std::wstring &root)
{
    wchar_t name[MAX_PATH + 1] = {};
    wchar_t fileSystem[MAX_PATH + 1] = {};
    RawVolume volume;
    volume.ok = GetVolumeInformationW(root.c_str(), name, MAX_PATH + 1, nullptr, nullptr, nullptr, fileSystem,
                                      MAX_PATH + 1)
        != FALSE;
    volume.name = name;
    volume.fileSystem = fileSystem;
    return volume;
}

} // namespace

TEST_CASE("a drive-string list is split at its NULs and ends at the empty string")
{
    // Ten characters with the literal's own NUL. The first 8 hold both roots with their NULs but
    // not the empty string that closes the list.
    const wchar_t twoDrives[] = L"C:\\\0Z:\\\0\0";
    // No NUL follows "D:", so only the length of 6 bounds the last string.
    const wchar_t unterminated[] = {L'C', L':', L'\\', L'\0', L'D', L':'};
    const wchar_t empty[] = L"\0";
    const struct
    {
        const char *name;
        const wchar_t *buffer;
        std::size_t length;
        std::vector<std::wstring> strings;
    } rows[] = {
        {"two roots", twoDrives, sizeof(twoDrives) / sizeof(wchar_t), {L"C:\\", L"Z:\\"}},
        {"the written length without the final NUL", twoDrives, 8, {L"C:\\", L"Z:\\"}},
        {"a list cut short stops at the buffer's end", unterminated, 6, {L"C:\\", L"D:"}},
        {"no drives", empty, 1, {}},
        {"a zero length reads nothing", twoDrives, 0, {}},
    };
    for (const auto &row : rows) {
        ROW(row.name);
        const std::vector<std::wstring> strings = splitMultiString(row.buffer, row.length);
        CHECK_EQ(strings.size(), row.strings.size());
        // CHECK_EQ does not end the case, so the smaller size keeps a wrong count from indexing
        // past either list.
        for (std::size_t i = 0; i < std::min(strings.size(), row.strings.size()); ++i)
            CHECK_EQ(strings[i], row.strings[i]);
    }
}

TEST_CASE("the drive roots and types are those the system reports")
{
    std::vector<std::wstring> roots;
    REQUIRE(logicalDriveRoots(roots));
    REQUIRE(!roots.empty());
    DWORD mask = GetLogicalDrives();
    for (const std::wstring &root : roots) {
        ROW(Win32Test::describe(root));
        CHECK(isDriveRoot(root));
        if (isDriveRoot(root))
            CHECK((mask & (1u << (root[0] - L'A'))) != 0);
        const unsigned int type = driveType(root);
        CHECK(type != DRIVE_UNKNOWN && type != DRIVE_NO_ROOT_DIR);
    }
    // The checks below concern the whole list, so they must not be reported under the last drive.
    ROW("");
    CHECK(std::is_sorted(roots.begin(), roots.end()));
    CHECK(contains(roots, L"C:\\"));
    CHECK_EQ(driveType(L"C:\\"), unsigned(DRIVE_FIXED));
    if (Win32Test::underWine()) {
        CHECK(contains(roots, L"Z:\\")); // Wine's view of the Unix root
        CHECK_EQ(driveType(L"Z:\\"), unsigned(DRIVE_FIXED));
    }
}

TEST_CASE("the optical drives are the CD-ROM drives in the system's order")
{
    std::vector<std::wstring> all;
    REQUIRE(logicalDriveRoots(all));
    std::vector<std::wstring> expected;
    for (const std::wstring &root : all) {
        if (GetDriveTypeW(root.c_str()) == DRIVE_CDROM)
            expected.push_back(root);
    }
    // The old entry has to vanish: the function must replace the list's contents, not append to
    // them.
    std::vector<std::wstring> optical = {L"stale entry"};
    REQUIRE(opticalDriveRoots(optical));
    // Vector equality covers the order too. It stands before the possible skip, so it also runs
    // where no optical drive is configured.
    CHECK(optical == expected);

    // The test command maps a folder as a CD-ROM drive in its Wine prefix.
    const std::wstring configured = Win32Test::environmentVariable(L"FRAMEWORK_WIN32_OPTICAL_DRIVE");
    if (configured.empty())
        Win32Test::skip("no optical drive configured for the test");
    // Exactly one optical drive is expected here, spelled as in the variable.
    CHECK(optical == std::vector<std::wstring>{configured});
}

TEST_CASE("only UDF file-system names count as UDF")
{
    // The match is case-sensitive and goes by the beginning of the name: "UDFS" passes, while
    // "udf" and "UD" do not.
    const struct
    {
        const char *name;
        const wchar_t *fileSystem;
        bool udf;
    } rows[] = {
        {"UDF", L"UDF", true},           {"a UDF variant", L"UDFS", true},
        {"lower case", L"udf", false},   {"an ISO 9660 disc", L"CDFS", false},
        {"a hard disk", L"NTFS", false}, {"FAT", L"FAT32", false},
        {"too short", L"UD", false},     {"empty", L"", false},
    };
    for (const auto &row : rows) {
        ROW(row.name);
        CHECK_EQ(isUdfFileSystem(row.fileSystem), row.udf);
    }
}

TEST_CASE("the volume name of a labelled disc that is not UDF is empty")
{
    const std::wstring root = Win32Test::environmentVariable(L"FRAMEWORK_WIN32_OPTICAL_DRIVE");
    const std::wstring label = Win32Test::environmentVariable(L"FRAMEWORK_WIN32_OPTICAL_LABEL");
    if (root.empty() || label.empty())
        Win32Test::skip("no labelled optical drive configured for the test");
    const RawVolume volume = rawVolume(root);
    // With the label shown to be readable, the empty result below comes from the file system and
    // not from a failed read.
    REQUIRE(volume.ok);
    CHECK_EQ(volume.name, label); // the system does read the label ...
    CHECK_EQ(volume.fileSystem, std::wstring(L"CDFS"));
    CHECK_EQ(udfVolumeName(root), std::wstring()); // ... but a CDFS disc has no UDF name
}

TEST_CASE("the volume name of a fixed drive is empty, labelled or not")
{
    const RawVolume volume = rawVolume(L"C:\\");
    REQUIRE(volume.ok);
    CHECK(!isUdfFileSystem(volume.fileSystem));
    const std::wstring label = Win32Test::environmentVariable(L"FRAMEWORK_WIN32_FIXED_LABEL");
    // The label is compared only when configured; the UDF name must be empty either way.
    if (!label.empty())
        CHECK_EQ(volume.name, label);
    CHECK_EQ(udfVolumeName(L"C:\\"), std::wstring());
}

TEST_CASE("roots the system cannot read or that are too long give an empty name")
{
    // The "C:\" prefix adds three characters, so these roots are 13 over the limit, exactly at it
    // and, in the last line, one over.
    CHECK_EQ(udfVolumeName(L"C:\\" + std::wstring(maxVolumeRootLength + 10, L'x')), std::wstring());
    CHECK_EQ(udfVolumeName(L"C:\\" + std::wstring(maxVolumeRootLength - 3, L'x')), std::wstring());
    CHECK_EQ(udfVolumeName(std::wstring(maxVolumeRootLength + 1, L'y')), std::wstring());

    DWORD mask = GetLogicalDrives();
    std::wstring missing;
    // Searches from Y: down to D: for a letter whose bit is clear, leaving out Z:, which Wine maps
    // to the Unix root. If all are taken, the REQUIRE below ends the case.
    for (wchar_t letter = L'Y'; letter > L'C'; --letter) {
        if (!(mask & (1u << (letter - L'A')))) {
            missing = std::wstring(1, letter) + L":\\";
            break;
        }
    }
    REQUIRE(!missing.empty());
    CHECK_EQ(udfVolumeName(missing), std::wstring());
}
