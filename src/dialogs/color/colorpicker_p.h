#ifndef FRAMEWORK_COLORPICKER_P_H
#define FRAMEWORK_COLORPICKER_P_H

#include <QFrame>
#include <QPixmap>

/*
 * The hue/saturation field: hue falls from 360 at the left to 0 at the right,
 * saturation from 255 at the top to 0 at the bottom, at value 200. A cross marks
 * the current pair; pressing or dragging picks a new one.
 */
class ZrColorPicker : public QFrame
{
    Q_OBJECT

public:
    explicit ZrColorPicker(QWidget *parent = nullptr);
    ~ZrColorPicker() override;

    int hue() const { return m_hue; }
    int saturation() const { return m_sat; }
    QSize sizeHint() const override;

    /// The pair under a point of the widget, by the field's formulas (not clamped).
    int huePt(const QPoint &pt) const;
    int satPt(const QPoint &pt) const;
    /// Where the cross of a pair sits, in widget coordinates.
    QPoint colPt(int hue, int sat) const;

public Q_SLOTS:
    void setCol(int h, int s);

Q_SIGNALS:
    void newCol(int h, int s);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Q_DISABLE_COPY(ZrColorPicker)

    void pick(const QPoint &pos);
    QRect markerRect(int hue, int sat) const;

    int m_hue = 0;
    int m_sat = 0;
    QPixmap m_pixmap;
};

#endif
