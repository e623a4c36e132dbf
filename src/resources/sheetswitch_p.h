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
 * Setting a changed sheet restyles every styled widget once for each styled widget
 * above it, and each restyle tells the widget and everything inside it of a changed
 * palette, font and style; combo boxes, item views and text widgets rebuild their
 * layouts on each of these notices. Here the notices wait until the sheet is set and
 * every widget restyled, then each widget hears once of each kind of change it was
 * told of, parents before children, and reacts to its final palette, font and style.
 * The sheet is set in place: taking the old one off first would restyle each widget
 * once per step, but the bare style in between leaves its marks on widgets with a
 * style of their own, on open tooltips and on stateful layouts.
 */
void switchApplicationSheet(QApplication *application, const QString &sheet);

} // namespace ZrPrivate

#endif
