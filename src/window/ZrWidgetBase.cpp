#include "ZrWidgetBase.h"

#include "windowframing_p.h"

namespace {

Qt::WindowFlags effectiveFlags(Qt::WindowFlags f)
{
    return f ? f | Qt::FramelessWindowHint : Qt::FramelessWindowHint | Qt::WindowCloseButtonHint;
}

} // namespace

ZrWidgetBase::ZrWidgetBase(QWidget *parent, Qt::WindowFlags f)
    : QWidget(parent, effectiveFlags(f))
    , m_framing(new ZrPrivate::WindowFraming(this))
{ }

ZrWidgetBase::~ZrWidgetBase() = default;

int ZrWidgetBase::windowFlagsEx() const
{
    return m_framing->windowFlagsEx();
}

void ZrWidgetBase::setWindowFlagsEx(int flag)
{
    m_framing->setWindowFlagsEx(flag);
    Q_EMIT windowFlagsExChanged(flag);
}

void ZrWidgetBase::setWindowFlags(Qt::WindowFlags f)
{
    const Qt::WindowFlags flags = f | Qt::FramelessWindowHint;
    m_framing->applyWindowFlags(flags);
    Q_EMIT windowFlagsChanged(int(flags));
}

void ZrWidgetBase::setSysBtnSpaceStyle(bool spaced)
{
    m_framing->setSysBtnSpaceStyle(spaced);
}

bool ZrWidgetBase::menuBtnSetMenu(QMenu *menu)
{
    return m_framing->menuBtnSetMenu(menu);
}

ZrWidgetFrame *ZrWidgetBase::widgetFrame() const
{
    return m_framing->frame();
}

ZrBackgroundWidget *ZrWidgetBase::backgroundWidget() const
{
    return m_framing->background();
}

void ZrWidgetBase::on_skinChanged(const QString &)
{
    updateWindowMask();
}

void ZrWidgetBase::on_languageChanged(const QString &) { }

void ZrWidgetBase::postCreateDerivedWidget(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar)
{
    m_framing->wrap(withTitleBar, extendedTitleBar, menuBar, QStringLiteral("zrWidgetExClient"));
}

void ZrWidgetBase::updateWindowMask()
{
    m_framing->updateWindowMask();
}

void ZrWidgetBase::resizeEvent(QResizeEvent *event)
{
    updateWindowMask();
    QWidget::resizeEvent(event);
}

bool ZrWidgetBase::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    if (m_framing->nativeEvent(eventType, message, result))
        return true;
    return QWidget::nativeEvent(eventType, message, result);
}
