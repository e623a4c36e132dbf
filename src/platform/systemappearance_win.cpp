/*
 * Reads the light or dark choice and the accent colour from the user's registry and caches the
 * pair, which the getters return without touching the registry again. The constructor takes the
 * first reading silently and then hooks into the application's native messages. Relevant
 * broadcasts trigger a new reading, which replaces the pair and emits changed() only if it
 * differs. Without an application object at construction the first reading stays.
 */
#include "systemappearance_p.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSettings>

#include <windows.h>

namespace ZrPrivate {

namespace {

const QString personalizeKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
const QString dwmKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\DWM");

// The personalisation settings: AppsUseLightTheme 0 asks applications for dark, 1 for
// light; without the value (before Windows 10) there is no preference. The accent is
// DWM's AccentColor, a DWORD 0xAABBGGRR.
class WindowsAppearance final
    : public SystemAppearance
    , public QAbstractNativeEventFilter
{
public:
    WindowsAppearance()
    {
        read(m_scheme, m_accent);
        if (QCoreApplication *application = QCoreApplication::instance())
            application->installNativeEventFilter(this);
    }
    ~WindowsAppearance() override
    {
        // The application may already be gone when this object dies, hence the second lookup.
        if (QCoreApplication *application = QCoreApplication::instance())
            application->removeNativeEventFilter(this);
    }

    ColorScheme colorScheme() const override { return m_scheme; }
    QColor accentColor() const override { return m_accent; }

    // Every top-level window receives the broadcast; reading again is cheap and
    // changed() goes out only when an answer differs.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        // Only for this event type does the message pointer refer to a MSG, so the cast below
        // depends on this test.
        if (eventType != "windows_generic_MSG" || !message)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_SETTINGCHANGE || msg->message == WM_DWMCOLORIZATIONCOLORCHANGED
            || msg->message == WM_THEMECHANGED) {
            ColorScheme scheme;
            QColor accent;
            read(scheme, accent);
            if (scheme != m_scheme || accent != m_accent) {
                m_scheme = scheme;
                m_accent = accent;
                Q_EMIT changed();
            }
        }
        // False lets the message travel on to Qt and to other filters.
        return false;
    }

private:
    static void read(ColorScheme &scheme, QColor &accent)
    {
        const QSettings personalize(personalizeKey, QSettings::NativeFormat);
        const QVariant light = personalize.value(QStringLiteral("AppsUseLightTheme"));
        scheme = !light.isValid() ? ColorScheme::NoPreference
                                  : (light.toUInt() == 0 ? ColorScheme::Dark : ColorScheme::Light);
        const QSettings dwm(dwmKey, QSettings::NativeFormat);
        const QVariant value = dwm.value(QStringLiteral("AccentColor"));
        bool ok = false;
        const quint32 abgr = value.toUInt(&ok);
        // Red sits in the lowest byte: 0xFFD47800 gives red 0x00, green 0x78, blue 0xD4, and the
        // top byte is dropped. A missing value leaves ok false and gives an invalid colour.
        accent = ok ? QColor(int(abgr & 0xff), int((abgr >> 8) & 0xff), int((abgr >> 16) & 0xff)) : QColor();
    }

    ColorScheme m_scheme = ColorScheme::NoPreference;
    QColor m_accent;
};

} // namespace

SystemAppearance *createSystemAppearance()
{
    return new WindowsAppearance;
}

} // namespace ZrPrivate
