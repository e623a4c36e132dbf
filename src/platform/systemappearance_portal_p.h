#ifndef FRAMEWORK_SYSTEMAPPEARANCE_PORTAL_P_H
#define FRAMEWORK_SYSTEMAPPEARANCE_PORTAL_P_H

#include "systemappearance_p.h"

class QDBusConnection;

namespace ZrPrivate {

/// The desktop portal's appearance settings as `bus` carries them (the session bus
/// for the system's own).
SystemAppearance *createPortalAppearance(const QDBusConnection &bus);

} // namespace ZrPrivate

#endif
