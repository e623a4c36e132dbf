/*
 * Forwards a frameless dialog's flags, title bar, mask and native messages to one WindowFraming
 * object, and adds modal-loop counting and placement over a reference widget. The constructor
 * creates that object, and a derived constructor then wraps its form through
 * postCreateDerivedDialog(). Skin changes and resizes both end in updateWindowMask().
 */
#include "ZrDialogBase.h"

#include "framegeometry_p.h"
#include "windowframing_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

int ZrDialogBase::g_nPopupDialogCount = 0;

namespace {

Qt::WindowFlags effectiveFlags(Qt::WindowFlags f)
{
    const Qt::WindowFlags always = Qt::Dialog | Qt::FramelessWindowHint;
    // Only null flags gain the close button: passing just Qt::WindowTitleHint gives a dialog
    // without one.
    return f ? f | always : always | Qt::WindowCloseButtonHint;
}

} // namespace

class ZrDialogBasePrivate
{
public:
    // The window's child, deleted with it.
    ZrPrivate::WindowFraming *framing = nullptr;
};

ZrDialogBase::ZrDialogBase(QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, effectiveFlags(f))
    , d(new ZrDialogBasePrivate)
{
    d->framing = new ZrPrivate::WindowFraming(this);
}

// Defined here because unique_ptr needs the complete private class to delete it; the framing
// itself goes later, with the QObject children.
ZrDialogBase::~ZrDialogBase() = default;

int ZrDialogBase::getPopupDialogCount()
{
    return g_nPopupDialogCount;
}

int ZrDialogBase::windowFlagsEx() const
{
    return d->framing->windowFlagsEx();
}

void ZrDialogBase::setWindowFlagsEx(int flag)
{
    d->framing->setWindowFlagsEx(flag);
    Q_EMIT windowFlagsExChanged(flag);
}

void ZrDialogBase::setWindowFlags(Qt::WindowFlags f)
{
    // Unlike the constructor, null flags add no close button here. The signal carries these
    // completed flags, not the caller's `f`.
    const Qt::WindowFlags flags = f | Qt::Dialog | Qt::FramelessWindowHint;
    d->framing->applyWindowFlags(flags);
    Q_EMIT windowFlagsChanged(int(flags));
}

void ZrDialogBase::setSysBtnSpaceStyle(bool spaced)
{
    d->framing->setSysBtnSpaceStyle(spaced);
}

bool ZrDialogBase::menuBtnSetMenu(QMenu *menu)
{
    return d->framing->menuBtnSetMenu(menu);
}

ZrWidgetFrame *ZrDialogBase::widgetFrame() const
{
    return d->framing->frame();
}

ZrBackgroundWidget *ZrDialogBase::backgroundWidget() const
{
    return d->framing->background();
}

void ZrDialogBase::on_skinChanged(const QString &)
{
    updateWindowMask();
}

void ZrDialogBase::on_languageChanged(const QString &) { }

int ZrDialogBase::exec()
{
    // Counted before the loop starts, so code run inside it sees this dialog too: a dialog
    // executed from another's loop makes the count 2.
    ++g_nPopupDialogCount;
    const int result = QDialog::exec();
    --g_nPopupDialogCount;
    return result;
}

void ZrDialogBase::adjuestDlgSizeAndShow(QWidget *widget)
{
    auto showModal = [this] {
        setModal(true);
        adjustSize();
        show();
        // Delivers the pending show and resize events, so that size() is settled before the caller
        // centres the dialog.
        QCoreApplication::processEvents();
    };
    if (QGuiApplication::screens().size() == 1) {
        showModal();
        return;
    }

    // Reach the real size off screen first, so that the dialog never shows elsewhere.
    QWidget *reference = widget ? widget : parentWidget();
    move(-10000, -10000);
    showModal();

    // The work area is the reference's screen's, so that a dialog over a window on
    // a secondary screen stays there.
    QScreen *screen = reference ? reference->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // geometry() is relative to the parent for a child widget, so the origin is mapped: a child at
    // (20, 30) in a window whose client area starts at (1920, 0) gives (1940, 30).
    const QRect around =
        reference ? QRect(reference->mapToGlobal(QPoint(0, 0)), reference->geometry().size()) : area;
    setGeometry(QRect(ZrPrivate::centredPlacement(size(), around, area), size()));
}

void ZrDialogBase::postCreateDerivedDialog(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar)
{
    d->framing->wrap(withTitleBar, extendedTitleBar, menuBar, QStringLiteral("zrDialogExClient"));
}

void ZrDialogBase::updateWindowMask()
{
    d->framing->updateWindowMask();
}

void ZrDialogBase::resizeEvent(QResizeEvent *event)
{
    updateWindowMask();
    QDialog::resizeEvent(event);
}

bool ZrDialogBase::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    // The framing gets each message first; Qt handles only what it declines.
    if (d->framing->nativeEvent(eventType, message, result))
        return true;
    return QDialog::nativeEvent(eventType, message, result);
}
