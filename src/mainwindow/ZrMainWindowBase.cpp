/*
 * Gives a frameless top-level QWidget its menus, title, saved geometry, update check and framing
 * by passing nearly every call to one of the helper objects behind `d`. Where window kinds differ,
 * the helpers ask the MainWindowKind object, which hands the question back to the window's virtual
 * derivedProc hooks. The framing exists once the constructor has run, but the title bar is known
 * only after postCreateDerivedMainWindow(), so an icon or user menu widget set earlier is dropped.
 * Resize, native and language events enter through the overridden handlers.
 */
#include "ZrMainWindowBase.h"

#include "ZrWidgetFrame.h"
#include "ZrWinTitleBarEx.h"
#include "standardmenus_p.h"
#include "updateflow_p.h"
#include "windowframing_p.h"
#include "windowstate_p.h"

#include <QEvent>
#include <QPointer>

namespace {

// Only a null `f` receives the default buttons; any other value gains just the window type and the
// frameless hint. Qt::WindowCloseButtonHint alone therefore gives no minimise or maximise hint,
// while {} gives all three.
Qt::WindowFlags effectiveFlags(Qt::WindowFlags f)
{
    // Without Qt::Window, a window that has a parent would be embedded in it as a child widget.
    const Qt::WindowFlags always = Qt::Window | Qt::FramelessWindowHint;
    if (f)
        return f | always;
    return always | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
        | Qt::WindowCloseButtonHint;
}

} // namespace

// How the frameless base differs: its hooks and its mask.
class ZrMainWindowBasePrivate : public ZrPrivate::MainWindowKind
{
public:
    // The helpers are built in the order the fields are declared, and `updates` takes a reference
    // to `menus`, so `menus` must stay declared before it. The window's own `d` is still unset
    // while this runs, so nothing here may call a window method that goes through `d`.
    explicit ZrMainWindowBasePrivate(ZrMainWindowBase *window)
        : q(window)
        , menus(window, *this)
        , updates(window, *this, menus)
        , state(window, *this)
    { }

    // Has to match a context name in the text table of mainwindowkind.cpp, or the translations of
    // those texts are not found.
    const char *context() const override { return "ZrMainWindowBase"; }
    bool ownTitle(QString &title) override { return q->derivedProcGenerateWindowTitle(title); }
    void skinChanged() override { q->updateWindowMask(); }
    bool ownAbout() override { return q->derivedProcShowAboutDialog(); }
    bool ownUpdatePrompt(ZrApplicationUpdate *updater) override
    {
        return q->derivedProcShowUpdateDialog(updater);
    }

    ZrMainWindowBase *const q;
    // Null until the window's constructor body sets it, after the other helpers are complete.
    ZrPrivate::WindowFraming *framing = nullptr;
    ZrPrivate::StandardMenus menus;
    ZrPrivate::UpdateFlow updates;
    ZrPrivate::WindowState state;
    // Clears itself when the title bar is destroyed, so the null checks in the window's setters
    // cover that case too.
    QPointer<ZrWinTitleBarEx> titleBarEx;
};

ZrMainWindowBase::ZrMainWindowBase(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, effectiveFlags(f))
    , d(new ZrMainWindowBasePrivate(this))
{
    setObjectName(QStringLiteral("zrMainWindowBase"));
    d->framing = new ZrPrivate::WindowFraming(this);
}

// Defaulted here because std::unique_ptr needs the complete private class to delete it, and the
// header only declares that class. `d` is gone before the QWidget base deletes the child widgets,
// so their destructors must not call back into methods that use `d`.
ZrMainWindowBase::~ZrMainWindowBase() = default;

bool ZrMainWindowBase::appendStandardMenus(QMenuBar *menuBar)
{
    d->menus.append(menuBar, this);
    return true;
}

// When a derived constructor calls this, the title hook resolves to the override of the class
// whose constructor is running; one in a class derived further is not reached yet.
bool ZrMainWindowBase::postCreateDerivedMainWindow(bool withTitleBar, bool extendedTitleBar,
                                                   QMenuBar *menuBar)
{
    ZrWidgetFrame *frame =
        d->framing->wrap(withTitleBar, extendedTitleBar, menuBar, QStringLiteral("zrMainWindowClient"));
    // The cast gives null for a plain title bar and for none at all, which turns setLargeIcon()
    // and setUserMenuWidget() into no-ops.
    d->titleBarEx = qobject_cast<ZrWinTitleBarEx *>(frame->titleBar());
    updateWindowTitle();
    updateWindowMask();
    return true;
}

QMenu *ZrMainWindowBase::menuFile() const
{
    return d->menus.menuFile();
}

QMenu *ZrMainWindowBase::menuTools() const
{
    return d->menus.menuTools();
}

QMenu *ZrMainWindowBase::menuHelp() const
{
    return d->menus.menuHelp();
}

void ZrMainWindowBase::updateWindowTitle()
{
    d->state.updateWindowTitle();
}

QString ZrMainWindowBase::productTitle(int)
{
    return d->state.productTitle();
}

void ZrMainWindowBase::retranslateUi()
{
    d->menus.retranslate();
}

// The result is true whether or not a saved geometry was found, so callers cannot use it to tell
// the two apart.
bool ZrMainWindowBase::loadDefaultWindowPos(int minWidth, int minHeight)
{
    d->state.loadDefaultWindowPos(minWidth, minHeight);
    return true;
}

bool ZrMainWindowBase::saveWindowPos()
{
    d->state.saveWindowPos();
    return true;
}

bool ZrMainWindowBase::menuBtnSetMenu(QMenu *menu)
{
    return d->framing->menuBtnSetMenu(menu);
}

void ZrMainWindowBase::setLargeIcon(const QString &path)
{
    if (d->titleBarEx)
        d->titleBarEx->setLargeIcon(path);
}

void ZrMainWindowBase::setUserMenuWidget(QWidget *widget)
{
    if (d->titleBarEx)
        d->titleBarEx->setUserMenuWidget(widget);
}

int ZrMainWindowBase::windowFlagsEx() const
{
    return d->framing->windowFlagsEx();
}

void ZrMainWindowBase::setWindowFlagsEx(int flag)
{
    d->framing->setWindowFlagsEx(flag);
    Q_EMIT windowFlagsExChanged(flag);
}

void ZrMainWindowBase::setSysBtnSpaceStyle(bool spaced)
{
    d->framing->setSysBtnSpaceStyle(spaced);
}

// Hides QWidget::setWindowFlags(), which is not virtual, so a call through a QWidget pointer skips
// the frameless hint and the signal. Unlike in the constructor, a null `f` gets no default buttons
// here: the framing receives Qt::FramelessWindowHint alone.
void ZrMainWindowBase::setWindowFlags(Qt::WindowFlags f)
{
    const Qt::WindowFlags flags = f | Qt::FramelessWindowHint;
    d->framing->applyWindowFlags(flags);
    Q_EMIT windowFlagsChanged(int(flags));
}

bool ZrMainWindowBase::enableMainWindowInteraction() const
{
    return d->menus.interactionEnabled();
}

void ZrMainWindowBase::setMainWindowInteractionEnabled(bool enabled)
{
    d->menus.setInteractionEnabled(enabled);
}

bool ZrMainWindowBase::isNeedCheckWhenClose() const
{
    return d->updates.needCheckWhenClose();
}

void ZrMainWindowBase::setNeedCheckWhenClose(bool need)
{
    d->updates.setNeedCheckWhenClose(need);
}

QColor ZrMainWindowBase::LinkDefaultColor() const
{
    return d->state.linkDefaultColor();
}

void ZrMainWindowBase::setLinkDefaultColor(const QColor &color)
{
    d->state.setLinkDefaultColor(color);
}

ZrWidgetFrame *ZrMainWindowBase::widgetFrame() const
{
    return d->framing->frame();
}

ZrBackgroundWidget *ZrMainWindowBase::backgroundWidget() const
{
    return d->framing->background();
}

ZrWinTitleBarEx *ZrMainWindowBase::titleBarEx() const
{
    return d->titleBarEx;
}

// sender() is only meaningful while a slot runs from a signal, so it is read here and passed on; a
// direct call passes null.
void ZrMainWindowBase::on_changeSkin()
{
    d->menus.changeSkin(sender());
}

void ZrMainWindowBase::on_changeLang()
{
    d->menus.changeLanguage(sender());
}

void ZrMainWindowBase::on_manual()
{
    d->menus.openManual();
}

void ZrMainWindowBase::on_onlineHelp()
{
    d->menus.openOnlineHelp();
}

void ZrMainWindowBase::on_homePage()
{
    d->menus.openHomePage();
}

void ZrMainWindowBase::on_package()
{
    d->menus.openPackage();
}

void ZrMainWindowBase::on_packagePurchase()
{
    d->menus.openPackagePurchase();
}

void ZrMainWindowBase::on_product()
{
    d->menus.openProduct();
}

void ZrMainWindowBase::on_purchase()
{
    d->menus.openPurchase();
}

void ZrMainWindowBase::on_support()
{
    d->menus.openSupport();
}

void ZrMainWindowBase::on_update()
{
    d->updates.checkForUpdate();
}

void ZrMainWindowBase::on_about()
{
    d->menus.showAbout();
}

void ZrMainWindowBase::on_contactus()
{
    d->menus.openContactUs();
}

void ZrMainWindowBase::onMenuToolsSkinAboutToShow()
{
    d->menus.checkCurrentSkin();
}

void ZrMainWindowBase::onMenuToolsLangAboutToShow()
{
    d->menus.checkCurrentLanguage();
}

void ZrMainWindowBase::onMenuHelpToShow()
{
    d->menus.showHelpEntries();
}

// Virtual, so an override that does not call this version keeps the change from reaching the
// menus.
void ZrMainWindowBase::on_skinChanged(const QString &strSkinName)
{
    d->menus.skinChanged(strSkinName);
}

void ZrMainWindowBase::on_languageChanged(const QString &strLangName)
{
    d->menus.languageChanged(strLangName);
}

void ZrMainWindowBase::onAppUpdateCheckResult(bool bNewVersion, const QString &strReason)
{
    d->updates.updateCheckResult(bNewVersion, strReason);
}

void ZrMainWindowBase::onCancelUpdateCheck()
{
    d->updates.cancelUpdateCheck();
}

void ZrMainWindowBase::showUpdateDialog()
{
    d->updates.showUpdateDialog();
}

void ZrMainWindowBase::updateWindowMask()
{
    d->framing->updateWindowMask();
}

void ZrMainWindowBase::resizeEvent(QResizeEvent *event)
{
    // A widget mask is a fixed region that does not grow with the window, so it is refreshed on
    // each resize.
    updateWindowMask();
    QWidget::resizeEvent(event);
}

// The framing sees each message first; when it returns true, its `result` stands and QWidget does
// not handle the message.
bool ZrMainWindowBase::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (d->framing->nativeEvent(eventType, message, result))
        return true;
    return QWidget::nativeEvent(eventType, message, result);
}

void ZrMainWindowBase::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateWindowTitle();
    }
}

// Returning false leaves the title unused, so the product name is taken instead.
bool ZrMainWindowBase::derivedProcGenerateWindowTitle(QString &)
{
    return false;
}

bool ZrMainWindowBase::derivedProcShowAboutDialog()
{
    return false;
}

bool ZrMainWindowBase::derivedProcShowUpdateDialog(ZrApplicationUpdate *)
{
    return false;
}
