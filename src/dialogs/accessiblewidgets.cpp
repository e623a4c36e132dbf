/*
 * Supplies the accessibility interfaces for the message box, the waiting dialog and labels marked
 * as waiting animations, through one factory function registered with QAccessible. For each object
 * the factory asks the makers added by other code first, in the order they were added, and then
 * tries its own three cases. announceValueChange() works the other way round and reports a
 * widget's new value to listeners.
 */
#include "accessiblewidgets_p.h"

#include "ZrMessageBox.h"
#include "ZrWaitingWidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QTextDocument>

namespace ZrPrivate {

namespace {

// Set by markAsWaitingAnimation() and read by createInterface(). An object without it gives an
// invalid QVariant, whose toBool() is false.
const char waitingAnimationProperty[] = "_zr_waitingAnimation";

// A waiting animation: a progress indicator with no known end, busy while shown.
class WaitingAccessible
    : public QAccessibleWidget
    , public QAccessibleValueInterface
{
public:
    explicit WaitingAccessible(QWidget *label)
        : QAccessibleWidget(label, QAccessible::ProgressBar)
    { }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the value interface is a second base class at its own address, and the
        // caller turns the void pointer straight back into that type.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(*this, QCoreApplication::translate("ZrWaitingBar", "Busy"));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.busy = true;
        return s;
    }

    // Minimum and maximum 0: an indeterminate progress, as the toolkit's busy progress bar.
    QVariant currentValue() const override { return 0; }
    // Assistive technology cannot move the progress, so a value it sets is dropped.
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override { return 0; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }
};

// The waiting dialog: nothing but the animation, named and busy.
class WaitingDialogAccessible : public QAccessibleWidget
{
public:
    explicit WaitingDialogAccessible(QWidget *dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return nameOr(*this, QCoreApplication::translate("ZrWaitingWidget", "Please wait"));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.busy = true;
        return s;
    }
};

// The message box: an alert described by its message.
class MessageBoxAccessible : public QAccessibleWidget
{
public:
    explicit MessageBoxAccessible(QWidget *box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description || t == QAccessible::Value) {
            // Looked up by name on each request, so the text read is the label's present one.
            auto *info = widget()->findChild<QLabel *>(QStringLiteral("labelinfo"));
            if (!info)
                return QString();
            // Markup is turned into plain text, so that tags are not read aloud with the message.
            if (Qt::mightBeRichText(info->text())) {
                QTextDocument document;
                document.setHtml(info->text());
                return document.toPlainText();
            }
            return info->text();
        }
        return QAccessibleWidget::text(t);
    }
};

// Widgets of the folders above this one bring their interfaces here.
QList<AccessibleInterfaceMaker> &makers()
{
    // Built on first use, so a maker can be added at any time, even while other static objects are
    // being constructed.
    static QList<AccessibleInterfaceMaker> list;
    return list;
}

// The class name passed by QAccessible is ignored and the object itself is examined. Returning
// null leaves the object to the other factories and to Qt's own interfaces.
QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    // This check is also what makes the cast to QWidget further down valid.
    if (!object || !object->isWidgetType())
        return nullptr;
    for (AccessibleInterfaceMaker maker : std::as_const(makers())) {
        if (QAccessibleInterface *made = maker(object))
            return made;
    }
    if (auto *box = qobject_cast<ZrMessageBox *>(object))
        return new MessageBoxAccessible(box);
    if (auto *waiting = qobject_cast<ZrWaitingWidget *>(object))
        return new WaitingDialogAccessible(waiting);
    if (object->property(waitingAnimationProperty).toBool())
        return new WaitingAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

QString nameOr(const QAccessibleWidget &iface, const QString &fallback)
{
    // The qualified call bypasses the override. The overrides of text() call nameOr() for the
    // name, so a virtual call here would recurse without end.
    const QString name = iface.QAccessibleWidget::text(QAccessible::Name);
    return name.isEmpty() ? fallback : name;
}

void addAccessibleInterfaceMaker(AccessibleInterfaceMaker maker)
{
    installAccessibleFactory();
    // Function pointers compare by address, so a maker passed again by a later caller is not added
    // twice.
    if (!makers().contains(maker))
        makers().append(maker);
}

void installAccessibleFactory()
{
    // The initialiser of a local static runs once, which keeps the factory from being registered
    // on every call.
    static const bool installed = [] {
        QAccessible::installFactory(&createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void markAsWaitingAnimation(QObject *label)
{
    installAccessibleFactory();
    label->setProperty(waitingAnimationProperty, true);
}

void announceValueChange(QObject *widget)
{
    // Leaves before any interface is created when nobody is listening.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface)
        return;
    const QAccessibleValueInterface *value = iface->valueInterface();
    // A widget with a value interface reports its number; one without it reports its text for
    // Value.
    QAccessibleValueChangeEvent event(
        iface, value ? value->currentValue() : QVariant(iface->text(QAccessible::Value)));
    QAccessible::updateAccessibility(&event);
}

} // namespace ZrPrivate
