#include "ZrResourceMgr.h"

#include "ZrProductInfo.h"
#include "languagenames_p.h"
#include "packagecheck_p.h"
#include "platform_p.h"
#include "productfile_p.h"
#include "recoloredsvg_p.h"
#include "resourcemgr_p.h"
#include "sheetswitch_p.h"
#include "singleton_p.h"
#include "stylesheetcomposer_p.h"
#include "systemappearance_p.h"
#include "xmlreader_p.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QStandardPaths>
#include <QTextStream>
#include <QTranslator>

#include <utility>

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

// Reads a text file in the system's 8-bit encoding, honouring a byte-order mark; a file
// too large for the XML reader reads as empty.
QString readSystemText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() > Xml::maximumDocumentSize)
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

// Keeps the installed entries the product allows, in their order; a product that does
// not filter, or allows nothing in particular, keeps them all.
void narrowToAllowed(QStringList &installed, const QStringList &allowed)
{
    if (!ZrProductInfo::instance()->filterProductResources() || allowed.isEmpty())
        return;
    for (qsizetype i = installed.size() - 1; i >= 0; --i) {
        if (!allowed.contains(installed.at(i), Qt::CaseSensitive))
            installed.removeAt(i);
    }
}

const QString languageRoot = QStringLiteral(":/language");

// The files of a folder whose names end in `suffix` (as the wildcard "*" + suffix
// matches them, ignoring case), sorted by name as QDir::Name sorts. Walking the folder
// once and comparing the suffix costs a third of a filtered, sorted QDir listing,
// which counts on every language switch.
QStringList filesEndingIn(const QString &folder, const QString &suffix)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().endsWith(suffix, Qt::CaseInsensitive))
            files.append(it.fileName());
    }
    files.sort();
    return files;
}

// Mounts <dir>/<name>.rcc at root and answers root, or answers the folder <dir>/<name>;
// empty when neither exists. A package that fails its structure check or to register
// still answers root: it contributes nothing.
QString mountPackageOrFolder(const QString &dir, const QString &name, const QString &root,
                             QStringList &registered)
{
    const QString package = dir + QLatin1Char('/') + name + QStringLiteral(".rcc");
    // Registering first spares a look at the file system on every switch; only a
    // package that fails to register needs telling apart from a missing one.
    if (Package::registerChecked(package, root) || QFileInfo::exists(package)) {
        registered.append(package);
        return root;
    }
    const QString folder = dir + QLatin1Char('/') + name;
    return QFileInfo::exists(folder) ? folder : QString();
}

// The translators the last manager left installed go with the application they are
// installed in, unless a later manager has taken them over by then.
void deleteLeftOverTranslators()
{
    qDeleteAll(std::exchange(ZrResourceMgrPrivate::leftOver.installedTranslators, {}));
}

} // namespace

namespace {
// Kept for the process, across managers: the applied skin and the resource root
// its package is mounted at, and the screen factor, measured once.
QString m_strCurrentSkin;
QString m_strSkinRCRoot;
double m_dDPIScale = 1.0;
bool m_bDPIScaleInited = false;
} // namespace

ZrInstalledResources ZrResourceMgrPrivate::leftOver;

ZrResourceMgr::ZrResourceMgr(QObject *parent)
    : QObject(parent)
    , d(new ZrResourceMgrPrivate)
{
    ZrInstalledResources &leftOver = ZrResourceMgrPrivate::leftOver;
    d->registeredSkinPackages = std::exchange(leftOver.registeredSkinPackages, {});
    d->registeredLanguagePackages = std::exchange(leftOver.registeredLanguagePackages, {});
    d->installedTranslators = std::exchange(leftOver.installedTranslators, {});

    d->productDir = appDir() + QStringLiteral("/product");
    d->skinDir = appDir() + QStringLiteral("/skin");
    d->languageDir = appDir() + QStringLiteral("/language");

    const QString productPackage = d->productDir + QStringLiteral("/product.data");
    if (QFileInfo::exists(productPackage)) {
        // A package that fails its check or to register still makes the resource root the mount point.
        Package::registerChecked(productPackage, QStringLiteral("/product"));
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

ZrResourceMgr::~ZrResourceMgr()
{
    // Packages and translators stay with the application; the next manager adopts them.
    ZrResourceMgrPrivate::leftOver = {d->registeredSkinPackages, d->registeredLanguagePackages,
                                      d->installedTranslators};
    qRemovePostRoutine(deleteLeftOverTranslators);
    qAddPostRoutine(deleteLeftOverTranslators);
}

ZrResourceMgr *ZrResourceMgr::instance()
{
    return ZrPrivate::Singleton<ZrResourceMgr>::instance([] { return new ZrResourceMgr(nullptr); });
}

void ZrResourceMgr::release()
{
    ZrPrivate::Singleton<ZrResourceMgr>::release();
}

QStringList ZrResourceMgr::installSkins() const
{
    return d->installedSkins;
}
QStringList ZrResourceMgr::installLanguages() const
{
    return d->installedLanguages;
}

bool ZrResourceMgr::isSkinInstalled(const QString &name) const
{
    return d->installedSkins.contains(name, Qt::CaseSensitive);
}

bool ZrResourceMgr::isLanguageInstalled(const QString &code) const
{
    return d->installedLanguages.contains(code, Qt::CaseSensitive);
}

QString ZrResourceMgr::currentSkin() const
{
    return m_strCurrentSkin;
}
QString ZrResourceMgr::currentLanguage() const
{
    return d->currentLanguage;
}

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

QString ZrResourceMgr::productDir() const
{
    return d->productDir;
}
QString ZrResourceMgr::skinDir() const
{
    return d->skinDir;
}
QString ZrResourceMgr::languageDir() const
{
    return d->languageDir;
}

QString ZrResourceMgr::productDataDir() const
{
    return createdFolder(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString ZrResourceMgr::productTempDir() const
{
    return createdFolder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
}

QString ZrResourceMgr::productResourceRoot() const
{
    return d->productResourceRoot;
}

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
    auto lookUp = [this](const QString &inSkin) -> QString {
        if (QFileInfo::exists(d->skinDir + QLatin1Char('/') + m_strCurrentSkin + QStringLiteral(".rcc"))
            && QFileInfo::exists(m_strSkinRCRoot + inSkin))
            return m_strSkinRCRoot + inSkin;
        const QString folderSkin = d->skinDir + QLatin1Char('/') + m_strCurrentSkin;
        if (QFileInfo::exists(folderSkin) && QFileInfo::exists(folderSkin + inSkin))
            return folderSkin + inSkin;
        return QString();
    };
    // Under the dark variant its own image comes first.
    if (d->appliedDark) {
        const QString variant = lookUp(QLatin1Char('/') + darkVariantFolder + file);
        if (!variant.isEmpty())
            return variant;
    }
    const QString image = lookUp(file);
    return image.isEmpty() ? fallback : image;
}

QString ZrResourceMgr::applicationIconPath()
{
    return existingOr(appDir() + QStringLiteral("/app.png"), appDir() + QStringLiteral("/app.ico"));
}

QString ZrResourceMgr::applicationLargeIconPath()
{
    return instance()->skinImagePath(QStringLiteral("/Framework/appLarge.png"),
                                     appDir() + QStringLiteral("/appLarge.png"));
}

QString ZrResourceMgr::splashScreenImagePath(const QString &strName)
{
    return existingOr(appDir() + QStringLiteral("/splashscreen_") + strName + QStringLiteral(".png"),
                      appDir() + QStringLiteral("/splashscreen.png"));
}

QString ZrResourceMgr::aboutImagePath() const
{
    const QString root = d->productResourceRoot;
    const QString fallback =
        existingOr(root + QStringLiteral("/about_") + currentLanguage() + QStringLiteral(".png"),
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

QString ZrResourceMgr::profileFilePath() const
{
    return d->productDir + QStringLiteral("/profile.data");
}
QString ZrResourceMgr::profileIconsPath() const
{
    return d->productResourceRoot + QStringLiteral("/profile/icons");
}

QString ZrResourceMgr::profileUserGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/user_profile.data");
}

QString ZrResourceMgr::profileRecentUsedGroupFilePath() const
{
    return productDataDir() + QStringLiteral("/recent_profile.data");
}

QString ZrResourceMgr::convertOutputLogPath() const
{
    return productDataDir() + QStringLiteral("/log.txt");
}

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

QString ZrResourceMgr::platform() const
{
    return ZrPrivate::platform().name();
}
QString ZrResourceMgr::versionString() const
{
    return ZrPrivate::platform().versionString();
}
QString ZrResourceMgr::systemVersion() const
{
    return ZrPrivate::platform().systemVersion();
}

void ZrResourceMgr::filterUnallowedSkins()
{
    narrowToAllowed(d->installedSkins, ZrProductInfo::instance()->allowedSkins());
}

QString ZrResourceMgr::nativeSkinName(const QString &name) const
{
    // UTF-8 keeps skin names outside Latin-1 intact as source texts.
    return QCoreApplication::translate("ZrResourceMgr", name.toUtf8().constData());
}

void ZrResourceMgr::setCurrentSkin(const QString &name)
{
    if (!isSkinInstalled(name))
        return;

    for (qsizetype i = d->registeredSkinPackages.size() - 1; i >= 0; --i)
        QResource::unregisterResource(d->registeredSkinPackages.at(i), m_strSkinRCRoot);
    d->registeredSkinPackages.clear();

    m_strCurrentSkin = name;
    m_strSkinRCRoot = QStringLiteral(":/skin/") + name;

    const QString folder = mountPackageOrFolder(d->skinDir, name, m_strSkinRCRoot, d->registeredSkinPackages);
    if (folder.isEmpty())
        return; // gone since start-up: the application keeps the sheet it has

    watchSystemAppearance();
    const QColor accent = systemAppearance().accentColor();
    d->composeDark = wantsDarkVariant();
    QString sheet;
    makeUpCSS(folder, sheet);
    d->appliedDark = d->composeDark && d->hasDarkVariant;
    d->appliedAccent = accent;
    if (accent.isValid())
        d->colors.define(QStringLiteral("accent"), accent);
    const double scale = getZoomDPI();
    sheet = fillColorVariables(sheet, d->colors);
    sheet = recolorSvgReferences(sheet, d->colors, scale);
    sheet = fitUserScreen(sheet, scale);
    // Without widgets there is nothing to style; the packages and the signal still count.
    if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
        switchApplicationSheet(application, sheet);
    Q_EMIT skinChanged(m_strCurrentSkin);
}

double ZrResourceMgr::getZoomDPI()
{
    if (!m_bDPIScaleInited) {
        m_dDPIScale = ZrPrivate::platform().logicalDpiX() / double(stdDPI);
        m_bDPIScaleInited = true;
    }
    return m_dDPIScale;
}

void ZrResourceMgr::makeUpCSS(const QString &folder, QString &sheet)
{
    StyleSheetComposer composer(platform(), versionString(), m_strSkinRCRoot, d->registeredSkinPackages);
    composer.setDarkVariant(d->composeDark);
    composer.compose(folder, sheet);
    d->colors = composer.colors();
    d->hasDarkVariant = composer.hasDarkVariant();
}

ZrResourceMgr::SkinScheme ZrResourceMgr::skinScheme() const
{
    return d->skinScheme;
}

void ZrResourceMgr::setSkinScheme(SkinScheme scheme)
{
    if (scheme == d->skinScheme)
        return;
    d->skinScheme = scheme;
    if (!m_strCurrentSkin.isEmpty() && wantsDarkVariant() != d->composeDark)
        setCurrentSkin(m_strCurrentSkin);
    Q_EMIT skinSchemeChanged(scheme);
}

bool ZrResourceMgr::isDarkVariantApplied() const
{
    return d->appliedDark;
}

bool ZrResourceMgr::currentSkinHasDarkVariant() const
{
    return d->hasDarkVariant;
}

bool ZrResourceMgr::wantsDarkVariant() const
{
    switch (d->skinScheme) {
    case SkinScheme_Dark:
        return true;
    case SkinScheme_FollowSystem:
        return prefersDark(systemAppearance().colorScheme());
    case SkinScheme_Light:
        break;
    }
    return false;
}

// Connects to the system appearance in use (a test may have installed another since).
void ZrResourceMgr::watchSystemAppearance()
{
    SystemAppearance *appearance = &systemAppearance();
    if (d->watchedAppearance == appearance)
        return;
    if (d->watchedAppearance)
        disconnect(d->watchedAppearance, nullptr, this, nullptr);
    d->watchedAppearance = appearance;
    connect(appearance, &SystemAppearance::changed, this, &ZrResourceMgr::followSystemAppearance);
}

// Runs from the system's notification, in the same turn of the event loop: the sheet
// is composed and applied as a switch to the same skin would.
void ZrResourceMgr::followSystemAppearance()
{
    if (m_strCurrentSkin.isEmpty() || !isSkinInstalled(m_strCurrentSkin))
        return;
    const bool variantChanged = d->hasDarkVariant && wantsDarkVariant() != d->composeDark;
    const bool accentChanged = systemAppearance().accentColor() != d->appliedAccent;
    if (variantChanged || accentChanged)
        setCurrentSkin(m_strCurrentSkin);
}

QString ZrResourceMgr::fitUserScreen(QString sheet, double scale)
{
    return scaleStyleSheet(sheet, scale);
}

void ZrResourceMgr::filterUnallowedLanguages()
{
    narrowToAllowed(d->installedLanguages, ZrProductInfo::instance()->allowedLanguages());
}

void ZrResourceMgr::setCurrentLanguage(const QString &code)
{
    if (!isLanguageInstalled(code))
        return;

    for (QTranslator *translator : std::as_const(d->installedTranslators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    d->installedTranslators.clear();

    for (const QString &package : std::as_const(d->registeredLanguagePackages))
        QResource::unregisterResource(package, languageRoot);
    d->registeredLanguagePackages.clear();

    d->currentLanguage = code;

    const QString folder =
        mountPackageOrFolder(d->languageDir, code, languageRoot, d->registeredLanguagePackages);
    if (folder.isEmpty())
        return; // gone since start-up: the application stays untranslated

    const QString path = QDir(folder).absolutePath();
    const QStringList files = filesEndingIn(folder, QLatin1Char('_') + code + QStringLiteral(".qm"));
    for (const QString &file : files) {
        // A file that fails to load still yields an (empty) installed translator.
        auto *translator = new QTranslator;
        (void)translator->load(file, path);
        QCoreApplication::installTranslator(translator);
        d->installedTranslators.append(translator);
    }
    Q_EMIT languageChanged(code);
}

QString ZrResourceMgr::nativeLanguageName(const QString &code) const
{
    return ZrPrivate::nativeLanguageName(code);
}

QString ZrResourceMgr::translateLanguage(const char *text)
{
    return QCoreApplication::translate(languageNameContext, text);
}

QString ZrResourceMgr::longLanguage(const char *code)
{
    if (const char *name = isoLanguageSourceName(code))
        return translateLanguage(name);
    return QString::fromUtf8(code);
}
