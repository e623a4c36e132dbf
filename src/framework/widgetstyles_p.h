#ifndef FRAMEWORK_WIDGETSTYLES_P_H
#define FRAMEWORK_WIDGETSTYLES_P_H

class QStyle;
class QWidget;

namespace ZrPrivate {

// Gives `widget` a fresh style drawing like `platformStyle` without the dotted focus
// frame; false, nothing changed, when `platformStyle` is null or not a QCommonStyle.
bool applyItemViewStyle(QWidget *widget, QStyle *platformStyle);
// The shared style that draws disabled text without its etched shadow, drawing
// otherwise like `platformStyle` (the application's style when null).
QStyle *noEtchStyle(QStyle *platformStyle);

} // namespace ZrPrivate

#endif
