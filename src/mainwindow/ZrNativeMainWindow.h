#ifndef ZRNATIVEMAINWINDOW_H
#define ZRNATIVEMAINWINDOW_H

#include "framework_export.h"

#include <QColor>
#include <QMainWindow>

#include <memory>

class QMenuBar;
class ZrApplicationUpdate;
class ZrNativeMainWindowPrivate;

/**
 * A QMainWindow that keeps the system's own frame and carries the family's File,
 * Tools (skins, languages) and Help menus, the product name as its title, the saved
 * geometry, the on-demand update check and the announcement of new versions, as
 * ZrMainWindowBase does for frameless windows.
 *
 * An application normally calls appendStandardMenus(menuBar()) in its constructor.
 */
class FRAMEWORK_EXPORT ZrNativeMainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(QColor LinkDefaultColor READ LinkDefaultColor WRITE setLinkDefaultColor)

public:
    explicit ZrNativeMainWindow(QWidget *parent = nullptr, Qt::WindowFlags f = {});
    ~ZrNativeMainWindow() override;

    /// Adds File (with Exit), Tools (Skin, Language) and Help to `menuBar`, reusing the
    /// window's menus "menuFile", "menuTools", "menuHelp" and the File menu's action "fileExit".
    bool appendStandardMenus(QMenuBar *menuBar);

    /// The standard menus; null before appendStandardMenus().
    QMenu *menuFile() const;
    QMenu *menuTools() const;
    QMenu *menuHelp() const;

    /// Sets the window title to the product name (or derivedProcGenerateWindowTitle's).
    void updateWindowTitle();
    bool loadDefaultWindowPos(int minWidth, int minHeight);
    bool saveWindowPos();

    bool enableMainWindowInteraction() const;
    void setMainWindowInteractionEnabled(bool enabled);
    bool isNeedCheckWhenClose() const;
    void setNeedCheckWhenClose(bool need);

    QColor LinkDefaultColor() const;
    void setLinkDefaultColor(const QColor &color);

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
    void showUpdateDialog();

protected:
    QString productTitle(int);
    void retranslateUi();

    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    void changeEvent(QEvent *event) override;

    virtual bool derivedProcGenerateWindowTitle(QString &title);
    virtual bool derivedProcShowAboutDialog();
    virtual bool derivedProcShowUpdateDialog(ZrApplicationUpdate *updater);

private:
    Q_DISABLE_COPY(ZrNativeMainWindow)
    std::unique_ptr<ZrNativeMainWindowPrivate> const d;
    friend class ZrNativeMainWindowPrivate;
};

#endif
