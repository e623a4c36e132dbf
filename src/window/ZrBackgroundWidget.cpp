/*
 * Keeps a frame stretched over its parent and below its siblings by watching the parent's resize
 * events.
 */
#include "ZrBackgroundWidget.h"

#include <QEvent>
#include <QResizeEvent>

// The frame keeps no state of its own; the private part keeps its layout free to change.
class ZrBackgroundWidgetPrivate
{ };

ZrBackgroundWidget::ZrBackgroundWidget(QWidget *parent)
    : QFrame(parent)
    , d(new ZrBackgroundWidgetPrivate)
{
    setObjectName(QStringLiteral("zrBackgroundFrame"));
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
        lower();
    }
}

ZrBackgroundWidget::~ZrBackgroundWidget() = default;

void ZrBackgroundWidget::updateOnParentSize(QRect rcParent)
{
    setGeometry(rcParent);
    lower();
}

bool ZrBackgroundWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The type test above is what makes this cast valid.
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        setGeometry(0, 0, size.width(), size.height());
        lower();
    }
    // Passes the event on: returning true would keep the parent from handling its own resize.
    return false;
}
