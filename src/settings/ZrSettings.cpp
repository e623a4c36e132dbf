/*
 * Gives typed access to the settings that SettingsStore keeps under text keys. Small helpers turn
 * a read into a value and tell a missing key, which reads as an invalid QVariant, from a stored
 * one. The folder getters share appSpecialPathDir, which also creates the folder, and most of
 * their defaults build on outputRootDir. Skin and language names are checked against ZrResourceMgr
 * when they are read, not when they are written. For forced updates, isRealForceAppUpdate combines
 * the stored server rules with the running product version through versionCompareResult.
 */
#include "ZrSettings.h"

#include "ZrProductInfo.h"
#include "ZrResourceMgr.h"
#include "settingshooks_p.h"
#include "settingsstore_p.h"
#include "singleton_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <type_traits>

using namespace ZrPrivate;

namespace {

// These texts are the names in the user's store: changing one makes the values already saved under
// it unreachable. They are built during static initialisation, so no accessor may be called from a
// static initialiser in another source file.
const QString keyOutputRoot = QStringLiteral("Output/Root");
const QString keyOutputVideo = QStringLiteral("Output/Video");
const QString keyOutputAudio = QStringLiteral("Output/Audio");
const QString keyOutputPicture = QStringLiteral("Output/Picture");
const QString keyOutputDocument = QStringLiteral("Output/Document");
const QString keyOutputFlash = QStringLiteral("Output/Flash");
const QString keyOutputTemp = QStringLiteral("Output/Temp");
const QString keySnapshotPath = QStringLiteral("Snapshot/Path");
const QString keySnapshotFormat = QStringLiteral("Snapshot/Format");
const QString keySkin = QStringLiteral("Skin");
const QString keySkinScheme = QStringLiteral("SkinScheme");
const QString keyLanguage = QStringLiteral("Language");

const QString keyUpdateAutoEnabled = QStringLiteral("Update/AutoEnabled");
const QString keyUpdateCheckInterval = QStringLiteral("Update/CheckInterval");
const QString keyUpdateLastCheck = QStringLiteral("Update/LastCheck");
const QString keyUpdateSelfIncluded = QStringLiteral("Update/SelfIncluded");
const QString keyUpdateForceMinVersion = QStringLiteral("Update/ForceMinVersion");
const QString keyUpdateExcludeVersion = QStringLiteral("Update/ExcludeVersion");
const QString keyUpdateDownloadUrl = QStringLiteral("Update/DownloadUrl");
const QString keyUpdateSkippedVersion = QStringLiteral("Update/SkippedVersion");
const QString keyUpdateChannel = QStringLiteral("Update/Channel");

// The profile keys, in the order of registerProfile's arguments.
const QStringList profileKeys = {
    QStringLiteral("Profile/nGroupID"),
    QStringLiteral("Profile/nProfileID"),
    QStringLiteral("Profile/strVideoCodec"),
    QStringLiteral("Profile/nWidth"),
    QStringLiteral("Profile/nHeight"),
    QStringLiteral("Profile/nFrameRate"),
    QStringLiteral("Profile/nVideoBitRate"),
    QStringLiteral("Profile/nDisplayRatioWidth"),
    QStringLiteral("Profile/nDisplayRatioHeight"),
    QStringLiteral("Profile/strAudioCodec"),
    QStringLiteral("Profile/nSampleRate"),
    QStringLiteral("Profile/nAudioBitRate"),
    QStringLiteral("Profile/nChannel"),
};

// Only a missing key gives `absent`; a stored empty text is returned as empty.
QString stringOr(const QString &key, const QString &absent)
{
    const QVariant value = SettingsStore::read(key);
    return value.isValid() ? value.toString() : absent;
}

// A stored text that is not a number gives 0, not `absent`.
int intOr(const QString &key, int absent)
{
    const QVariant value = SettingsStore::read(key);
    return value.isValid() ? value.toInt() : absent;
}

// A store may hand the value back as text; QVariant then reads "false", "0" and an empty text as
// false and any other text as true.
bool boolOr(const QString &key, bool absent)
{
    const QVariant value = SettingsStore::read(key);
    return value.isValid() ? value.toBool() : absent;
}

QString subFolder(const QString &root, const char *name)
{
    return root + QLatin1Char('/') + QLatin1String(name);
}

// The stored name, trimmed, when the resource manager has it installed; else the fallback.
QString installedChoice(const QString &key, const QString &fallback,
                        bool (ZrResourceMgr::*isInstalled)(const QString &) const)
{
    const QVariant stored = SettingsStore::read(key);
    if (!stored.isValid())
        return fallback;
    const QString name = stored.toString().trimmed();
    // The stored name is left alone when it is not installed, so the user's choice takes effect
    // again once that skin or language is back.
    return (ZrResourceMgr::instance()->*isInstalled)(name) ? name : fallback;
}

// Leaves the target untouched only when the key is missing. For an int target, a stored text that
// is not a number overwrites it with 0.
template<typename T>
void assignIfPresent(const QVariant &value, T &target)
{
    if (!value.isValid())
        return;
    if constexpr (std::is_same_v<T, QString>)
        target = value.toString();
    else
        target = value.toInt();
}

} // namespace

// Nothing is kept in memory (see the class documentation); the private part keeps
// the object's layout free to change.
class ZrSettingsPrivate
{ };

ZrSettings::ZrSettings(QObject *parent)
    : QObject(parent)
    , d(new ZrSettingsPrivate)
{
    const ZrProductInfo *product = ZrProductInfo::instance();
    // Both names are process-wide, and a QSettings object created without names takes them at its
    // construction, so one created earlier may be using a different store.
    QCoreApplication::setOrganizationName(product->companyFullName());
    QCoreApplication::setApplicationName(product->productNativeName());
}

// Defined here because the unique_ptr needs the complete ZrSettingsPrivate to delete it, and the
// header only declares that class.
ZrSettings::~ZrSettings() = default;

ZrSettings *ZrSettings::instance()
{
    // The lambda is written inside a member because the constructor is private.
    return ZrPrivate::Singleton<ZrSettings>::instance([] { return new ZrSettings(nullptr); });
}

void ZrSettings::release()
{
    ZrPrivate::Singleton<ZrSettings>::release();
}

// Treats a stored empty text like a missing key, which makes storing an empty path the way back to
// the default. With both empty, nothing is created and the result is empty.
QString ZrSettings::appSpecialPathDir(const QString &key, const QString &defaultDir) const
{
    QString dir = stringOr(key, QString());
    if (dir.isEmpty())
        dir = defaultDir;
    if (!dir.isEmpty() && !QFileInfo(dir).isDir())
        QDir().mkpath(dir); // a folder that cannot be created is still the answer
    return dir;
}

void ZrSettings::setAppSpecialPathDir(const QString &key, const QString &dir)
{
    // The empty default makes this compare with the stored path alone, not with a default folder.
    // The new folder is not created here but at its next read.
    if (appSpecialPathDir(key, QString()) != dir)
        SettingsStore::write(key, dir);
}

QString ZrSettings::outputRootDir() const
{
    return appSpecialPathDir(keyOutputRoot, defaultOutputRootDir());
}

QString ZrSettings::outputVideoDir() const
{
    // The default is worked out even when a video folder is stored, so this call also creates the
    // root folder if it is missing. Without a stored path the result follows the root: "D:/Out"
    // gives "D:/Out/Video". The audio, picture, document and flash getters work the same way.
    return appSpecialPathDir(keyOutputVideo, subFolder(outputRootDir(), "Video"));
}

QString ZrSettings::outputAudioDir() const
{
    return appSpecialPathDir(keyOutputAudio, subFolder(outputRootDir(), "Audio"));
}

QString ZrSettings::outputPictureDir() const
{
    return appSpecialPathDir(keyOutputPicture, subFolder(outputRootDir(), "Picture"));
}

QString ZrSettings::outputDocumentDir() const
{
    return appSpecialPathDir(keyOutputDocument, subFolder(outputRootDir(), "Document"));
}

QString ZrSettings::outputFlashDir() const
{
    return appSpecialPathDir(keyOutputFlash, subFolder(outputRootDir(), "Flash"));
}

QString ZrSettings::outputTempDir() const
{
    const ZrProductInfo *product = ZrProductInfo::instance();
    // Built from the product's temporary folder, so a change of the output root does not move it.
    const QString defaultDir = ZrResourceMgr::instance()->productTempDir() + QLatin1Char('/')
        + product->companyTitle() + QLatin1Char('/') + product->productNativeName();
    return appSpecialPathDir(keyOutputTemp, defaultDir);
}

QString ZrSettings::snapshotDir() const
{
    return appSpecialPathDir(keySnapshotPath, defaultSnapshotDir());
}

void ZrSettings::setOutputRootDir(const QString &dir)
{
    // Folders with a path of their own stay where they are; those without one move below the new
    // root at their next read.
    setAppSpecialPathDir(keyOutputRoot, dir);
}
void ZrSettings::setOutputVideoDir(const QString &dir)
{
    setAppSpecialPathDir(keyOutputVideo, dir);
}
void ZrSettings::setOutputAudioDir(const QString &dir)
{
    setAppSpecialPathDir(keyOutputAudio, dir);
}
void ZrSettings::setOutputPictureDir(const QString &dir)
{
    setAppSpecialPathDir(keyOutputPicture, dir);
}
void ZrSettings::setOutputDocumentDir(const QString &dir)
{
    setAppSpecialPathDir(keyOutputDocument, dir);
}
void ZrSettings::setOutputFlashDir(const QString &dir)
{
    setAppSpecialPathDir(keyOutputFlash, dir);
}
void ZrSettings::setOutputTempDir(const QString &dir)
{
    setAppSpecialPathDir(keyOutputTemp, dir);
}
void ZrSettings::setSnapshotDir(const QString &dir)
{
    setAppSpecialPathDir(keySnapshotPath, dir);
}

QByteArray ZrSettings::appSpecialPathDirData(const QString &) const
{
    // The other Data accessors all return what this method returns.
    return QByteArray();
}
QByteArray ZrSettings::outputRootDirData() const
{
    return appSpecialPathDirData(keyOutputRoot);
}
QByteArray ZrSettings::outputVideoDirData() const
{
    return appSpecialPathDirData(keyOutputVideo);
}
QByteArray ZrSettings::outputAudioDirData() const
{
    return appSpecialPathDirData(keyOutputAudio);
}
QByteArray ZrSettings::outputPictureDirData() const
{
    return appSpecialPathDirData(keyOutputPicture);
}
QByteArray ZrSettings::outputDocumentDirData() const
{
    return appSpecialPathDirData(keyOutputDocument);
}
QByteArray ZrSettings::outputFlashDirData() const
{
    return appSpecialPathDirData(keyOutputFlash);
}
QByteArray ZrSettings::outputTempDirData() const
{
    return appSpecialPathDirData(keyOutputTemp);
}
QByteArray ZrSettings::snapshotDirData() const
{
    return appSpecialPathDirData(keySnapshotPath);
}

QString ZrSettings::defaultOutputRootDir() const
{
    // Only builds the path; the folder is created when the path goes through appSpecialPathDir.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + ZrProductInfo::instance()->companyFullName();
}

QString ZrSettings::defaultSnapshotDir() const
{
    return subFolder(defaultOutputRootDir(), "Snapshot");
}

QString ZrSettings::ffpresetDir() const
{
    // Needs an existing QCoreApplication object; without one Qt returns an empty path.
    return QCoreApplication::applicationDirPath();
}

QString ZrSettings::ffEnginePath() const
{
    return subFolder(ffpresetDir(), "FFEngine.dll");
}

QString ZrSettings::snapshotFormat() const
{
    return stringOr(keySnapshotFormat, QStringLiteral("JPEG"));
}

void ZrSettings::setSnapshotFormat(const QString &format)
{
    SettingsStore::write(keySnapshotFormat, format);
}

QString ZrSettings::currentSkin(const QString &strDefault) const
{
    return installedChoice(keySkin, strDefault, &ZrResourceMgr::isSkinInstalled);
}

void ZrSettings::setCurrentSkin(const QString &strSkinName)
{
    SettingsStore::write(keySkin, strSkinName);
}

namespace {
// Used for both reading and writing, so the two directions cannot drift apart. A changed text
// would make choices already stored fall back.
const struct
{
    ZrResourceMgr::SkinScheme scheme;
    const char *text;
} skinSchemeTexts[] = {
    {ZrResourceMgr::SkinScheme_Light, "light"},
    {ZrResourceMgr::SkinScheme_Dark, "dark"},
    {ZrResourceMgr::SkinScheme_FollowSystem, "system"},
};
} // namespace

ZrResourceMgr::SkinScheme ZrSettings::skinScheme(ZrResourceMgr::SkinScheme fallback) const
{
    const QString stored = stringOr(keySkinScheme, QString()).trimmed();
    for (const auto &entry : skinSchemeTexts) {
        // The comparison is case-sensitive, so a stored "Dark" gives the fallback.
        if (stored == QLatin1String(entry.text))
            return entry.scheme;
    }
    return fallback;
}

void ZrSettings::setSkinScheme(ZrResourceMgr::SkinScheme scheme)
{
    for (const auto &entry : skinSchemeTexts) {
        // A value missing from the table writes nothing and leaves the earlier choice in place.
        if (entry.scheme == scheme)
            SettingsStore::write(keySkinScheme, QString::fromLatin1(entry.text));
    }
}

QString ZrSettings::currentLanguage(const QString &strDefault) const
{
    return installedChoice(keyLanguage, strDefault, &ZrResourceMgr::isLanguageInstalled);
}

void ZrSettings::setCurrentLanguage(const QString &strLanguage)
{
    SettingsStore::write(keyLanguage, strLanguage);
}

// Shares its keys with the named settings: "Skin" here reads the same value as currentSkin(), but
// without the check that it is installed. The type can differ from the one written, since a
// text-based store returns numbers as text, so callers should convert the result.
QVariant ZrSettings::applicationParam(const QString &key, const QVariant &defaultValue) const
{
    const QVariant value = SettingsStore::read(key);
    return value.isValid() ? value : defaultValue;
}

void ZrSettings::setApplicationParam(const QString &key, const QVariant &value)
{
    SettingsStore::write(key, value);
}

void ZrSettings::registerProfile(int &nGroupID, int &nProfileID, QString &strVideoCodec, int &nWidth,
                                 int &nHeight, int &nFrameRate, int &nVideoBitRate, int &nDisplayRatioWidth,
                                 int &nDisplayRatioHeight, QString &strAudioCodec, int &nSampleRate,
                                 int &nAudioBitRate, int &nChannel)
{
    // Despite the name this reads the profile. The indexes below follow profileKeys, so v[3]
    // belongs to "Profile/nWidth"; the result must hold one entry per key, invalid where nothing
    // is stored.
    const QList<QVariant> v = SettingsStore::read(profileKeys);
    assignIfPresent(v[0], nGroupID);
    assignIfPresent(v[1], nProfileID);
    assignIfPresent(v[2], strVideoCodec);
    assignIfPresent(v[3], nWidth);
    assignIfPresent(v[4], nHeight);
    assignIfPresent(v[5], nFrameRate);
    assignIfPresent(v[6], nVideoBitRate);
    assignIfPresent(v[7], nDisplayRatioWidth);
    assignIfPresent(v[8], nDisplayRatioHeight);
    assignIfPresent(v[9], strAudioCodec);
    assignIfPresent(v[10], nSampleRate);
    assignIfPresent(v[11], nAudioBitRate);
    assignIfPresent(v[12], nChannel);
}

void ZrSettings::setRegisterProfile(int nGroupID, int nProfileID, const QString &strVideoCodec, int nWidth,
                                    int nHeight, int nFrameRate, int nVideoBitRate, int nDisplayRatioWidth,
                                    int nDisplayRatioHeight, const QString &strAudioCodec, int nSampleRate,
                                    int nAudioBitRate, int nChannel)
{
    // Paired with profileKeys by position. A new field needs the same place in that list, here and
    // in the indexes of registerProfile; a list shorter than profileKeys would be read past its
    // end in the loop.
    const QList<QVariant> values = {
        nGroupID,      nProfileID,         strVideoCodec,       nWidth,        nHeight,     nFrameRate,
        nVideoBitRate, nDisplayRatioWidth, nDisplayRatioHeight, strAudioCodec, nSampleRate, nAudioBitRate,
        nChannel};
    QList<std::pair<QString, QVariant>> entries;
    for (qsizetype i = 0; i < profileKeys.size(); ++i)
        entries.append({profileKeys.at(i), values.at(i)});
    SettingsStore::write(entries);
}

bool ZrSettings::appAutoUpdateEnabled() const
{
    return boolOr(keyUpdateAutoEnabled, true);
}

void ZrSettings::setAppAutoUpdateEnabled(bool bEnabled)
{
    SettingsStore::write(keyUpdateAutoEnabled, bEnabled);
    // Comes after the write so that a receiver reading the setting back gets the new value.
    notifyAutoUpdateChanged(bEnabled);
}

int ZrSettings::appUpdateCheckInterval() const
{
    // A stored 0 or negative number is returned as it is; neither this method nor the setter
    // limits the range.
    return intOr(keyUpdateCheckInterval, 7);
}

void ZrSettings::setAppUpdateCheckInterval(int nDays)
{
    SettingsStore::write(keyUpdateCheckInterval, nDays);
}

unsigned int ZrSettings::appUpdateLastCheckTime() const
{
    // Read as unsigned rather than through intOr, because seconds since 1970 exceed a 32-bit int
    // from 2038 on.
    const QVariant value = SettingsStore::read(keyUpdateLastCheck);
    return value.isValid() ? value.toUInt() : 0u;
}

void ZrSettings::setAppUpdateLastCheckTime(unsigned int nTime)
{
    SettingsStore::write(keyUpdateLastCheck, nTime);
}

bool ZrSettings::isSelfVersionIncluded() const
{
    return boolOr(keyUpdateSelfIncluded, false);
}

void ZrSettings::setSelfVersionIncluded(bool bIncluded)
{
    SettingsStore::write(keyUpdateSelfIncluded, bIncluded);
}

QString ZrSettings::appForceMinVersion() const
{
    return stringOr(keyUpdateForceMinVersion, QString());
}

void ZrSettings::setAppForceMinVersion(const QString &strVersion)
{
    SettingsStore::write(keyUpdateForceMinVersion, strVersion);
}

QString ZrSettings::appExcludeVersion() const
{
    return stringOr(keyUpdateExcludeVersion, QString());
}

void ZrSettings::setExcludeVersion(const QString &strVersions)
{
    SettingsStore::write(keyUpdateExcludeVersion, strVersions);
}

QString ZrSettings::appDownloadUrl() const
{
    return stringOr(keyUpdateDownloadUrl, QString());
}

void ZrSettings::setAppDownloadUrl(const QString &strUrl)
{
    SettingsStore::write(keyUpdateDownloadUrl, strUrl);
}

QString ZrSettings::appSkippedVersion() const
{
    return stringOr(keyUpdateSkippedVersion, QString());
}

void ZrSettings::setAppSkippedVersion(const QString &strVersion)
{
    // Trimmed when written, so later reads need not deal with surrounding spaces. An empty text
    // clears the skipped version.
    SettingsStore::write(keyUpdateSkippedVersion, strVersion.trimmed());
}

ZrSettings::UpdateChannel ZrSettings::appUpdateChannel() const
{
    // Anything but exactly "beta" counts as stable, including a missing key and "Beta".
    return stringOr(keyUpdateChannel, QString()) == QLatin1String("beta") ? BetaChannel : StableChannel;
}

void ZrSettings::setAppUpdateChannel(UpdateChannel channel)
{
    SettingsStore::write(keyUpdateChannel,
                         channel == BetaChannel ? QStringLiteral("beta") : QStringLiteral("stable"));
}

// The first field that differs decides, by value and not by text: 2.10 is greater than 2.9 because
// 10 > 9. If the common fields are equal, the number of fields decides, so 1.0 against 1.0.0 gives
// -1.
int ZrSettings::versionCompareResult(const QString &strVersion1, const QString &strVersion2) const
{
    // Empty parts are kept so that later fields hold their position: "1..2" compares as 1, 0, 2.
    // An empty version still has one field, which counts as 0.
    const QStringList fields1 = strVersion1.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const QStringList fields2 = strVersion2.split(QLatin1Char('.'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    const qsizetype common = qMin(fields1.size(), fields2.size());
    for (qsizetype i = 0; i < common; ++i) {
        // toInt gives 0 for empty fields, letters and numbers out of range.
        const int field1 = fields1.at(i).toInt(nullptr, 10);
        const int field2 = fields2.at(i).toInt(nullptr, 10);
        if (field1 != field2)
            return field1 > field2 ? 1 : -1;
    }
    if (fields1.size() == fields2.size())
        return 0;
    return fields1.size() > fields2.size() ? 1 : -1;
}

bool ZrSettings::isRealForceAppUpdate() const
{
    const QString minVersion = appForceMinVersion();
    if (minVersion.isEmpty())
        return false;
    const bool selfIncluded = isSelfVersionIncluded();
    // An empty list still yields one empty entry. It counts as a single 0 field, so it matches
    // only a running version that has one field reading as 0.
    const QStringList excluded = appExcludeVersion().split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const QString running = ZrProductInfo::instance()->productVersion();

    // An exemption wins over the minimum version, so it is tested first. The match is exact in
    // length too: "1.5" does not exempt 1.5.0.
    for (const QString &entry : excluded) {
        if (versionCompareResult(entry, running) == 0)
            return false;
    }
    // With a minimum of 2.0, a running 1.5 gives 1 and must update; a running 2.0 gives 0 and must
    // update only if the minimum itself is included; a running 2.0.0 gives -1, because the longer
    // version is greater, and is not forced.
    const int minVersusRunning = versionCompareResult(minVersion, running);
    return minVersusRunning == 1 || (selfIncluded && minVersusRunning == 0);
}
