#include "ZrWinTitleBarEx.h"

#include "ZrWinMenuBarEx.h"
#include "ZrWinTitleBar.h"

class ZrWinTitleBarExPrivate
{
public:
    ZrWinTitleBar *titleBar = nullptr;
    ZrWinMenuBarEx *menuBar = nullptr;
    ZrWinTitleBarEx::LogoShowMode logoShowMode = ZrWinTitleBarEx::LogoMode_StandardIcon;
    QSize largeIconSize;
};

ZrWinTitleBarEx::ZrWinTitleBarEx(QWidget *parent)
    : QFrame(parent)
    , d(new ZrWinTitleBarExPrivate)
{
    d->titleBar = new ZrWinTitleBar(this);
    d->menuBar = new ZrWinMenuBarEx(this);
}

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
    Q_UNUSED(path);
}

ZrWinTitleBarEx::LogoShowMode ZrWinTitleBarEx::logoShowMode() const
{
    return d->logoShowMode;
}

void ZrWinTitleBarEx::setLogoShowMode(LogoShowMode mode)
{
    d->logoShowMode = mode;
}

QSize ZrWinTitleBarEx::largeIconSize() const
{
    return d->largeIconSize;
}

void ZrWinTitleBarEx::setLargeIconSize(const QSize &size)
{
    d->largeIconSize = size;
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
}
