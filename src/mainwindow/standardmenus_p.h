#ifndef FRAMEWORK_STANDARDMENUS_P_H
#define FRAMEWORK_STANDARDMENUS_P_H

#include "ZrProgressDialog.h"
#include <QAction>
#include <QColor>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;
class ZrApplicationUpdate;

namespace ZrPrivate {

/*
 * The File, Tools and Help menus every main window of the family carries, and what
 * hangs on them: the window title, the skin and language entries, the Help links,
 * the saved geometry, the on-demand update check with its progress dialog and the
 * announcement of a new version.
 *
 * The frameless main window, the host of a QMainWindow and the native-frame main
 * window each own one, made for their kind: the kind chooses the translation
 * context of the texts and the few places where the hosted window behaves
 * differently (no help.CHM fallback, the about dialog run directly, the update
 * prompt shown at once without hooks).
 */
class StandardMenus : public QObject
{
    Q_OBJECT

public:
    enum class Kind { FramedBase, HostedMainWindow, NativeFrame };

    /// Lives as a child of `window`; connects to the update checker when there is one.
    StandardMenus(QWidget *window, Kind kind);
    ~StandardMenus() override;

    /// The translation context of the texts: the window class's name.
    const char *context() const;
    /// The texts of the menus and the update check.
    enum Text {
        FileText,
        ExitText,
        ToolsText,
        SkinText,
        LanguageText,
        HelpText,
        PurchasePackageText,
        PurchaseText,
        UserHelpText,
        OnlineHelpText,
        SupportText,
        UpdateText,
        HomePageText,
        VisitProductText,
        AboutText,
        CheckForUpdatesText,
        CheckingForUpdatesText,
        UpdateCheckText,
        TextCount
    };
    /// The text translated in context().
    QString text(Text which) const;

    // The window's hooks; a hook that returns true has done the job itself.
    std::function<bool(QString &)> titleHook;
    std::function<bool()> aboutHook;
    std::function<bool(ZrApplicationUpdate *)> updatePromptHook;
    /// Runs on every skin change (the frameless windows recompute their mask).
    std::function<void()> skinChangedHook;
    /// Runs after the window title was set.
    std::function<void()> titleChangedHook;

    /// Adds the standard menus to `menuBar`, reusing the menus "menuFile",
    /// "menuTools", "menuHelp" and the action "fileExit" found among the
    /// descendants of `searchRoot`. Always true.
    bool append(QMenuBar *menuBar, QObject *searchRoot);
    void retranslate();

    QMenu *menuFile() const { return m_menuFile; }
    QMenu *menuTools() const { return m_menuTools; }
    QMenu *menuHelp() const { return m_menuHelp; }
    QMenuBar *menuBar() const { return m_menuBar; }
    QAction *exitAction() const { return m_exitAction; }
    QMenu *skinMenu() const { return m_skinMenu; }
    QMenu *languageMenu() const { return m_languageMenu; }

    QString productTitle() const;
    void updateWindowTitle();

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

    bool loadDefaultWindowPos(int minWidth, int minHeight);
    bool saveWindowPos();

    // The update check.
    void checkForUpdate();
    void cancelUpdateCheck();
    void updateCheckResult(bool bNewVersion, const QString &strReason);
    void showUpdateDialog();

    bool interactionEnabled() const { return m_interactionEnabled; }
    void setInteractionEnabled(bool enabled);
    bool needCheckWhenClose() const { return m_needCheckWhenClose; }
    void setNeedCheckWhenClose(bool need) { m_needCheckWhenClose = need; }
    bool manualUpdateCheck() const { return m_manualUpdateCheck; }
    ZrProgressDialog *updateProgressDialog() const { return m_updateProgressDialog; }
    QColor linkDefaultColor() const { return m_linkDefaultColor; }
    void setLinkDefaultColor(const QColor &color);

    /// How long a new version's prompt waits while another framework dialog runs.
    static constexpr int promptRetryMs = 1000;

private:
    QAction *addHelpEntry(Text text, void (StandardMenus::*command)());
    QMenu *createSubmenu(const QStringList &names, void (StandardMenus::*aboutToShow)(),
                         void (StandardMenus::*choose)(QObject *), QAction *before);
    void showUpdatePrompt(ZrApplicationUpdate *updater, const QString &downloadUrl);

    QWidget *const m_window;
    const Kind m_kind;

    QPointer<QMenuBar> m_menuBar;
    QPointer<QMenu> m_menuFile;
    QPointer<QAction> m_exitAction;
    QPointer<QMenu> m_menuTools;
    QPointer<QMenu> m_skinMenu;
    QPointer<QAction> m_skinMenuAction;
    QPointer<QMenu> m_languageMenu;
    QPointer<QAction> m_languageMenuAction;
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

    bool m_needCheckWhenClose = true;
    bool m_manualUpdateCheck = false;
    QPointer<ZrProgressDialog> m_updateProgressDialog;
    bool m_interactionEnabled = true;
    QColor m_linkDefaultColor;
};

} // namespace ZrPrivate

#endif
