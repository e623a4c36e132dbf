#include "ZrResourceMgr.h"

#include "ZrProductInfo.h"
#include "platform_p.h"
#include "productfile_p.h"
#include "resourcemgr_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QStandardPaths>
#include <QTextStream>

using namespace ZrPrivate;

namespace {

QString appDir()
{
    return QCoreApplication::applicationDirPath();
}

QString existingOr(const QString &candidate, const QString &fallback)
{
    return QFileInfo::exists(candidate) ? candidate : fallback;
}

QString createdFolder(const QString &path)
{
    if (!path.isEmpty())
        QDir().mkpath(path); // a folder that cannot be created is still returned
    return path;
}

// Reads a text file in the system's 8-bit encoding, honouring a byte-order mark.
QString readSystemText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    stream.setAutoDetectUnicode(true);
    return stream.readAll();
}

QStringList packageBaseNames(const QDir &folder)
{
    QStringList names;
    // Sorted by name: the order NTFS lists in, and the same on every file system.
    const QFileInfoList packages = folder.entryInfoList({QStringLiteral("*.rcc")}, QDir::Files, QDir::Name);
    for (const QFileInfo &package : packages)
        names.append(package.completeBaseName());
    return names;
}

QStringList subFolderNames(const QDir &folder)
{
    return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

ZrResourceMgr *ZrResourceMgr::m_pInstance = nullptr;
QString ZrResourceMgr::m_strCurrentSkin;
QString ZrResourceMgr::m_strSkinRCRoot;
double ZrResourceMgr::m_dDPIScale = 1.0;
bool ZrResourceMgr::m_bDPIScaleInited = false;

ZrResourceMgr::ZrResourceMgr(QObject *parent)
    : QObject(parent)
    , d(new ZrResourceMgrPrivate)
{
    d->productDir = appDir() + QStringLiteral("/product");
    d->skinDir = appDir() + QStringLiteral("/skin");
    d->languageDir = appDir() + QStringLiteral("/language");

    const QString productPackage = d->productDir + QStringLiteral("/product.data");
    if (QFileInfo::exists(productPackage)) {
        // A package that fails to register still makes the resource root the mount point.
        QResource::registerResource(productPackage, QStringLiteral("/product"));
        d->productResourceRoot = QStringLiteral(":/product");
    } else {
        d->productResourceRoot = d->productDir;
    }

    const QDir skins(d->skinDir);
    if (skins.exists())
        d->installedSkins = packageBaseNames(skins) + subFolderNames(skins);

    const QDir languages(d->languageDir);
    if (languages.exists()) {
        d->installedLanguages = packageBaseNames(languages);
        if (d->installedLanguages.isEmpty())
            d->installedLanguages = subFolderNames(languages);
    }
}

ZrResourceMgr::~ZrResourceMgr() = default;

ZrResourceMgr *ZrResourceMgr::instance()
{
    if (!m_pInstance)
        m_pInstance = new ZrResourceMgr(nullptr);
    return m_pInstance;
}

void ZrResourceMgr::release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

QStringList ZrResourceMgr::installSkins() const { return d->installedSkins; }
QStringList ZrResourceMgr::installLanguages() const { return d->installedLanguages; }

bool ZrResourceMgr::isSkinInstalled(const QString &name) const
{
    return d->installedSkins.contains(name, Qt::CaseSensitive);
}

bool ZrResourceMgr::isLanguageInstalled(const QString &code) const
{
    return d->installedLanguages.contains(code, Qt::CaseSensitive);
}

QString ZrResourceMgr::currentSkin() const { return m_strCurrentSkin; }
QString ZrResourceMgr::currentLanguage() const { return d->currentLanguage; }

QString ZrResourceMgr::preferedSkin() const
{
    return d->installedSkins.value(0);
}

QString ZrResourceMgr::localLanguage() const
{
    return languageCodeFromLangId(ZrPrivate::platform().userDefaultLangId());
}

QString ZrResourceMgr::preferedLanguage() const
{
    if (d->installedLanguages.isEmpty())
        return QString();
    if (d->installedLanguages.size() == 1)
        return d->installedLanguages.first();
    const QString localeType = ZrProductInfo::instance()->localeType();
    return isLanguageInstalled(localeType) ? localeType : d->installedLanguages.first();
}

QString ZrResourceMgr::productDir() const { return d->productDir; }
QString ZrResourceMgr::skinDir() const { return d->skinDir; }
QString ZrResourceMgr::languageDir() const { return d->languageDir; }

QString ZrResourceMgr::productDataDir() const
{
    return createdFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString ZrResourceMgr::productTempDir() const
{
    return createdFolder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

QString ZrResourceMgr::productResourceRoot() const { return d->productResourceRoot; }

QString ZrResourceMgr::testOutputDir() const
{
    const QString root = ZrPrivate::platform().diagnosticRoot();
    const QString folder = root + QLatin1Char('/') + ZrProductInfo::instance()->productNativeName();
    if (QFileInfo(root).isDir())
        QDir().mkpath(folder);
    return folder;
}

QString ZrResourceMgr::skinImagePath(const QString &file, const QString &fallback) const
{
    if (m_strCurrentSkin.isEmpty())
        return fallback;
    if (QFileInfo::exists(d->skinDir + QLatin1Char('/') + m_strCurrentSkin + QStringLiteral(".rcc"))
        && QFileInfo::exists(m_strSkinRCRoot + file))
        return m_strSkinRCRoot + file;
    const QString folderSkin = d->skinDir + QLatin1Char('/') + m_strCurrentSkin;
    if (QFileInfo::exists(folderSkin) && QFileInfo::exists(folderSkin + file))
        return folderSkin + file;
    return fallback;
}

QString ZrResourceMgr::applicationIconPath()
{
    return existingOr(appDir() + QStringLiteral("/app.png"), appDir() + QStringLiteral("/app.ico"));
}

QString ZrResourceMgr::applicationLargeIconPath()
{
    return instance()->skinImagePath(QStringLiteral("/Framework/appLarge.png"), appDir() + QStringLiteral("/appLarge.png"));
}

QString ZrResourceMgr::splashScreenImagePath(const QString &strName)
{
    return existingOr(appDir() + QStringLiteral("/splashscreen_") + strName + QStringLiteral(".png"),
                      appDir() + QStringLiteral("/splashscreen.png"));
}

QString ZrResourceMgr::aboutImagePath() const
{
    const QString root = d->productResourceRoot;
    const QString fallback = existingOr(root + QStringLiteral("/about_") + currentLanguage() + QStringLiteral(".png"),
                                        root + QStringLiteral("/about.png"));
    return skinImagePath(QStringLiteral("/Framework/about.png"), fallback);
}

QString ZrResourceMgr::previewInitPictruePath() const
{
    return skinImagePath(QStringLiteral("/Framework/initpreview.png"),
                         d->productResourceRoot + QStringLiteral("/initpreview.png"));
}

QString ZrResourceMgr::previewAudioPicturePath() const
{
    return d->productResourceRoot + QStringLiteral("/audiopreview.png");
}

QString ZrResourceMgr::profileFilePath() const { return d->productDir + QStringLiteral("/profile.data"); }
QString ZrResourceMgr::profileIconsPath() const { return d->productResourceRoot + QStringLiteral("/profile/icons"); }

QString ZrResourceMgr::profileUserGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/user_profile.data");
}

QString ZrResourceMgr::profileRecentUsedGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/recent_profile.data");
}

QString ZrResourceMgr::convertOutputLogPath() const { return productDataDir() + QStringLiteral("/log.txt"); }

QString ZrResourceMgr::productInfoContent() const
{
    return ProductFile::readContent(d->productResourceRoot + QStringLiteral("/product.info"),
                                    d->productResourceRoot + QStringLiteral("/product.xml"));
}

QString ZrResourceMgr::productExtendInfoContent() const
{
    return ProductFile::readContent(d->productResourceRoot + QStringLiteral("/product_extend.info"),
                                    d->productResourceRoot + QStringLiteral("/product_extend.xml"));
}

QString ZrResourceMgr::affiliateInfoContent() const
{
    return readSystemText(appDir() + QStringLiteral("/product/affiliate.xml"));
}

QString ZrResourceMgr::affiliateInfoExtContent() const
{
    return readSystemText(appDir() + QStringLiteral("/aff.ini"));
}

QString ZrResourceMgr::platform() const { return ZrPrivate::platform().name(); }
QString ZrResourceMgr::versionString() const { return ZrPrivate::platform().versionString(); }
QString ZrResourceMgr::systemVersion() const { return ZrPrivate::platform().systemVersion(); }
