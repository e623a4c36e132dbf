// Built where libudev is not installed: only the mount table is watched.
#include "udevmonitor_p.h"

namespace ZrPrivate {

std::unique_ptr<UdevMonitor> UdevMonitor::create()
{
    return nullptr;
}

} // namespace ZrPrivate
