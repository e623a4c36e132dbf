/*
 * Draws a vertical brightness strip for one hue and saturation and turns mouse heights into
 * values. Mouse events pass through y2val() into setValue(), which emits newHsv() when the value
 * changes. The three-argument setCol() takes over a colour without emitting, while the
 * two-argument one keeps the value and always emits. The strip is cached as a pixmap, which
 * painting rebuilds after a setCol() or a resize.
 */
#include "colorluminancepicker_p.h"

#include "accessiblewidgets_p.h"
#include "coloraccessible_p.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

ZrColorLuminancePicker::ZrColorLuminancePicker(QWidget *parent)
    : QWidget(parent)
{
    ZrPrivate::installColorAccessibility();
}

ZrColorLuminancePicker::~ZrColorLuminancePicker() = default;

int ZrColorLuminancePicker::val2y(int v) const
{
    const int d = height() - 9;
    // The 4 is the strip's top edge in the widget. At height 209, d is 200, so value 255 sits at y
    // 4 and value 0 at y 204.
    return 4 + (255 - v) * d / 255;
}

int ZrColorLuminancePicker::y2val(int y) const
{
    const int d = height() - 9;
    // Points above or below the strip give results outside 0..255, so callers clamp them.
    return d > 0 ? 255 - (y - 4) * 255 / d : 255;
}

void ZrColorLuminancePicker::setValue(int v)
{
    v = qBound(0, v, 255);
    if (v == m_val)
        return;
    m_val = v;
    // The cached strip stays valid here, because it depends on hue and saturation but not on the
    // current value.
    update();
    ZrPrivate::announceValueChange(this);
    Q_EMIT newHsv(m_hue, m_sat, m_val);
}

void ZrColorLuminancePicker::setCol(int h, int s, int v)
{
    m_hue = h;
    m_sat = s;
    const bool valueChanged = v != m_val;
    m_val = v;
    m_stripValid = false;
    update();
    if (valueChanged)
        ZrPrivate::announceValueChange(this);
}

void ZrColorLuminancePicker::setCol(int h, int s)
{
    setCol(h, s, m_val);
    Q_EMIT newHsv(h, s, m_val);
}

void ZrColorLuminancePicker::mouseMoveEvent(QMouseEvent *event)
{
    setValue(y2val(event->position().toPoint().y()));
}

void ZrColorLuminancePicker::mousePressEvent(QMouseEvent *event)
{
    setValue(y2val(event->position().toPoint().y()));
}

void ZrColorLuminancePicker::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const QSize stripSize(w - 7, h - 8);
    if (stripSize.width() > 0 && stripSize.height() > 0 && (!m_stripValid || m_strip.size() != stripSize)) {
        QImage image(stripSize, QImage::Format_RGB32);
        for (int y = 0; y < stripSize.height(); ++y) {
            // Image row y lands at widget height y + 4, so each row shows the value that a press
            // on it picks.
            const QRgb rgb =
                QColor::fromHsv(qBound(-1, m_hue, 359), qBound(0, m_sat, 255), qBound(0, y2val(y + 4), 255))
                    .rgb();
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            std::fill(line, line + stripSize.width(), rgb);
        }
        m_strip = QPixmap::fromImage(image);
        m_stripValid = true;
    }

    QPainter painter(this);
    if (m_stripValid)
        painter.drawPixmap(1, 4, m_strip);
    qDrawShadePanel(&painter, QRect(0, 3, w - 5, h - 6), palette(), true);
    // The arrow's column shows the background the widget is drawn on (the strip
    // paints no background of its own, so a skin's shows through).
    const int y = val2y(m_val);
    const QPoint arrow[3] = {QPoint(w - 5, y), QPoint(w, y + 5), QPoint(w, y - 5)};
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(palette().brush(QPalette::WindowText));
    painter.drawPolygon(arrow, 3);
}
