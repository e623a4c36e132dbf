#include "ZrWinMenuBarEx.h"

#include <QBoxLayout>
#include <QSpacerItem>

namespace {

// Each container holds one widget in a tight vertical layout of its own.
void placeAlone(QWidget *container, QWidget *widget)
{
    widget->setParent(container);
    auto *layout = qobject_cast<QBoxLayout *>(container->layout());
    if (!layout) {
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    layout->addWidget(widget);
}

} // namespace

ZrWinMenuBarEx::ZrWinMenuBarEx(QWidget *parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrWinMenuBarEx"));
    resize(189, 21);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_menuBarContainer = new QWidget(this);
    m_menuBarContainer->setObjectName(QStringLiteral("menuBarContainer"));
    m_menuBarContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(m_menuBarContainer);

    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_userWndContainer = new QWidget(this);
    m_userWndContainer->setObjectName(QStringLiteral("userWndContainer"));
    layout->addWidget(m_userWndContainer);
}

ZrWinMenuBarEx::~ZrWinMenuBarEx() = default;

void ZrWinMenuBarEx::setMenuBarContent(QWidget *widget)
{
    if (!widget)
        return;
    // At its size hint, so that the row's free space stays between it and the user widget.
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    placeAlone(m_menuBarContainer, widget);
}

void ZrWinMenuBarEx::setUserWidget(QWidget *widget)
{
    if (!widget)
        return;
    placeAlone(m_userWndContainer, widget);
}
