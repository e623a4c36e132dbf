#ifndef FRAMEWORK_TESTS_FAKEDEVICENOTICES_H
#define FRAMEWORK_TESTS_FAKEDEVICENOTICES_H

#include "devicewatcher_p.h"
#include "installedfake.h"

#include <QList>
#include <QPointer>

// Device notifications as the test feeds them.
class FakeDeviceNotices : public InstalledFake<ZrPrivate::DeviceNotices>
{
public:
    // The device notification every native event reads as.
    ZrPrivate::DeviceChange deviceChange;
    ZrPrivate::DeviceChange deviceChangeFromNativeEvent(const QByteArray &, void *) const override
    {
        return deviceChange;
    }

    // The device watchers handed out; a test feeds them with their changed() signal.
    QList<QPointer<ZrPrivate::DeviceWatcher>> deviceWatchers;
    ZrPrivate::DeviceWatcher *createDeviceWatcher(QObject *parent) override
    {
        auto *watcher = new ZrPrivate::DeviceWatcher(parent);
        deviceWatchers.append(watcher);
        return watcher;
    }
};

#endif
