#ifndef ZRFILEUTILS_H
#define ZRFILEUTILS_H

#include "framework_export.h"

#include <QString>
#include <QStringList>

class QWidget;

/**
 * Static helpers around an application's input and output: whether an output
 * folder can really be written, the optical drives, DVD-Video and Blu-ray discs and
 * their volume names, drive letters as bits of a drive mask, and the toolkit's file
 * dialogs. The class keeps no state; every function reports failure only through
 * its result.
 *
 * Drives are named by their roots. On Windows a root is the drive as the system
 * spells it ("D:\"). Elsewhere it is the mount point of the drive's medium, or the
 * drive's device node ("/dev/sr0") while nothing is mounted.
 */
class FRAMEWORK_EXPORT ZrFileUtils
{
public:
    ZrFileUtils() = default;

    /// `path` with the system's own separators: "/" becomes "\" on Windows;
    /// elsewhere the path is returned unchanged.
    static QString makeOSLikePath(const QString &path);

    /// The system's temporary folder.
    static QString getTempDirectory();

    /// Whether a file can be created, written and deleted in `folder`. The probe is
    /// `folder`/1.temp, or the first free `folder`/1(N).temp (N = 0, 1, ...) when that
    /// name is taken; existing files are never touched. A probe that could not be
    /// written is left behind. An empty `folder` is not writable.
    static bool isFolderPathWritable(const QString &folder);

    /// Fills `drives` with the roots of all optical drives, in the system's order
    /// (sr0, sr1, ... outside Windows). False only when the drives cannot be listed;
    /// no optical drive is an empty list and true.
    static bool getCDDrivers(QStringList &drives);

    /// Whether `path` lies on an optical drive. On Windows only its drive letter and
    /// colon count ("d:/movie/x.vob" is on "D:\"); elsewhere `path` must be a drive's
    /// root or lie below it.
    static bool isCDDriver(const QString &path);

    /// Whether the folder `root` has an entry named exactly "VIDEO_TS".
    static bool isDVDDiscInDriver(const QString &root);

    /// Whether the folder `root` has an entry named exactly "BDMV" or "BDAV".
    static bool isBDDiscInDriver(const QString &root);

    /// The volume name of the disc in the drive `root` when its file system is UDF;
    /// empty for any other file system (an ISO 9660 disc), an empty drive or an
    /// unknown root.
    static QString getCDVolumeName(const QString &root);

    /// The drive-mask bit of a drive letter: 1 for A or a, 8 for D, 1 << 25 for Z.
    /// Other characters give the bit their low five bits (after 'a') select.
    static unsigned int getDeviceIDFromChar(QChar letter);

    /// QFileDialog::getOpenFileName with the same arguments, no options.
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
    /// QFileDialog::getOpenFileNames with the same arguments, no options.
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption, const QString &dir,
                                        const QString &filter);
    /// QFileDialog::getSaveFileName with the same arguments, no options.
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                   const QString &filter);
    /// QFileDialog::getExistingDirectory showing folders only and not resolving links.
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir);
};

#endif
