#ifndef ZRMAINWINDOW_H
#define ZRMAINWINDOW_H

#include "framework_export.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QMenu;
class ZrMainWindowPrivate;

/**
 * A frameless, skinned host for an application's existing QMainWindow: it frames
 * the content with the extended title bar, moves the content's menu bar into the
 * title bar's menu row, adds the family's File, Tools and Help menus to it, follows
 * the content's title, icon and closing, and passes the system's notices of a
 * medium removed from an optical drive and of a device arriving on as signals.
 *
 * @code
 * ZrMainWindow host;
 * host.setContentWindow(new MyMainWindow, true);
 * host.show();
 * @endcode
 * The host registers itself as the application's main window (Framework::zrMainWindow()).
 * The content's menu bar moves into the title bar: keep the pointer menuBar() gave
 * before hosting, as QMainWindow::menuBar() makes a new, empty bar once its own has moved.
 */
class FRAMEWORK_EXPORT ZrMainWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor LinkDefaultColor READ LinkDefaultColor WRITE setLinkDefaultColor)

public:
    explicit ZrMainWindow(QWidget *parent = nullptr);
    ~ZrMainWindow() override;

    /// True exactly when `content` is not null.
    bool prevSetContentWindow(QWidget *content);
    /// Hosts `content` (once): takes its caption flags, title and icon, frames it with the
    /// extended title bar (hidden when `withTitleBar` is false) and, for a
    /// QMainWindow, adds the standard menus to its menu bar and shows that bar in
    /// the title bar's menu row. False for null or when a content is already set.
    bool setContentWindow(QWidget *content, bool withTitleBar);
    /// Does nothing; true.
    bool postSetContentWindow(QWidget *content);
    QWidget *contentWindow() const;

    QMenu *menuFile() const;
    QMenu *menuTools() const;
    QMenu *menuHelp() const;

    /// Sets the window title to the product name and emits internalWindowTitleChanged().
    void updateWindowTitle();
    bool loadDefaultWindowPos(int minWidth, int minHeight);
    bool saveWindowPos();

    /// Forwarded to the extended title bar; nothing happens before setContentWindow().
    void setLargeIcon(const QString &path);
    void setUserMenuWidget(QWidget *widget);

    /// While disabled, Exit, Update... and About... are greyed and update results ignored.
    bool enableMainWindowInteraction() const;
    void setMainWindowInteractionEnabled(bool enabled);

    QColor LinkDefaultColor() const;
    void setLinkDefaultColor(const QColor &color);

Q_SIGNALS:
    /// The media of the drives in `volumeID` were removed: on Windows bit n is drive
    /// letter n (A: = bit 0), elsewhere the n-th drive of ZrFileUtils::getCDDrivers().
    void DVDMoveComplete(uint volumeID);
    /// A device (or a medium) arrived.
    void DeviecArriveal();
    void internalWindowTitleChanged();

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

protected:
    /// Adds the standard menus to the menu bar of a QMainWindow `content`; false otherwise.
    bool appendStandardMenus(QWidget *content);
    QString productTitle(int);
    void retranslateUi();
    void updateWindowMask();

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result) override;
    void changeEvent(QEvent *event) override;
    /// Starts watching devices once something connects to DVDMoveComplete() or
    /// DeviecArriveal(); until then the window watches nothing.
    void connectNotify(const QMetaMethod &signal) override;

private:
    Q_DISABLE_COPY(ZrMainWindow)
    std::unique_ptr<ZrMainWindowPrivate> const d;
    friend class ZrMainWindowPrivate;
};

#endif
