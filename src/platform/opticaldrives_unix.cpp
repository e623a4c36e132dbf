/*
 * Lists the optical drives of a Unix system and finds the label of a UDF disc, by reading the
 * block device folder, the mount table and udev's label links. Both opticalDriveRoots() and
 * udfVolumeName() read the mount table afresh on each call, so nothing is cached and no order of
 * calls is needed. A root handed out by the first, be it a mount point or a device node, is what
 * the second looks up again. Device paths are compared after their symbolic links are resolved,
 * where they exist.
 */
#include "opticaldrives_unix_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace ZrPrivate {

namespace {

// The mount table escapes space, tab, newline and backslash as three octal digits.
QString decodeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        // An escape needs three characters after the backslash. "\040" is octal 40, so byte 32, a
        // space; "\777" would be 511, does not fit a byte and stays as written.
        if (field.at(i) == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            bool ok = false;
            const int value = digits.toInt(&ok, 8);
            if (ok && digits.size() == 3 && value < 256) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(field.at(i));
    }
    return QFile::decodeName(out);
}

// udev spells unsafe characters of a label link as "\xNN".
QString decodeUdevName(const QString &name)
{
    // Works on bytes, since one character may be spelled as several escapes: "\xc3\xa9" yields two
    // bytes that only together make one UTF-8 letter. Hence the conversion to text comes after the
    // loop.
    QByteArray bytes = QFile::encodeName(name);
    QByteArray out;
    for (int i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\\' && i + 3 < bytes.size() && bytes.at(i + 1) == 'x') {
            bool ok = false;
            const int value = bytes.mid(i + 2, 2).toInt(&ok, 16);
            if (ok) {
                out.append(char(value));
                i += 3;
                continue;
            }
        }
        out.append(bytes.at(i));
    }
    return QString::fromUtf8(out);
}

QList<MountEntry> readMountTable(const QString &path)
{
    QFile file(path);
    // A table that cannot be opened reads as empty, so its drives then count as unmounted.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // /proc files report no size; readAll reads until the end.
    return parseMountTable(file.readAll());
}

// A device path as the kernel means it: symbolic links such as /dev/cdrom resolved.
QString resolvedDevice(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // canonicalFilePath() is empty for a path that does not exist; the cleaned path keeps such
    // devices comparable.
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool sameDevice(const QString &a, const QString &b)
{
    // Equal spellings settle the matter without touching the file system; links are resolved only
    // when the text differs.
    return QDir::cleanPath(a) == QDir::cleanPath(b) || resolvedDevice(a) == resolvedDevice(b);
}

} // namespace

QList<MountEntry> parseMountTable(const QByteArray &table)
{
    QList<MountEntry> entries;
    for (const QByteArray &line : table.split('\n')) {
        // Splitting must come before decoding, or a decoded space in a mount point would cut it in
        // two. An empty line gives a single empty field and is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 3 || fields.at(0).isEmpty())
            continue;
        entries.append(
            {decodeMountField(fields.at(0)), decodeMountField(fields.at(1)), decodeMountField(fields.at(2))});
    }
    return entries;
}

QStringList opticalDriveNames(const QString &sysBlock)
{
    static const QRegularExpression opticalName(QStringLiteral("^sr(\\d+)$"));
    QList<QPair<int, QString>> drives;
    const QStringList names =
        QDir(sysBlock).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = opticalName.match(name);
        if (match.hasMatch())
            drives.append({match.captured(1).toInt(), name});
    }
    // Pairs sort by their number first, so sr2 comes before sr10, which sorting by name would
    // reverse.
    std::sort(drives.begin(), drives.end());
    QStringList ordered;
    for (const auto &drive : std::as_const(drives))
        ordered.append(drive.second);
    return ordered;
}

bool opticalDriveRoots(const OpticalDriveSources &sources, QStringList &roots)
{
    // The caller's list is emptied even when the call then fails.
    roots.clear();
    const QDir block(sources.sysBlock);
    if (!block.exists() || !block.isReadable())
        return false;
    const QList<MountEntry> mounts = readMountTable(sources.mounts);
    for (const QString &drive : opticalDriveNames(sources.sysBlock)) {
        const QString node = sources.dev + QLatin1Char('/') + drive;
        // The node stands in until a mount is found; the first matching entry wins when a device
        // is mounted more than once.
        QString root = node;
        for (const MountEntry &entry : mounts) {
            if (sameDevice(entry.source, node)) {
                root = entry.mountPoint;
                break;
            }
        }
        roots.append(root);
    }
    return true;
}

QString udfVolumeName(const OpticalDriveSources &sources, const QString &root)
{
    if (root.isEmpty())
        return QString();
    const QString cleanRoot = QDir::cleanPath(root);
    QString device;
    for (const MountEntry &entry : readMountTable(sources.mounts)) {
        if (QDir::cleanPath(entry.mountPoint) == cleanRoot || QDir::cleanPath(entry.source) == cleanRoot) {
            // The first entry that matches decides; a later mount at the same place is not looked
            // at.
            if (entry.type != QLatin1String("udf"))
                return QString();
            device = entry.source;
            break;
        }
    }
    if (device.isEmpty())
        return QString();

    const QDir labels(sources.dev + QStringLiteral("/disk/by-label"));
    const QString target = resolvedDevice(device);
    const QStringList links =
        labels.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &link : links) {
        // Each label link leads to a device node, so both sides are compared resolved. With
        // several links to one device, the first by name gives the label.
        if (resolvedDevice(labels.filePath(link)) == target)
            return decodeUdevName(link);
    }
    return QString();
}

} // namespace ZrPrivate
