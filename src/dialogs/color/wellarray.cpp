/*
 * Draws a grid of equally sized cells and turns mouse and keyboard input into a current and a
 * selected cell. Input handlers translate a position or key into a row and column and pass it to
 * setCurrentCell() or setSelectedCell(), which store it, repaint the old and the new cell, and
 * report the change. Painting goes from paintEvent() through drawCell() for the frame and focus
 * mark to drawCellContents(), which subclasses can replace. A row and column of -1 stand for no
 * cell.
 */
#include "wellarray_p.h"

#include "coloraccessible_p.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>

ZrWellArray::ZrWellArray(int rows, int cols, QWidget *parent)
    : QWidget(parent)
    , m_rows(qMax(rows, 0))
    , m_cols(qMax(cols, 0))
{
    ZrPrivate::installColorAccessibility();
    setFocusPolicy(Qt::StrongFocus);
}

ZrWellArray::~ZrWellArray() = default;

QRect ZrWellArray::cellGeometry(int row, int col) const
{
    // Right to left, column 0 is the rightmost: of 8 columns, column 6 starts at (8 - 6 - 1) * 28
    // = 28. columnAt() has to mirror in the same way.
    const int x = isRightToLeft() ? (m_cols - col - 1) * m_cellWidth : col * m_cellWidth;
    return QRect(x, row * m_cellHeight, m_cellWidth, m_cellHeight);
}

int ZrWellArray::rowAt(int y) const
{
    // Tested before the division, which rounds towards zero: -5 / 24 would be row 0.
    if (y < 0)
        return -1;
    const int row = y / m_cellHeight;
    return row < m_rows ? row : -1;
}

int ZrWellArray::columnAt(int x) const
{
    if (x < 0)
        return -1;
    int col = x / m_cellWidth;
    if (col >= m_cols)
        return -1;
    return isRightToLeft() ? m_cols - col - 1 : col;
}

QBrush ZrWellArray::cellBrush(int row, int col) const
{
    if (m_brushes.empty() || row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return QBrush(Qt::NoBrush);
    // Brushes are stored row by row: with 8 columns, cell (2, 3) is entry 2 * 8 + 3 = 19.
    return m_brushes[size_t(row * m_cols + col)];
}

QSize ZrWellArray::sizeHint() const
{
    return QSize(m_cellWidth * m_cols, m_cellHeight * m_rows).boundedTo(QSize(640, 480));
}

void ZrWellArray::updateCell(int row, int col)
{
    if (row >= 0 && col >= 0)
        update(cellGeometry(row, col));
}

void ZrWellArray::setCurrentCell(int row, int col)
{
    // One negative coordinate clears both, so a half-valid cell is not stored.
    if (row < 0 || col < 0)
        row = col = -1;
    if (row == m_curRow && col == m_curCol)
        return;
    const int oldRow = m_curRow;
    const int oldCol = m_curCol;
    m_curRow = row;
    m_curCol = col;
    // The new position is stored first, and both cells are repainted because the focus mark moves
    // from one to the other.
    updateCell(oldRow, oldCol);
    updateCell(m_curRow, m_curCol);
    ZrPrivate::announceCurrentCell(this);
}

void ZrWellArray::setSelectedCell(int row, int col)
{
    if (row < 0 || col < 0)
        row = col = -1;
    const int oldRow = m_selRow;
    const int oldCol = m_selCol;
    m_selRow = row;
    m_selCol = col;
    updateCell(oldRow, oldCol);
    updateCell(m_selRow, m_selCol);
    // Selecting the same cell again emits again, as there is no early return here; clearing the
    // selection emits nothing.
    if (row >= 0)
        Q_EMIT selected(row, col);
}

void ZrWellArray::setCellBrush(int row, int col, const QBrush &brush)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return;
    // The table is made on the first brush set. From then on drawCellContents() paints brushes
    // only, and cells without one get an empty brush that fills nothing.
    if (m_brushes.empty())
        m_brushes.resize(size_t(m_rows * m_cols));
    m_brushes[size_t(row * m_cols + col)] = brush;
    updateCell(row, col);
}

void ZrWellArray::drawCell(QPainter *painter, int row, int col, const QRect &rect)
{
    const int frameWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = rect.adjusted(3, 3, -3, -3);
    frame.lineWidth = frameWidth;
    frame.midLineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, painter, this);

    if (row == m_curRow && col == m_curCol && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect;
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, this);
    }
    // Keeps the contents inside the frame: with a frame width of 1 the inset is 4, which leaves 20
    // x 16 of a 28 x 24 cell.
    const int inset = 3 + frameWidth;
    drawCellContents(painter, row, col, rect.adjusted(inset, inset, -inset, -inset));
}

void ZrWellArray::drawCellContents(QPainter *painter, int row, int col, const QRect &rect)
{
    if (!m_brushes.empty()) {
        painter->fillRect(rect, cellBrush(row, col));
        return;
    }
    painter->fillRect(rect, Qt::white);
    painter->setPen(Qt::black);
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->drawLine(rect.topRight(), rect.bottomLeft());
}

void ZrWellArray::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect damaged = event->rect();
    for (int row = 0; row < m_rows; ++row) {
        for (int col = 0; col < m_cols; ++col) {
            const QRect cell = cellGeometry(row, col);
            if (cell.intersects(damaged))
                drawCell(&painter, row, col, cell);
        }
    }
}

void ZrWellArray::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    setCurrentCell(rowAt(pos.y()), columnAt(pos.x()));
}

void ZrWellArray::mouseReleaseEvent(QMouseEvent *)
{
    // Takes the cell made current by the press, not the one under the pointer now. After a press
    // outside the grid that is -1, which clears the selection.
    setSelectedCell(m_curRow, m_curCol);
}

void ZrWellArray::keyPressEvent(QKeyEvent *event)
{
    // With no current cell the arrows do nothing, and at an edge the current cell stays. Keys not
    // handled here are ignored so that the parent can have them.
    switch (event->key()) {
    case Qt::Key_Left:
        if (m_curCol > 0)
            setCurrentCell(m_curRow, m_curCol - 1);
        break;
    case Qt::Key_Right:
        if (m_curCol >= 0 && m_curCol < m_cols - 1)
            setCurrentCell(m_curRow, m_curCol + 1);
        break;
    case Qt::Key_Up:
        if (m_curRow > 0)
            setCurrentCell(m_curRow - 1, m_curCol);
        break;
    case Qt::Key_Down:
        if (m_curRow >= 0 && m_curRow < m_rows - 1)
            setCurrentCell(m_curRow + 1, m_curCol);
        break;
    case Qt::Key_Space:
        setSelectedCell(m_curRow, m_curCol);
        break;
    default:
        event->ignore();
        return;
    }
}

void ZrWellArray::focusInEvent(QFocusEvent *)
{
    // The focus mark is drawn only while the widget has focus, so the current cell needs a repaint
    // on each change of focus.
    updateCell(m_curRow, m_curCol);
}

void ZrWellArray::focusOutEvent(QFocusEvent *)
{
    updateCell(m_curRow, m_curCol);
}
