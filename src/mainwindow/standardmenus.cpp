/*
 * Builds a main window's File, Tools and Help menus and carries out the commands on them. append()
 * comes first: it finds or creates the three menus, fills them and ends with retranslate(),
 * because the entries are created without text. Texts come from the window's kind, while
 * ZrProductInfo decides which Help entries exist and where their links lead. A skin or language
 * choice goes to ZrResourceMgr; skinChanged() and languageChanged() then move the check mark and
 * store the choice in ZrSettings. Menus and actions are held in QPointers, so one deleted
 * elsewhere reads as null.
 */
#include "standardmenus_p.h"

#include "ZrAboutDlg.h"
#include "ZrMessageBox.h"
#include "ZrProductInfo.h"
#include "ZrResourceMgr.h"
#include "ZrSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace ZrPrivate {

namespace {

// The search covers all descendants, not just direct children. A null root gives null, which makes
// append() create the menu itself.
QMenu *findMenu(QObject *root, const char *name)
{
    return root ? root->findChild<QMenu *>(QLatin1String(name)) : nullptr;
}

void openLink(const QString &link)
{
    QDesktopServices::openUrl(QUrl(link));
}

} // namespace

// The menu pointers stay null until append() runs. The kind is kept by reference and must outlive
// this object.
StandardMenus::StandardMenus(QWidget *window, MainWindowKind &kind)
    : m_window(window)
    , m_kind(kind)
{ }

StandardMenus::~StandardMenus() = default;

// Meant to run once per window: the submenus and Help entries are added without looking for
// earlier ones. A null menu bar is allowed; the menus are then built but placed in no bar, and
// callers reach them through menuFile(), menuTools() and menuHelp().
void StandardMenus::append(QMenuBar *menuBar, QObject *searchRoot)
{
    m_menuBar = menuBar;
    // Menus the framework creates belong to the menu bar; without one, to the window.
    QWidget *menuParent = menuBar ? static_cast<QWidget *>(menuBar) : m_window;

    m_menuFile = findMenu(searchRoot, "menuFile");
    if (!m_menuFile) {
        m_menuFile = new QMenu(menuParent);
        m_menuFile->setObjectName(QStringLiteral("menuFile"));
        // File goes in front of the menus already in the bar. In an empty bar value(0) is null,
        // and inserting before null appends.
        if (menuBar)
            menuBar->insertMenu(menuBar->actions().value(0), m_menuFile);
    }
    m_exitAction = m_menuFile->findChild<QAction *>(QStringLiteral("fileExit"));
    if (!m_exitAction) {
        // Also an action the application added to its File menu without parenting it there.
        for (QAction *action : m_menuFile->actions()) {
            if (action->objectName() == QLatin1String("fileExit"))
                m_exitAction = action;
        }
    }
    // Only an Exit made here gets the shortcut and the connection to close(). An application's own
    // "fileExit" keeps its behaviour and takes just the translated text and the interaction lock.
    if (!m_exitAction) {
        if (!m_menuFile->actions().isEmpty())
            m_menuFile->addSeparator();
        m_exitAction = new QAction(m_window);
        m_exitAction->setObjectName(QStringLiteral("fileExit"));
        m_menuFile->addAction(m_exitAction);
        m_exitAction->setShortcut(QKeySequence(QStringLiteral("Alt+F4")));
        connect(m_exitAction, &QAction::triggered, m_window, &QWidget::close);
    }

    m_menuTools = findMenu(searchRoot, "menuTools");
    if (!m_menuTools) {
        m_menuTools = new QMenu(menuParent);
        m_menuTools->setObjectName(QStringLiteral("menuTools"));
        if (menuBar)
            menuBar->addMenu(m_menuTools);
    }
    // Taken before anything is inserted, so both submenus land above the application's own tools.
    // With one existing entry X the result is skins, languages, separator, X. In an empty menu
    // this is null, the submenus are appended and no separator is needed.
    QAction *firstTool = m_menuTools->actions().value(0);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    bool submenus = false;
    if (!resources->installSkins().isEmpty()) {
        m_skinMenu = createSubmenu(resources->installSkins(), &StandardMenus::checkCurrentSkin,
                                   &StandardMenus::changeSkin, firstTool);
        submenus = true;
    }
    if (!resources->installLanguages().isEmpty()) {
        m_languageMenu = createSubmenu(resources->installLanguages(), &StandardMenus::checkCurrentLanguage,
                                       &StandardMenus::changeLanguage, firstTool);
        submenus = true;
    }
    if (firstTool && submenus)
        m_menuTools->insertSeparator(firstTool);

    m_menuHelp = findMenu(searchRoot, "menuHelp");
    if (!m_menuHelp) {
        m_menuHelp = new QMenu(menuParent);
        m_menuHelp->setObjectName(QStringLiteral("menuHelp"));
        if (menuBar)
            menuBar->addMenu(m_menuHelp);
    }
    // The manual and online help entries are shown or hidden each time the menu opens, so product
    // data set after append() still counts. The conditions below are evaluated just once, here.
    connect(m_menuHelp, &QMenu::aboutToShow, this, &StandardMenus::showHelpEntries);

    const ZrProductInfo *product = ZrProductInfo::instance();
    if (product->isPackageSubItem() && product->isShowPurchaseUIs()) {
        m_purchasePackageAction =
            addHelpEntry(MainWindowKind::PurchasePackageText, &StandardMenus::openPackagePurchase);
        m_menuHelp->addSeparator();
    }
    if (!product->freeProgram() && product->isShowPurchaseUIs())
        m_purchaseAction = addHelpEntry(MainWindowKind::PurchaseText, &StandardMenus::openPurchase);
    // This depends on the program not being free, even if no purchase entry was added above. QMenu
    // by default collapses leading and doubled separators, so no stray line shows.
    if (!product->freeProgram())
        m_menuHelp->addSeparator();
    m_userHelpAction = addHelpEntry(MainWindowKind::UserHelpText, &StandardMenus::openManual);
    m_onlineHelpAction = addHelpEntry(MainWindowKind::OnlineHelpText, &StandardMenus::openOnlineHelp);
    m_supportAction = addHelpEntry(MainWindowKind::SupportText, &StandardMenus::openSupport);
    // The command is a signal here, so choosing the entry just emits updateRequested(); UpdateFlow
    // listens to it and runs the check.
    if (product->isSupportAutoUpdate() && !product->updateUrl().isEmpty())
        m_updateAction = addHelpEntry(MainWindowKind::UpdateText, &StandardMenus::updateRequested);
    m_menuHelp->addSeparator();
    m_homePageAction = addHelpEntry(MainWindowKind::HomePageText, &StandardMenus::openHomePage);
    if (!product->productUrl().isEmpty())
        m_visitProductAction = addHelpEntry(MainWindowKind::VisitProductText, &StandardMenus::openProduct);
    m_menuHelp->addSeparator();
    m_aboutAction = addHelpEntry(MainWindowKind::AboutText, &StandardMenus::showAbout);

    // An interaction lock set before the menus existed holds for them too.
    if (!m_interactionEnabled) {
        // setInteractionEnabled() returns early when the value is unchanged. Turning the flag on
        // first lets the call below get through and grey the new actions.
        m_interactionEnabled = true;
        setInteractionEnabled(false);
    }
    retranslate();
}

// Fills a submenu with one checkable entry per name and puts it before `before`, or at the end if
// that is null. `aboutToShow` refreshes the check mark on opening, and `choose` receives the
// triggered action.
QMenu *StandardMenus::createSubmenu(const QStringList &names, void (StandardMenus::*aboutToShow)(),
                                    void (StandardMenus::*choose)(QObject *), QAction *before)
{
    auto *menu = new QMenu(m_menuTools);
    m_menuTools->insertMenu(before, menu);
    connect(menu, &QMenu::aboutToShow, this, aboutToShow);
    auto *group = new QActionGroup(m_window);
    group->setExclusive(true);
    for (const QString &name : names) {
        auto *action = new QAction(m_window);
        action->setCheckable(true);
        // The internal name travels as the action's data. Choosing, checking and translating all
        // read it from there, so the visible text can change freely.
        action->setData(name);
        group->addAction(action);
        menu->addAction(action);
        // triggered() passes a bool, while `choose` wants the action itself, hence the lambda.
        // With `this` as context the connection ends with this object.
        connect(action, &QAction::triggered, this, [this, choose, action] { (this->*choose)(action); });
    }
    return menu;
}

// Entries appear in the order of the calls. The text is only recorded in m_helpTexts here;
// retranslate() sets it.
QAction *StandardMenus::addHelpEntry(Text which, void (StandardMenus::*command)())
{
    auto *action = new QAction(m_window);
    m_menuHelp->addAction(action);
    connect(action, &QAction::triggered, this, command);
    m_helpTexts.append({action, which});
    return action;
}

// Can be called at any time, even before append(), since each menu and action is tested for null.
// It has to run again after a language change to renew the texts.
void StandardMenus::retranslate()
{
    if (m_menuFile)
        m_menuFile->setTitle(m_kind.text(MainWindowKind::FileText));
    if (m_exitAction)
        m_exitAction->setText(m_kind.text(MainWindowKind::ExitText));
    if (m_menuTools)
        m_menuTools->setTitle(m_kind.text(MainWindowKind::ToolsText));
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    if (m_skinMenu) {
        m_skinMenu->setTitle(m_kind.text(MainWindowKind::SkinText));
        for (QAction *action : m_skinMenu->actions())
            action->setText(resources->nativeSkinName(action->data().toString()));
    }
    if (m_languageMenu) {
        m_languageMenu->setTitle(m_kind.text(MainWindowKind::LanguageText));
        for (QAction *action : m_languageMenu->actions())
            action->setText(resources->nativeLanguageName(action->data().toString()));
    }
    if (m_menuHelp)
        m_menuHelp->setTitle(m_kind.text(MainWindowKind::HelpText));
    for (const auto &entry : std::as_const(m_helpTexts)) {
        if (entry.first)
            entry.first->setText(m_kind.text(entry.second));
    }
    if (m_userHelpAction)
        m_userHelpAction->setShortcut(QKeySequence(Qt::Key_F1));
}

// Looks for the manual beside the executable: folder "/opt/app" and manual "guide.pdf" give
// "/opt/app/guide.pdf". If that is no file and the kind allows it, "help.CHM" in the same folder
// is tried.
void StandardMenus::openManual()
{
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    const QString manual = ZrProductInfo::instance()->manualFile();
    QString path = folder + manual;
    if (m_kind.hasHelpFileFallback() && !QFileInfo(path).isFile())
        path = folder + QStringLiteral("help.CHM");
    // An empty manual name leaves just the folder, which is not a file either, so it ends here
    // too. The message names the configured manual, even when the fallback was tried; the message
    // further down names the file that failed to open.
    if (!QFileInfo(path).isFile()) {
        tellAboutManual(MainWindowKind::UserHelpMissingText, manual);
        return;
    }
    // A local file URL on every system ("file:///" before a Unix path would give four slashes).
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        tellAboutManual(MainWindowKind::UserHelpUnopenedText, QFileInfo(path).fileName());
}

void StandardMenus::tellAboutManual(Text message, const QString &file)
{
    ZrMessageBox::information(m_window, m_kind.text(MainWindowKind::UserHelpTitleText),
                              m_kind.text(message).arg(file));
}

void StandardMenus::openOnlineHelp()
{
    openLink(ZrProductInfo::instance()->manualUrl());
}

void StandardMenus::openHomePage()
{
    openLink(ZrProductInfo::instance()->homePage());
}

void StandardMenus::openPackage()
{
    openLink(ZrProductInfo::instance()->packageUrl());
}

void StandardMenus::openPackagePurchase()
{
    openLink(ZrProductInfo::instance()->packagePurchaseUrl());
}

void StandardMenus::openProduct()
{
    openLink(ZrProductInfo::instance()->productUrl());
}

void StandardMenus::openPurchase()
{
    openLink(ZrProductInfo::instance()->purchaseUrl());
}

void StandardMenus::openSupport()
{
    openLink(ZrProductInfo::instance()->supportUrl());
}

void StandardMenus::openContactUs()
{
    openLink(QStringLiteral("mailto:%1").arg(ZrProductInfo::instance()->supportEMail()));
}

void StandardMenus::showHelpEntries()
{
    const ZrProductInfo *product = ZrProductInfo::instance();
    if (m_userHelpAction)
        m_userHelpAction->setVisible(!product->manualFile().isEmpty());
    if (m_onlineHelpAction)
        m_onlineHelpAction->setVisible(!product->manualUrl().isEmpty());
}

void StandardMenus::changeSkin(QObject *sender)
{
    if (auto *action = qobject_cast<QAction *>(sender))
        ZrResourceMgr::instance()->setCurrentSkin(action->data().toString());
}

void StandardMenus::changeLanguage(QObject *sender)
{
    auto *action = qobject_cast<QAction *>(sender);
    if (!action)
        return;
    const QString code = action->data().toString();
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // Choosing the language already in use does nothing.
    if (code != resources->currentLanguage())
        resources->setCurrentLanguage(code);
}

namespace {

// Compares the internal names, so a `current` that matches no entry leaves them all unchecked.
// setChecked() does not emit triggered(), so updating the marks cannot start another skin or
// language change.
void checkEntry(QMenu *menu, const QString &current)
{
    if (!menu)
        return;
    for (QAction *action : menu->actions())
        action->setChecked(action->data().toString() == current);
}

} // namespace

void StandardMenus::checkCurrentSkin()
{
    checkEntry(m_skinMenu, ZrResourceMgr::instance()->currentSkin());
}

void StandardMenus::checkCurrentLanguage()
{
    checkEntry(m_languageMenu, ZrResourceMgr::instance()->currentLanguage());
}

void StandardMenus::skinChanged(const QString &name)
{
    m_kind.skinChanged();
    checkEntry(m_skinMenu, name);
    ZrSettings::instance()->setCurrentSkin(name);
}

void StandardMenus::languageChanged(const QString &code)
{
    checkEntry(m_languageMenu, code);
    ZrSettings::instance()->setCurrentLanguage(code);
}

// The flag is kept even while the actions do not exist yet; append() applies it later. UpdateFlow
// reads it as well and ignores update results while it is off.
void StandardMenus::setInteractionEnabled(bool enabled)
{
    if (enabled == m_interactionEnabled)
        return;
    m_interactionEnabled = enabled;
    for (QAction *action : {m_exitAction.data(), m_updateAction.data(), m_aboutAction.data()}) {
        if (action)
            action->setEnabled(enabled);
    }
}

void StandardMenus::showAbout()
{
    if (m_kind.ownAbout())
        return;
    // exec() runs an event loop in which the window, and the dialog as its child, may be deleted.
    // The QPointer is then null and the delete below does nothing.
    QPointer<ZrAboutDlg> about = new ZrAboutDlg(m_window);
    if (m_kind.placesAboutBox())
        about->adjuestDlgSizeAndShow(m_window->window());
    about->exec();
    delete about;
}

} // namespace ZrPrivate
