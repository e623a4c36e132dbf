#include "ZrSingleInstance.h"
#include "windowsystem_p.h"

#include "ZrProductInfo.h"
#include "instancelock_p.h"
#include "singleton_p.h"

#include <QPointer>
#include <QWidget>

class ZrSingleInstancePrivate
{
public:
    bool runnable = true;
    std::unique_ptr<ZrPrivate::InstanceLock> lock;
    QPointer<QWidget> widget;
};

ZrSingleInstance::ZrSingleInstance(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ZrSingleInstancePrivate>())
{
    const QString name = ZrProductInfo::instance()->productNativeName();
    if (name.isEmpty()) {
        d->runnable = false; // nothing to meet the other instances under
        return;
    }
    d->lock = ZrPrivate::instanceLocks().acquireInstanceLock(name);
    d->runnable = d->lock->isFirst();
}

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
    return d->runnable;
}

void ZrSingleInstance::setTopLevelWidget(QWidget *widget)
{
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
