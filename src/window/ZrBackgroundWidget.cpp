#include "ZrBackgroundWidget.h"

#include <QEvent>
#include <QResizeEvent>

ZrBackgroundWidget::ZrBackgroundWidget(QWidget *parent)
    : QFrame(parent)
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
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        setGeometry(0, 0, size.width(), size.height());
        lower();
    }
    return false;
}
