#ifndef FRAMEWORK_SYSTEMAPPEARANCE_P_H
#define FRAMEWORK_SYSTEMAPPEARANCE_P_H

#include <QColor>
#include <QObject>

namespace ZrPrivate {

/// The colour scheme the user asked the system for.
enum class ColorScheme { NoPreference, Light, Dark };

/*
 * What the desktop says about the look it wants: light or dark, and the user's accent
 * colour. On Linux it is the desktop portal's settings (org.freedesktop.appearance);
 * on Windows the personalisation settings; elsewhere there is no preference and no
 * accent. changed() is sent, on the GUI thread, whenever either answer changes.
 */
class SystemAppearance : public QObject
{
    Q_OBJECT

public:
    ~SystemAppearance() override;

    virtual ColorScheme colorScheme() const = 0;
    /// The accent colour, invalid when the system gives none.
    virtual QColor accentColor() const = 0;

Q_SIGNALS:
    void changed();

protected:
    using QObject::QObject;
};

/// The one in use: the installed test fake, else the system's own, created on the
/// first call and kept until the application object goes.
SystemAppearance &systemAppearance();

/// Installs a fake (not owned) and returns the previous override; nullptr restores
/// the system's own.
SystemAppearance *setSystemAppearanceForTesting(SystemAppearance *fake);

/// Creates the system's own; defined once per kind of system.
SystemAppearance *createSystemAppearance();

/// An appearance without a preference (light) and without an accent, for systems
/// or sessions that have nothing to say.
SystemAppearance *createNoSystemAppearance();

/// The scheme an answer stands for: no preference is light.
inline bool prefersDark(ColorScheme scheme)
{
    return scheme == ColorScheme::Dark;
}

} // namespace ZrPrivate

#endif
