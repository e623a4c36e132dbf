#ifndef FRAMEWORK_DEVICEWATCHER_P_H
#define FRAMEWORK_DEVICEWATCHER_P_H

#include "devicenotices_p.h"

#include <QObject>

namespace ZrPrivate {

/*
 * Reports device notifications where the system does not send them to a window
 * (on Windows WM_DEVICECHANGE reaches the window itself). Made by
 * DeviceNotices::createDeviceWatcher(); a watcher that cannot watch anything simply
 * never signals.
 */
class DeviceWatcher : public QObject
{
    Q_OBJECT

public:
    explicit DeviceWatcher(QObject *parent = nullptr);
    ~DeviceWatcher() override;

Q_SIGNALS:
    void changed(const ZrPrivate::DeviceChange &change);
};

} // namespace ZrPrivate

#endif
