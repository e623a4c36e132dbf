#ifndef FRAMEWORK_TESTS_FAKEAPPEARANCE_H
#define FRAMEWORK_TESTS_FAKEAPPEARANCE_H

#include "systemappearance_p.h"

// A system appearance whose answers the test sets; installed for the lifetime of the
// object. set() announces a change as the system would.
class FakeAppearance : public ZrPrivate::SystemAppearance
{
public:
    FakeAppearance() { m_previous = ZrPrivate::setSystemAppearanceForTesting(this); }
    ~FakeAppearance() override { ZrPrivate::setSystemAppearanceForTesting(m_previous); }

    ZrPrivate::ColorScheme colorScheme() const override { return scheme; }
    QColor accentColor() const override { return accent; }

    void set(ZrPrivate::ColorScheme newScheme, const QColor &newAccent = QColor())
    {
        scheme = newScheme;
        accent = newAccent;
        Q_EMIT changed();
    }

    ZrPrivate::ColorScheme scheme = ZrPrivate::ColorScheme::NoPreference;
    QColor accent;

private:
    ZrPrivate::SystemAppearance *m_previous = nullptr;
};

#endif
