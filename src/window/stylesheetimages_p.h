#ifndef FRAMEWORK_STYLESHEETIMAGES_P_H
#define FRAMEWORK_STYLESHEETIMAGES_P_H

#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

namespace ZrPrivate {

/// The style sheets that reach `widget`: the application's, then those of the widget
/// and of each of its ancestors.
QString sheetReaching(const QWidget *widget);

/*
 * The names among `objectNames` that a rule of `sheet` addresses by object name
 * ("#btnClose", "QToolButton#btnClose:hover") and gives an image the style draws: a
 * non-empty "image", "border-image" or "background-image" other than "none", or a
 * "background" holding an url(). Rules that reach a widget only by its class do
 * not count: an outside sheet styling every QToolButton knows nothing of what the
 * button stands for. Comments are skipped; a rule that is never closed ends the scan.
 */
QSet<QString> objectNamesGivenImages(const QString &sheet, const QStringList &objectNames);

/// The same for an icon property ("qproperty-icon" other than "none"): the sheet sets
/// the button's own icon, which the style then draws like any icon.
QSet<QString> objectNamesGivenIcons(const QString &sheet, const QStringList &objectNames);

/*
 * Whether a rule of `sheet` names one of `names` in its selector: a class name
 * ("ZrWinTitleBar", not "ZrWinTitleBarEx") or an object name given with its "#"
 * ("#frmTitleBar"). A skin that names the title bar styles it; an outside sheet
 * does not know it.
 */
bool sheetNamesAny(const QString &sheet, const QStringList &names);

} // namespace ZrPrivate

#endif
