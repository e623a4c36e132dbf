/*
 * Gives the watcher base class its out-of-line constructor and destructor.
 */
#include "devicewatcher_p.h"

namespace ZrPrivate {

DeviceWatcher::DeviceWatcher(QObject *parent)
    : QObject(parent)
{ }

DeviceWatcher::~DeviceWatcher() = default;

} // namespace ZrPrivate
