/*
 * Feeds hand-built broadcast records to decodeDeviceChange, so no device or window is needed. Each
 * row pairs a message, an event and a record with the expected kind and unit mask, and one loop
 * compares both. The rows hold only the addresses of the records, which therefore have to stay
 * alive until the loop ends.
 */
#include "devicechange_p.h"
#include "testrunner.h"

#include <dbt.h>

using namespace ZrPrivate::Win32;

namespace {

// Size and device type are the fields shared by all broadcast records; the unit mask has one bit
// per drive letter, with A: as bit 0.
DEV_BROADCAST_VOLUME volumeRecord(DWORD unitMask, WORD flags)
{
    DEV_BROADCAST_VOLUME volume = {};
    volume.dbcv_size = sizeof(volume);
    volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
    volume.dbcv_unitmask = unitMask;
    volume.dbcv_flags = flags;
    return volume;
}

// WM_DEVICECHANGE carries the record's address in its lParam, and 0 there means no record.
LPARAM record(const void *data)
{
    return reinterpret_cast<LPARAM>(data);
}

} // namespace

TEST_CASE("device notifications are read as media removals and arrivals only")
{
    // 0x10 is bit 4, which counts from A: to E:.
    const DEV_BROADCAST_VOLUME discOutOfE = volumeRecord(0x10, DBTF_MEDIA);
    // 0x28 is 0x08 for D: plus 0x20 for F:, so one message can report several drives.
    const DEV_BROADCAST_VOLUME discsOutOfDAndF = volumeRecord(0x28, DBTF_MEDIA);
    const DEV_BROADCAST_VOLUME usbStick = volumeRecord(0x20, 0);
    const DEV_BROADCAST_VOLUME networkDrive = volumeRecord(0x40, DBTF_NET);
    DEV_BROADCAST_VOLUME shortRecord = volumeRecord(0x10, DBTF_MEDIA);
    // The type still says volume, but the stated size covers only the common header, so the unit
    // mask lies beyond it.
    shortRecord.dbcv_size = sizeof(DEV_BROADCAST_HDR);
    DEV_BROADCAST_DEVICEINTERFACE_W deviceInterface = {};
    deviceInterface.dbcc_size = sizeof(deviceInterface);
    deviceInterface.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;

    const struct
    {
        const char *name;
        // The last row's WM_USER + 0x219 differs from WM_DEVICECHANGE (0x219) only in the higher
        // bits, so the whole number has to match.
        UINT message;
        WPARAM event;
        LPARAM data;
        DeviceChange::Kind kind;
        // Zero for each kind but MediaRemoved, even when the record has bits set: the arriving USB
        // stick carries 0x20 and still expects 0.
        DWORD unitMask;
    } rows[] = {
        {"a disc taken out of E: gives E:'s bit", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
         record(&discOutOfE), DeviceChange::MediaRemoved, 0x10},
        {"discs out of D: and F: give both bits", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
         record(&discsOutOfDAndF), DeviceChange::MediaRemoved, 0x28},
        {"a USB stick removed without the media flag is ignored", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
         record(&usbStick), DeviceChange::None, 0},
        {"a network volume going away is ignored", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
         record(&networkDrive), DeviceChange::None, 0},
        {"a removed device interface is ignored", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
         record(&deviceInterface), DeviceChange::None, 0},
        {"a removal without a record is ignored", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, 0,
         DeviceChange::None, 0},
        {"a record too short for a volume is ignored", WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE,
         record(&shortRecord), DeviceChange::None, 0},
        {"a removal still pending is ignored", WM_DEVICECHANGE, DBT_DEVICEREMOVEPENDING, record(&discOutOfE),
         DeviceChange::None, 0},
        {"an arriving volume is an arrival", WM_DEVICECHANGE, DBT_DEVICEARRIVAL, record(&usbStick),
         DeviceChange::DeviceArrived, 0},
        {"an arriving device interface is an arrival", WM_DEVICECHANGE, DBT_DEVICEARRIVAL,
         record(&deviceInterface), DeviceChange::DeviceArrived, 0},
        {"an arrival without a record is an arrival", WM_DEVICECHANGE, DBT_DEVICEARRIVAL, 0,
         DeviceChange::DeviceArrived, 0},
        {"a changed device tree is ignored", WM_DEVICECHANGE, DBT_DEVNODES_CHANGED, 0, DeviceChange::None, 0},
        {"another message with the same parameters is ignored", WM_USER + 0x219, DBT_DEVICEREMOVECOMPLETE,
         record(&discOutOfE), DeviceChange::None, 0},
    };
    for (const auto &row : rows) {
        ROW(row.name);
        const DeviceChange change = decodeDeviceChange(row.message, row.event, row.data);
        // Compared as integers, so a mismatch prints the numeric kinds.
        CHECK_EQ(int(change.kind), int(row.kind));
        CHECK_EQ(change.unitMask, row.unitMask);
    }
}
