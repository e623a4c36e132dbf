#ifndef FRAMEWORK_OPTICALDRIVES_UNIX_P_H
#define FRAMEWORK_OPTICALDRIVES_UNIX_P_H

#include <QString>
#include <QStringList>

namespace ZrPrivate {

/*
 * Where the optical drives are read from: the kernel's block devices, the mount
 * table and the device folder with udev's label links. Tests point them at a tree
 * of their own.
 */
struct OpticalDriveSources
{
    QString sysBlock = QStringLiteral("/sys/block");
    QString mounts = QStringLiteral("/proc/self/mounts");
    QString dev = QStringLiteral("/dev");
};

/// One line of the mount table, its octal escapes ("\040" for a space) decoded.
struct MountEntry
{
    QString source;
    QString mountPoint;
    QString type;
};

/// The entries of a mount table in the format of /proc/self/mounts; malformed lines
/// are skipped.
QList<MountEntry> parseMountTable(const QByteArray &table);

/// The kernel names of the optical drives below `sysBlock`: sr0, sr1, ... in numeric
/// order. Empty when there are none or the folder cannot be read.
QStringList opticalDriveNames(const QString &sysBlock);

/// The optical drives (sr0, sr1, ... in numeric order) as roots: the mount point of
/// the drive's medium, or its device node when nothing is mounted. False when the
/// block devices cannot be listed.
bool opticalDriveRoots(const OpticalDriveSources &sources, QStringList &roots);

/// The label of the UDF file system mounted at `root` (or on the device node
/// `root`), from udev's label links; empty for any other file system, an unmounted
/// drive, or a medium without a label.
QString udfVolumeName(const OpticalDriveSources &sources, const QString &root);

} // namespace ZrPrivate

#endif
