#ifndef FRAMEWORK_ACCESSIBLEWIDGETS_P_H
#define FRAMEWORK_ACCESSIBLEWIDGETS_P_H

class QAccessibleInterface;
class QAccessibleWidget;
class QObject;
class QString;

namespace ZrPrivate {

/*
 * Assistive technology sees the library's own drawn widgets (the colour wells, the
 * hue and saturation field, the value strip, the colour swatch, the waiting
 * animations) and the message box through interfaces of their own, created by one
 * factory. The widgets call this from their constructors; the factory is installed
 * once, on the first call.
 */
void installAccessibleFactory();

/// An interface for `object` when it is one of the maker's widgets, else null.
using AccessibleInterfaceMaker = QAccessibleInterface *(*)(QObject *object);
/// Lets the factory ask `maker` first (once per maker; installs the factory).
void addAccessibleInterfaceMaker(AccessibleInterfaceMaker maker);

/// The name an application or a buddy label gives the widget, else `fallback`.
QString nameOr(const QAccessibleWidget &iface, const QString &fallback);

/// Marks a label that plays a waiting animation, so that it is presented as busy.
void markAsWaitingAnimation(QObject *label);

/// Announces that `widget`'s value changed (no-op while no assistive technology listens).
void announceValueChange(QObject *widget);

} // namespace ZrPrivate

#endif
