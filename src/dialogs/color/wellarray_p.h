#ifndef FRAMEWORK_WELLARRAY_P_H
#define FRAMEWORK_WELLARRAY_P_H

#include <QBrush>
#include <QWidget>

#include <vector>

/*
 * A grid of cells of 28 x 24 pixels with a current cell (the keyboard's) and a
 * selected cell (the one chosen). Arrows move the current cell, Space selects it; a
 * click makes the cell under the pointer current on press and selects it on release.
 */
class ZrWellArray : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int selectedColumn READ selectedColumn)
    Q_PROPERTY(int selectedRow READ selectedRow)

public:
    ZrWellArray(int rows, int cols, QWidget *parent = nullptr);
    ~ZrWellArray() override;

    int selectedColumn() const { return m_selCol; }
    int selectedRow() const { return m_selRow; }
    int currentColumn() const { return m_curCol; }
    int currentRow() const { return m_curRow; }
    int numRows() const { return m_rows; }
    int numCols() const { return m_cols; }
    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }

    /// The cell's rectangle in widget coordinates (mirrored right to left).
    QRect cellGeometry(int row, int col) const;
    /// The row or column under a widget coordinate; -1 outside the grid.
    int rowAt(int y) const;
    int columnAt(int x) const;
    QBrush cellBrush(int row, int col) const;

    QSize sizeHint() const override;

    virtual void setCurrentCell(int row, int col);
    virtual void setSelectedCell(int row, int col);
    virtual void setCellBrush(int row, int col, const QBrush &brush);

Q_SIGNALS:
    void selected(int row, int col);

protected:
    virtual void drawCell(QPainter *painter, int row, int col, const QRect &rect);
    virtual void drawCellContents(QPainter *painter, int row, int col, const QRect &rect);

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

    void updateCell(int row, int col);

private:
    Q_DISABLE_COPY(ZrWellArray)

    int m_rows;
    int m_cols;
    int m_cellWidth = 28;
    int m_cellHeight = 24;
    int m_curRow = 0;
    int m_curCol = 0;
    int m_selRow = -1;
    int m_selCol = -1;
    std::vector<QBrush> m_brushes;
};

#endif
