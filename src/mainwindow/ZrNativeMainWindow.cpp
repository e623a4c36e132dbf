/*
 * Gives a QMainWindow with the system's frame the same menus, title, geometry and update handling
 * as the frameless base, through the same kinds of helper behind `d`. Calls and slots go to a
 * helper, which comes back through the private MainWindowKind object when a derived class may want
 * to do the job itself. Skin and language changes arrive as signals of the resource manager,
 * connected in the constructor, while Qt's own language event is handled in changeEvent(). No
 * framing object is kept; only the maximised geometry is answered, by a static function.
 */
#include "ZrNativeMainWindow.h"

#include "ZrResourceMgr.h"
#include "standardmenus_p.h"
#include "updateflow_p.h"
#include "windowframing_p.h"
#include "windowstate_p.h"

#include <QEvent>

// How the native-frame window differs: its hooks and its translation context.
class ZrNativeMainWindowPrivate : public ZrPrivate::MainWindowKind
{
public:
    // `menus` has to be declared before `updates`, which receives a reference to it during
    // construction. The helpers also receive this object before it is complete, so their
    // constructors must not rely on fields that come later.
    explicit ZrNativeMainWindowPrivate(ZrNativeMainWindow *window)
        : q(window)
        , menus(window, *this)
        , updates(window, *this, menus)
        , state(window, *this)
    { }

    // Selects the translations listed under this name in mainwindowkind.cpp; renaming one without
    // the other loses them.
    const char *context() const override { return "ZrNativeMainWindow"; }
    // The hooks are protected in the window and can be called from here through its friend
    // declaration. skinChanged() keeps its empty default, as there is no window mask to refresh.
    bool ownTitle(QString &title) override { return q->derivedProcGenerateWindowTitle(title); }
    bool ownAbout() override { return q->derivedProcShowAboutDialog(); }
    bool ownUpdatePrompt(ZrApplicationUpdate *updater) override
    {
        return q->derivedProcShowUpdateDialog(updater);
    }

    ZrNativeMainWindow *const q;
    ZrPrivate::StandardMenus menus;
    ZrPrivate::UpdateFlow updates;
    ZrPrivate::WindowState state;
};

// The flags go through unchanged, since QMainWindow adds Qt::Window itself and the system frame
// needs no frameless hint.
ZrNativeMainWindow::ZrNativeMainWindow(QWidget *parent, Qt::WindowFlags f)
    : QMainWindow(parent, f)
    , d(new ZrNativeMainWindowPrivate(this))
{
    // The slots are virtual: a derived class's override runs.
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // With `this` as the receiver, Qt drops both connections when the window is destroyed, so a
    // later signal cannot call a dead window. They are made after `d` exists, because the slots
    // use it at once.
    connect(resources, &ZrResourceMgr::skinChanged, this, &ZrNativeMainWindow::on_skinChanged);
    connect(resources, &ZrResourceMgr::languageChanged, this, &ZrNativeMainWindow::on_languageChanged);
}

// Has to be defined where the private class is complete, for std::unique_ptr to delete it. `d` is
// destroyed before QMainWindow deletes its children.
ZrNativeMainWindow::~ZrNativeMainWindow() = default;

bool ZrNativeMainWindow::appendStandardMenus(QMenuBar *menuBar)
{
    d->menus.append(menuBar, this);
    return true;
}

QMenu *ZrNativeMainWindow::menuFile() const
{
    return d->menus.menuFile();
}

QMenu *ZrNativeMainWindow::menuTools() const
{
    return d->menus.menuTools();
}

QMenu *ZrNativeMainWindow::menuHelp() const
{
    return d->menus.menuHelp();
}

// The state helper asks ownTitle() first, which ends in derivedProcGenerateWindowTitle(); on false
// it uses the product name.
void ZrNativeMainWindow::updateWindowTitle()
{
    d->state.updateWindowTitle();
}

QString ZrNativeMainWindow::productTitle(int)
{
    return d->state.productTitle();
}

void ZrNativeMainWindow::retranslateUi()
{
    d->menus.retranslate();
}

bool ZrNativeMainWindow::loadDefaultWindowPos(int minWidth, int minHeight)
{
    d->state.loadDefaultWindowPos(minWidth, minHeight);
    return true;
}

// Returns true in every case, so it does not report whether the geometry was stored.
bool ZrNativeMainWindow::saveWindowPos()
{
    d->state.saveWindowPos();
    return true;
}

bool ZrNativeMainWindow::enableMainWindowInteraction() const
{
    return d->menus.interactionEnabled();
}

void ZrNativeMainWindow::setMainWindowInteractionEnabled(bool enabled)
{
    d->menus.setInteractionEnabled(enabled);
}

bool ZrNativeMainWindow::isNeedCheckWhenClose() const
{
    return d->updates.needCheckWhenClose();
}

void ZrNativeMainWindow::setNeedCheckWhenClose(bool need)
{
    d->updates.setNeedCheckWhenClose(need);
}

QColor ZrNativeMainWindow::LinkDefaultColor() const
{
    return d->state.linkDefaultColor();
}

void ZrNativeMainWindow::setLinkDefaultColor(const QColor &color)
{
    d->state.setLinkDefaultColor(color);
}

// The helper learns which menu entry was chosen from sender(), which is null when this is called
// directly rather than by a signal.
void ZrNativeMainWindow::on_changeSkin()
{
    d->menus.changeSkin(sender());
}

void ZrNativeMainWindow::on_changeLang()
{
    d->menus.changeLanguage(sender());
}

void ZrNativeMainWindow::on_manual()
{
    d->menus.openManual();
}

void ZrNativeMainWindow::on_onlineHelp()
{
    d->menus.openOnlineHelp();
}

void ZrNativeMainWindow::on_homePage()
{
    d->menus.openHomePage();
}

void ZrNativeMainWindow::on_package()
{
    d->menus.openPackage();
}

void ZrNativeMainWindow::on_packagePurchase()
{
    d->menus.openPackagePurchase();
}

void ZrNativeMainWindow::on_product()
{
    d->menus.openProduct();
}

void ZrNativeMainWindow::on_purchase()
{
    d->menus.openPurchase();
}

void ZrNativeMainWindow::on_support()
{
    d->menus.openSupport();
}

void ZrNativeMainWindow::on_update()
{
    d->updates.checkForUpdate();
}

void ZrNativeMainWindow::on_about()
{
    d->menus.showAbout();
}

void ZrNativeMainWindow::on_contactus()
{
    d->menus.openContactUs();
}

void ZrNativeMainWindow::onMenuToolsSkinAboutToShow()
{
    d->menus.checkCurrentSkin();
}

void ZrNativeMainWindow::onMenuToolsLangAboutToShow()
{
    d->menus.checkCurrentLanguage();
}

void ZrNativeMainWindow::onMenuHelpToShow()
{
    d->menus.showHelpEntries();
}

void ZrNativeMainWindow::on_skinChanged(const QString &strSkinName)
{
    d->menus.skinChanged(strSkinName);
}

// Handles the resource manager's signal, separately from the LanguageChange event in
// changeEvent(). An override should call this version, or the menus are not told of the new
// language.
void ZrNativeMainWindow::on_languageChanged(const QString &strLangName)
{
    d->menus.languageChanged(strLangName);
}

void ZrNativeMainWindow::onAppUpdateCheckResult(bool bNewVersion, const QString &strReason)
{
    d->updates.updateCheckResult(bNewVersion, strReason);
}

void ZrNativeMainWindow::onCancelUpdateCheck()
{
    d->updates.cancelUpdateCheck();
}

void ZrNativeMainWindow::showUpdateDialog()
{
    d->updates.showUpdateDialog();
}

bool ZrNativeMainWindow::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // Returning true tells Qt that the message is finished and `result` holds the answer;
    // everything else goes on to QMainWindow.
    if (ZrPrivate::WindowFraming::answerMaximizedGeometry(this, eventType, message, result))
        return true;
    return QMainWindow::nativeEvent(eventType, message, result);
}

void ZrNativeMainWindow::changeEvent(QEvent *event)
{
    // The base class handles every change type first; only a language change needs more, because
    // the menu texts and the title were set in the old language.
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

// False lets the standard about box run; an override that shows its own must return true, or both
// appear.
bool ZrNativeMainWindow::derivedProcShowAboutDialog()
{
    return false;
}

bool ZrNativeMainWindow::derivedProcShowUpdateDialog(ZrApplicationUpdate *)
{
    return false;
}
