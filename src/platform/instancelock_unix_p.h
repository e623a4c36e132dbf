#ifndef FRAMEWORK_INSTANCELOCK_UNIX_P_H
#define FRAMEWORK_INSTANCELOCK_UNIX_P_H

#include "instancelock_p.h"

#include <QString>

#include <memory>

namespace ZrPrivate {

/// Whether `path` is a folder of the current user that nobody else can enter or
/// change: an absolute path to a real folder (not a symbolic link), owned by the
/// effective user, with no permission bits for the group or others.
bool isPrivateFolder(const QString &path);

/// The folder that holds the single-instance locks and sockets of the current user:
/// XDG_RUNTIME_DIR when it is private, else a private folder "framework-<uid>" under
/// the temporary folder, created when missing. Empty when neither is private (or
/// too long for a socket path): single-instance detection is then off.
QString instanceRuntimeFolder();

/// The single-instance lock of `name` in `folder` (an advisory lock on a file there,
/// and a local socket through which later starts hand over `request`); with an
/// empty `folder`, a lock that always lets the process run.
std::unique_ptr<InstanceLock> acquireUnixInstanceLock(const QString &folder, const QString &name,
                                                      const InstanceRequest &request);

} // namespace ZrPrivate

#endif
