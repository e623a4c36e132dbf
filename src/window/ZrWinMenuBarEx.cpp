/*
 * Builds a single row with two container widgets and an expanding spacer between them, so the
 * first keeps to the left and the second is pushed to the right. The constructor creates both
 * containers empty; each setter later reparents the given widget into its container, and a null
 * widget is ignored.
 */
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
        // Created on the first call only, since a widget takes one layout; a second widget for the
        // same container would be appended below the first.
        layout = new QVBoxLayout(container);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    layout->addWidget(widget);
}

} // namespace

class ZrWinMenuBarExPrivate
{
public:
    QWidget *menuBarContainer = nullptr;
    QWidget *userWndContainer = nullptr;
};

ZrWinMenuBarEx::ZrWinMenuBarEx(QWidget *parent)
    : QFrame(parent)
    , d(new ZrWinMenuBarExPrivate)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ZrWinMenuBarEx"));
    resize(189, 21);

    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    d->menuBarContainer = new QWidget(this);
    d->menuBarContainer->setObjectName(QStringLiteral("menuBarContainer"));
    d->menuBarContainer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    layout->addWidget(d->menuBarContainer);

    // Zero-sized but expanding, so it takes up spare width and shrinks to nothing when the row is
    // tight.
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

    d->userWndContainer = new QWidget(this);
    d->userWndContainer->setObjectName(QStringLiteral("userWndContainer"));
    layout->addWidget(d->userWndContainer);
}

ZrWinMenuBarEx::~ZrWinMenuBarEx() = default;

void ZrWinMenuBarEx::setMenuBarContent(QWidget *widget)
{
    if (!widget)
        return;
    // At its size hint, so that the row's free space stays between it and the user widget.
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    placeAlone(d->menuBarContainer, widget);
}

void ZrWinMenuBarEx::setUserWidget(QWidget *widget)
{
    if (!widget)
        return;
    placeAlone(d->userWndContainer, widget);
}
