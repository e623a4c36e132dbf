/*
 * Builds the colour dialog and keeps its parts showing the same colour. The shower holds the
 * current colour, and currentColor() reads it from there. A colour picked in a well or typed in
 * goes through _q_newColorTypedIn() to the field and the strip, while changes from the strip
 * arrive in _q_newHsv(). The basic and custom colours live in the tables of ColorTables, which
 * belong to no single dialog. done() fixes the selected colour and ends the connection made by
 * open().
 */
#include "ZrColorDialog.h"

#include "colorluminancepicker_p.h"
#include "colorpicker_p.h"
#include "colorshower_p.h"
#include "colorshowlabel_p.h"
#include "colortables_p.h"
#include "colorwell_p.h"
#include "colspinbox_p.h"
#include "pickerform_p.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using ZrPrivate::ColorTables;

class ZrColorDialogPrivate
{
public:
    ZrColorShower *shower = nullptr;
    ZrColorPicker *picker = nullptr;
    ZrColorLuminancePicker *luminance = nullptr;
    // Both wells, their labels and the add button stay null on a small display, so code that uses
    // them must test the pointer or smallDisplay first.
    ZrColorWell *standard = nullptr;
    ZrColorWell *custom = nullptr;
    QLabel *standardLabel = nullptr;
    QLabel *customLabel = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
    // Table index that _q_addCustom() writes next. It starts at 0, and choosing a custom cell
    // moves it to that cell.
    int nextCustom = 0;
    bool smallDisplay = false;
    QColor selected;
    // Turns null if the receiver is destroyed while the dialog is open; done() then has nothing to
    // disconnect.
    QPointer<QObject> receiver;
    // A copy of the slot's signature, since the caller's string need not last until done() uses
    // it.
    QByteArray member;
};

namespace {

// The dialog cannot show its wells on a desktop smaller than this.
bool isSmallDisplay()
{
    // Without a screen the display counts as large. Otherwise one short side is enough: 1024 by
    // 300 is small because 300 is below 350. The size is that of the whole virtual desktop, so two
    // 400 pixel wide screens side by side count as 800.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSize desktop = screen->virtualSize();
    return desktop.width() < 480 || desktop.height() < 350;
}

} // namespace

ZrColorDialog::ZrColorDialog(QWidget *parent)
    : ZrColorDialog(QColor(Qt::white), parent)
{ }

ZrColorDialog::ZrColorDialog(const QColor &initial, QWidget *parent)
    : ZrDialogBase(parent,
                   Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint)
    , d(new ZrColorDialogPrivate)
{
    init(initial);
    postCreateDerivedDialog(true, false, nullptr);
}

ZrColorDialog::~ZrColorDialog()
{
    ColorTables::saveCustom();
}

void ZrColorDialog::init(const QColor &initial)
{
    setSizeGripEnabled(false);
    setWindowTitle(tr("Select Color"));

    const ZrPrivate::PickerForm form = ZrPrivate::buildPickerForm(this);
    QFrame *content = form.content;
    d->ok = form.ok;
    d->cancel = form.cancel;

    auto *contentLayout = new QVBoxLayout(content);
    // Holds the content frame at the size its layout asks for.
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    auto *row = new QHBoxLayout;
    contentLayout->addLayout(row);
    // A layout's spacing can be -1 when the style gives no single value; that counts as 0 here. A
    // spacing of 6 gives 3.
    const int half = qMax(row->spacing(), 0) / 2;

    d->smallDisplay = isSmallDisplay();
    QVBoxLayout *leftColumn = nullptr;
    if (!d->smallDisplay) {
        leftColumn = new QVBoxLayout;
        row->addLayout(leftColumn);
    }

    ColorTables::basic();
    // Comes before setCurrentColor() at the end, which searches the custom table for the initial
    // colour.
    ColorTables::loadCustom();

    if (d->smallDisplay) {
        ColorTables::useSmallField();
    } else {
        d->standardLabel = new QLabel(content);
        // 6 rows by 8 columns make the 48 basic colours; the custom well's 2 by 8 make 16. The
        // slots and selectColor() rely on these row counts to find a table entry.
        d->standard = new ZrColorWell(content, 6, 8, ColorTables::basic());
        d->standard->setObjectName(QStringLiteral("zrBasicColorWell"));
        // The buddy gives the well the focus when the label's mnemonic is pressed, and its text
        // serves as the well's accessible name.
        d->standardLabel->setBuddy(d->standard);
        connect(d->standard, &ZrWellArray::selected, this, &ZrColorDialog::_q_newStandard);
        leftColumn->addWidget(d->standardLabel);
        leftColumn->addWidget(d->standard);
        leftColumn->addStretch();

        d->customLabel = new QLabel(content);
        d->custom = new ZrColorWell(content, 2, 8, ColorTables::custom());
        d->custom->setObjectName(QStringLiteral("zrCustomColorWell"));
        d->custom->setAcceptDrops(true);
        d->customLabel->setBuddy(d->custom);
        connect(d->custom, &ZrWellArray::selected, this, &ZrColorDialog::_q_newCustom);
        leftColumn->addWidget(d->customLabel);
        leftColumn->addWidget(d->custom);

        d->addButton = new QPushButton(content);
        d->addButton->setObjectName(QStringLiteral("btnAddCustomColor"));
        connect(d->addButton, &QPushButton::clicked, this, &ZrColorDialog::_q_addCustom);
        leftColumn->addWidget(d->addButton);
    }

    auto *rightColumn = new QVBoxLayout;
    row->addLayout(rightColumn);
    auto *pickers = new QHBoxLayout;
    rightColumn->addLayout(pickers);
    auto *fieldColumn = new QVBoxLayout;
    pickers->addLayout(fieldColumn);
    d->picker = new ZrColorPicker(content);
    d->picker->setObjectName(QStringLiteral("zrColorPicker"));
    d->picker->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    fieldColumn->addSpacing(half);
    fieldColumn->addWidget(d->picker);
    fieldColumn->addSpacing(half);
    d->luminance = new ZrColorLuminancePicker(content);
    d->luminance->setObjectName(QStringLiteral("zrColorLuminancePicker"));
    d->luminance->setFixedWidth(20);
    pickers->addWidget(d->luminance);
    rightColumn->addStretch();
    d->shower = new ZrColorShower(content);
    d->shower->setObjectName(QStringLiteral("zrColorShower"));
    rightColumn->addWidget(d->shower);

    // The field knows hue and saturation but not the value, so its pair goes to the strip, whose
    // newHsv carries all three to the dialog. The overload with two arguments has to be named
    // because the strip also has the setCol() with three that the slots call.
    connect(d->picker, &ZrColorPicker::newCol, d->luminance,
            qOverload<int, int>(&ZrColorLuminancePicker::setCol));
    connect(d->luminance, &ZrColorLuminancePicker::newHsv, this, &ZrColorDialog::_q_newHsv);
    connect(d->shower, &ZrColorShower::newCol, this, &ZrColorDialog::_q_newColorTypedIn);
    connect(d->shower, &ZrColorShower::currentColorChanged, this, &ZrColorDialog::currentColorChanged);

    retranslateStrings();
    setCurrentColor(initial);
}

void ZrColorDialog::retranslateStrings()
{
    // The labels and the button do not exist on a small display.
    if (!d->smallDisplay) {
        d->standardLabel->setText(tr("&Basic colors"));
        d->customLabel->setText(tr("&Custom colors"));
        d->addButton->setText(tr("&Add to Custom Colors"));
    }
    d->shower->retranslateStrings();
}

QColor ZrColorDialog::currentColor() const
{
    return d->shower->currentQColor();
}

QColor ZrColorDialog::currentQColor() const
{
    return currentColor();
}

QRgb ZrColorDialog::d_currentColor() const
{
    return d->shower->currentColor();
}

void ZrColorDialog::setCurrentColor(const QColor &color)
{
    // rgb() always has alpha 255, and its QRgb type selects the other overload, so this is no
    // recursion. The alpha dropped here is given to the alpha editor below.
    setCurrentColor(color.rgb());
    selectColor(color);
    d->shower->m_alphaEd->setValue(color.alpha());
    d->shower->rgbEd();
}

void ZrColorDialog::setCurrentQColor(const QColor &color)
{
    setCurrentColor(color);
}

void ZrColorDialog::setCurrentColor(QRgb rgb)
{
    d->shower->setRgb(rgb);
    _q_newColorTypedIn(rgb);
}

bool ZrColorDialog::selectColor(const QColor &color)
{
    if (d->smallDisplay)
        return false;
    const QRgb rgb = color.rgb();
    const auto find = [rgb](ZrColorWell *well, const QRgb *table) {
        for (int row = 0; row < well->numRows(); ++row) {
            for (int col = 0; col < well->numCols(); ++col) {
                // The tables run down the columns: in the basic well, row 2 of column 3 is entry 2
                // + 3 * 6 = 20. The search runs along the rows, so if entries 1 and 6 are equal,
                // entry 6 is found, being in row 0. The alpha byte is compared too, and it is 255
                // in the colour sought.
                if (table[row + col * well->numRows()] == rgb)
                    return QPoint(col, row);
            }
        }
        return QPoint(-1, -1);
    };
    const struct
    {
        ZrColorWell *well;
        const QRgb *table;
    } wells[] = {{d->standard, ColorTables::basic()}, {d->custom, ColorTables::custom()}};
    // The basic well comes first, so a colour found in both wells is selected there. The point
    // holds the column in x and the row in y, hence the swapped arguments below.
    for (const auto &entry : wells) {
        const QPoint cell = find(entry.well, entry.table);
        if (cell.x() < 0)
            continue;
        // Selecting the cell runs the well's slot, as a click would.
        entry.well->setCurrentCell(cell.y(), cell.x());
        entry.well->setSelectedCell(cell.y(), cell.x());
        entry.well->setFocus();
        return true;
    }
    return false;
}

int ZrColorDialog::currentAlpha() const
{
    return d->shower->currentAlpha();
}

void ZrColorDialog::setCurrentAlpha(int a)
{
    d->shower->setCurrentAlpha(a);
}

void ZrColorDialog::showAlpha(bool show)
{
    d->shower->showAlpha(show);
}

bool ZrColorDialog::isAlphaVisible() const
{
    return d->shower->isAlphaVisible();
}

QColor ZrColorDialog::selectedColor() const
{
    return d->selected;
}

void ZrColorDialog::open(QObject *receiver, const char *member)
{
    connect(this, SIGNAL(colorSelected(QColor)), receiver, member);
    // QDialog::open() returns at once, so the receiver and slot are kept until done() can undo the
    // connection.
    d->receiver = receiver;
    d->member = member;
    QDialog::open();
}

int ZrColorDialog::customCount()
{
    return ColorTables::customCount;
}

QRgb ZrColorDialog::customColor(int index)
{
    if (index < 0 || index >= ColorTables::customCount)
        return 0xffffffff;
    return ColorTables::custom()[index];
}

void ZrColorDialog::setCustomColor(int index, QRgb color)
{
    ColorTables::setCustomByProgram(index, color);
}

void ZrColorDialog::setStandardColor(int index, QRgb color)
{
    if (index < 0 || index >= ColorTables::basicCount)
        return;
    ColorTables::basic()[index] = color;
}

void ZrColorDialog::_q_newStandard(int row, int col)
{
    // 6 is the number of rows in the basic well: row 5 of column 7 is entry 5 + 42 = 47, the last.
    const QRgb rgb = ColorTables::basic()[row + col * 6];
    d->shower->setRgb(rgb);
    _q_newColorTypedIn(rgb);
    // Clears the mark in the other well, so that the two do not both show a chosen cell.
    if (d->custom)
        d->custom->setSelectedCell(-1, -1);
}

void ZrColorDialog::_q_newCustom(int row, int col)
{
    // The custom well has 2 rows, so row 1 of column 3 is entry 7.
    const int index = row + col * 2;
    const QRgb rgb = ColorTables::custom()[index];
    d->shower->setRgb(rgb);
    _q_newColorTypedIn(rgb);
    // The next added colour replaces the cell just chosen.
    d->nextCustom = index;
    if (d->standard)
        d->standard->setSelectedCell(-1, -1);
}

void ZrColorDialog::_q_addCustom()
{
    // Writes straight into the table, so the well has to be told to repaint. Repeated adding fills
    // a column from top to bottom before moving right: entries 0 and 1 are column 0, entry 2
    // starts column 1. After entry 15 the index returns to 0.
    ColorTables::custom()[d->nextCustom] = d->shower->currentColor();
    if (d->custom)
        d->custom->update();
    d->nextCustom = (d->nextCustom + 1) % ColorTables::customCount;
}

void ZrColorDialog::_q_newColorTypedIn(QRgb rgb)
{
    int h, s, v;
    // A grey has no hue and gives -1: white becomes -1, 0, 255, while pure red becomes 0, 255,
    // 255.
    QColor::fromRgb(rgb).getHsv(&h, &s, &v);
    d->picker->setCol(h, s);
    d->luminance->setCol(h, s, v);
}

void ZrColorDialog::_q_newHsv(int h, int s, int v)
{
    // The three numbers are passed on as they are. Going through RGB would lose the hue and
    // saturation as soon as v is 0, since every such colour is the same black.
    d->shower->setHsv(h, s, v);
    d->picker->setCol(h, s);
    d->luminance->setCol(h, s, v);
}

void ZrColorDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateStrings();
    ZrDialogBase::changeEvent(event);
}

void ZrColorDialog::done(int result)
{
    ZrDialogBase::done(result);
    if (result == QDialog::Accepted) {
        // Stored before the signal goes out, so a slot of colorSelected can already read
        // selectedColor().
        d->selected = currentColor();
        Q_EMIT colorSelected(d->selected);
    } else {
        d->selected = QColor();
    }
    if (d->receiver) {
        // Follows the signal, which the receiver must still get. Left connected, the same receiver
        // would be called twice after the next open().
        disconnect(this, SIGNAL(colorSelected(QColor)), d->receiver, d->member.constData());
    }
    d->receiver = nullptr;
    d->member.clear();
}
