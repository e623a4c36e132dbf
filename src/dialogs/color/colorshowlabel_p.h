/*
 * Holds one colour that code sets without a signal and a drop replaces with one, so colorDropped()
 * reports user changes alone.
 */
#ifndef FRAMEWORK_COLORSHOWLABEL_P_H
#define FRAMEWORK_COLORSHOWLABEL_P_H

#include <QColor>
#include <QFrame>

/// The preview swatch: shows a colour, drags it out and takes dropped colours.
class ZrColorShowLabel : public QFrame
{
    Q_OBJECT

public:
    explicit ZrColorShowLabel(QWidget *parent = nullptr);
    ~ZrColorShowLabel() override;

    QColor color() const { return m_color; }
    // Does not repaint; the caller must follow it with update().
    void setColor(const QColor &color) { m_color = color; }

Q_SIGNALS:
    void colorDropped(QRgb rgb);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Q_DISABLE_COPY(ZrColorShowLabel)

    QColor m_color;
    // Meaningful only while m_mousePressed is set; the drag distance is measured from here.
    QPoint m_pressPos;
    bool m_mousePressed = false;
};

#endif
