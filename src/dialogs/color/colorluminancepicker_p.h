#ifndef FRAMEWORK_COLORLUMINANCEPICKER_P_H
#define FRAMEWORK_COLORLUMINANCEPICKER_P_H

#include <QPixmap>
#include <QWidget>

/*
 * The value (brightness) strip beside the field: the current hue and saturation
 * from value 255 at the top to 0 at the bottom, with an arrow at the current value
 * that pressing or dragging moves.
 */
class ZrColorLuminancePicker : public QWidget
{
    Q_OBJECT

public:
    explicit ZrColorLuminancePicker(QWidget *parent = nullptr);
    ~ZrColorLuminancePicker() override;

    int hue() const { return m_hue; }
    int saturation() const { return m_sat; }
    int value() const { return m_val; }

    /// The arrow's height for a value, and the value for a height.
    int val2y(int v) const;
    int y2val(int y) const;

    /// Moves the arrow to `v` (clamped to 0..255), as pressing there does.
    void setValue(int v);

public Q_SLOTS:
    void setCol(int h, int s, int v);
    void setCol(int h, int s);

Q_SIGNALS:
    void newHsv(int h, int s, int v);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    Q_DISABLE_COPY(ZrColorLuminancePicker)

    int m_hue = 100;
    int m_sat = 100;
    int m_val = 100;
    QPixmap m_strip;
    bool m_stripValid = false;
};

#endif
