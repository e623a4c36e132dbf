// A stand-in for the desktop portal's settings, for systems whose portal gives no
// accent colour: owns org.freedesktop.portal.Desktop on the bus of
// DBUS_SESSION_BUS_ADDRESS and answers ReadOne and Read for org.freedesktop.appearance.
// Commands on standard input change the settings and send SettingChanged:
//   scheme N        color-scheme (0 none, 1 dark, 2 light)
//   accent R G B    accent-color, three numbers from 0 to 1 (out of range: none)
// It prints "ready" once it owns the name, and "ok" after each command.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

// Travels over D-Bus as a structure of three doubles. The defaults of -1 lie outside 0 to 1, so
// until an accent command arrives a client reads "no accent colour".
struct Rgb
{
    double red = -1, green = -1, blue = -1;
};
Q_DECLARE_METATYPE(Rgb)

QDBusArgument &operator<<(QDBusArgument &argument, const Rgb &rgb)
{
    argument.beginStructure();
    argument << rgb.red << rgb.green << rgb.blue;
    argument.endStructure();
    return argument;
}

// Registering the type with QtDBus takes both stream operators, although this program itself only
// sends colours.
const QDBusArgument &operator>>(const QDBusArgument &argument, Rgb &rgb)
{
    argument.beginStructure();
    argument >> rgb.red >> rgb.green >> rgb.blue;
    argument.endStructure();
    return argument;
}

// The class info sets the interface name under which the slots and signals are exported.
// QDBusContext gives a slot access to the call it is serving, which the error reply needs.
class Settings
    : public QObject
    , protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    uint scheme = 0;
    Rgb accent;

    // An invalid variant marks an unknown key. The scheme stays a uint because the variant's type
    // decides the type sent over the bus.
    QVariant value(const QString &key) const
    {
        if (key == QLatin1String("color-scheme"))
            return QVariant::fromValue(scheme);
        if (key == QLatin1String("accent-color"))
            return QVariant::fromValue(accent);
        return QVariant();
    }

public Q_SLOTS:
    QDBusVariant ReadOne(const QString &nameSpace, const QString &key)
    {
        const QVariant v = nameSpace == QLatin1String("org.freedesktop.appearance") ? value(key) : QVariant();
        // Sending the error also tells QtDBus not to send the slot's return value. The 0 returned
        // below only fills the variant and never reaches the client.
        if (!v.isValid())
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("Requested setting not found"));
        return QDBusVariant(v.isValid() ? v : QVariant(0u));
    }

Q_SIGNALS:
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // QtDBus can only marshal a custom type it knows, so this precedes the export of the object.
    qDBusRegisterMetaType<Rgb>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    Settings settings;
    // The object is exported before the name is taken: a client that reacts to the name appearing
    // already finds the settings there.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "cannot own the portal's name\n");
        return 1;
    }
    std::printf("ready\n");
    // Standard output is buffered in blocks when it is a pipe, so without the flush a waiting
    // parent process would not see the line.
    std::fflush(stdout);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QTextStream in(stdin);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        const QString line = in.readLine();
        // A null line is the end of input, as when the parent closes the pipe, and ends the
        // program. An empty line is not null and goes on as a command without words.
        if (line.isNull()) {
            app.quit();
            return;
        }
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString key;
        // value(0) gives an empty string for a line without words, where at(0) would be out of
        // range. An unknown command or a wrong number of words leaves the key empty: nothing
        // changes and no signal goes out, but "ok" is still printed.
        if (words.value(0) == QLatin1String("scheme") && words.size() == 2) {
            settings.scheme = words.at(1).toUInt();
            key = QStringLiteral("color-scheme");
        } else if (words.value(0) == QLatin1String("accent") && words.size() == 4) {
            settings.accent = {words.at(1).toDouble(), words.at(2).toDouble(), words.at(3).toDouble()};
            key = QStringLiteral("accent-color");
        }
        // The new setting is already stored, so the signal carries the same value as a ReadOne
        // that follows it.
        if (!key.isEmpty())
            Q_EMIT settings.SettingChanged(QStringLiteral("org.freedesktop.appearance"), key,
                                           QDBusVariant(settings.value(key)));
        std::printf("ok\n");
        std::fflush(stdout);
    });
    return app.exec();
}

#include "fakeportal.moc"
