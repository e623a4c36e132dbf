/*
 * Shows a colour table as a grid of cells and moves colours in and out of it by drag and drop. The
 * base grid keeps the current and selected cells; this code maps a cell to an entry of the
 * caller's array and paints it. Press, move and release share m_mousePressed, which a press sets
 * and a release or the start of a drag clears, so one press ends in either a selection or a drag.
 */
#include "colorwell_p.h"

#include "colordrag_p.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>

// The array is used in place, neither copied nor freed here: it must hold rows * cols entries and
// outlive the widget.
ZrColorWell::ZrColorWell(QWidget *parent, int rows, int cols, QRgb *values)
    : ZrWellArray(rows, cols, parent)
    , m_values(values)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

ZrColorWell::~ZrColorWell() = default;

QRgb ZrColorWell::cellColor(int row, int col) const
{
    if (row < 0 || row >= numRows() || col < 0 || col >= numCols())
        return 0xffffffff;
    // With 6 rows, cell (2, 3) is entry 2 + 3 * 6 = 20.
    return m_values[row + col * numRows()];
}

int ZrColorWell::indexAt(const QPoint &pos) const
{
    const int row = rowAt(pos.y());
    const int col = columnAt(pos.x());
    return row < 0 || col < 0 ? -1 : row + col * numRows();
}

void ZrColorWell::drawCellContents(QPainter *painter, int row, int col, const QRect &rect)
{
    painter->fillRect(rect, QColor::fromRgb(cellColor(row, col)));
}

void ZrColorWell::mousePressEvent(QMouseEvent *event)
{
    m_oldRow = selectedRow();
    m_oldCol = selectedColumn();
    ZrWellArray::mousePressEvent(event);
    m_mousePressed = true;
    m_pressPos = event->position().toPoint();
}

void ZrColorWell::mouseMoveEvent(QMouseEvent *event)
{
    ZrWellArray::mouseMoveEvent(event);
    if (!m_mousePressed)
        return;
    if ((m_pressPos - event->position().toPoint()).manhattanLength() <= QApplication::startDragDistance())
        return;
    // The press made its cell current; a drag chooses nothing, so the current cell goes back to
    // the selected one.
    setCurrentCell(m_oldRow, m_oldCol);
    m_mousePressed = false;
    const int index = indexAt(m_pressPos);
    if (index < 0)
        return;
    ZrPrivate::dragColor(this, QColor::fromRgb(m_values[index]), QSize(cellWidth(), cellHeight()));
}

void ZrColorWell::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_mousePressed)
        return;
    ZrWellArray::mouseReleaseEvent(event);
    m_mousePressed = false;
}

void ZrColorWell::dragEnterEvent(QDragEnterEvent *event)
{
    followDrag(event);
}

void ZrColorWell::dragLeaveEvent(QDragLeaveEvent *)
{
    if (hasFocus() && parentWidget())
        parentWidget()->setFocus();
}

void ZrColorWell::dragMoveEvent(QDragMoveEvent *event)
{
    followDrag(event);
}

void ZrColorWell::followDrag(QDragMoveEvent *event)
{
    if (!ZrPrivate::draggedColor(event->mimeData()).isValid()) {
        event->ignore();
        return;
    }
    const QPoint pos = event->position().toPoint();
    setCurrentCell(rowAt(pos.y()), columnAt(pos.x()));
    event->accept();
}

void ZrColorWell::dropEvent(QDropEvent *event)
{
    const QColor color = ZrPrivate::draggedColor(event->mimeData());
    const int index = indexAt(event->position().toPoint());
    if (!color.isValid() || index < 0) {
        event->ignore();
        return;
    }
    // This writes into the caller's array; rgb() stores the colour as opaque.
    m_values[index] = color.rgb();
    update();
    event->accept();
}
