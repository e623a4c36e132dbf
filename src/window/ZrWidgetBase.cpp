/*
 * Gives a frameless top-level widget its frame, title bar and mask by passing the work to a
 * WindowFraming object created in the constructor. The form is wrapped later, when the derived
 * class calls postCreateDerivedWidget(). Resizes and skin changes then recompute the mask, and
 * native messages go to the framing before QWidget.
 */
#include "ZrWidgetBase.h"

#include "windowframing_p.h"

namespace {

// Zero flags become frameless plus a close button. Other flags gain only the frameless hint, so
// Qt::WindowMinimizeButtonHint alone brings no close button. The default has no maximise hint,
// which ZrWidgetFrame requires for edge resizing.
Qt::WindowFlags effectiveFlags(Qt::WindowFlags f)
{
    return f ? f | Qt::FramelessWindowHint : Qt::FramelessWindowHint | Qt::WindowCloseButtonHint;
}

} // namespace

class ZrWidgetBasePrivate
{
public:
    // The window's child, deleted with it.
    ZrPrivate::WindowFraming *framing = nullptr;
};

ZrWidgetBase::ZrWidgetBase(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, effectiveFlags(f))
    , d(new ZrWidgetBasePrivate)
{
    d->framing = new ZrPrivate::WindowFraming(this);
}

ZrWidgetBase::~ZrWidgetBase() = default;

int ZrWidgetBase::windowFlagsEx() const
{
    return d->framing->windowFlagsEx();
}

void ZrWidgetBase::setWindowFlagsEx(int flag)
{
    d->framing->setWindowFlagsEx(flag);
    Q_EMIT windowFlagsExChanged(flag);
}

// Hides QWidget's non-virtual method, so a call through a QWidget pointer skips the frameless hint
// and the signal. Unlike in the constructor, zero adds no close button here.
void ZrWidgetBase::setWindowFlags(Qt::WindowFlags f)
{
    const Qt::WindowFlags flags = f | Qt::FramelessWindowHint;
    d->framing->applyWindowFlags(flags);
    // Listeners get the flags with the frameless hint included, not the bare argument.
    Q_EMIT windowFlagsChanged(int(flags));
}

void ZrWidgetBase::setSysBtnSpaceStyle(bool spaced)
{
    d->framing->setSysBtnSpaceStyle(spaced);
}

bool ZrWidgetBase::menuBtnSetMenu(QMenu *menu)
{
    return d->framing->menuBtnSetMenu(menu);
}

ZrWidgetFrame *ZrWidgetBase::widgetFrame() const
{
    return d->framing->frame();
}

ZrBackgroundWidget *ZrWidgetBase::backgroundWidget() const
{
    return d->framing->background();
}

void ZrWidgetBase::on_skinChanged(const QString &)
{
    updateWindowMask();
}

void ZrWidgetBase::on_languageChanged(const QString &) { }

void ZrWidgetBase::postCreateDerivedWidget(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar)
{
    // The derived form's frame must carry exactly this object name.
    d->framing->wrap(withTitleBar, extendedTitleBar, menuBar, QStringLiteral("zrWidgetExClient"));
}

void ZrWidgetBase::updateWindowMask()
{
    d->framing->updateWindowMask();
}

void ZrWidgetBase::resizeEvent(QResizeEvent *event)
{
    updateWindowMask();
    QWidget::resizeEvent(event);
}

bool ZrWidgetBase::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // A message the framing has handled must not reach QWidget as well.
    if (d->framing->nativeEvent(eventType, message, result))
        return true;
    return QWidget::nativeEvent(eventType, message, result);
}
