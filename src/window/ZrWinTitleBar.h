#ifndef ZRWINTITLEBAR_H
#define ZRWINTITLEBAR_H

#include "framework_export.h"

#include <QFrame>
#include <QIcon>
#include <QString>

#include <memory>

class QMenu;
class ZrWinTitleBarPrivate;

/**
 * The caption of a frameless framework window: application icon, title and the
 * system buttons (menu, minimise, restore, maximise, close).
 *
 * Once attached, the bar follows its window: the buttons shown come from the
 * window's "windowFlags" property (and its windowFlagsChanged(int) signal), the
 * close button is disabled by bit 0x1 of "windowFlagsEx", title and icon follow
 * the window's own. Double-clicking the bar maximises or restores, double-clicking
 * the icon closes, clicking the icon or right-clicking the bar opens the system
 * menu. Presses that start a drag are left to the window, whose frame moves it.
 *
 * Skins address the parts by object name ("lblAppIcon", "lblAppTitle", "btnMenu",
 * "btnMinimize", "btnRestore", "btnMaximize", "btnClose") and by the dynamic
 * properties "ButtonSkinFlag" ("2" first, "0" middle, "1" last, "3" alone, ""
 * outside the group) and "singleButton" (on "btnClose").
 */
class FRAMEWORK_EXPORT ZrWinTitleBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(TitleAlign titleAlign READ titleAlign WRITE setTitleAlign)
    Q_PROPERTY(SysBtnAlign sysBtnAlign READ sysBtnAlign WRITE setSysBtnAlign)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString iconPath READ iconPath WRITE setIconPath)
    Q_PROPERTY(bool showIcon READ showIcon WRITE setShowIcon)

public:
    // A fixed underlying type: style sheets and callers may write values outside the list.
    enum TitleAlign : int {
        TitleAlign_Undef = 0,
        TitleAlign_Left = 1,
        TitleAlign_Center = 2,
        TitleAlign_Right = 3,
    };
    Q_ENUM(TitleAlign)

    enum SysBtnAlign : int {
        SysBtnAlign_Undef = 0,
        SysBtnAlign_Top = 1,
        SysBtnAlign_Middle = 2,
        SysBtnAlign_Bottom = 3,
    };
    Q_ENUM(SysBtnAlign)

    explicit ZrWinTitleBar(QWidget *parent);
    ~ZrWinTitleBar() override;

    /// Starts following `window`; false (and nothing changes) when already
    /// attached or `window` is null.
    bool attachWindow(QWidget *window);

    /// Gives the menu button its menu and shows the button; a null menu hides
    /// it. Call at most once with a menu.
    void setMenuButtonMenu(QMenu *menu);

    /// Shows `icon` at 16 pixels times the screen scale factor.
    void setTitleIcon(const QIcon &icon);

    /// Recomputes the "ButtonSkinFlag" properties of the buttons from the
    /// window's flags and its "SysBtnSpaceStyle" property.
    void updateButtonSkinFlags();

    /// Opens the window's system menu at `pos` (bar coordinates), when the
    /// window's flags have the system-menu hint.
    void showSystemMenu(const QPoint &pos);

    TitleAlign titleAlign() const;
    void setTitleAlign(TitleAlign align);
    SysBtnAlign sysBtnAlign() const;
    void setSysBtnAlign(SysBtnAlign align);
    QString title() const;
    void setTitle(const QString &title);
    QString iconPath() const;
    void setIconPath(const QString &path);
    bool showIcon() const;
    void setShowIcon(bool show);

Q_SIGNALS:
    void sig_windowMinimize();
    void sig_windowRestore();
    void sig_windowMaximize();
    void sig_windowClose();

public Q_SLOTS:
    void updateButtonsState();
    void onAppIconClicked();
    void onSysMenuShow();
    void onSysMenuHide();

private Q_SLOTS:
    void on_btnMinimize_clicked();
    void on_btnRestore_clicked();
    void on_btnMaximize_clicked();
    void on_btnClose_clicked();
    void onTopWindowFlagsChanged(int flag);
    void onTopWindowFlagsExChanged(int flag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrWinTitleBar)
    std::unique_ptr<ZrWinTitleBarPrivate> const d;
    friend class ZrWinTitleBarPrivate;
};

#endif
