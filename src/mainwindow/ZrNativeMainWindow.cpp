#include "ZrNativeMainWindow.h"

#include "ZrResourceMgr.h"
#include "standardmenus_p.h"
#include "windowframing_p.h"

#include <QEvent>

class ZrNativeMainWindowPrivate
{
public:
    ZrPrivate::StandardMenus *menus = nullptr;
};

ZrNativeMainWindow::ZrNativeMainWindow(QWidget *parent, Qt::WindowFlags f)
    : QMainWindow(parent, f)
    , d(new ZrNativeMainWindowPrivate)
{
    d->menus = new ZrPrivate::StandardMenus(this, ZrPrivate::StandardMenus::Kind::NativeFrame);
    d->menus->titleHook = [this](QString &title) {
        return derivedProcGenerateWindowTitle(title);
    };
    d->menus->aboutHook = [this] {
        return derivedProcShowAboutDialog();
    };
    d->menus->updatePromptHook = [this](ZrApplicationUpdate *updater) {
        return derivedProcShowUpdateDialog(updater);
    };
    // The slots are virtual: a derived class's override runs.
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    connect(resources, &ZrResourceMgr::skinChanged, this, &ZrNativeMainWindow::on_skinChanged);
    connect(resources, &ZrResourceMgr::languageChanged, this, &ZrNativeMainWindow::on_languageChanged);
}

ZrNativeMainWindow::~ZrNativeMainWindow() = default;

bool ZrNativeMainWindow::appendStandardMenus(QMenuBar *menuBar)
{
    return d->menus->append(menuBar, this);
}

QMenu *ZrNativeMainWindow::menuFile() const
{
    return d->menus->menuFile();
}

QMenu *ZrNativeMainWindow::menuTools() const
{
    return d->menus->menuTools();
}

QMenu *ZrNativeMainWindow::menuHelp() const
{
    return d->menus->menuHelp();
}

void ZrNativeMainWindow::updateWindowTitle()
{
    d->menus->updateWindowTitle();
}

QString ZrNativeMainWindow::productTitle(int)
{
    return d->menus->productTitle();
}

void ZrNativeMainWindow::retranslateUi()
{
    d->menus->retranslate();
}

bool ZrNativeMainWindow::loadDefaultWindowPos(int minWidth, int minHeight)
{
    return d->menus->loadDefaultWindowPos(minWidth, minHeight);
}

bool ZrNativeMainWindow::saveWindowPos()
{
    return d->menus->saveWindowPos();
}

bool ZrNativeMainWindow::enableMainWindowInteraction() const
{
    return d->menus->interactionEnabled();
}

void ZrNativeMainWindow::setMainWindowInteractionEnabled(bool enabled)
{
    d->menus->setInteractionEnabled(enabled);
}

bool ZrNativeMainWindow::isNeedCheckWhenClose() const
{
    return d->menus->needCheckWhenClose();
}

void ZrNativeMainWindow::setNeedCheckWhenClose(bool need)
{
    d->menus->setNeedCheckWhenClose(need);
}

QColor ZrNativeMainWindow::LinkDefaultColor() const
{
    return d->menus->linkDefaultColor();
}

void ZrNativeMainWindow::setLinkDefaultColor(const QColor &color)
{
    d->menus->setLinkDefaultColor(color);
}

void ZrNativeMainWindow::on_changeSkin()
{
    d->menus->changeSkin(sender());
}

void ZrNativeMainWindow::on_changeLang()
{
    d->menus->changeLanguage(sender());
}

void ZrNativeMainWindow::on_manual()
{
    d->menus->openManual();
}

void ZrNativeMainWindow::on_onlineHelp()
{
    d->menus->openOnlineHelp();
}

void ZrNativeMainWindow::on_homePage()
{
    d->menus->openHomePage();
}

void ZrNativeMainWindow::on_package()
{
    d->menus->openPackage();
}

void ZrNativeMainWindow::on_packagePurchase()
{
    d->menus->openPackagePurchase();
}

void ZrNativeMainWindow::on_product()
{
    d->menus->openProduct();
}

void ZrNativeMainWindow::on_purchase()
{
    d->menus->openPurchase();
}

void ZrNativeMainWindow::on_support()
{
    d->menus->openSupport();
}

void ZrNativeMainWindow::on_update()
{
    d->menus->checkForUpdate();
}

void ZrNativeMainWindow::on_about()
{
    d->menus->showAbout();
}

void ZrNativeMainWindow::on_contactus()
{
    d->menus->openContactUs();
}

void ZrNativeMainWindow::onMenuToolsSkinAboutToShow()
{
    d->menus->checkCurrentSkin();
}

void ZrNativeMainWindow::onMenuToolsLangAboutToShow()
{
    d->menus->checkCurrentLanguage();
}

void ZrNativeMainWindow::onMenuHelpToShow()
{
    d->menus->showHelpEntries();
}

void ZrNativeMainWindow::on_skinChanged(const QString &strSkinName)
{
    d->menus->skinChanged(strSkinName);
}

void ZrNativeMainWindow::on_languageChanged(const QString &strLangName)
{
    d->menus->languageChanged(strLangName);
}

void ZrNativeMainWindow::onAppUpdateCheckResult(bool bNewVersion, const QString &strReason)
{
    d->menus->updateCheckResult(bNewVersion, strReason);
}

void ZrNativeMainWindow::onCancelUpdateCheck()
{
    d->menus->cancelUpdateCheck();
}

void ZrNativeMainWindow::showUpdateDialog()
{
    d->menus->showUpdateDialog();
}

bool ZrNativeMainWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (ZrPrivate::WindowFraming::answerMaximizedGeometry(this, eventType, message, result))
        return true;
    return QMainWindow::nativeEvent(eventType, message, result);
}

void ZrNativeMainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateWindowTitle();
    }
}

bool ZrNativeMainWindow::derivedProcGenerateWindowTitle(QString &)
{
    return false;
}

bool ZrNativeMainWindow::derivedProcShowAboutDialog()
{
    return false;
}

bool ZrNativeMainWindow::derivedProcShowUpdateDialog(ZrApplicationUpdate *)
{
    return false;
}
