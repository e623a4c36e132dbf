/*
 * Gathers the parts of the platform layer that make no direct operating system call: the
 * interfaces' destructors, WindowSystem's default behaviour, and helpers for resolution, drive
 * paths and language codes. Both system implementations take their logical resolution from
 * toolkitLogicalDpiX(), and each picks the path test that suits its drive roots. The default drag
 * also serves the Unix window system when it is not on X11.
 */
#include "devicenotices_p.h"
#include "instancelock_p.h"
#include "opticaldrives_p.h"
#include "platform_p.h"
#include "windowsystem_p.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ZrPrivate {

Platform::~Platform() = default;
WindowSystem::~WindowSystem() = default;

bool WindowSystem::startSystemDrag(QWindow *window, const QPoint &, Qt::Edges edges)
{
    if (!window)
        return false;
    // An empty edge set means a move; Qt::LeftEdge alone asks for a resize from the left side.
    return edges ? window->startSystemResize(edges) : window->startSystemMove();
}

void WindowSystem::watchKeyboardMoveResize(QWidget *, std::function<void(bool)> done)
{
    done(true);
}

bool WindowSystem::windowSystemMaximizes() const
{
    return true;
}
OpticalDrives::~OpticalDrives() = default;
InstanceLock::~InstanceLock() = default;
InstanceLocks::~InstanceLocks() = default;
DeviceNotices::~DeviceNotices() = default;

int toolkitLogicalDpiX()
{
    constexpr int standardDpi = 96;
    // The cast fails on a null instance too, so a process with no application object, or with a
    // plain QCoreApplication, gets 96 without asking for a screen.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return standardDpi;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int dpi = screen ? qRound(screen->logicalDotsPerInchX()) : 0;
    return dpi > 0 ? dpi : standardDpi;
}

bool isPathOnWindowsDrive(const QString &path, const QString &root)
{
    if (path.size() < 2 || root.size() < 2)
        return false;
    // Only the drive letter and colon count, so "d:\video" lies on "D:/" whatever the separators
    // are.
    return path.left(2).compare(root.left(2), Qt::CaseInsensitive) == 0;
}

bool isPathOnMountedDrive(const QString &path, const QString &root)
{
    if (path.isEmpty() || root.isEmpty())
        return false;
    // Cleaning drops trailing slashes and resolves "..", so /media/disc/../x is not taken as lying
    // on /media/disc. Symbolic links are not followed.
    const QString cleanPath = QDir::cleanPath(path);
    const QString cleanRoot = QDir::cleanPath(root);
    if (cleanPath == cleanRoot)
        return true;
    // "/" as a drive root would make every path a disc path.
    if (cleanRoot == QLatin1String("/"))
        return false;
    // The added slash keeps the match on a folder boundary: for /media/disc, /media/disc/a passes
    // and /media/disc2/a does not.
    return cleanPath.startsWith(cleanRoot + QLatin1Char('/'));
}

QString languageCodeFromLangId(quint16 langId)
{
    // 0x0804 splits into primary 0x04 and sub-language 2, which gives zh_CN.
    const int primary = langId & 0x3ff;
    const int sub = langId >> 10;
    switch (primary) {
    case 0x01: return QStringLiteral("ar");
    case 0x02: return QStringLiteral("bg");
    case 0x03: return QStringLiteral("ca");
    case 0x04: return sub == 2 ? QStringLiteral("zh_CN") : QStringLiteral("zh_TW");
    case 0x05: return QStringLiteral("cs");
    case 0x06: return QStringLiteral("da");
    case 0x07: return QStringLiteral("de");
    case 0x08: return QStringLiteral("el");
    case 0x0A: return QStringLiteral("es");
    case 0x0B: return QStringLiteral("fi");
    case 0x0C: return QStringLiteral("fr");
    case 0x0D: return QStringLiteral("he");
    case 0x0E: return QStringLiteral("hu");
    case 0x0F: return QStringLiteral("is");
    case 0x10: return QStringLiteral("it");
    case 0x11: return QStringLiteral("ja");
    case 0x12: return QStringLiteral("ko");
    case 0x13: return QStringLiteral("nl");
    case 0x14: return QStringLiteral("no");
    case 0x15: return QStringLiteral("pl");
    case 0x16: return QStringLiteral("pt");
    case 0x17: return QStringLiteral("rm");
    case 0x18: return QStringLiteral("ro");
    case 0x19: return QStringLiteral("ru");
    case 0x1A: return QStringLiteral("hr");
    case 0x1B: return QStringLiteral("sk");
    case 0x1C: return QStringLiteral("sq");
    case 0x1D: return QStringLiteral("sv");
    case 0x1E: return QStringLiteral("th");
    case 0x1F: return QStringLiteral("tr");
    case 0x51: return QStringLiteral("bo");
    // English, 0x09, has no case of its own and lands here with the unlisted languages.
    default: return QStringLiteral("en");
    }
}

} // namespace ZrPrivate
