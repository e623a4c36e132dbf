#include "Framework.h"

#include "ZrApplicationUpdate.h"
#include "ZrProductInfo.h"
#include "ZrResourceMgr.h"
#include "ZrSettings.h"
#include "networkaccess_p.h"
#include "networksource_p.h"
#include "platform_p.h"
#include "settingshooks_p.h"
#include "widgetstyles_p.h"

#include <QApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QStyle>
#include <QWidget>

// The facade's process-wide state, kept here rather than in the class so that it
// can change without touching the library's binary interface.
namespace {
int m_nMode = 0;
// The application style init() found and the Windows 8 flag, for the per-widget
// style corrections. That style may be gone later (a skin switch replaces a style-sheet
// style): the application's current style then stands in.
QPointer<QStyle> m_pPlatformStyle;
bool m_bPlatformStyleFound = false;
// Made on first use between init() and uninit(): the network stack stays down
// until something needs it.
QNetworkAccessManager *m_pNAM = nullptr;
bool m_bInitialized = false;
ZrApplicationUpdate *m_pUpdater = nullptr;
ZrMainWindow *m_pMainWnd = nullptr;
bool m_bWin8 = false;
bool m_bShown = true;
QString m_strCustomBrand;
// COM initialisations not yet balanced by uninit().
int m_nComInits = 0;
QStyle *platformStyle()
{
    if (m_pPlatformStyle)
        return m_pPlatformStyle;
    return m_bPlatformStyleFound ? QApplication::style() : nullptr;
}
} // namespace

void Framework::init(int nMode, int argc, char **argv)
{
    m_nMode = nMode;
    m_pPlatformStyle = QApplication::style();
    m_bPlatformStyleFound = true;
    disableUIEffect();

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    ZrProductInfo *product = ZrProductInfo::instance();
    // The parse results are not examined: a missing or broken file leaves its defaults.
    if (const QString text = resources->productInfoContent(); !text.isEmpty())
        product->parseProductInfoContent(text);
    if (const QString text = resources->productExtendInfoContent(); !text.isEmpty())
        product->parseProductExtendInfoContent(text);
    if (const QString text = resources->affiliateInfoContent(); !text.isEmpty())
        product->parseAffiliateInfoContent(text);
    if (const QString text = resources->affiliateInfoExtContent(); !text.isEmpty())
        product->parseAffiliateInfoExtContent(text);
    if (!m_strCustomBrand.isEmpty())
        product->setCustomBrandName(m_strCustomBrand);

    resources->filterUnallowedSkins();
    resources->filterUnallowedLanguages();

    // Only now, so that the store is named after the product (and the custom brand).
    ZrSettings::instance();
    applyCommandLine(argc, argv);

    // A second init() replaces the shared objects; the first ones would otherwise leak.
    delete m_pUpdater;
    m_pUpdater = nullptr;
    delete m_pNAM;
    m_pNAM = nullptr;
    m_bInitialized = true;
    if (product->isSupportAutoUpdate()) {
        m_pUpdater = new ZrApplicationUpdate;
        ZrPrivate::setNetworkAccessManagerSource(m_pUpdater, &Framework::networkAccessManager);
    }
    ZrPrivate::setAutoUpdateChangedHandler([](bool bEnabled) {
        if (bEnabled)
            startAppUpdateCheck();
        else
            stopAppUpdateCheck();
    });

    m_bWin8 = ZrPrivate::platform().isWindows8();
    ZrPrivate::platform().initializeCom();
    ++m_nComInits;
}

void Framework::applyCommandLine(int argc, char **argv)
{
    if (argc < 2 || !argv)
        return;
    auto argument = [argv](int i) {
        return argv[i] ? QString::fromLocal8Bit(argv[i]) : QString();
    };
    // The value after an option is examined as an option too: "-s -l de" sets both.
    for (int i = 1; i < argc; ++i) {
        const QString option = argument(i);
        const bool hasValue = i + 1 < argc;
        if (!hasValue)
            break;
        if (option == QLatin1String("-s"))
            ZrProductInfo::instance()->setPackageInfo(QString(), argument(i + 1));
        else if (option == QLatin1String("-l"))
            ZrSettings::instance()->setCurrentLanguage(argument(i + 1));
    }
}

void Framework::uninit()
{
    ZrPrivate::setAutoUpdateChangedHandler({});
    delete m_pUpdater;
    m_pUpdater = nullptr;
    delete m_pNAM;
    m_pNAM = nullptr;
    m_bInitialized = false;

    ZrSettings::release();
    ZrProductInfo::release();
    ZrResourceMgr::release();

    for (; m_nComInits > 0; --m_nComInits)
        ZrPrivate::platform().uninitializeCom();
}

void Framework::startService(bool bCheckUpdateNow)
{
    if (!m_pUpdater)
        return;
    if (bCheckUpdateNow) {
        QString reason;
        m_pUpdater->sendCheckUpdateRequest(reason);
    }
    if (ZrSettings::instance()->appAutoUpdateEnabled())
        m_pUpdater->startTimingChecking();
}

int Framework::mode()
{
    return m_nMode;
}

QNetworkAccessManager *Framework::networkAccessManager()
{
    if (!m_pNAM && m_bInitialized) {
        m_pNAM = new QNetworkAccessManager;
        // The manager serves the application's thread, whichever thread asked first.
        if (QCoreApplication *app = QCoreApplication::instance(); app && m_pNAM->thread() != app->thread())
            m_pNAM->moveToThread(app->thread());
    }
    return m_pNAM;
}

QNetworkAccessManager *ZrPrivate::existingNetworkAccessManager()
{
    return m_pNAM;
}

ZrApplicationUpdate *Framework::applicationUpdate()
{
    return m_pUpdater;
}

ZrMainWindow *Framework::zrMainWindow()
{
    return m_pMainWnd;
}

void Framework::setZrMainWindow(ZrMainWindow *window)
{
    m_pMainWnd = window;
}

bool Framework::isAboutIcnShow()
{
    return m_bShown;
}

void Framework::setAboutIcnShow(bool bShown)
{
    m_bShown = bShown;
}

bool Framework::setCustomBrandBeforeInit(const QString &strBrandName)
{
    if (strBrandName.isEmpty())
        return false;
    m_strCustomBrand = strBrandName;
    return true;
}

void Framework::initPackageInfo(const QString &strPackageUrl, const QString &strPackagePurchaseUrl)
{
    ZrProductInfo::instance()->setPackageInfo(strPackageUrl, strPackagePurchaseUrl);
}

void Framework::disableUIEffect()
{
    for (Qt::UIEffect effect : {Qt::UI_AnimateMenu, Qt::UI_FadeMenu, Qt::UI_AnimateCombo,
                                Qt::UI_AnimateTooltip, Qt::UI_FadeTooltip})
        QApplication::setEffectEnabled(effect, false);
}

void Framework::startAppUpdateCheck()
{
    if (m_pUpdater)
        m_pUpdater->startTimingChecking();
}

void Framework::stopAppUpdateCheck()
{
    if (m_pUpdater)
        m_pUpdater->stopTimingChecking();
}

bool Framework::customizeWidgetStyle(QWidget *widget)
{
    return ZrPrivate::applyItemViewStyle(widget, platformStyle());
}

void Framework::customStyleNoEtchWin8(QWidget *widget)
{
    QStyle *style = ZrPrivate::noEtchStyle(platformStyle());
    if (m_bWin8 && widget)
        widget->setStyle(style);
}
