#include "systemappearance_p.h"

namespace ZrPrivate {

// Systems without a preference to read: always light, without an accent.
SystemAppearance *createSystemAppearance()
{
    return createNoSystemAppearance();
}

} // namespace ZrPrivate
