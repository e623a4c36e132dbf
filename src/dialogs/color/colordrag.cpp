/*
 * Packs a colour into Qt drag data and reads it back, so both ends of a drag use one format.
 */
#include "colordrag_p.h"

#include <QDrag>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace ZrPrivate {

void dragColor(QWidget *source, const QColor &color, const QSize &size)
{
    auto *data = new QMimeData;
    data->setColorData(color);
    QPixmap pixmap(size);
    pixmap.fill(color);
    {
        QPainter painter(&pixmap);
        painter.setPen(Qt::black);
        // A one-pixel outline covers one pixel more than its given size, so 29 x 19 just fills a
        // 30 x 20 pixmap.
        painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    }
    auto *drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->exec(Qt::CopyAction);
}

QColor draggedColor(const QMimeData *data)
{
    return data ? qvariant_cast<QColor>(data->colorData()) : QColor();
}

} // namespace ZrPrivate
