#include "standardmenus_p.h"

#include "Framework.h"
#include "ZrApplicationUpdate.h"
#include "ZrProductInfo.h"
#include "ZrResourceMgr.h"
#include "ZrSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QUrl>
#include <QWidget>

namespace ZrPrivate {

namespace {

// Each text once per main window class, so that lupdate lists it in all three
// contexts; the source texts of a row are the same.
const char *const menuTexts[StandardMenus::TextCount][3] = {
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&File"), QT_TRANSLATE_NOOP("ZrMainWindow", "&File"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&File")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "E&xit"), QT_TRANSLATE_NOOP("ZrMainWindow", "E&xit"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "E&xit")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Tools"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Tools"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Tools")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "S&kin"), QT_TRANSLATE_NOOP("ZrMainWindow", "S&kin"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "S&kin")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Language"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Language"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Language")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Help"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Help"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Help")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Pur&chase Package"),
     QT_TRANSLATE_NOOP("ZrMainWindow", "Pur&chase Package"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Pur&chase Package")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Purchase"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Purchase"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Purchase")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&User Help"), QT_TRANSLATE_NOOP("ZrMainWindow", "&User Help"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&User Help")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Online Help"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Online Help"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Online Help")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Support"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Support"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Support")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Up&date..."), QT_TRANSLATE_NOOP("ZrMainWindow", "Up&date..."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Up&date...")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Home Page"), QT_TRANSLATE_NOOP("ZrMainWindow", "&Home Page"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Home Page")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&Visit Product"),
     QT_TRANSLATE_NOOP("ZrMainWindow", "&Visit Product"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&Visit Product")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "&About..."), QT_TRANSLATE_NOOP("ZrMainWindow", "&About..."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "&About...")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Check for Updates"),
     QT_TRANSLATE_NOOP("ZrMainWindow", "Check for Updates"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Check for Updates")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Checking for updates..."),
     QT_TRANSLATE_NOOP("ZrMainWindow", "Checking for updates..."),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Checking for updates...")},
    {QT_TRANSLATE_NOOP("ZrMainWindowBase", "Update Check"), QT_TRANSLATE_NOOP("ZrMainWindow", "Update Check"),
     QT_TRANSLATE_NOOP("ZrNativeMainWindow", "Update Check")},
};

const char geometryKey[] = "Application/geometry";

QMenu *findMenu(QObject *root, const char *name)
{
    return root ? root->findChild<QMenu *>(QLatin1String(name)) : nullptr;
}

void openLink(const QString &link)
{
    QDesktopServices::openUrl(QUrl(link));
}

} // namespace

StandardMenus::StandardMenus(QWidget *window, Kind kind)
    : QObject(window)
    , m_window(window)
    , m_kind(kind)
{
    if (ZrApplicationUpdate *updater = Framework::applicationUpdate())
        connect(updater, &ZrApplicationUpdate::appUpdateCheckResult, this, &StandardMenus::updateCheckResult);
}

StandardMenus::~StandardMenus() = default;

const char *StandardMenus::context() const
{
    switch (m_kind) {
    case Kind::HostedMainWindow:
        return "ZrMainWindow";
    case Kind::NativeFrame:
        return "ZrNativeMainWindow";
    case Kind::FramedBase:
        break;
    }
    return "ZrMainWindowBase";
}

QString StandardMenus::text(Text which) const
{
    return QCoreApplication::translate(context(), menuTexts[which][0]);
}

bool StandardMenus::append(QMenuBar *menuBar, QObject *searchRoot)
{
    m_menuBar = menuBar;
    // Menus the framework creates belong to the menu bar; without one, to the window.
    QWidget *menuParent = menuBar ? static_cast<QWidget *>(menuBar) : m_window;

    m_menuFile = findMenu(searchRoot, "menuFile");
    if (!m_menuFile) {
        m_menuFile = new QMenu(menuParent);
        m_menuFile->setObjectName(QStringLiteral("menuFile"));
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
    QAction *firstTool = m_menuTools->actions().value(0);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    bool submenus = false;
    if (!resources->installSkins().isEmpty()) {
        m_skinMenu = createSubmenu(resources->installSkins(), &StandardMenus::checkCurrentSkin,
                                   &StandardMenus::changeSkin, firstTool);
        m_skinMenuAction = m_skinMenu->menuAction();
        submenus = true;
    }
    if (!resources->installLanguages().isEmpty()) {
        m_languageMenu = createSubmenu(resources->installLanguages(), &StandardMenus::checkCurrentLanguage,
                                       &StandardMenus::changeLanguage, firstTool);
        m_languageMenuAction = m_languageMenu->menuAction();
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
    connect(m_menuHelp, &QMenu::aboutToShow, this, &StandardMenus::showHelpEntries);

    const ZrProductInfo *product = ZrProductInfo::instance();
    if (product->isPackageSubItem() && product->isShowPurchaseUIs()) {
        m_purchasePackageAction = addHelpEntry(PurchasePackageText, &StandardMenus::openPackagePurchase);
        m_menuHelp->addSeparator();
    }
    if (!product->freeProgram() && product->isShowPurchaseUIs())
        m_purchaseAction = addHelpEntry(PurchaseText, &StandardMenus::openPurchase);
    if (!product->freeProgram())
        m_menuHelp->addSeparator();
    m_userHelpAction = addHelpEntry(UserHelpText, &StandardMenus::openManual);
    m_onlineHelpAction = addHelpEntry(OnlineHelpText, &StandardMenus::openOnlineHelp);
    m_supportAction = addHelpEntry(SupportText, &StandardMenus::openSupport);
    if (product->isSupportAutoUpdate() && !product->updateUrl().isEmpty())
        m_updateAction = addHelpEntry(UpdateText, &StandardMenus::checkForUpdate);
    m_menuHelp->addSeparator();
    m_homePageAction = addHelpEntry(HomePageText, &StandardMenus::openHomePage);
    if (!product->productUrl().isEmpty())
        m_visitProductAction = addHelpEntry(VisitProductText, &StandardMenus::openProduct);
    m_menuHelp->addSeparator();
    m_aboutAction = addHelpEntry(AboutText, &StandardMenus::showAbout);

    // An interaction lock set before the menus existed holds for them too.
    if (!m_interactionEnabled) {
        m_interactionEnabled = true;
        setInteractionEnabled(false);
    }
    retranslate();
    return true;
}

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
        action->setData(name);
        group->addAction(action);
        menu->addAction(action);
        connect(action, &QAction::triggered, this, [this, choose, action] { (this->*choose)(action); });
    }
    return menu;
}

QAction *StandardMenus::addHelpEntry(Text which, void (StandardMenus::*command)())
{
    auto *action = new QAction(m_window);
    m_menuHelp->addAction(action);
    connect(action, &QAction::triggered, this, command);
    m_helpTexts.append({action, which});
    return action;
}

void StandardMenus::retranslate()
{
    if (m_menuFile)
        m_menuFile->setTitle(text(FileText));
    if (m_exitAction)
        m_exitAction->setText(text(ExitText));
    if (m_menuTools)
        m_menuTools->setTitle(text(ToolsText));
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    if (m_skinMenu) {
        m_skinMenu->setTitle(text(SkinText));
        for (QAction *action : m_skinMenu->actions())
            action->setText(resources->nativeSkinName(action->data().toString()));
    }
    if (m_languageMenu) {
        m_languageMenu->setTitle(text(LanguageText));
        for (QAction *action : m_languageMenu->actions())
            action->setText(resources->nativeLanguageName(action->data().toString()));
    }
    if (m_menuHelp)
        m_menuHelp->setTitle(text(HelpText));
    for (const auto &entry : std::as_const(m_helpTexts)) {
        if (entry.first)
            entry.first->setText(text(entry.second));
    }
    if (m_userHelpAction)
        m_userHelpAction->setShortcut(QKeySequence(Qt::Key_F1));
}

QString StandardMenus::productTitle() const
{
    QString title;
    if (titleHook && titleHook(title))
        return title;
    return ZrProductInfo::instance()->productName();
}

void StandardMenus::updateWindowTitle()
{
    m_window->setWindowTitle(productTitle());
    if (titleChangedHook)
        titleChangedHook();
}

void StandardMenus::openManual()
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString path = folder + QLatin1Char('/') + ZrProductInfo::instance()->manualFile();
    if (m_kind != Kind::HostedMainWindow && !QFileInfo(path).isFile())
        path = folder + QStringLiteral("/help.CHM");
    // A local file URL on every system ("file:///" before a Unix path would give four slashes).
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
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
    if (code != resources->currentLanguage())
        resources->setCurrentLanguage(code);
}

namespace {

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
    if (skinChangedHook)
        skinChangedHook();
    checkEntry(m_skinMenu, name);
    ZrSettings::instance()->setCurrentSkin(name);
}

void StandardMenus::languageChanged(const QString &code)
{
    checkEntry(m_languageMenu, code);
    ZrSettings::instance()->setCurrentLanguage(code);
}

bool StandardMenus::loadDefaultWindowPos(int minWidth, int minHeight)
{
    if (minWidth != 0 && minHeight != 0) {
        const double zoom = ZrResourceMgr::getZoomDPI();
        m_window->setMinimumSize(int(minWidth * zoom), int(minHeight * zoom));
    }
    const QByteArray geometry =
        ZrSettings::instance()->applicationParam(QLatin1String(geometryKey), QByteArray()).toByteArray();
    if (!geometry.isEmpty() && m_window->restoreGeometry(geometry))
        return true;
    // Nothing stored, or bytes that are no geometry: the natural size, centred.
    m_window->adjustSize();
    QScreen *screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const QRect s = screen->geometry();
    const int w = qMin(m_window->width(), s.width());
    const int h = qMin(m_window->height(), s.height());
    m_window->setGeometry((s.left() + s.right()) / 2 - w / 2, (s.top() + s.bottom()) / 2 - h / 2, w, h);
    return true;
}

bool StandardMenus::saveWindowPos()
{
    ZrSettings::instance()->setApplicationParam(QLatin1String(geometryKey), m_window->saveGeometry());
    return true;
}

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

void StandardMenus::setLinkDefaultColor(const QColor &color)
{
    m_linkDefaultColor = color;
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Link, QBrush(color, Qt::SolidPattern));
    QApplication::setPalette(palette);
}

} // namespace ZrPrivate
