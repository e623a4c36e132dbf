#include "systemappearance_p.h"

namespace ZrPrivate {

namespace {

// Systems without a preference to read: always light, without an accent.
class NoSystemAppearance final : public SystemAppearance
{
public:
    ColorScheme colorScheme() const override { return ColorScheme::NoPreference; }
    QColor accentColor() const override { return QColor(); }
};

} // namespace

SystemAppearance *createSystemAppearance()
{
    return new NoSystemAppearance;
}

} // namespace ZrPrivate
