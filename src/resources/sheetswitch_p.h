#ifndef FRAMEWORK_SHEETSWITCH_P_H
#define FRAMEWORK_SHEETSWITCH_P_H

#include <QString>

QT_BEGIN_NAMESPACE
class QApplication;
QT_END_NAMESPACE

namespace ZrPrivate {

/*
 * Replaces the application's style sheet with `sheet`, with the look
 * QApplication::setStyleSheet(sheet) gives; the same sheet again is left in place.
 *
 * Setting a changed sheet restyles every widget once for each widget above it, and
 * each restyle tells the widget and everything inside it of a changed palette, font
 * and style; combo boxes, item views and text widgets rebuild their layouts on each of
 * these notices. A sheet set where there was none restyles each widget once. So the
 * old sheet is taken off and the new one set as a first sheet (unless a tooltip is
 * open, which taking the sheet off would close), and the notices wait until the new
 * sheet is set and every widget restyled; then each widget hears once of each kind
 * of change it was told of, parents before children, and reacts to its final
 * palette, font and style. The application's style is then a new sheet style over
 * the same base style.
 */
void switchApplicationSheet(QApplication *application, const QString &sheet);

} // namespace ZrPrivate

#endif
