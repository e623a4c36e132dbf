#ifndef FRAMEWORK_STANDARDMENUS_P_H
#define FRAMEWORK_STANDARDMENUS_P_H

#include "mainwindowkind_p.h"

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

class QWidget;

namespace ZrPrivate {

/*
 * The File, Tools and Help menus every main window of the family carries and the
 * commands on them: Exit, the skin and language entries, the Help links, User Help
 * and the about box. Update... asks for the update flow (updateRequested()).
 *
 * Each main window owns one; the window's kind gives the translation context and
 * the few places where the commands differ.
 */
class StandardMenus : public QObject
{
    Q_OBJECT

public:
    StandardMenus(QWidget *window, MainWindowKind &kind);
    ~StandardMenus() override;

    /// Adds the standard menus to `menuBar`, reusing the menus "menuFile",
    /// "menuTools" and "menuHelp" found among the descendants of `searchRoot`, and
    /// an action "fileExit" in that File menu.
    void append(QMenuBar *menuBar, QObject *searchRoot);
    void retranslate();

    QMenu *menuFile() const { return m_menuFile; }
    QMenu *menuTools() const { return m_menuTools; }
    QMenu *menuHelp() const { return m_menuHelp; }
    QMenuBar *menuBar() const { return m_menuBar; }

    // Help menu commands.
    void openManual();
    void openOnlineHelp();
    void openHomePage();
    void openPackage();
    void openPackagePurchase();
    void openProduct();
    void openPurchase();
    void openSupport();
    void openContactUs();
    void showAbout();
    void showHelpEntries();

    // Skins and languages; `sender` is the action that was triggered.
    void changeSkin(QObject *sender);
    void changeLanguage(QObject *sender);
    void checkCurrentSkin();
    void checkCurrentLanguage();
    void skinChanged(const QString &name);
    void languageChanged(const QString &code);

    /// While disabled, Exit, Update... and About... are greyed (and update results ignored).
    bool interactionEnabled() const { return m_interactionEnabled; }
    void setInteractionEnabled(bool enabled);

Q_SIGNALS:
    /// Help > Update... was chosen.
    void updateRequested();

private:
    using Text = MainWindowKind::Text;
    QAction *addHelpEntry(Text text, void (StandardMenus::*command)());
    QMenu *createSubmenu(const QStringList &names, void (StandardMenus::*aboutToShow)(),
                         void (StandardMenus::*choose)(QObject *), QAction *before);
    void tellAboutManual(Text message, const QString &file);

    QWidget *const m_window;
    MainWindowKind &m_kind;

    QPointer<QMenuBar> m_menuBar;
    QPointer<QMenu> m_menuFile;
    QPointer<QAction> m_exitAction;
    QPointer<QMenu> m_menuTools;
    QPointer<QMenu> m_skinMenu;
    QPointer<QMenu> m_languageMenu;
    QPointer<QMenu> m_menuHelp;
    // The Help entries in the order of the menu; absent ones stay null.
    QPointer<QAction> m_userHelpAction;
    QPointer<QAction> m_onlineHelpAction;
    QPointer<QAction> m_homePageAction;
    QPointer<QAction> m_purchasePackageAction;
    QPointer<QAction> m_visitProductAction;
    QPointer<QAction> m_purchaseAction;
    QPointer<QAction> m_supportAction;
    QPointer<QAction> m_updateAction;
    QPointer<QAction> m_aboutAction;
    // Each Help entry with its source text, for retranslation.
    QList<QPair<QPointer<QAction>, Text>> m_helpTexts;

    bool m_interactionEnabled = true;
};

} // namespace ZrPrivate

#endif
