#ifndef FRAMEWORK_INSTANCELOCK_WIN_P_H
#define FRAMEWORK_INSTANCELOCK_WIN_P_H

#include "instancelock_p.h"

#include <memory>

namespace ZrPrivate {

/// The single-instance lock of `name`: a named mutex held by the first instance, a
/// 64-byte shared memory segment in which it publishes its window handle, and a
/// named pipe of the user's session through which later starts hand over `request`.
std::unique_ptr<InstanceLock> acquireWindowsInstanceLock(const QString &name, const InstanceRequest &request);

} // namespace ZrPrivate

#endif
