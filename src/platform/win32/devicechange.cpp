#include "devicechange_p.h"

#include <dbt.h>

#include <cstddef>

namespace ZrPrivate {
namespace Win32 {

DeviceChange decodeDeviceChange(UINT message, WPARAM wParam, LPARAM lParam)
{
    DeviceChange change;
    if (message != WM_DEVICECHANGE)
        return change;
    if (wParam == DBT_DEVICEARRIVAL) {
        change.kind = DeviceChange::DeviceArrived;
        return change;
    }
    if (wParam != DBT_DEVICEREMOVECOMPLETE || lParam == 0)
        return change;

    const auto *header = reinterpret_cast<const DEV_BROADCAST_HDR *>(lParam);
    // The header's own size says how much of the record is there; a volume's flags
    // are its last member.
    constexpr DWORD volumeRecordSize = offsetof(DEV_BROADCAST_VOLUME, dbcv_flags) + sizeof(WORD);
    if (header->dbch_devicetype != DBT_DEVTYP_VOLUME || header->dbch_size < volumeRecordSize)
        return change;
    const auto *volume = reinterpret_cast<const DEV_BROADCAST_VOLUME *>(lParam);
    if (!(volume->dbcv_flags & DBTF_MEDIA))
        return change;
    change.kind = DeviceChange::MediaRemoved;
    change.unitMask = volume->dbcv_unitmask;
    return change;
}

} // namespace Win32
} // namespace ZrPrivate
