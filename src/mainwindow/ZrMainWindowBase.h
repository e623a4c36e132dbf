#ifndef ZRMAINWINDOWBASE_H
#define ZRMAINWINDOWBASE_H

#include "framework_export.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QMenu;
class QMenuBar;
class ZrApplicationUpdate;
class ZrBackgroundWidget;
class ZrWidgetFrame;
class ZrWinTitleBarEx;
class ZrMainWindowBasePrivate;

/**
 * The base of an application's frameless main window: the framework's title bar
 * (with the extended one, the menu bar sits in its second row), the File, Tools
 * (skins, languages) and Help menus of the family, the product name as the window
 * title, the saved geometry, the on-demand update check and the announcement of
 * new versions; it follows skin and language changes.
 *
 * A derived window builds its form in a QFrame named "zrMainWindowClient" holding a
 * QVBoxLayout, inside the window's own QVBoxLayout, then calls
 * appendStandardMenus(menuBar) and, as the last step of its constructor,
 * postCreateDerivedMainWindow(true, true, menuBar).
 *
 * The derivedProc... hooks let a derived class do a job itself: return true when it did.
 */
class FRAMEWORK_EXPORT ZrMainWindowBase : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor LinkDefaultColor READ LinkDefaultColor WRITE setLinkDefaultColor)

public:
    /// A null `f` gives a frameless window with system menu, minimise, maximise and close.
    explicit ZrMainWindowBase(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~ZrMainWindowBase() override;

    /// Adds File (with Exit), Tools (Skin, Language) and Help to `menuBar`, reusing the
    /// window's menus "menuFile", "menuTools", "menuHelp" and the File menu's action "fileExit".
    bool appendStandardMenus(QMenuBar *menuBar);
    /// Wraps the derived form with the frame and the title bar (the extended one
    /// holding `menuBar` when `extendedTitleBar`), sets the title and the mask.
    bool postCreateDerivedMainWindow(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar);

    /// The standard menus; null before appendStandardMenus().
    QMenu *menuFile() const;
    QMenu *menuTools() const;
    QMenu *menuHelp() const;

    /// Sets the window title to the product name (or derivedProcGenerateWindowTitle's).
    void updateWindowTitle();

    /// Sets the minimum size (scaled to the screen, when both are non-zero) and
    /// restores the saved geometry, or centres the window at its natural size.
    bool loadDefaultWindowPos(int minWidth, int minHeight);
    /// Stores the geometry under "Application/geometry"; the application decides when.
    bool saveWindowPos();

    /// Gives the extended title bar's menu button `menu`; false without one.
    bool menuBtnSetMenu(QMenu *menu);
    /// Forwarded to the extended title bar; nothing happens without one.
    void setLargeIcon(const QString &path);
    void setUserMenuWidget(QWidget *widget);

    int windowFlagsEx() const;
    /// Stores the extended flags ("windowFlagsEx") and emits windowFlagsExChanged().
    void setWindowFlagsEx(int flag);
    void setSysBtnSpaceStyle(bool spaced);
    /// Applies `f` with the frameless hint, records it in "windowFlags" and emits
    /// windowFlagsChanged().
    void setWindowFlags(Qt::WindowFlags f);

    /// While disabled, Exit, Update... and About... are greyed and update results ignored.
    bool enableMainWindowInteraction() const;
    void setMainWindowInteractionEnabled(bool enabled);
    /// While false, a new version is not announced.
    bool isNeedCheckWhenClose() const;
    void setNeedCheckWhenClose(bool need);

    QColor LinkDefaultColor() const;
    /// Stores the colour and makes it the application palette's link colour.
    void setLinkDefaultColor(const QColor &color);

    ZrWidgetFrame *widgetFrame() const;
    ZrBackgroundWidget *backgroundWidget() const;
    /// The frame's title bar when it is the extended one, else null.
    ZrWinTitleBarEx *titleBarEx() const;

Q_SIGNALS:
    void windowFlagsChanged(int flag);
    void windowFlagsExChanged(int flag);

public Q_SLOTS:
    void on_changeSkin();
    void on_changeLang();
    void on_manual();
    void on_onlineHelp();
    void on_homePage();
    void on_package();
    void on_packagePurchase();
    void on_product();
    void on_purchase();
    void on_support();
    void on_update();
    void on_about();
    void on_contactus();
    void onMenuToolsSkinAboutToShow();
    void onMenuToolsLangAboutToShow();
    void onMenuHelpToShow();
    virtual void on_skinChanged(const QString &strSkinName);
    virtual void on_languageChanged(const QString &strLangName);
    void onAppUpdateCheckResult(bool bNewVersion, const QString &strReason);
    void onCancelUpdateCheck();
    /// Announces the new version once no framework dialog runs (retrying every second).
    void showUpdateDialog();

protected:
    /// The title from derivedProcGenerateWindowTitle(), else the product name.
    QString productTitle(int);
    void retranslateUi();
    void updateWindowMask();

    void resizeEvent(QResizeEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    void changeEvent(QEvent *event) override;

    virtual bool derivedProcGenerateWindowTitle(QString &title);
    virtual bool derivedProcShowAboutDialog();
    virtual bool derivedProcShowUpdateDialog(ZrApplicationUpdate *updater);

private:
    Q_DISABLE_COPY(ZrMainWindowBase)
    std::unique_ptr<ZrMainWindowBasePrivate> const d;
    friend class ZrMainWindowBasePrivate;
};

#endif
