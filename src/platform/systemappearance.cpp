#include "systemappearance_p.h"

#include <QCoreApplication>
#include <QPointer>

namespace ZrPrivate {

SystemAppearance::~SystemAppearance() = default;

namespace {

class NoSystemAppearance final : public SystemAppearance
{
public:
    ColorScheme colorScheme() const override { return ColorScheme::NoPreference; }
    QColor accentColor() const override { return QColor(); }
};

SystemAppearance *s_override = nullptr;
SystemAppearance *s_system = nullptr;

// The system's watcher holds a bus connection and native filters, which must go
// before the application object does.
void deleteSystemAppearance()
{
    delete s_system;
    s_system = nullptr;
}

} // namespace

SystemAppearance &systemAppearance()
{
    if (s_override)
        return *s_override;
    if (!s_system) {
        s_system = createSystemAppearance();
        qAddPostRoutine(deleteSystemAppearance);
    }
    return *s_system;
}

SystemAppearance *createNoSystemAppearance()
{
    return new NoSystemAppearance;
}

SystemAppearance *setSystemAppearanceForTesting(SystemAppearance *fake)
{
    SystemAppearance *previous = s_override;
    s_override = fake;
    return previous;
}

} // namespace ZrPrivate
