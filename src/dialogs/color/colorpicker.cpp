/*
 * Maps points of a rectangle to hue and saturation pairs and back, and paints the field with a
 * cross at the current pair. A press or drag goes through pick(), which converts the point, stores
 * it with setCol() and emits newCol(). Calling setCol() directly moves the cross without that
 * signal. The colours are rendered once per resize into a pixmap, so moving the cross repaints
 * only a small area.
 */
#include "colorpicker_p.h"

#include "accessiblewidgets_p.h"
#include "coloraccessible_p.h"
#include "colortables_p.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

ZrColorPicker::ZrColorPicker(QWidget *parent)
    : QFrame(parent)
{
    ZrPrivate::installColorAccessibility();
    setCol(150, 255);
    // The frame and the pixmap cover the widget, so Qt need not erase the background before
    // painting.
    setAttribute(Qt::WA_NoSystemBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

ZrColorPicker::~ZrColorPicker() = default;

QSize ZrColorPicker::sizeHint() const
{
    const int frame = 2 * frameWidth();
    return ZrPrivate::ColorTables::fieldSize() + QSize(frame, frame);
}

int ZrColorPicker::huePt(const QPoint &pt) const
{
    const int w = contentsRect().width();
    // With contents 220 wide, a point 73 pixels in gives 360 - 73 * 360 / 219 = 240, and colPt()
    // maps 240 back to 73. The left edge gives 360, which setCol() cuts to 359.
    return w > 1 ? 360 - (pt.x() - contentsRect().x()) * 360 / (w - 1) : 0;
}

int ZrColorPicker::satPt(const QPoint &pt) const
{
    const int h = contentsRect().height();
    return h > 1 ? 255 - (pt.y() - contentsRect().y()) * 255 / (h - 1) : 0;
}

QPoint ZrColorPicker::colPt(int hue, int sat) const
{
    const QRect r = contentsRect();
    return r.topLeft() + QPoint((360 - hue) * (r.width() - 1) / 360, (255 - sat) * (r.height() - 1) / 255);
}

QRect ZrColorPicker::markerRect(int hue, int sat) const
{
    // The cross reaches 9 pixels before its point and 10 past it. This must match the arms drawn
    // in paintEvent(), or setCol() would leave traces of the old cross.
    return QRect(colPt(hue, sat) - QPoint(9, 9), QSize(20, 20));
}

void ZrColorPicker::setCol(int h, int s)
{
    const int hue = qBound(0, h, 359);
    const int sat = qBound(0, s, 255);
    if (hue == m_hue && sat == m_sat)
        return;
    const QRect old = markerRect(m_hue, m_sat);
    m_hue = hue;
    m_sat = sat;
    update(old.united(markerRect(m_hue, m_sat)));
    ZrPrivate::announceValueChange(this);
}

void ZrColorPicker::pick(const QPoint &pos)
{
    setCol(huePt(pos), satPt(pos));
    // Sends the clamped members rather than the raw results, and does so even when the pair did
    // not change.
    Q_EMIT newCol(m_hue, m_sat);
}

void ZrColorPicker::mouseMoveEvent(QMouseEvent *event)
{
    pick(event->position().toPoint());
}

void ZrColorPicker::mousePressEvent(QMouseEvent *event)
{
    pick(event->position().toPoint());
}

void ZrColorPicker::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const int w = contentsRect().width();
    const int h = contentsRect().height();
    if (w <= 0 || h <= 0) {
        m_pixmap = QPixmap();
        return;
    }
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int sat = h > 1 ? 255 - y * 255 / (h - 1) : 255;
        for (int x = 0; x < w; ++x) {
            const int hue = w > 1 ? 360 - x * 360 / (w - 1) : 0;
            // The first column's hue of 360 wraps to 0, as fromHsv() takes hues only up to 359.
            line[x] = QColor::fromHsv(hue % 360, sat, 200).rgb();
        }
    }
    m_pixmap = QPixmap::fromImage(image);
}

void ZrColorPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const QRect r = contentsRect();
    painter.drawPixmap(r.topLeft(), m_pixmap);
    const QPoint pt = colPt(m_hue, m_sat);
    painter.fillRect(pt.x() - 9, pt.y(), 20, 2, Qt::black);
    painter.fillRect(pt.x(), pt.y() - 9, 2, 20, Qt::black);
}
