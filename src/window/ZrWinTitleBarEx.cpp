/*
 * Stacks a title bar above a menu-bar row and lays two square overlays over their top-left corner,
 * at most one of them shown. Calls about the window, the menus and the menu button go straight to
 * the two inner widgets. The logo mode decides which overlay is visible and whether the inner
 * title bar shows its own icon. The icon path and size affect only what the large-icon label
 * draws, so they can be set in any order and in any mode. The overlays are outside the layout and
 * get their place from resizeEvent.
 */
#include "ZrWinTitleBarEx.h"

#include "ZrResourceMgr.h"
#include "ZrWinMenuBarEx.h"
#include "ZrWinTitleBar.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QSpacerItem>

class ZrWinTitleBarExPrivate
{
public:
    // Reads the file again on each call, so a new size is scaled from the original pixels and not
    // from a scaled copy. A null pixmap skips the scaling and clears the label.
    void showLargeIcon()
    {
        const QPixmap pixmap(largeIconPath);
        largeIconLabel->setPixmap(
            pixmap.isNull() ? pixmap
                            : pixmap.scaled(largeIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    ZrWinTitleBar *titleBar = nullptr;
    ZrWinMenuBarEx *menuBar = nullptr;
    ZrWinTitleBarEx::LogoShowMode logoShowMode = ZrWinTitleBarEx::LogoMode_StandardIcon;
    QFrame *largeIcon = nullptr;
    QLabel *largeIconLabel = nullptr;
    QString largeIconPath;
    QSize largeIconSize;
    QFrame *userLogo = nullptr;
};

ZrWinTitleBarEx::ZrWinTitleBarEx(QWidget *parent)
    : QFrame(parent)
    , d(new ZrWinTitleBarExPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrWinTitleBarEx"));
    resize(256, 36);

    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    d->titleBar = new ZrWinTitleBar(this);
    d->titleBar->setObjectName(QStringLiteral("frmTitleBar"));
    verticalLayout->addWidget(d->titleBar);
    d->menuBar = new ZrWinMenuBarEx(this);
    d->menuBar->setObjectName(QStringLiteral("frmMenuBar"));
    verticalLayout->addWidget(d->menuBar);

    const double zoom = ZrResourceMgr::getZoomDPI();
    // A zoom of 1.5 gives 72 by 72. setLargeIconSize applies no zoom to the size it is given.
    d->largeIconSize = QSize(int(48 * zoom), int(48 * zoom));

    // Both overlays cover the top-left corner across the two rows (resizeEvent).
    d->largeIcon = new QFrame(this);
    d->largeIcon->setObjectName(QStringLiteral("zrWinTitleBarExLargeIcon"));
    d->largeIcon->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *grid = new QGridLayout(d->largeIcon);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    // The expanding spacers on all four sides keep the label centred in cell (1, 1).
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    d->largeIconLabel = new QLabel(d->largeIcon);
    d->largeIconLabel->setGeometry(QRect(QPoint(0, 0), d->largeIconSize));
    grid->addWidget(d->largeIconLabel, 1, 1);
    grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    grid->addItem(new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    // Both overlays start hidden to match the initial LogoMode_StandardIcon, for which
    // setLogoShowMode would return early.
    d->largeIcon->hide();
    d->largeIcon->raise();

    d->userLogo = new QFrame(this);
    d->userLogo->setObjectName(QStringLiteral("zrWinTitleBarExUserLogo"));
    d->userLogo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    d->userLogo->hide();
    d->userLogo->raise();
}

// Defined here, where ZrWinTitleBarExPrivate is complete, because the unique_ptr needs the full
// type to delete it. The widgets it points to are descendants of this frame and are deleted as
// such.
ZrWinTitleBarEx::~ZrWinTitleBarEx() = default;

bool ZrWinTitleBarEx::attachWindow(QWidget *window)
{
    return d->titleBar->attachWindow(window);
}

void ZrWinTitleBarEx::setMenuBarWidget(QWidget *widget)
{
    d->menuBar->setMenuBarContent(widget);
}

void ZrWinTitleBarEx::setUserMenuWidget(QWidget *widget)
{
    d->menuBar->setUserWidget(widget);
}

void ZrWinTitleBarEx::setMenuButtonMenu(QMenu *menu)
{
    d->titleBar->setMenuButtonMenu(menu);
}

void ZrWinTitleBarEx::setLargeIcon(const QString &path)
{
    if (path == d->largeIconPath)
        return;
    d->largeIconPath = path;
    d->showLargeIcon();
}

ZrWinTitleBarEx::LogoShowMode ZrWinTitleBarEx::logoShowMode() const
{
    return d->logoShowMode;
}

// A value outside the enum is stored and returned by logoShowMode but matches no case, so the
// overlays and the icon stay as they were.
void ZrWinTitleBarEx::setLogoShowMode(LogoShowMode mode)
{
    if (mode == d->logoShowMode)
        return;
    d->logoShowMode = mode;
    switch (mode) {
    case LogoMode_StandardIcon:
        d->largeIcon->hide();
        d->userLogo->hide();
        d->titleBar->setShowIcon(true);
        break;
    case LogoMode_LargeIcon:
        d->largeIcon->show();
        d->largeIcon->raise();
        d->userLogo->hide();
        d->titleBar->setShowIcon(false);
        break;
    case LogoMode_UserDefined:
        d->largeIcon->hide();
        d->userLogo->show();
        d->userLogo->raise();
        d->titleBar->setShowIcon(false);
        break;
    }
}

QSize ZrWinTitleBarEx::largeIconSize() const
{
    return d->largeIconSize;
}

void ZrWinTitleBarEx::setLargeIconSize(const QSize &size)
{
    if (size == d->largeIconSize)
        return;
    d->largeIconSize = size;
    d->largeIconLabel->resize(size);
    d->showLargeIcon();
}

ZrWinTitleBar *ZrWinTitleBarEx::titleBar() const
{
    return d->titleBar;
}

ZrWinMenuBarEx *ZrWinTitleBarEx::menuBar() const
{
    return d->menuBar;
}

void ZrWinTitleBarEx::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The side is the frame's full height: at 256 by 36, each overlay covers 36 by 36 pixels.
    const QRect square(0, 0, height(), height());
    d->largeIcon->setGeometry(square);
    d->userLogo->setGeometry(square);
}
