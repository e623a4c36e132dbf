#ifndef FRAMEWORK_STYLESHEETIMAGES_P_H
#define FRAMEWORK_STYLESHEETIMAGES_P_H

#include <QSet>
#include <QString>
#include <QStringList>

namespace ZrPrivate {

/*
 * The names among `objectNames` that a rule of `sheet` addresses by object name
 * ("#btnClose", "QToolButton#btnClose:hover") and gives an image: a non-empty
 * "image", "border-image", "background-image" or "qproperty-icon" other than "none",
 * or a "background" holding an url(). Rules that reach a widget only by its class do
 * not count: an outside sheet styling every QToolButton knows nothing of what the
 * button stands for. Comments are skipped; a rule that is never closed ends the scan.
 */
QSet<QString> objectNamesGivenImages(const QString &sheet, const QStringList &objectNames);

} // namespace ZrPrivate

#endif
