#include "ZrMainWindow.h"

#include "Framework.h"
#include "ZrWidgetFrame.h"
#include "ZrWinTitleBarEx.h"
#include "devicenotices_p.h"
#include "devicewatcher_p.h"
#include "standardmenus_p.h"
#include "updateflow_p.h"
#include "windowframing_p.h"
#include "windowstate_p.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPointer>
#include <QThread>

// How the host differs: no hooks, a title signal, User Help without a fallback, a
// plain about box and the new version announced at once.
class ZrMainWindowPrivate : public ZrPrivate::MainWindowKind
{
public:
    explicit ZrMainWindowPrivate(ZrMainWindow *window)
        : q(window)
        , menus(window, *this)
        , updates(window, *this, menus)
        , state(window, *this)
    { }

    const char *context() const override { return "ZrMainWindow"; }
    void titleChanged() override { Q_EMIT q->internalWindowTitleChanged(); }
    void skinChanged() override { q->updateWindowMask(); }
    bool hasHelpFileFallback() const override { return false; }
    bool placesAboutBox() const override { return false; }
    bool announcesAtOnce() const override { return true; }

    void passOn(ZrMainWindow *window, const ZrPrivate::DeviceChange &notice)
    {
        switch (notice.kind) {
        case ZrPrivate::DeviceChange::MediaRemoved:
            Q_EMIT window->DVDMoveComplete(uint(notice.driveMask));
            break;
        case ZrPrivate::DeviceChange::DeviceArrived:
            Q_EMIT window->DeviecArriveal();
            break;
        case ZrPrivate::DeviceChange::None:
            break;
        }
    }

    // Where the system does not tell the window itself, a watcher, made when the
    // first receiver of the device signals connects.
    void watchDevices()
    {
        if (watching)
            return;
        watching = true;
        if (ZrPrivate::DeviceWatcher *watcher = ZrPrivate::deviceNotices().createDeviceWatcher(q)) {
            QObject::connect(watcher, &ZrPrivate::DeviceWatcher::changed, q,
                             [this](const ZrPrivate::DeviceChange &notice) { passOn(q, notice); });
        }
    }

    ZrMainWindow *const q;
    bool watching = false;
    ZrPrivate::WindowFraming *framing = nullptr;
    ZrPrivate::StandardMenus menus;
    ZrPrivate::UpdateFlow updates;
    ZrPrivate::WindowState state;
    QPointer<QWidget> content;
    QPointer<ZrWinTitleBarEx> titleBarEx;
};

ZrMainWindow::ZrMainWindow(QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                  | Qt::WindowMaximizeButtonHint)
    , d(new ZrMainWindowPrivate(this))
{
    setObjectName(QStringLiteral("zrMainWindow"));
    d->framing = new ZrPrivate::WindowFraming(this);
    Framework::setZrMainWindow(this);
}

void ZrMainWindow::connectNotify(const QMetaMethod &signal)
{
    QWidget::connectNotify(signal);
    if (signal != QMetaMethod::fromSignal(&ZrMainWindow::DVDMoveComplete)
        && signal != QMetaMethod::fromSignal(&ZrMainWindow::DeviecArriveal))
        return;
    // A connection may be made from another thread; the watcher lives in the window's.
    if (QThread::currentThread() == thread())
        d->watchDevices();
    else
        QMetaObject::invokeMethod(
            this, [this] { d->watchDevices(); }, Qt::QueuedConnection);
}

ZrMainWindow::~ZrMainWindow()
{
    if (Framework::zrMainWindow() == this)
        Framework::setZrMainWindow(nullptr);
}

bool ZrMainWindow::prevSetContentWindow(QWidget *content)
{
    return content != nullptr;
}

bool ZrMainWindow::setContentWindow(QWidget *content, bool withTitleBar)
{
    if (d->content || !content)
        return false;
    d->content = content;
    // The content's caption buttons; unlike the dialog host, not its stays-on-top hint.
    d->framing->applyWindowFlags(
        ZrPrivate::WindowFraming::withCaptionFlagsOf(windowFlags(), content->windowFlags()));
    // Always the extended title bar; its menu row gets the content's menu bar below.
    ZrWidgetFrame *frame =
        d->framing->hostContent(content, withTitleBar, true, QStringLiteral("zrMainWindowClient"));
    appendStandardMenus(content);
    d->titleBarEx = qobject_cast<ZrWinTitleBarEx *>(frame->titleBar());
    if (d->titleBarEx && d->menus.menuBar())
        d->titleBarEx->setMenuBarWidget(d->menus.menuBar());
    updateWindowTitle();
    // From the start the content's own title, when it has one.
    if (!content->windowTitle().isEmpty())
        setWindowTitle(content->windowTitle());
    updateWindowMask();
    return true;
}

bool ZrMainWindow::postSetContentWindow(QWidget *)
{
    return true;
}

QWidget *ZrMainWindow::contentWindow() const
{
    return d->content;
}

bool ZrMainWindow::appendStandardMenus(QWidget *content)
{
    auto *mainWindow = qobject_cast<QMainWindow *>(content);
    if (!mainWindow)
        return false;
    d->menus.append(mainWindow->menuBar(), mainWindow);
    return true;
}

QMenu *ZrMainWindow::menuFile() const
{
    return d->menus.menuFile();
}

QMenu *ZrMainWindow::menuTools() const
{
    return d->menus.menuTools();
}

QMenu *ZrMainWindow::menuHelp() const
{
    return d->menus.menuHelp();
}

void ZrMainWindow::updateWindowTitle()
{
    d->state.updateWindowTitle();
}

QString ZrMainWindow::productTitle(int)
{
    return d->state.productTitle();
}

void ZrMainWindow::retranslateUi()
{
    d->menus.retranslate();
}

bool ZrMainWindow::loadDefaultWindowPos(int minWidth, int minHeight)
{
    d->state.loadDefaultWindowPos(minWidth, minHeight);
    return true;
}

bool ZrMainWindow::saveWindowPos()
{
    d->state.saveWindowPos();
    return true;
}

void ZrMainWindow::setLargeIcon(const QString &path)
{
    if (d->titleBarEx)
        d->titleBarEx->setLargeIcon(path);
}

void ZrMainWindow::setUserMenuWidget(QWidget *widget)
{
    if (d->titleBarEx)
        d->titleBarEx->setUserMenuWidget(widget);
}

bool ZrMainWindow::enableMainWindowInteraction() const
{
    return d->menus.interactionEnabled();
}

void ZrMainWindow::setMainWindowInteractionEnabled(bool enabled)
{
    d->menus.setInteractionEnabled(enabled);
}

QColor ZrMainWindow::LinkDefaultColor() const
{
    return d->state.linkDefaultColor();
}

void ZrMainWindow::setLinkDefaultColor(const QColor &color)
{
    d->state.setLinkDefaultColor(color);
}

void ZrMainWindow::on_changeSkin()
{
    d->menus.changeSkin(sender());
}

void ZrMainWindow::on_changeLang()
{
    d->menus.changeLanguage(sender());
}

void ZrMainWindow::on_manual()
{
    d->menus.openManual();
}

void ZrMainWindow::on_onlineHelp()
{
    d->menus.openOnlineHelp();
}

void ZrMainWindow::on_homePage()
{
    d->menus.openHomePage();
}

void ZrMainWindow::on_package()
{
    d->menus.openPackage();
}

void ZrMainWindow::on_packagePurchase()
{
    d->menus.openPackagePurchase();
}

void ZrMainWindow::on_product()
{
    d->menus.openProduct();
}

void ZrMainWindow::on_purchase()
{
    d->menus.openPurchase();
}

void ZrMainWindow::on_support()
{
    d->menus.openSupport();
}

void ZrMainWindow::on_update()
{
    d->updates.checkForUpdate();
}

void ZrMainWindow::on_about()
{
    d->menus.showAbout();
}

void ZrMainWindow::on_contactus()
{
    d->menus.openContactUs();
}

void ZrMainWindow::onMenuToolsSkinAboutToShow()
{
    d->menus.checkCurrentSkin();
}

void ZrMainWindow::onMenuToolsLangAboutToShow()
{
    d->menus.checkCurrentLanguage();
}

void ZrMainWindow::onMenuHelpToShow()
{
    d->menus.showHelpEntries();
}

void ZrMainWindow::on_skinChanged(const QString &strSkinName)
{
    d->menus.skinChanged(strSkinName);
}

void ZrMainWindow::on_languageChanged(const QString &strLangName)
{
    d->menus.languageChanged(strLangName);
}

void ZrMainWindow::onAppUpdateCheckResult(bool bNewVersion, const QString &strReason)
{
    d->updates.updateCheckResult(bNewVersion, strReason);
}

void ZrMainWindow::onCancelUpdateCheck()
{
    d->updates.cancelUpdateCheck();
}

void ZrMainWindow::updateWindowMask()
{
    d->framing->updateWindowMask();
}

void ZrMainWindow::resizeEvent(QResizeEvent *event)
{
    updateWindowMask();
    QWidget::resizeEvent(event);
}

void ZrMainWindow::closeEvent(QCloseEvent *event)
{
    if (!d->content) {
        QWidget::closeEvent(event);
        return;
    }
    ZrPrivate::WindowFraming::closeThroughContent(d->content, event);
}

bool ZrMainWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    d->framing->nativeEvent(eventType, message, result);
    const ZrPrivate::DeviceChange notice =
        ZrPrivate::deviceNotices().deviceChangeFromNativeEvent(eventType, message);
    d->passOn(this, notice);
    if (notice.kind == ZrPrivate::DeviceChange::MediaRemoved) {
        if (result)
            *result = 0;
        return true;
    }
    return QWidget::nativeEvent(eventType, message, result);
}

void ZrMainWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateWindowTitle();
    }
}
