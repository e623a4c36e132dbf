/*
 * Implements the platform interfaces with what a Unix desktop offers: environment variables and
 * QLocale for the language, Qt or X11 requests for windows, and a watcher for device changes. The
 * classes hold no data members, so a call works from its arguments and the current environment or
 * session. Window calls that differ between sessions test for X11 or Wayland themselves, which
 * spares the caller from knowing which one it runs on. The createSystem() functions near the end
 * hand the implementations to the shared interfaces. The free function translucentWindowsShown()
 * stands apart and, on X11, asks the display server directly.
 */
#include "devicewatcher_unix_p.h"
#include "instancelock_unix_p.h"
#include "opticaldrives_p.h"
#include "opticaldrives_unix_p.h"
#include "platform_p.h"
#include "systemmenu_unix_p.h"
#include "windowsystem_p.h"
#include "x11windowmanager_p.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLocale>
#include <QProcess>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#ifdef FRAMEWORK_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace ZrPrivate {

namespace {

// The answer for English and for a session without a usable locale: primary language 0x09 with
// sub-language 1, since (1 << 10) | 0x09 is 0x0409.
constexpr quint16 englishUnitedStates = 0x0409;

// Puts the sub-language above the ten bits of the primary language, the split that
// languageCodeFromLangId() undoes: makeLangId(0x04, 2) is 0x0804. A primary value of 0x400 or more
// would spill into the sub-language.
constexpr quint16 makeLangId(int primary, int sub)
{
    return quint16((sub << 10) | primary);
}

// Windows primary language identifiers of the languages Qt can name. Serbian and
// Bosnian share Croatian's value, and both Norwegian written forms share one.
const QHash<int, int> &primaryLanguageIds()
{
    // Built on the first call and shared afterwards. Values may repeat but keys must not, because
    // the hash keeps one value for a key. A language left out of the table is reported as US
    // English by userDefaultLangId().
    static const QHash<int, int> table = {
        {QLocale::Arabic, 0x01},       {QLocale::Bulgarian, 0x02},     {QLocale::Catalan, 0x03},
        {QLocale::Chinese, 0x04},      {QLocale::Czech, 0x05},         {QLocale::Danish, 0x06},
        {QLocale::German, 0x07},       {QLocale::Greek, 0x08},         {QLocale::English, 0x09},
        {QLocale::Spanish, 0x0A},      {QLocale::Finnish, 0x0B},       {QLocale::French, 0x0C},
        {QLocale::Hebrew, 0x0D},       {QLocale::Hungarian, 0x0E},     {QLocale::Icelandic, 0x0F},
        {QLocale::Italian, 0x10},      {QLocale::Japanese, 0x11},      {QLocale::Korean, 0x12},
        {QLocale::Dutch, 0x13},        {QLocale::NorwegianBokmal, 0x14}, {QLocale::NorwegianNynorsk, 0x14},
        {QLocale::Polish, 0x15},       {QLocale::Portuguese, 0x16},    {QLocale::Romansh, 0x17},
        {QLocale::Romanian, 0x18},     {QLocale::Russian, 0x19},       {QLocale::Croatian, 0x1A},
        {QLocale::Serbian, 0x1A},      {QLocale::Bosnian, 0x1A},       {QLocale::Slovak, 0x1B},
        {QLocale::Albanian, 0x1C},     {QLocale::Swedish, 0x1D},       {QLocale::Thai, 0x1E},
        {QLocale::Turkish, 0x1F},      {QLocale::Urdu, 0x20},          {QLocale::Indonesian, 0x21},
        {QLocale::Ukrainian, 0x22},    {QLocale::Belarusian, 0x23},    {QLocale::Slovenian, 0x24},
        {QLocale::Estonian, 0x25},     {QLocale::Latvian, 0x26},       {QLocale::Lithuanian, 0x27},
        {QLocale::Tajik, 0x28},        {QLocale::Persian, 0x29},       {QLocale::Vietnamese, 0x2A},
        {QLocale::Armenian, 0x2B},     {QLocale::Azerbaijani, 0x2C},   {QLocale::Basque, 0x2D},
        {QLocale::UpperSorbian, 0x2E}, {QLocale::LowerSorbian, 0x2E},  {QLocale::Macedonian, 0x2F},
        {QLocale::SouthernSotho, 0x30}, {QLocale::Tsonga, 0x31},       {QLocale::Tswana, 0x32},
        {QLocale::Venda, 0x33},        {QLocale::Xhosa, 0x34},         {QLocale::Zulu, 0x35},
        {QLocale::Afrikaans, 0x36},    {QLocale::Georgian, 0x37},      {QLocale::Faroese, 0x38},
        {QLocale::Hindi, 0x39},        {QLocale::Maltese, 0x3A},       {QLocale::NorthernSami, 0x3B},
        {QLocale::Irish, 0x3C},        {QLocale::Malay, 0x3E},         {QLocale::Kazakh, 0x3F},
        {QLocale::Kyrgyz, 0x40},       {QLocale::Swahili, 0x41},       {QLocale::Turkmen, 0x42},
        {QLocale::Uzbek, 0x43},        {QLocale::Tatar, 0x44},         {QLocale::Bengali, 0x45},
        {QLocale::Punjabi, 0x46},      {QLocale::Gujarati, 0x47},      {QLocale::Odia, 0x48},
        {QLocale::Tamil, 0x49},        {QLocale::Telugu, 0x4A},        {QLocale::Kannada, 0x4B},
        {QLocale::Malayalam, 0x4C},    {QLocale::Assamese, 0x4D},      {QLocale::Marathi, 0x4E},
        {QLocale::Sanskrit, 0x4F},     {QLocale::Mongolian, 0x50},     {QLocale::Tibetan, 0x51},
        {QLocale::Welsh, 0x52},        {QLocale::Khmer, 0x53},         {QLocale::Lao, 0x54},
        {QLocale::Galician, 0x56},     {QLocale::Konkani, 0x57},       {QLocale::Syriac, 0x5A},
        {QLocale::Sinhala, 0x5B},      {QLocale::Inuktitut, 0x5D},     {QLocale::Amharic, 0x5E},
        {QLocale::Nepali, 0x61},       {QLocale::WesternFrisian, 0x62}, {QLocale::Pashto, 0x63},
        {QLocale::Filipino, 0x64},     {QLocale::Divehi, 0x65},        {QLocale::Hausa, 0x68},
        {QLocale::Yoruba, 0x6A},       {QLocale::Quechua, 0x6B},       {QLocale::NorthernSotho, 0x6C},
        {QLocale::Bashkir, 0x6D},      {QLocale::Luxembourgish, 0x6E}, {QLocale::Kalaallisut, 0x6F},
        {QLocale::Igbo, 0x70},         {QLocale::SichuanYi, 0x78},     {QLocale::Mapuche, 0x7A},
        {QLocale::Mohawk, 0x7C},       {QLocale::Breton, 0x7E},        {QLocale::Uyghur, 0x80},
        {QLocale::Maori, 0x81},        {QLocale::Occitan, 0x82},       {QLocale::Corsican, 0x83},
        {QLocale::SwissGerman, 0x84},  {QLocale::Sakha, 0x85},         {QLocale::Kinyarwanda, 0x87},
        {QLocale::Wolof, 0x88},
    };
    return table;
}

// Chinese is the one language whose territory matters here, because the library has two codes for
// it. Taiwan gives 1 and so 0x0404, which maps to zh_TW; a plain "zh_CN" gives 2 and so 0x0804,
// which maps to zh_CN.
int chineseSubLanguage(QLocale::Territory territory)
{
    switch (territory) {
    case QLocale::Taiwan: return 1;
    case QLocale::HongKong: return 3;
    case QLocale::Singapore: return 4;
    case QLocale::Macao: return 5;
    default: return 2; // People's Republic of China
    }
}

// The locale name the way the C library picks the messages category.
QString messagesLocaleName()
{
    // The first variable that is set and not empty wins, so an empty LC_ALL does not hide the
    // others. With LC_MESSAGES=de_DE.UTF-8 and LANG=en_US.UTF-8 the result is de_DE.UTF-8; the
    // caller strips the encoding.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

// There is no Windows version and no COM to report here, so the version names stay at the unknown
// marker and the COM calls do nothing. Shared code can then call them without asking which system
// it runs on.
class UnixPlatform final : public Platform
{
public:
    // Translates the locale into a Windows identifier so that languageCodeFromLangId() serves both
    // systems. de_AT.UTF-8 is cut to de_AT, QLocale names it German, the table gives 0x07 and the
    // result is 0x0407.
    quint16 userDefaultLangId() const override
    {
        QString name = messagesLocaleName();
        // Cuts the encoding at the dot, then a modifier at the at sign: ca_ES.UTF-8 and
        // ca_ES@valencia both become ca_ES. C.UTF-8 becomes C, which the next test depends on.
        name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
        if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
            return englishUnitedStates;
        // A name QLocale does not know yields the C locale, whose language is not in the table, so
        // it ends as US English below.
        const QLocale locale(name);
        const auto it = primaryLanguageIds().constFind(locale.language());
        if (it == primaryLanguageIds().constEnd())
            return englishUnitedStates;
        if (it.value() == 0x04)
            return makeLangId(0x04, chineseSubLanguage(locale.territory()));
        // Every English locale gets the same identifier: en_GB gives 0x0409 as well.
        if (it.value() == 0x09)
            return englishUnitedStates;
        // The territory is dropped for the remaining languages: pt_PT and pt_BR both give (1 <<
        // 10) | 0x16, which is 0x0416.
        return makeLangId(it.value(), 1);
    }

    QString name() const override
    {
#if defined(Q_OS_MACOS)
        return QStringLiteral("mac");
#else
        return QStringLiteral("linux");
#endif
    }

    QString versionString() const override { return QStringLiteral("_unknown_version"); }
    QString systemVersion() const override { return QStringLiteral("_unknown_version"); }
    bool isWindows8() const override { return false; }
    void initializeCom() override { }
    void uninitializeCom() override { }

    int logicalDpiX() const override { return toolkitLogicalDpiX(); }

    QString diagnosticRoot() const override { return QDir::homePath() + QStringLiteral("/Brimelate_Test"); }

    int doubleClickInterval() const override
    {
        // The style hints belong to the GUI application, so a process without one gets the fixed
        // 400 milliseconds instead.
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return QGuiApplication::styleHints()->mouseDoubleClickInterval();
        return 400;
    }

    // Starts the program without arguments and with its own folder as the working folder. True
    // means that the process was started, not that the installation succeeded.
    bool startInstaller(const QString &path) override
    {
        const QFileInfo info(path);
        // An absolute path rules out a lookup in PATH or in the current folder. isFile() is needed
        // beside isExecutable() because folders usually carry the execute permission too.
        if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
            return false;
        // No shell: the path is the program, nothing in it is interpreted.
        return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
    }
};

class UnixWindowSystem final : public WindowSystem
{
public:
    SystemCommand runSystemMenu(QWidget *window, const QPoint &globalPos, const SystemMenuState &state) override
    {
        return runUnixSystemMenu(window, globalPos, state);
    }

    bool systemMoveNeedsButton() const override { return systemMoveNeedsButtonHere(); }

    // Qt's own hand-over on xcb tells the window manager where the pointer was at
    // the last event the window had, the first motion after the press, and the
    // window would lag by that first step; the request names the press instead.
    bool startSystemDrag(QWindow *window, const QPoint &pressGlobalPos, Qt::Edges edges) override
    {
        // Outside X11 the base method lets Qt make the request; it ignores the press position.
        if (!onX11())
            return WindowSystem::startSystemDrag(window, pressGlobalPos, edges);
        // The base method checks for null itself, but the X11 branch reads the pixel ratio from
        // the window and needs its own check.
        if (!window)
            return false;
        // Qt's positions are device-independent while X11 counts physical pixels: a press at (100,
        // 50) with a ratio of 2 is sent as (200, 100).
        return x11StartMoveResize(window, x11PointerMoveResize(edges),
                                  pressGlobalPos * window->devicePixelRatio());
    }

    // The callback runs before this method returns, except on X11, where it is moved into the
    // keyboard grab watcher. Callers must therefore be ready for done to be called while they are
    // still inside this call.
    void watchKeyboardMoveResize(QWidget *window, std::function<void(bool)> done) override
    {
        // On Wayland the next press starts the move; nothing else offers a keyboard mode.
        if (systemMoveNeedsButtonHere())
            done(true);
        else if (onX11())
            x11WatchKeyboardGrab(window, std::move(done));
        else
            done(false);
    }

    bool windowSystemMaximizes() const override
    {
        // Both directions must be supported: a window manager that names only the vertical state
        // does not count. Outside X11 the first test already gives true, which also keeps the X11
        // queries from running there.
        return !onX11()
            || (x11WindowManagerSupports("_NET_WM_STATE_MAXIMIZED_VERT")
                && x11WindowManagerSupports("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }

    // The window manager maximises to the work area; the window framing keeps a
    // maximised frameless window inside it where one does not.
    bool fitMaximizedToWorkArea(QWidget *, const QByteArray &, void *) override { return false; }

    bool bringWindowToFront(QWidget *window) override
    {
        // A child widget may be passed, because window() climbs to its top-level window, the one
        // that has a minimised state and a place in the stacking order.
        QWidget *top = window ? window->window() : nullptr;
        if (!top)
            return false;
        // Clearing only the minimised state brings a window that was maximised
        // back maximised, as restoring it does on Windows.
        if (top->isMinimized())
            top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
        // The window is shown before it is raised and activated, since a hidden one cannot take
        // the focus. A window manager may still refuse the activation; alert() then asks for the
        // user's attention, and it does nothing for a window that is already active.
        top->show();
        top->raise();
        top->activateWindow();
        top->update();
        QApplication::alert(top);
        return true;
    }

    // Does less than bringWindowToFront(): it neither clears the minimised state nor calls show().
    // True means that the requests were made, not that the window manager granted them.
    bool raiseWindow(QWidget *window) override
    {
        QWidget *top = window ? window->window() : nullptr;
        if (!top)
            return false;
        top->raise();
        top->activateWindow();
        QApplication::alert(top);
        return true;
    }
};

class UnixOpticalDrives final : public OpticalDrives
{
public:
    bool opticalDriveRoots(QStringList &roots) const override
    {
        // The namespace is spelled out because the plain name would find this method, which hides
        // the free function of the same name.
        return ZrPrivate::opticalDriveRoots(OpticalDriveSources(), roots);
    }

    bool isPathOnDrive(const QString &path, const QString &root) const override
    {
        return isPathOnMountedDrive(path, root);
    }

    QString udfVolumeName(const QString &root) const override
    {
        return ZrPrivate::udfVolumeName(OpticalDriveSources(), root);
    }
};

class UnixInstanceLocks final : public InstanceLocks
{
public:
    // The returned pointer owns the lock object, so the caller must keep it for as long as it
    // wants that object to live.
    std::unique_ptr<InstanceLock> acquireInstanceLock(const QString &name, const InstanceRequest &request) override
    {
        return acquireUnixInstanceLock(instanceRuntimeFolder(), name, request);
    }
};

// Works the opposite way to the Windows class: native events yield an empty change here, so a
// caller needs the watcher to hear of changes at all.
class UnixDeviceNotices final : public DeviceNotices
{
public:
    // Disc and device changes come from a watcher of mounts and devices, not from
    // window messages.
    DeviceChange deviceChangeFromNativeEvent(const QByteArray &, void *) const override { return {}; }
    DeviceWatcher *createDeviceWatcher(QObject *parent) override { return new UnixDeviceWatcher(parent); }
};

} // namespace

// Makes a new object on each call and leaves it to the caller to own. PlatformPart keeps the one
// it asks for in a static unique_ptr.
Platform *Platform::createSystem()
{
    return new UnixPlatform;
}

WindowSystem *WindowSystem::createSystem()
{
    return new UnixWindowSystem;
}

OpticalDrives *OpticalDrives::createSystem()
{
    return new UnixOpticalDrives;
}

InstanceLocks *InstanceLocks::createSystem()
{
    return new UnixInstanceLocks;
}

DeviceNotices *DeviceNotices::createSystem()
{
    return new UnixDeviceNotices;
}

bool translucentWindowsShown()
{
    const QString name = QGuiApplication::platformName();
    // The prefix also covers plugin names such as wayland-egl. A Wayland compositor composes all
    // windows, so there is nothing to ask.
    if (name.startsWith(QLatin1String("wayland")))
        return true;
#ifdef FRAMEWORK_HAVE_XCB
    if (name == QLatin1String("xcb")) {
        // A compositing manager owns the selection _NET_WM_CM_S<n> of the screens it
        // composes.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return false;
        // The selections are numbered by screen, _NET_WM_CM_S0, _NET_WM_CM_S1 and so on; one
        // composed screen is enough for true.
        const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
        for (int screen = 0; screen < screens; ++screen) {
            const QByteArray atomName = "_NET_WM_CM_S" + QByteArray::number(screen);
            // The argument 1 asks for the atom only if it exists. If it does not, the reply
            // carries XCB_ATOM_NONE. Waiting for the reply costs a round trip to the server.
            xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 1, uint16_t(atomName.size()), atomName.constData()),
                nullptr);
            if (!atom)
                continue;
            // The owner query is left out for XCB_ATOM_NONE, which is no valid selection. The null
            // owner then counts as not composed.
            xcb_get_selection_owner_reply_t *owner =
                atom->atom == XCB_ATOM_NONE
                    ? nullptr
                    : xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                                    nullptr);
            const bool composed = owner && owner->owner != XCB_WINDOW_NONE;
            // Replies from xcb belong to the caller and are released with free(), which accepts
            // null. The result has to be worked out before this, as it reads the owner's reply.
            free(owner);
            free(atom);
            if (composed)
                return true;
        }
    }
#endif
    // Reached on xcb without a compositing manager, on other platform plugins, and on xcb in a
    // build without FRAMEWORK_HAVE_XCB.
    return false;
}

} // namespace ZrPrivate
