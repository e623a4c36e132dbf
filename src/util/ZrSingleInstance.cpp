/*
 * Decides at construction whether this process is the first instance of the product, and keeps
 * that answer for its lifetime. The product name selects the lock, and the lock's outcome becomes
 * the start state. In the first instance, requests from later starts come out as
 * messageReceived(). The product name must therefore be set before instance() is first called.
 */
#include "ZrSingleInstance.h"
#include "windowsystem_p.h"

#include "ZrProductInfo.h"
#include "instancelock_channel_p.h"
#include "instancelock_p.h"
#include "singleton_p.h"

#include <QPointer>
#include <QWidget>

class ZrSingleInstancePrivate
{
public:
    ZrSingleInstance::StartState state = ZrSingleInstance::FirstInstance;
    // Null when there is no product name, so it must be tested before use outside the
    // constructor's switch.
    std::unique_ptr<ZrPrivate::InstanceLock> lock;
    // Not owned; the pointer becomes null by itself when the widget is destroyed.
    QPointer<QWidget> widget;
};

ZrSingleInstance::ZrSingleInstance(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ZrSingleInstancePrivate>())
{
    const QString name = ZrProductInfo::instance()->productNativeName();
    if (name.isEmpty()) {
        d->state = NoProductName; // nothing to meet the other instances under
        return;
    }
    d->lock = ZrPrivate::instanceLocks().acquireInstanceLock(name, ZrPrivate::requestOfThisStart());
    using Outcome = ZrPrivate::InstanceLock::Outcome;
    switch (d->lock->outcome()) {
    case Outcome::First:
        d->state = FirstInstance;
        // Capturing this is tied to ownership: the lock that receives the handler belongs to d and
        // goes away with this object.
        d->lock->setRequestHandler([this](const ZrPrivate::InstanceRequest &request) {
            Q_EMIT messageReceived(request.arguments, request.workingDirectory);
        });
        break;
    case Outcome::HandedOver:
        d->state = HandedOver;
        break;
    case Outcome::RaisedOnly:
        d->state = RaisedOnly;
        break;
    case Outcome::NotAnswered:
        d->state = NotAnswered;
        break;
    case Outcome::Unavailable:
        d->state = Unavailable;
        break;
    }
}

// Defined here, where ZrSingleInstancePrivate is complete, as the unique_ptr needs for deleting
// it.
ZrSingleInstance::~ZrSingleInstance() = default;

ZrSingleInstance *ZrSingleInstance::instance()
{
    return ZrPrivate::Singleton<ZrSingleInstance>::instance([] { return new ZrSingleInstance(nullptr); });
}

void ZrSingleInstance::release()
{
    ZrPrivate::Singleton<ZrSingleInstance>::release();
}

bool ZrSingleInstance::isAppRunnabled() const
{
    // NoProductName and Unavailable give false too, so false does not prove that another instance
    // runs; startState() tells the cases apart.
    return d->state == FirstInstance;
}

ZrSingleInstance::StartState ZrSingleInstance::startState() const
{
    return d->state;
}

void ZrSingleInstance::setTopLevelWidget(QWidget *widget)
{
    // Without a lock there is nowhere to publish the window, and the widget is simply kept for
    // local use.
    if (d->lock && !d->lock->publishWindow(widget))
        return; // the shared record could not be locked: neither published nor kept
    d->widget = widget;
}

QWidget *ZrSingleInstance::topLevelWidget() const
{
    return d->widget;
}

void ZrSingleInstance::bringTopLevelWidgetToFront() const
{
    if (d->widget)
        ZrPrivate::windowSystem().bringWindowToFront(d->widget);
}
