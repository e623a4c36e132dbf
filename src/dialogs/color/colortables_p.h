#ifndef FRAMEWORK_COLORTABLES_P_H
#define FRAMEWORK_COLORTABLES_P_H

#include <QColor>
#include <QSize>

namespace ZrPrivate {

/*
 * The colour tables every colour dialog of the process shares: 48 basic colours
 * and 16 custom colours. The custom colours live in Qt's own store
 * ("QtProject", keys "Qt/customColors/0".."15"), so that they stay shared with
 * QColorDialog, until the program sets one itself; from then on this process
 * neither loads nor saves them.
 */
class ColorTables
{
public:
    static constexpr int basicCount = 48;
    static constexpr int customCount = 16;

    /// The basic colours, built on first use.
    static QRgb *basic();
    /// The custom colours, opaque white until loaded or set.
    static QRgb *custom();

    static bool customSetByProgram();
    static void setCustomByProgram(int index, QRgb color);

    /// Reads every stored custom colour; a missing value or one that is not an
    /// unsigned number leaves the slot as it is. Nothing once the program set any.
    static void loadCustom();
    /// Writes all 16 custom colours; nothing once the program set any.
    static void saveCustom();

    /// The hue/saturation field's size: 220 x 200, or 150 x 100 once a dialog was
    /// built on a small display.
    static QSize fieldSize();
    static void useSmallField();

    /// The key of a custom colour slot in Qt's store.
    static QString settingsKey(int index);
};

} // namespace ZrPrivate

#endif
