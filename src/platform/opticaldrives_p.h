#ifndef FRAMEWORK_OPTICALDRIVES_P_H
#define FRAMEWORK_OPTICALDRIVES_P_H

#include "platform_p.h"

#include <QStringList>

namespace ZrPrivate {

/// The optical drives and the discs in them.
class OpticalDrives
{
public:
    virtual ~OpticalDrives();

    /// The roots of all optical drives in a stable order (the system's drive order on
    /// Windows, sr0, sr1, ... elsewhere). False only when the drives cannot be listed.
    virtual bool opticalDriveRoots(QStringList &roots) const = 0;

    /// Whether `path` belongs to the drive whose root is `root`.
    virtual bool isPathOnDrive(const QString &path, const QString &root) const = 0;

    /// The volume name of the disc in the drive `root` when its file system is UDF;
    /// empty otherwise and on any failure.
    virtual QString udfVolumeName(const QString &root) const = 0;

    /// Creates the system implementation; defined once per operating system.
    static OpticalDrives *createSystem();
};

/// The implementation in use: the installed test fake, else the system's own.
inline OpticalDrives &opticalDrives()
{
    return PlatformPart<OpticalDrives>::current();
}

/// Whether `path` lies on the drive `root` by the Windows rule: the first two
/// characters (letter and colon), compared without regard to case.
bool isPathOnWindowsDrive(const QString &path, const QString &root);

/// Whether `path` is the drive root `root` (a mount point or a device node) or lies
/// below it.
bool isPathOnMountedDrive(const QString &path, const QString &root);

} // namespace ZrPrivate

#endif
