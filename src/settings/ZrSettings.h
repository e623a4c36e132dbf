#ifndef ZRSETTINGS_H
#define ZRSETTINGS_H

#include "framework_export.h"

#include "ZrResourceMgr.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class ZrSettingsPrivate;

/**
 * The user's persisted choices: output and snapshot folders, skin and language,
 * the last conversion profile, free-form application parameters and the update
 * preferences, with the rules of the last update-server answer.
 *
 * Nothing is kept in memory: each accessor opens the application's QSettings
 * store (native format, user scope), reads or writes its key and closes it, so a
 * value written is seen at once by every later read, also through the
 * application's own QSettings objects. The constructor names the store after the
 * product (organisation = ZrProductInfo::companyFullName(), application =
 * ZrProductInfo::productNativeName()), so create the object after the product
 * description was read. On Linux the store is
 * ~/.config/<company full name>/<product native name>.conf.
 *
 * A store that cannot be read gives the documented defaults; a write that fails is
 * lost without a report.
 */
class FRAMEWORK_EXPORT ZrSettings : public QObject
{
    Q_OBJECT

public:
    static ZrSettings *instance();
    static void release();

    /// The folder stored under key, or defaultDir when none (or an empty one) is
    /// stored. The folder is created when missing; one that cannot be created is
    /// returned all the same. The path is returned as stored, not normalised.
    QString appSpecialPathDir(const QString &key, const QString &defaultDir) const;
    /// Stores dir under key unless exactly that is stored already.
    void setAppSpecialPathDir(const QString &key, const QString &dir);

    QString outputRootDir() const;
    /// Default: outputRootDir() + "/Video"; the same pattern for Audio, Picture,
    /// Document and Flash.
    QString outputVideoDir() const;
    QString outputAudioDir() const;
    QString outputPictureDir() const;
    QString outputDocumentDir() const;
    QString outputFlashDir() const;
    /// Default: ZrResourceMgr::productTempDir() + "/" + company title + "/" + native name.
    QString outputTempDir() const;
    /// Default: defaultSnapshotDir().
    QString snapshotDir() const;

    void setOutputRootDir(const QString &dir);
    void setOutputVideoDir(const QString &dir);
    void setOutputAudioDir(const QString &dir);
    void setOutputPictureDir(const QString &dir);
    void setOutputDocumentDir(const QString &dir);
    void setOutputFlashDir(const QString &dir);
    void setOutputTempDir(const QString &dir);
    void setSnapshotDir(const QString &dir);

    // Kept for applications of the family that ask for them; always empty.
    QByteArray appSpecialPathDirData(const QString &key) const;
    QByteArray outputRootDirData() const;
    QByteArray outputVideoDirData() const;
    QByteArray outputAudioDirData() const;
    QByteArray outputPictureDirData() const;
    QByteArray outputDocumentDirData() const;
    QByteArray outputFlashDirData() const;
    QByteArray outputTempDirData() const;
    QByteArray snapshotDirData() const;

    /// The user's documents folder + "/" + company full name.
    QString defaultOutputRootDir() const;
    /// defaultOutputRootDir() + "/Snapshot", whatever root is configured.
    QString defaultSnapshotDir() const;
    /// The executable's folder.
    QString ffpresetDir() const;
    /// The executable's folder + "/FFEngine.dll".
    QString ffEnginePath() const;

    /// The stored format ("JPEG" when none is stored; an empty stored text stays empty).
    QString snapshotFormat() const;
    void setSnapshotFormat(const QString &format);

    /// The stored skin, trimmed, when that skin is installed; else strDefault.
    QString currentSkin(const QString &strDefault) const;
    /// Stores the name as given, installed or not.
    void setCurrentSkin(const QString &strSkinName);
    /// The stored choice of skin variant ("light", "dark" or "system"); else `fallback`.
    ZrResourceMgr::SkinScheme skinScheme(ZrResourceMgr::SkinScheme fallback) const;
    void setSkinScheme(ZrResourceMgr::SkinScheme scheme);
    /// The stored language code, trimmed, when that language is installed; else strDefault.
    QString currentLanguage(const QString &strDefault) const;
    void setCurrentLanguage(const QString &strLanguage);

    /// Any value the application keeps, e.g. "Application/geometry"; defaultValue when absent.
    QVariant applicationParam(const QString &key, const QVariant &defaultValue) const;
    void setApplicationParam(const QString &key, const QVariant &value);

    /// The last used conversion profile: each argument whose key is stored is
    /// overwritten, the others keep the caller's value.
    void registerProfile(int &nGroupID, int &nProfileID, QString &strVideoCodec, int &nWidth, int &nHeight,
                         int &nFrameRate, int &nVideoBitRate, int &nDisplayRatioWidth,
                         int &nDisplayRatioHeight, QString &strAudioCodec, int &nSampleRate,
                         int &nAudioBitRate, int &nChannel);
    /// Stores all thirteen values of a profile at once.
    void setRegisterProfile(int nGroupID, int nProfileID, const QString &strVideoCodec, int nWidth,
                            int nHeight, int nFrameRate, int nVideoBitRate, int nDisplayRatioWidth,
                            int nDisplayRatioHeight, const QString &strAudioCodec, int nSampleRate,
                            int nAudioBitRate, int nChannel);

    /// Whether the user wants automatic update checks (default true).
    bool appAutoUpdateEnabled() const;
    /// Stores the choice and starts or stops the running update checker's timer, if any.
    void setAppAutoUpdateEnabled(bool bEnabled);
    /// Days between automatic checks (default 7; 30 means one calendar month).
    int appUpdateCheckInterval() const;
    void setAppUpdateCheckInterval(int nDays);
    /// Seconds since 1970-01-01 00:00 UTC of the last check (default 0: never).
    unsigned int appUpdateLastCheckTime() const;
    void setAppUpdateLastCheckTime(unsigned int nTime);

    // The rules of the update server's last positive answer.
    /// Whether the minimum version itself must update too (default false).
    bool isSelfVersionIncluded() const;
    void setSelfVersionIncluded(bool bIncluded);
    /// Versions below this one must update; empty means no forced update.
    QString appForceMinVersion() const;
    void setAppForceMinVersion(const QString &strVersion);
    /// Versions exempt from a forced update, separated by ";".
    QString appExcludeVersion() const;
    void setExcludeVersion(const QString &strVersions);
    /// Download link of the announced version.
    QString appDownloadUrl() const;
    void setAppDownloadUrl(const QString &strUrl);

    /// The version the user chose to skip: timed checks stay silent about it (a newer
    /// one prompts again), checks by hand still show it. Empty: nothing skipped.
    QString appSkippedVersion() const;
    void setAppSkippedVersion(const QString &strVersion);

    /// Which releases the update checks ask for ("Update/Channel": "stable", the
    /// default, or "beta").
    enum UpdateChannel { StableChannel, BetaChannel };
    Q_ENUM(UpdateChannel)
    UpdateChannel appUpdateChannel() const;
    void setAppUpdateChannel(UpdateChannel channel);

    /// 1, 0 or -1 as strVersion1 is greater than, equal to or smaller than
    /// strVersion2. Fields between "." compare as numbers, a field that is not a
    /// number counts as 0, and with equal common fields the longer version is greater
    /// (1.0 < 1.0.0).
    int versionCompareResult(const QString &strVersion1, const QString &strVersion2) const;
    /// Whether the running product version must be updated before use, by the
    /// stored rules of the update server.
    bool isRealForceAppUpdate() const;

    ~ZrSettings() override;

private:
    explicit ZrSettings(QObject *parent);
    Q_DISABLE_COPY(ZrSettings)

    std::unique_ptr<ZrSettingsPrivate> const d;
};

#endif
