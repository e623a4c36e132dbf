#ifndef FRAMEWORK_ACCESSIBLEWIDGETS_P_H
#define FRAMEWORK_ACCESSIBLEWIDGETS_P_H

class QObject;

namespace ZrPrivate {

/*
 * Assistive technology sees the library's own drawn widgets (the colour wells, the
 * hue and saturation field, the value strip, the colour swatch, the waiting
 * animations) and the message box through interfaces of their own, created by one
 * factory. The widgets call this from their constructors; the factory is installed
 * once, on the first call.
 */
void installAccessibleFactory();

/// Marks a label that plays a waiting animation, so that it is presented as busy.
void markAsWaitingAnimation(QObject *label);

/// Announces that `widget`'s value changed (no-op while no assistive technology listens).
void announceValueChange(QObject *widget);
/// Announces that the current cell of a well moved.
void announceCurrentCell(QObject *well);

} // namespace ZrPrivate

#endif
