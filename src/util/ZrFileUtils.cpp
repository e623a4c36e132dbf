/*
 * Answers questions about folders and optical discs, and passes file dialogs on to Qt. The write
 * test creates, fills and deletes a real file instead of reading permissions. Drive questions go
 * to the ZrPrivate::opticalDrives() object, while the disc type is judged only by entry names in
 * the root folder.
 */
#include "ZrFileUtils.h"

#include "opticaldrives_p.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A name is taken by anything there, a dangling symbolic link included: opening
// one for writing would create a file wherever it points.
bool nameIsTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The name is free only at the moment of the test, so the caller must still open it with NewOnly.
// With "1.temp" and "1(0).temp" taken, the result ends in "1(1).temp".
QString probePath(const QString &folder)
{
    const QString first = folder + QStringLiteral("/1.temp");
    if (!nameIsTaken(first))
        return first;
    for (quint64 n = 0;; ++n) {
        const QString candidate = folder + QStringLiteral("/1(%1).temp").arg(n);
        if (!nameIsTaken(candidate))
            return candidate;
    }
}

bool hasEntry(const QString &root, std::initializer_list<QLatin1String> names)
{
    if (root.isEmpty())
        return false;
    // The listing is compared by exact spelling because asking the file system for a name could
    // accept "video_ts" where case is ignored. A folder that does not exist lists nothing and
    // gives false.
    const QStringList entries = QDir(root).entryList(QDir::NoFilter, QDir::Unsorted);
    for (const QLatin1String &name : names) {
        if (entries.contains(name, Qt::CaseSensitive))
            return true;
    }
    return false;
}

} // namespace

QString ZrFileUtils::makeOSLikePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString ZrFileUtils::getTempDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

bool ZrFileUtils::isFolderPathWritable(const QString &folder)
{
    if (folder.isEmpty())
        return false; // not "/1.temp" at the root of the file system
    QFile probe(probePath(folder));
    // NewOnly: a file that appeared since the name was chosen is left alone.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    static const QByteArray digits = QByteArrayLiteral("1234567890");
    // write() may only fill a buffer; flush() hands the bytes to the system, so a full disk shows
    // up here.
    const bool written = probe.write(digits) == digits.size() && probe.flush();
    probe.close();
    if (!written)
        return false;
    // A folder that lets files be created but not deleted counts as not writable.
    return probe.remove();
}

bool ZrFileUtils::getCDDrivers(QStringList &drives)
{
    drives.clear();
    return ZrPrivate::opticalDrives().opticalDriveRoots(drives);
}

bool ZrFileUtils::isCDDriver(const QString &path)
{
    QStringList drives;
    // A failed listing gives the same false as a path on no optical drive; callers that must tell
    // them apart need getCDDrivers().
    if (!getCDDrivers(drives))
        return false;
    const ZrPrivate::OpticalDrives &system = ZrPrivate::opticalDrives();
    for (const QString &root : std::as_const(drives)) {
        if (system.isPathOnDrive(path, root))
            return true;
    }
    return false;
}

bool ZrFileUtils::isDVDDiscInDriver(const QString &root)
{
    return hasEntry(root, {QLatin1String("VIDEO_TS")});
}

bool ZrFileUtils::isBDDiscInDriver(const QString &root)
{
    return hasEntry(root, {QLatin1String("BDMV"), QLatin1String("BDAV")});
}

QString ZrFileUtils::getCDVolumeName(const QString &root)
{
    return ZrPrivate::opticalDrives().udfVolumeName(root);
}

unsigned int ZrFileUtils::getDeviceIDFromChar(QChar letter)
{
    // The unsigned cast keeps codes above 127 from turning negative. A character outside Latin-1
    // becomes 0.
    const int code = static_cast<unsigned char>(letter.toLower().toLatin1());
    // The mask keeps the shift below 32, as a larger one would be undefined. "D" gives 100 - 97 =
    // 3 and so 8; "1" gives 49 - 97 = -48, whose low five bits are 16, and so 65536.
    return 1u << (quint32(code - 'a') & 31u);
}

QString ZrFileUtils::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList ZrFileUtils::getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString ZrFileUtils::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                     const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

QString ZrFileUtils::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    // Passing options replaces the default set, so ShowDirsOnly has to be named again beside
    // DontResolveSymlinks.
    return QFileDialog::getExistingDirectory(parent, caption, dir,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}
