#ifndef FRAMEWORK_WIN32_DEVICECHANGE_P_H
#define FRAMEWORK_WIN32_DEVICECHANGE_P_H

#include "win32api_p.h"

namespace ZrPrivate {
namespace Win32 {

struct DeviceChange
{
    enum Kind {
        None, ///< nothing the main window reports
        MediaRemoved, ///< a medium left the drives of unitMask
        DeviceArrived, ///< some device, of any kind, was plugged in
    };
    Kind kind = None;
    /// Drive letters whose medium was removed: bit 0 for A:, bit 25 for Z:.
    DWORD unitMask = 0;
};

/*
 * Reads a window message as a device notification. Only two are reported: the
 * removal (DBT_DEVICEREMOVECOMPLETE) of a volume record flagged DBTF_MEDIA, a disc
 * taken out of its drive, and any DBT_DEVICEARRIVAL. Removing a USB stick, a
 * network volume or any other device gives None, as does a removal without a
 * record or with a record too short to be a volume.
 */
DeviceChange decodeDeviceChange(UINT message, WPARAM wParam, LPARAM lParam);

} // namespace Win32
} // namespace ZrPrivate

#endif
