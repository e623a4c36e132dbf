/*
 * Shows one colour in a sunken frame and lets it be dragged out or replaced by a dropped one. A
 * press arms the drag, a move beyond the start distance runs it, and a release before that disarms
 * it. A valid dropped colour is stored and painted before colorDropped() tells listeners.
 */
#include "colorshowlabel_p.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

ZrColorShowLabel::ZrColorShowLabel(QWidget *parent)
    : QFrame(parent)
{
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
    // Cleared before exec(), which runs until the drop: later moves must not start a second drag.
    m_mousePressed = false;
    auto *data = new QMimeData;
    data->setColorData(m_color);
    QPixmap pixmap(30, 20);
    pixmap.fill(m_color);
    {
        QPainter painter(&pixmap);
        painter.setPen(Qt::black);
        // An outline drawn with a pen covers one pixel more than its size, hence 29 x 19 for a 30
        // x 20 pixmap.
        painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    }
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap);
    drag->exec(Qt::CopyAction);
}

void ZrColorShowLabel::mouseReleaseEvent(QMouseEvent *)
{
    m_mousePressed = false;
}

void ZrColorShowLabel::dragEnterEvent(QDragEnterEvent *event)
{
    if (qvariant_cast<QColor>(event->mimeData()->colorData()).isValid())
        event->accept();
    else
        event->ignore();
}

void ZrColorShowLabel::dragLeaveEvent(QDragLeaveEvent *) { }

void ZrColorShowLabel::dropEvent(QDropEvent *event)
{
    const QColor color = qvariant_cast<QColor>(event->mimeData()->colorData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    m_color = color;
    repaint();
    event->accept();
    // The label keeps the colour's alpha; the signal carries it as opaque.
    Q_EMIT colorDropped(color.rgb());
}
