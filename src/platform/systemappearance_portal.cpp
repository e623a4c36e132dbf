#include "systemappearance_portal_p.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QFileInfo>
#include <QVariant>

#include <cmath>

namespace ZrPrivate {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString accentColorKey = QStringLiteral("accent-color");

// A portal that is being started may take a moment; one that hangs must not hold
// the application's start-up for long.
constexpr int readTimeoutMs = 1500;

// Older portals answer Read with the value wrapped in a second variant.
QVariant unwrapped(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

// The portal's numbers: 0 no preference, 1 dark, 2 light; anything else counts as none.
ColorScheme schemeFrom(const QVariant &value)
{
    bool ok = false;
    const uint number = value.toUInt(&ok);
    if (!ok)
        return ColorScheme::NoPreference;
    switch (number) {
    case 1:
        return ColorScheme::Dark;
    case 2:
        return ColorScheme::Light;
    default:
        return ColorScheme::NoPreference;
    }
}

// The accent is a structure of three doubles, red, green and blue from 0 to 1; a
// colour outside that range (the portal's way of saying "none") gives no accent.
QColor accentFrom(const QVariant &value)
{
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return QColor();
    const QDBusArgument argument = qvariant_cast<QDBusArgument>(value);
    if (argument.currentType() != QDBusArgument::StructureType
        || argument.currentSignature() != QLatin1String("(ddd)"))
        return QColor();
    double red = -1, green = -1, blue = -1;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    auto inRange = [](double c) {
        return std::isfinite(c) && c >= 0.0 && c <= 1.0;
    };
    if (!inRange(red) || !inRange(green) || !inRange(blue))
        return QColor();
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

class PortalAppearance final : public SystemAppearance
{
    Q_OBJECT

public:
    explicit PortalAppearance(const QDBusConnection &bus)
        : m_bus(bus)
    {
        if (!m_bus.isConnected())
            return;
        // The bus finds the slot's parameter types by name: they must be known by then.
        qRegisterMetaType<QDBusVariant>();
        m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                      SLOT(settingChanged(QString, QString, QDBusVariant)));
        // A portal that starts (or restarts) after the application may answer otherwise.
        auto *watcher =
            new QDBusServiceWatcher(portalService, m_bus, QDBusServiceWatcher::WatchForRegistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, [this] { readAll(); });
        readAll(true);
    }

    ColorScheme colorScheme() const override { return m_scheme; }
    QColor accentColor() const override { return m_accent; }

private Q_SLOTS:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
    {
        if (nameSpace != appearanceNamespace)
            return;
        const QVariant v = unwrapped(value.variant());
        if (key == colorSchemeKey)
            update(schemeFrom(v), m_accent);
        else if (key == accentColorKey)
            update(m_scheme, accentFrom(v));
    }

private:
    void readAll(bool quiet = false)
    {
        const ColorScheme scheme = schemeFrom(read(colorSchemeKey));
        const QColor accent = accentFrom(read(accentColorKey));
        if (quiet) {
            m_scheme = scheme;
            m_accent = accent;
        } else {
            update(scheme, accent);
        }
    }

    void update(ColorScheme scheme, const QColor &accent)
    {
        if (scheme == m_scheme && accent == m_accent)
            return;
        m_scheme = scheme;
        m_accent = accent;
        Q_EMIT changed();
    }

    // ReadOne where the portal has it, Read on the older ones.
    QVariant read(const QString &key) const
    {
        for (const QString method : {QStringLiteral("ReadOne"), QStringLiteral("Read")}) {
            QDBusMessage call =
                QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
            call << appearanceNamespace << key;
            const QDBusMessage reply = m_bus.call(call, QDBus::Block, readTimeoutMs);
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
                return unwrapped(reply.arguments().constFirst());
            if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
                return QVariant(); // no portal, no such setting, or no answer in time
        }
        return QVariant();
    }

    QDBusConnection m_bus;
    ColorScheme m_scheme = ColorScheme::NoPreference;
    QColor m_accent;
};

} // namespace

SystemAppearance *createPortalAppearance(const QDBusConnection &bus)
{
    return new PortalAppearance(bus);
}

namespace {

// Whether the session has a bus to ask: one named in the environment, or the user's
// bus socket in the runtime folder. Without either, connecting would only try to
// launch a bus through X11 (or fail after starting the bus thread) to learn nothing,
// at every start of a program that runs outside a desktop session.
bool hasSessionBus()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

SystemAppearance *createSystemAppearance()
{
    if (!hasSessionBus())
        return createNoSystemAppearance();
    return new PortalAppearance(QDBusConnection::sessionBus());
}

} // namespace ZrPrivate

#include "systemappearance_portal.moc"
