/*
 * Paints a framed swatch and handles both ends of a colour drag. A press records its position, and
 * a move far enough from it hands the colour to dragColor(). Incoming drags are accepted only if
 * draggedColor() finds a valid colour, and a drop then replaces the swatch's own and emits
 * colorDropped().
 */
#include "colorshowlabel_p.h"

#include "coloraccessible_p.h"
#include "colordrag_p.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

ZrColorShowLabel::ZrColorShowLabel(QWidget *parent)
    : QFrame(parent)
{
    ZrPrivate::installColorAccessibility();
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAcceptDrops(true);
}

ZrColorShowLabel::~ZrColorShowLabel() = default;

void ZrColorShowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.fillRect(contentsRect(), m_color);
}

void ZrColorShowLabel::mousePressEvent(QMouseEvent *event)
{
    m_mousePressed = true;
    m_pressPos = event->position().toPoint();
}

void ZrColorShowLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mousePressed)
        return;
    if ((m_pressPos - event->position().toPoint()).manhattanLength() <= QApplication::startDragDistance())
        return;
    // Cleared before the drag because dragColor() returns only when the drag ends, and the
    // button's release may never reach this widget. Otherwise later moves could start another drag
    // without a press.
    m_mousePressed = false;
    ZrPrivate::dragColor(this, m_color, QSize(30, 20));
}

void ZrColorShowLabel::mouseReleaseEvent(QMouseEvent *)
{
    m_mousePressed = false;
}

void ZrColorShowLabel::dragEnterEvent(QDragEnterEvent *event)
{
    if (ZrPrivate::draggedColor(event->mimeData()).isValid())
        event->accept();
    else
        event->ignore();
}

void ZrColorShowLabel::dragLeaveEvent(QDragLeaveEvent *) { }

void ZrColorShowLabel::dropEvent(QDropEvent *event)
{
    const QColor color = ZrPrivate::draggedColor(event->mimeData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    m_color = color;
    repaint();
    event->accept();
    // The signal carries an opaque value, since rgb() leaves out alpha.
    Q_EMIT colorDropped(color.rgb());
}
