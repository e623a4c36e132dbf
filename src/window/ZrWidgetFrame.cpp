#include "ZrWidgetFrame.h"

#include "ZrWinTitleBar.h"
#include "ZrWinTitleBarEx.h"
#include "framegeometry_p.h"
#include "nineslicemask_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

using namespace ZrPrivate;

namespace {
constexpr int cursorPollInterval = 200;
}

class ZrWidgetFramePrivate
{
public:
    // How the drag in progress is carried out.
    enum class Handover {
        Undecided, ///< pressed, not moved yet: the window system is asked on the first move
        System, ///< the window system moves or resizes the window
        Manual, ///< the window system cannot: the frame sets the geometry
    };

    explicit ZrWidgetFramePrivate(ZrWidgetFrame *q)
        : q(q)
    { }

    void press(QMouseEvent *event);
    void move(QMouseEvent *event);
    void release(QMouseEvent *event);
    void applyDrag(int mode, const QPoint &globalPos);
    bool startSystemDrag(QMouseEvent *event);
    void endDrag();
    void setDragCursor(int mode);
    void showHoverCursor(const QPoint &pos);
    bool resizable() const
    {
        return resizeWidgetFrame && window && window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    }
    void updateMaskMargins()
    {
        mask.setMargins({maskMargins.left, maskMargins.top, maskMargins.right, maskMargins.bottom});
    }

    ZrWidgetFrame *const q;
    QWidget *titleBar = nullptr;
    QPointer<QWidget> window;
    QString maskPath;
    NineSliceMask mask;
    FrameMargins maskMargins{0, -1, -1, 0};
    bool resizeWidgetFrame = true;
    FrameMargins resizeMargins{2, 2, 2, 2};
    QTimer *pollTimer = nullptr;
    int dragMode = FrameDragNone;
    FrameDragStart start;
    QPoint currentGlobalPos;
    Handover handover = Handover::Undecided;
};

void ZrWidgetFramePrivate::setDragCursor(int mode)
{
    Qt::CursorShape shape;
    if (frameDragCursor(mode, &shape))
        window->setCursor(shape);
    else
        window->unsetCursor();
}

void ZrWidgetFramePrivate::showHoverCursor(const QPoint &pos)
{
    setDragCursor(frameHitTest(window->size(), pos, resizeMargins, resizable()));
}

void ZrWidgetFramePrivate::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint global = event->globalPosition().toPoint();
    const QPoint local = event->position().toPoint();
    start.pressGlobalPos = global;
    currentGlobalPos = global;
    start.startWindowPos = global - local;
    const int mode = frameHitTest(window->size(), local, resizeMargins, resizable());
    if (mode == FrameDragNone)
        return;
    dragMode = mode;
    start.startSize = window->geometry().size();
    handover = Handover::Undecided;
    setDragCursor(mode);
}

// The window system is asked on the first move, not on the press: a press that
// is not followed by a move must still reach the window as a click or the first
// half of a double click, and the request is only valid while the button is down.
bool ZrWidgetFramePrivate::startSystemDrag(QMouseEvent *event)
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        return false;
    // The window system starts its drag from the pointer mapped through the
    // position the toolkit holds for the window. A freshly shown window can still
    // hold a stale one (an xcb window reported at 0,0 while the window manager had
    // placed it elsewhere), and the window would jump by the difference. The event
    // itself tells where the window is; a window system that gives no global
    // positions (Wayland) reports them from the same stale origin and agrees.
    const QPoint origin = (event->globalPosition() - event->position()).toPoint();
    if (handle->position() != origin)
        handle->setPosition(origin);
    const bool started = dragMode == FrameDragMove ? handle->startSystemMove()
                                                   : handle->startSystemResize(frameDragEdges(dragMode));
    if (!started)
        return false;
    // The window system now holds the pointer and keeps the button's release to
    // itself; without one the widget that took the press would stay grabbed.
    auto *release = new QMouseEvent(QEvent::MouseButtonRelease, event->position(), event->scenePosition(),
                                    event->globalPosition(), Qt::LeftButton, Qt::NoButton, event->modifiers(),
                                    event->pointingDevice());
    QCoreApplication::postEvent(handle, release);
    return true;
}

void ZrWidgetFramePrivate::move(QMouseEvent *event)
{
    if (dragMode == FrameDragNone) {
        showHoverCursor(event->position().toPoint());
        return;
    }
    if (!(event->buttons() & Qt::LeftButton)) {
        // The release went elsewhere (a popup, the window system): the drag is over.
        endDrag();
        showHoverCursor(event->position().toPoint());
        return;
    }
    if (handover == Handover::Undecided) {
        if (startSystemDrag(event)) {
            handover = Handover::System;
            endDrag();
            return;
        }
        handover = Handover::Manual;
    }

    QPoint pos = event->globalPosition().toPoint();
    if (const QScreen *screen = window->screen()) {
        const QPoint clamped =
            clampDragCursor(dragMode, pos, screen->geometry(), screen->availableGeometry());
        if (clamped != pos) {
            pos = clamped;
            QCursor::setPos(window->screen(), pos);
        }
    }
    currentGlobalPos = pos;
    applyDrag(dragMode, pos);
    setDragCursor(dragMode);
}

void ZrWidgetFramePrivate::release(QMouseEvent *event)
{
    if (dragMode == FrameDragNone)
        return;
    applyDrag(dragMode, event->globalPosition().toPoint());
    endDrag();
}

void ZrWidgetFramePrivate::endDrag()
{
    dragMode = FrameDragNone;
    window->unsetCursor();
}

void ZrWidgetFramePrivate::applyDrag(int mode, const QPoint &globalPos)
{
    if (mode == FrameDragMove) {
        // A move ends where the last (clamped) move put the window.
        window->move(frameMovePosition(start, currentGlobalPos));
        return;
    }
    window->setGeometry(
        frameDragGeometry(mode, start, globalPos, window->minimumSize(), window->maximumSize()));
}

ZrWidgetFrame::ZrWidgetFrame(QWidget *parent)
    : QWidget(parent)
    , d(new ZrWidgetFramePrivate(this))
{
    d->pollTimer = new QTimer(this);
    d->pollTimer->setSingleShot(false);
    connect(d->pollTimer, &QTimer::timeout, this, &ZrWidgetFrame::detectAndSetMouseDragmode);
    setGeometry(QRect(0, 0, 0, 0));
}

ZrWidgetFrame::~ZrWidgetFrame() = default;

bool ZrWidgetFrame::attachWindow(QWidget *window, bool extendedTitleBar, QMenuBar *menuBar)
{
    if (d->window || !window)
        return false;
    d->window = window;
    if (extendedTitleBar) {
        auto *bar = new ZrWinTitleBarEx(window);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        bar->attachWindow(window);
        if (menuBar)
            bar->setMenuBarWidget(menuBar);
        d->titleBar = bar;
    } else {
        auto *bar = new ZrWinTitleBar(window);
        bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        bar->attachWindow(window);
        d->titleBar = bar;
    }
    window->installEventFilter(this);
    if (!window->hasMouseTracking())
        window->setAttribute(Qt::WA_MouseTracking);
    return true;
}

QWidget *ZrWidgetFrame::titleBar() const
{
    return d->titleBar;
}

QWidget *ZrWidgetFrame::attachedWindow() const
{
    return d->window;
}

bool ZrWidgetFrame::renderMask(QPixmap &target, const QSize &size)
{
    return d->mask.render(target, size);
}

bool ZrWidgetFrame::hasMaskImage() const
{
    return d->mask.hasImage();
}

QRegion ZrWidgetFrame::maskRegion(const QSize &size) const
{
    return d->mask.cachedRegion(size);
}

int ZrWidgetFrame::hitTest(const QPoint &pos) const
{
    if (!d->window)
        return DragNone;
    return frameHitTest(d->window->size(), pos, d->resizeMargins, d->resizable());
}

int ZrWidgetFrame::dragMode() const
{
    return d->dragMode;
}

QString ZrWidgetFrame::maskImage() const
{
    return d->maskPath;
}

void ZrWidgetFrame::setMaskImage(const QString &path)
{
    if (path.isEmpty())
        return;
    d->maskPath = path;
    d->mask.setImage(QPixmap(path));
}

QString ZrWidgetFrame::maskMargin() const
{
    return formatFrameMargins(d->maskMargins);
}

void ZrWidgetFrame::setMaskMargin(const QString &margins)
{
    if (parseFrameMargins(margins, d->maskMargins))
        d->updateMaskMargins();
}

bool ZrWidgetFrame::resizeWidgetFrame() const
{
    return d->resizeWidgetFrame;
}

void ZrWidgetFrame::setResizeWidgetFrame(bool enabled)
{
    d->resizeWidgetFrame = enabled;
}

QString ZrWidgetFrame::frameResizeMargin() const
{
    return formatFrameMargins(d->resizeMargins);
}

void ZrWidgetFrame::setFrameResizeMargin(const QString &margins)
{
    parseFrameMargins(margins, d->resizeMargins);
}

void ZrWidgetFrame::detectAndSetMouseDragmode()
{
    // During a drag the drag's own cursor stays, wherever the pointer lags behind.
    if (!d->window || d->window->isMaximized() || d->dragMode != DragNone)
        return;
    d->showHoverCursor(d->window->mapFromGlobal(QCursor::pos(d->window->screen())));
}

bool ZrWidgetFrame::eventFilter(QObject *watched, QEvent *event)
{
    // A maximised window ignores the mouse, so nothing would take back a resize
    // cursor shown at an edge (a maximise button at the top edge shows one) or
    // finish a drag in progress.
    if (watched == d->window && event->type() == QEvent::WindowStateChange && d->window->isMaximized())
        d->endDrag();
    if (watched == d->window && !d->window->isMaximized()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            d->press(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseMove:
            d->move(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseButtonRelease:
            d->release(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::Enter:
            d->pollTimer->start(cursorPollInterval);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
