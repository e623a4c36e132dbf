#ifndef FRAMEWORK_COLORSHOWER_P_H
#define FRAMEWORK_COLORSHOWER_P_H

#include <QColor>
#include <QWidget>

class QColSpinBox;
class QLabel;
class ZrColorShowLabel;

/*
 * The swatch and the seven editors (hue, saturation, value, red, green, blue and the
 * hidden alpha) of the colour dialog. Editing a component sends newCol() with the
 * opaque colour; colours set from code send nothing but currentColorChanged().
 */
class ZrColorShower : public QWidget
{
    Q_OBJECT

public:
    explicit ZrColorShower(QWidget *parent = nullptr);
    ~ZrColorShower() override;

    QRgb currentColor() const { return m_curCol; }
    QColor currentQColor() const { return m_curQColor; }
    void setHsv(int h, int s, int v);
    int currentAlpha() const;
    void setCurrentAlpha(int a);
    void showAlpha(bool show);
    bool isAlphaVisible() const;
    /// Sets the editors' labels (they name the mnemonics).
    void retranslateStrings();

    QColSpinBox *hueEditor() const { return m_hEd; }
    QColSpinBox *saturationEditor() const { return m_sEd; }
    QColSpinBox *valueEditor() const { return m_vEd; }
    QColSpinBox *redEditor() const { return m_rEd; }
    QColSpinBox *greenEditor() const { return m_gEd; }
    QColSpinBox *blueEditor() const { return m_bEd; }
    QColSpinBox *alphaEditor() const { return m_alphaEd; }
    ZrColorShowLabel *swatch() const { return m_lab; }

public Q_SLOTS:
    void setRgb(QRgb rgb);

Q_SIGNALS:
    void newCol(QRgb rgb);
    void currentColorChanged(const QColor &color);

private Q_SLOTS:
    /// The reactions to edits: the other editors follow, newCol() goes out.
    void rgbEd();
    void hsvEd();

private:
    Q_DISABLE_COPY(ZrColorShower)
    friend class ZrColorDialog;

    void showCurrentColor();
    void updateQColor();
    void setEditors(int h, int s, int v);

    QRgb m_curCol = 0xffffffff;
    int m_hue = 0;
    int m_sat = 0;
    int m_val = 255;
    QColor m_curQColor = Qt::white;

    ZrColorShowLabel *m_lab;
    QLabel *m_hLab;
    QLabel *m_sLab;
    QLabel *m_vLab;
    QLabel *m_rLab;
    QLabel *m_gLab;
    QLabel *m_bLab;
    QLabel *m_alphaLab;
    QColSpinBox *m_hEd;
    QColSpinBox *m_sEd;
    QColSpinBox *m_vEd;
    QColSpinBox *m_rEd;
    QColSpinBox *m_gEd;
    QColSpinBox *m_bEd;
    QColSpinBox *m_alphaEd;
};

#endif
