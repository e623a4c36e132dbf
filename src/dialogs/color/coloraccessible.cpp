/*
 * Presents the colour dialog's own widgets to assistive technology: wells as lists of cells, the
 * field as a colour chooser, the strip as a slider and the swatch as a graphic.
 * installColorAccessibility() adds makeColorInterface() to the shared factory, which then picks
 * the interface by the widget's class. The interfaces ask the widget for its state on each request
 * and keep no copy. Cells are numbered along the rows, and the child lookup, the focus and the
 * announcements must agree on that numbering.
 */
#include "coloraccessible_p.h"

#include "accessiblewidgets_p.h"
#include "colorluminancepicker_p.h"
#include "colorpicker_p.h"
#include "colorshowlabel_p.h"
#include "colorwell_p.h"
#include "wellarray_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace ZrPrivate {

namespace {

// A colour cell is named like #ff0000, with no alpha. In another kind of well the name is the
// position counted from 1: row 0, column 2 gives "Row 1, column 3".
QString cellName(const ZrWellArray *well, int row, int col)
{
    if (auto *colors = qobject_cast<const ZrColorWell *>(well))
        return QColor::fromRgb(colors->cellColor(row, col)).name();
    return QCoreApplication::translate("ZrColorDialog", "Row %1, column %2").arg(row + 1).arg(col + 1);
}

// One cell of a well: a list item named after its colour that can be chosen.
class WellCellAccessible
    : public QAccessibleInterface
    , public QAccessibleActionInterface
{
public:
    WellCellAccessible(ZrWellArray *well, int index)
        : m_well(well)
        , m_index(index)
    { }

    // A client may keep a cell after its well is gone, and the guarded pointer is then null. row()
    // and column() use the well and divide by its column count, so the methods test this first; a
    // well without columns has no valid index, which rules out dividing by zero.
    bool isValid() const override { return m_well && m_index < m_well->numRows() * m_well->numCols(); }
    // A cell is no QObject; it is reached through its well and its index.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_well ? m_well->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_well); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return QString();
        return cellName(m_well, row(), column());
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect cell = m_well->cellGeometry(row(), column());
        // The cell's rectangle is in the well's coordinates, while accessibility works in screen
        // coordinates. Only the corner needs mapping, as the size stays the same.
        return QRect(m_well->mapToGlobal(cell.topLeft()), cell.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.focusable = true;
        // Selected and focused can be different cells: the first is the chosen one, the second the
        // current one, and that counts only while the well has the keyboard focus.
        s.selected = m_well->selectedRow() == row() && m_well->selectedColumn() == column();
        s.focused =
            m_well->hasFocus() && m_well->currentRow() == row() && m_well->currentColumn() == column();
        s.invisible = !m_well->isVisible();
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid() || name != pressAction())
            return;
        // The same two calls as in ZrColorDialog::selectColor(), so pressing a cell from here also
        // runs the dialog's slot and changes the colour.
        m_well->setCurrentCell(row(), column());
        m_well->setSelectedCell(row(), column());
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // With 8 columns, index 10 is row 1, column 2. This order runs along the rows, unlike the
    // dialog's colour tables, which run down the columns, so an index from here must not be used
    // on those.
    int row() const { return m_index / m_well->numCols(); }
    int column() const { return m_index % m_well->numCols(); }

    QPointer<ZrWellArray> m_well;
    const int m_index;
};

// A well: a list of its cells, the current one having the focus.
class WellAccessible : public QAccessibleWidget
{
public:
    explicit WellAccessible(ZrWellArray *well)
        : QAccessibleWidget(well, QAccessible::List)
    { }
    ~WellAccessible() override
    {
        // The cells were registered with QAccessible, which keeps them until told otherwise;
        // without this they would outlive the list that handed them out.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    ZrWellArray *well() const { return static_cast<ZrWellArray *>(widget()); }

    int childCount() const override { return well()->numRows() * well()->numCols(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A cell is created when first asked for and then reused, so a client gets the same
        // interface for the same index each time.
        auto found = m_cells.constFind(index);
        if (found != m_cells.cend())
            return QAccessible::accessibleInterface(*found);
        auto *cell = new WellCellAccessible(well(), index);
        // Registering hands the cell over to QAccessible; the hash keeps just the id by which it
        // is found and later deleted.
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            // Compares addresses, so a cell that child() has not created yet cannot match.
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        }
        return -1;
    }

    QAccessibleInterface *focusChild() const override
    {
        // A negative row means that the well has no current cell.
        if (!well()->hasFocus() || well()->currentRow() < 0)
            return nullptr;
        return child(currentIndex());
    }

    QString text(QAccessible::Text t) const override
    {
        // The list's value is the name of its current cell; without one the base class answers.
        if (t == QAccessible::Value && well()->currentRow() >= 0)
            return cellName(well(), well()->currentRow(), well()->currentColumn());
        return QAccessibleWidget::text(t);
    }

    // Must number cells as WellCellAccessible does: row 1, column 2 of 8 columns gives 10, which
    // divides back into the same pair.
    int currentIndex() const { return well()->currentRow() * well()->numCols() + well()->currentColumn(); }

private:
    // Cell index to accessible id. Mutable because child() is const yet adds entries.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// The hue and saturation field: a colour chooser whose value is the pair it marks.
class ColorFieldAccessible : public QAccessibleWidget
{
public:
    explicit ColorFieldAccessible(ZrColorPicker *field)
        : QAccessibleWidget(field, QAccessible::ColorChooser)
    { }

    QString text(QAccessible::Text t) const override
    {
        auto *field = static_cast<ZrColorPicker *>(widget());
        switch (t) {
        case QAccessible::Name:
            // A name set by the application or by a buddy label wins over this text.
            return nameOr(*this, QCoreApplication::translate("ZrColorDialog", "Hue and saturation"));
        case QAccessible::Value:
        case QAccessible::Description:
            return QCoreApplication::translate("ZrColorDialog", "Hue %1, saturation %2")
                .arg(field->hue())
                .arg(field->saturation());
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

// The value (brightness) strip: a vertical slider from 0 to 255.
class ValueStripAccessible
    : public QAccessibleWidget
    , public QAccessibleValueInterface
{
public:
    explicit ValueStripAccessible(ZrColorLuminancePicker *strip)
        : QAccessibleWidget(strip, QAccessible::Slider)
    { }

    ZrColorLuminancePicker *strip() const { return static_cast<ZrColorLuminancePicker *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(*this, QCoreApplication::translate("ZrColorDialog", "Brightness"));
        if (t == QAccessible::Value)
            return QString::number(strip()->value());
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return strip()->value(); }
    // Goes through the strip's own setter. toInt() turns something that is not a number into 0.
    void setCurrentValue(const QVariant &value) override { strip()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return 255; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

// The preview swatch of the colour dialog.
class SwatchAccessible : public QAccessibleWidget
{
public:
    explicit SwatchAccessible(ZrColorShowLabel *swatch)
        : QAccessibleWidget(swatch, QAccessible::Graphic)
    { }

    QString text(QAccessible::Text t) const override
    {
        auto *swatch = static_cast<ZrColorShowLabel *>(widget());
        if (t == QAccessible::Name)
            return nameOr(*this, QCoreApplication::translate("ZrColorDialog", "Current color"));
        if (t == QAccessible::Value || t == QAccessible::Description)
            return swatch->color().name();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *makeColorInterface(QObject *object)
{
    // Also catches ZrColorWell, which is a ZrWellArray; cellName() tells the two apart later.
    if (auto *well = qobject_cast<ZrWellArray *>(object))
        return new WellAccessible(well);
    if (auto *field = qobject_cast<ZrColorPicker *>(object))
        return new ColorFieldAccessible(field);
    if (auto *strip = qobject_cast<ZrColorLuminancePicker *>(object))
        return new ValueStripAccessible(strip);
    if (auto *swatch = qobject_cast<ZrColorShowLabel *>(object))
        return new SwatchAccessible(swatch);
    // Null sends the factory on to its next maker and then to its own cases.
    return nullptr;
}

} // namespace

void installColorAccessibility()
{
    // Can be called for each widget constructed, since a maker already in the list is not added
    // again.
    addAccessibleInterfaceMaker(&makeColorInterface);
}

void announceCurrentCell(ZrWellArray *well)
{
    if (!QAccessible::isActive())
        return;
    // The focus event names the cell by its child index, because the focus inside a well moves
    // without the widget focus changing. It is left out when the well lacks the focus, so that a
    // change made by the program does not draw a screen reader there.
    if (well->hasFocus() && well->currentRow() >= 0) {
        QAccessibleEvent focus(well, QAccessible::Focus);
        focus.setChild(well->currentRow() * well->numCols() + well->currentColumn());
        QAccessible::updateAccessibility(&focus);
    }
    // Sent with or without focus; with no current cell the value is an empty string.
    QAccessibleValueChangeEvent value(
        well, well->currentRow() < 0 ? QString() : cellName(well, well->currentRow(), well->currentColumn()));
    QAccessible::updateAccessibility(&value);
}

} // namespace ZrPrivate
