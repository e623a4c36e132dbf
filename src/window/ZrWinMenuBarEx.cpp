#include "ZrWinMenuBarEx.h"

ZrWinMenuBarEx::ZrWinMenuBarEx(QWidget *parent)
    : QFrame(parent)
{ }

ZrWinMenuBarEx::~ZrWinMenuBarEx() = default;

void ZrWinMenuBarEx::setMenuBarContent(QWidget *widget)
{
    Q_UNUSED(widget);
}

void ZrWinMenuBarEx::setUserWidget(QWidget *widget)
{
    Q_UNUSED(widget);
}
