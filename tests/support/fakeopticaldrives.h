#ifndef FRAMEWORK_TESTS_FAKEOPTICALDRIVES_H
#define FRAMEWORK_TESTS_FAKEOPTICALDRIVES_H

#include "installedfake.h"
#include "opticaldrives_p.h"

#include <QHash>

// Optical drives and the UDF volume names of their discs, by root; the drive rule of
// Windows (letter and colon) or of mount points.
class FakeOpticalDrives : public InstalledFake<ZrPrivate::OpticalDrives>
{
public:
    QStringList opticalDrives;
    bool opticalDrivesListed = true;
    bool windowsDriveRule = true;
    QHash<QString, QString> udfVolumeNames;

    bool opticalDriveRoots(QStringList &roots) const override
    {
        roots = opticalDrivesListed ? opticalDrives : QStringList();
        return opticalDrivesListed;
    }
    bool isPathOnDrive(const QString &path, const QString &root) const override
    {
        return windowsDriveRule ? ZrPrivate::isPathOnWindowsDrive(path, root)
                                : ZrPrivate::isPathOnMountedDrive(path, root);
    }
    QString udfVolumeName(const QString &root) const override { return udfVolumeNames.value(root); }
};

#endif
