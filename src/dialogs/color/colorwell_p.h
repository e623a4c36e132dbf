#ifndef FRAMEWORK_COLORWELL_P_H
#define FRAMEWORK_COLORWELL_P_H

#include "wellarray_p.h"

#include <QColor>

/*
 * A well over a colour table (the basic or the custom colours), indexed column by
 * column: cell (row, col) shows entry row + col * rows. Cells are dragged out as
 * colours; with drops accepted, a colour dropped on a cell is stored in the table.
 */
class ZrColorWell : public ZrWellArray
{
    Q_OBJECT

public:
    ZrColorWell(QWidget *parent, int rows, int cols, QRgb *values);
    ~ZrColorWell() override;

    QRgb cellColor(int row, int col) const;

protected:
    void drawCellContents(QPainter *painter, int row, int col, const QRect &rect) override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Q_DISABLE_COPY(ZrColorWell)

    int indexAt(const QPoint &pos) const;
    /// Takes a drag with a colour over the cell under the pointer, refuses any other.
    void followDrag(QDragMoveEvent *event);

    QRgb *m_values;
    QPoint m_pressPos;
    bool m_mousePressed = false;
    int m_oldRow = -1;
    int m_oldCol = -1;
};

#endif
