#ifndef ZRWINTITLEBAREX_H
#define ZRWINTITLEBAREX_H

#include "framework_export.h"

#include <QFrame>
#include <QSize>
#include <QString>

#include <memory>

class QMenu;
class ZrWinTitleBar;
class ZrWinMenuBarEx;
class ZrWinTitleBarExPrivate;

/**
 * The title bar of main windows: a ZrWinTitleBar ("frmTitleBar") above a menu-bar
 * row ("frmMenuBar"), and two overlays at the top-left corner that cover both
 * rows: a large product icon ("zrWinTitleBarExLargeIcon") and a logo a skin paints
 * ("zrWinTitleBarExUserLogo"), chosen by logoShowMode.
 */
class FRAMEWORK_EXPORT ZrWinTitleBarEx : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(LogoShowMode logoShowMode READ logoShowMode WRITE setLogoShowMode)
    Q_PROPERTY(QSize largeIconSize READ largeIconSize WRITE setLargeIconSize)

public:
    // A fixed underlying type: callers may write values outside the list.
    enum LogoShowMode : int {
        LogoMode_StandardIcon = 0,
        LogoMode_LargeIcon = 1,
        LogoMode_UserDefined = 2,
    };
    Q_ENUM(LogoShowMode)

    explicit ZrWinTitleBarEx(QWidget *parent);
    ~ZrWinTitleBarEx() override;

    /// Attaches the inner title bar to `window` (see ZrWinTitleBar::attachWindow).
    bool attachWindow(QWidget *window);
    /// Puts `widget` (the window's menu bar) into the menu-bar row.
    void setMenuBarWidget(QWidget *widget);
    /// Puts an application widget at the right of the menu-bar row.
    void setUserMenuWidget(QWidget *widget);
    /// Hands `menu` to the inner title bar's menu button.
    void setMenuButtonMenu(QMenu *menu);
    /// Shows the image at `path`, scaled to largeIconSize, in the large-icon overlay.
    void setLargeIcon(const QString &path);

    LogoShowMode logoShowMode() const;
    void setLogoShowMode(LogoShowMode mode);
    QSize largeIconSize() const;
    void setLargeIconSize(const QSize &size);

    /// The inner title bar and the menu-bar row.
    ZrWinTitleBar *titleBar() const;
    ZrWinMenuBarEx *menuBar() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Q_DISABLE_COPY(ZrWinTitleBarEx)
    std::unique_ptr<ZrWinTitleBarExPrivate> const d;
};

#endif
