#include "ZrWinTitleBar.h"

#include <QMenu>

class ZrWinTitleBarPrivate
{
public:
    QMenu *menu = nullptr;
    QWidget *window = nullptr;
    ZrWinTitleBar::TitleAlign titleAlign = ZrWinTitleBar::TitleAlign_Undef;
    ZrWinTitleBar::SysBtnAlign sysBtnAlign = ZrWinTitleBar::SysBtnAlign_Undef;
    QString iconPath;
    QIcon icon;
    bool iconDoubleClicked = false;
    QString title;
};

ZrWinTitleBar::ZrWinTitleBar(QWidget *parent)
    : QFrame(parent)
    , d(new ZrWinTitleBarPrivate)
{ }

ZrWinTitleBar::~ZrWinTitleBar() = default;

bool ZrWinTitleBar::attachWindow(QWidget *window)
{
    if (d->window || !window)
        return false;
    d->window = window;
    return true;
}

void ZrWinTitleBar::setMenuButtonMenu(QMenu *menu)
{
    d->menu = menu;
}
void ZrWinTitleBar::setTitleIcon(const QIcon &icon)
{
    d->icon = icon;
}
void ZrWinTitleBar::updateButtonSkinFlags() { }
void ZrWinTitleBar::showSystemMenu(const QPoint &pos)
{
    Q_UNUSED(pos);
}
ZrWinTitleBar::TitleAlign ZrWinTitleBar::titleAlign() const
{
    return d->titleAlign;
}
void ZrWinTitleBar::setTitleAlign(TitleAlign align)
{
    d->titleAlign = align;
}
ZrWinTitleBar::SysBtnAlign ZrWinTitleBar::sysBtnAlign() const
{
    return d->sysBtnAlign;
}
void ZrWinTitleBar::setSysBtnAlign(SysBtnAlign align)
{
    d->sysBtnAlign = align;
}
QString ZrWinTitleBar::title() const
{
    return d->title;
}
void ZrWinTitleBar::setTitle(const QString &title)
{
    d->title = title;
}
QString ZrWinTitleBar::iconPath() const
{
    return d->iconPath;
}
void ZrWinTitleBar::setIconPath(const QString &path)
{
    d->iconPath = path;
}
bool ZrWinTitleBar::showIcon() const
{
    return false;
}
void ZrWinTitleBar::setShowIcon(bool show)
{
    Q_UNUSED(show);
}
void ZrWinTitleBar::updateButtonsState() { }
void ZrWinTitleBar::onAppIconClicked() { }
void ZrWinTitleBar::onSysMenuShow() { }
void ZrWinTitleBar::onSysMenuHide() { }
void ZrWinTitleBar::on_btnMinimize_clicked()
{
    Q_EMIT sig_windowMinimize();
}
void ZrWinTitleBar::on_btnRestore_clicked()
{
    Q_EMIT sig_windowRestore();
}
void ZrWinTitleBar::on_btnMaximize_clicked()
{
    Q_EMIT sig_windowMaximize();
}
void ZrWinTitleBar::on_btnClose_clicked()
{
    Q_EMIT sig_windowClose();
}
void ZrWinTitleBar::onTopWindowFlagsChanged(int flag)
{
    Q_UNUSED(flag);
}
void ZrWinTitleBar::onTopWindowFlagsExChanged(int flag)
{
    Q_UNUSED(flag);
}
bool ZrWinTitleBar::eventFilter(QObject *watched, QEvent *event)
{
    return QFrame::eventFilter(watched, event);
}
void ZrWinTitleBar::mousePressEvent(QMouseEvent *event)
{
    QFrame::mousePressEvent(event);
}
void ZrWinTitleBar::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
}
void ZrWinTitleBar::mouseDoubleClickEvent(QMouseEvent *event)
{
    QFrame::mouseDoubleClickEvent(event);
}
void ZrWinTitleBar::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
}
