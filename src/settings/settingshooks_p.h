#ifndef FRAMEWORK_SETTINGSHOOKS_P_H
#define FRAMEWORK_SETTINGSHOOKS_P_H

#include <functional>

namespace ZrPrivate {

/// Called with the new value whenever the user's choice of automatic update checks
/// is stored. The settings sit below the update checker, so they cannot start or
/// stop its timer themselves: whoever owns the checker installs a handler here and
/// installs an empty one again before the checker goes away. Without a handler the
/// notification does nothing.
using AutoUpdateChangedHandler = std::function<void(bool enabled)>;

void setAutoUpdateChangedHandler(AutoUpdateChangedHandler handler);
void notifyAutoUpdateChanged(bool enabled);

} // namespace ZrPrivate

#endif
