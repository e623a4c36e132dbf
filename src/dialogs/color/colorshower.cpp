/*
 * Keeps one opaque colour in step across a swatch, HSV editors and RGB editors. An edit enters
 * through hsvEd() or rgbEd(), which read their own group of editors, compute m_curCol, refill the
 * other group and then emit newCol(). Colours from code enter through setRgb() or setHsv(), which
 * fill both groups through setEditors(). All four paths end by refreshing the swatch and calling
 * updateQColor(), which emits currentColorChanged() only for a colour that differs from the last
 * one.
 */
#include "colorshower_p.h"

#include "colorshowlabel_p.h"
#include "colspinbox_p.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>

namespace {

// Puts the label at the given column and the editor right after its span. The alpha pair starts at
// column 1 with a span of 3, so its editor lands in column 4, below those for red, green and blue.
// The label gets its parent from the grid and its text later, from retranslateStrings().
QLabel *addPair(QGridLayout *grid, QColSpinBox *editor, int row, int column, int labelSpan = 1)
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(editor);
    grid->addWidget(label, row, column, 1, labelSpan);
    grid->addWidget(editor, row, column + labelSpan);
    return label;
}

} // namespace

ZrColorShower::ZrColorShower(QWidget *parent)
    : QWidget(parent)
    , m_lab(new ZrColorShowLabel(this))
    , m_hEd(new QColSpinBox(this))
    , m_sEd(new QColSpinBox(this))
    , m_vEd(new QColSpinBox(this))
    , m_rEd(new QColSpinBox(this))
    , m_gEd(new QColSpinBox(this))
    , m_bEd(new QColSpinBox(this))
    , m_alphaEd(new QColSpinBox(this))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(grid->spacing(), grid->spacing(), grid->spacing(), grid->spacing());
    m_lab->setMinimumWidth(60);
    // The row span of -1 stretches the swatch down to the grid's last row.
    grid->addWidget(m_lab, 0, 0, -1, 1);
    m_hEd->setRange(0, 359);
    m_hLab = addPair(grid, m_hEd, 0, 1);
    m_sLab = addPair(grid, m_sEd, 1, 1);
    m_vLab = addPair(grid, m_vEd, 2, 1);
    m_rLab = addPair(grid, m_rEd, 0, 3);
    m_gLab = addPair(grid, m_gEd, 1, 3);
    m_bLab = addPair(grid, m_bEd, 2, 3);
    m_alphaLab = addPair(grid, m_alphaEd, 3, 1, 3);
    m_alphaLab->hide();
    m_alphaEd->hide();

    for (QColSpinBox *editor : {m_hEd, m_sEd, m_vEd})
        connect(editor, &QSpinBox::valueChanged, this, &ZrColorShower::hsvEd);
    for (QColSpinBox *editor : {m_rEd, m_gEd, m_bEd, m_alphaEd})
        connect(editor, &QSpinBox::valueChanged, this, &ZrColorShower::rgbEd);
    // Qt runs connections in the order they were made, so a drop is passed on as newCol() before
    // setRgb() stores it here.
    connect(m_lab, &ZrColorShowLabel::colorDropped, this, &ZrColorShower::newCol);
    connect(m_lab, &ZrColorShowLabel::colorDropped, this, &ZrColorShower::setRgb);

    setRgb(m_curCol);
    retranslateStrings();
}

ZrColorShower::~ZrColorShower() = default;

void ZrColorShower::retranslateStrings()
{
    // The dialog's translation context: these texts belong to the colour dialog.
    m_hLab->setText(QCoreApplication::translate("ZrColorDialog", "Hu&e:"));
    m_sLab->setText(QCoreApplication::translate("ZrColorDialog", "&Sat:"));
    m_vLab->setText(QCoreApplication::translate("ZrColorDialog", "&Val:"));
    m_rLab->setText(QCoreApplication::translate("ZrColorDialog", "&Red:"));
    m_gLab->setText(QCoreApplication::translate("ZrColorDialog", "&Green:"));
    m_bLab->setText(QCoreApplication::translate("ZrColorDialog", "Bl&ue:"));
    m_alphaLab->setText(QCoreApplication::translate("ZrColorDialog", "A&lpha channel:"));
}

int ZrColorShower::currentAlpha() const
{
    return 255;
}

void ZrColorShower::setCurrentAlpha(int a)
{
    m_alphaEd->setValue(a);
    // The direct call makes newCol() go out even when the editor already held this value.
    rgbEd();
}

void ZrColorShower::showAlpha(bool show)
{
    m_alphaLab->setVisible(show);
    m_alphaEd->setVisible(show);
}

bool ZrColorShower::isAlphaVisible() const
{
    // Asks whether the editor would show along with this widget, so the answer also holds before
    // the dialog itself is visible.
    return m_alphaEd->isVisibleTo(this);
}

// Callers must store m_curCol first, since the RGB editors are filled from it. Hue, saturation and
// value are passed in because RGB cannot carry them all: setHsv(200, 0, 128) yields a plain grey,
// from which hue 200 could not be recovered.
void ZrColorShower::setEditors(int h, int s, int v)
{
    m_hue = h;
    m_sat = s;
    m_val = v;
    m_hEd->setValue(h);
    m_sEd->setValue(s);
    m_vEd->setValue(v);
    m_rEd->setValue(qRed(m_curCol));
    m_gEd->setValue(qGreen(m_curCol));
    m_bEd->setValue(qBlue(m_curCol));
}

void ZrColorShower::showCurrentColor()
{
    m_lab->setColor(QColor::fromRgb(m_curCol));
    // The swatch's setColor() only stores the colour, so the repaint has to be requested here.
    m_lab->update();
}

void ZrColorShower::updateQColor()
{
    const QColor color = QColor::fromRgb(m_curCol);
    if (color == m_curQColor)
        return;
    m_curQColor = color;
    Q_EMIT currentColorChanged(color);
}

void ZrColorShower::hsvEd()
{
    m_hue = m_hEd->value();
    m_sat = m_sEd->value();
    m_val = m_vEd->value();
    m_curCol = QColor::fromHsv(m_hue, m_sat, m_val).rgb();
    m_rEd->setValue(qRed(m_curCol));
    m_gEd->setValue(qGreen(m_curCol));
    m_bEd->setValue(qBlue(m_curCol));
    showCurrentColor();
    Q_EMIT newCol(m_curCol);
    updateQColor();
}

void ZrColorShower::rgbEd()
{
    m_curCol = qRgb(m_rEd->value(), m_gEd->value(), m_bEd->value());
    // Equal red, green and blue have no hue, and getHsv() then reports -1, while the hue editor's
    // range starts at 0.
    QColor::fromRgb(m_curCol).getHsv(&m_hue, &m_sat, &m_val);
    m_hEd->setValue(m_hue);
    m_sEd->setValue(m_sat);
    m_vEd->setValue(m_val);
    showCurrentColor();
    Q_EMIT newCol(m_curCol);
    updateQColor();
}

void ZrColorShower::setRgb(QRgb rgb)
{
    // Rebuilding the value drops any alpha: 0x80ff0000 becomes 0xffff0000.
    m_curCol = qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
    int h, s, v;
    QColor::fromRgb(m_curCol).getHsv(&h, &s, &v);
    setEditors(h, s, v);
    showCurrentColor();
    updateQColor();
}

void ZrColorShower::setHsv(int h, int s, int v)
{
    // Hue -1 is allowed as Qt's mark for colours without a hue. A hue above 359 is not refused but
    // cut to 359 for the colour below.
    if (h < -1 || s < 0 || s > 255 || v < 0 || v > 255)
        return;
    m_curCol = QColor::fromHsv(qBound(-1, h, 359), s, v).rgb();
    setEditors(h, s, v);
    showCurrentColor();
    updateQColor();
}
