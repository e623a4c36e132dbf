#include "ZrWidgetFrame.h"

#include "ZrWinTitleBar.h"
#include "ZrWinTitleBarEx.h"
#include "framegeometry_p.h"
#include "nineslicemask_p.h"
#include "windowsystem_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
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
// The keyboard move and size: an arrow key's step, with Ctrl a single pixel.
constexpr int keyboardStep = 10;

bool isMouseOrKeyEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::WindowDeactivate:
        return true;
    default:
        return false;
    }
}

// A mouse event of `widget` as its top-level window would have had it.
QMouseEvent inWindow(const QMouseEvent *event, const QWidget *widget)
{
    const QPointingDevice *device = event->pointingDevice();
    return QMouseEvent(event->type(), widget->mapTo(widget->window(), event->position()),
                       event->scenePosition(), event->globalPosition(), event->button(), event->buttons(),
                       event->modifiers(), device ? device : QPointingDevice::primaryPointingDevice());
}

// Sees the events of every widget before the widget does, so that the frame's
// zones win over whatever child covers them.
class ApplicationFilter : public QObject
{
public:
    ApplicationFilter(ZrWidgetFramePrivate *frame, QObject *parent)
        : QObject(parent)
        , m_frame(frame)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ZrWidgetFramePrivate *const m_frame;
};
} // namespace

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
    void startDrag(ZrWidgetFrame::DragMode mode, const QPoint &globalPos, const QPoint &local);
    void followDrag(const QPoint &globalPos);
    void applyDrag(ZrWidgetFrame::DragMode mode, const QPoint &globalPos);
    bool startSystemDrag(QMouseEvent *event, bool deliverRelease = true);
    void setArmed(ZrWidgetFrame::DragMode mode);
    bool filterArmed(QWidget *widget, QEvent *event);
    bool filterApplication(QObject *watched, QEvent *event);
    bool filterBand(QWidget *widget, QEvent *event);
    bool filterKeyboardDrag(QWidget *widget, QEvent *event);
    void startKeyboardDrag(ZrWidgetFrame::DragMode mode);
    void stepKeyboardDrag(int dx, int dy);
    void endKeyboardDrag(bool keep);
    void endDrag();
    void setDragCursor(ZrWidgetFrame::DragMode mode);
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
    // Whether the window shows a zone's cursor rather than its default one.
    bool zoneCursorShown = false;
    ZrWidgetFrame::DragMode dragMode = ZrWidgetFrame::DragNone;
    FrameDragStart start;
    QPoint currentGlobalPos;
    Handover handover = Handover::Undecided;
    // A drag the next press starts (armDrag), and whether the drag in progress
    // began so: its events are then taken wherever in the window they arrive.
    ZrWidgetFrame::DragMode armedMode = ZrWidgetFrame::DragNone;
    bool armedDragRunning = false;
    // A press in a resize zone that landed on a child: the frame keeps that
    // child's events until the button is released.
    bool bandDrag = false;
    // The keyboard move or size in progress and the geometry Escape gives back.
    ZrWidgetFrame::DragMode keyboardMode = ZrWidgetFrame::DragNone;
    QRect keyboardStartGeometry;
    QObject *applicationFilter = nullptr;
};

bool ApplicationFilter::eventFilter(QObject *watched, QEvent *event)
{
    return m_frame->filterApplication(watched, event);
}

void ZrWidgetFramePrivate::setDragCursor(ZrWidgetFrame::DragMode mode)
{
    Qt::CursorShape shape;
    zoneCursorShown = frameDragCursor(mode, &shape);
    if (zoneCursorShown)
        window->setCursor(shape);
    else
        window->unsetCursor();
}

void ZrWidgetFramePrivate::showHoverCursor(const QPoint &pos)
{
    if (armedMode != ZrWidgetFrame::DragNone)
        return;
    setDragCursor(frameHitTest(window->size(), pos, resizeMargins, resizable()));
}

void ZrWidgetFramePrivate::press(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint global = event->globalPosition().toPoint();
    const QPoint local = event->position().toPoint();
    startDrag(frameHitTest(window->size(), local, resizeMargins, resizable()), global, local);
}

void ZrWidgetFramePrivate::startDrag(ZrWidgetFrame::DragMode mode, const QPoint &globalPos,
                                     const QPoint &local)
{
    start.pressGlobalPos = globalPos;
    currentGlobalPos = globalPos;
    start.startWindowPos = globalPos - local;
    if (mode == ZrWidgetFrame::DragNone)
        return;
    dragMode = mode;
    start.startSize = window->geometry().size();
    handover = Handover::Undecided;
    setDragCursor(mode);
}

// The window system is asked on the first move, not on the press: a press that
// is not followed by a move must still reach the window as a click or the first
// half of a double click, and the request is only valid while the button is down.
bool ZrWidgetFramePrivate::startSystemDrag(QMouseEvent *event, bool deliverRelease)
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
    // From the press: the window system measures the pointer's travel from there,
    // so the first step is not lost.
    const bool started =
        windowSystem().startSystemDrag(handle, start.pressGlobalPos, frameDragEdges(dragMode));
    if (!started || !deliverRelease)
        return started;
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
    if (dragMode == ZrWidgetFrame::DragNone) {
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
    followDrag(event->globalPosition().toPoint());
}

void ZrWidgetFramePrivate::followDrag(const QPoint &globalPos)
{
    QPoint pos = globalPos;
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
    if (dragMode == ZrWidgetFrame::DragNone)
        return;
    applyDrag(dragMode, event->globalPosition().toPoint());
    endDrag();
}

void ZrWidgetFramePrivate::endDrag()
{
    dragMode = ZrWidgetFrame::DragNone;
    armedDragRunning = false;
    zoneCursorShown = false;
    window->unsetCursor();
}

void ZrWidgetFramePrivate::setArmed(ZrWidgetFrame::DragMode mode)
{
    if (!window)
        return;
    armedMode = mode;
    // While armed, every press on the window is the frame's, whichever widget it hits.
    if (mode != ZrWidgetFrame::DragNone) {
        Qt::CursorShape shape = Qt::SizeAllCursor;
        frameDragCursor(mode, &shape);
        window->setCursor(shape);
    } else if (!armedDragRunning) {
        window->unsetCursor();
    }
}

// The events of an armed window, seen application-wide before any of its widgets:
// true when the frame took the event.
bool ZrWidgetFramePrivate::filterArmed(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        if (armedMode == ZrWidgetFrame::DragNone)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        const ZrWidgetFrame::DragMode mode = armedMode;
        armedDragRunning = mouse->button() == Qt::LeftButton;
        setArmed(ZrWidgetFrame::DragNone);
        if (!armedDragRunning)
            return true;
        // The press as the window itself would have had it.
        const QPointingDevice *device = mouse->pointingDevice();
        QMouseEvent press(mouse->type(), widget->mapTo(window, mouse->position()), mouse->scenePosition(),
                          mouse->globalPosition(), mouse->button(), mouse->buttons(), mouse->modifiers(),
                          device ? device : QPointingDevice::primaryPointingDevice());
        startDrag(mode, press.globalPosition().toPoint(), press.position().toPoint());
        // The button is down now: the window system can take the drag at once.
        if (startSystemDrag(&press, false)) {
            endDrag();
            return true;
        }
        handover = Handover::Manual;
        return true;
    }
    case QEvent::MouseMove:
        if (!armedDragRunning)
            return false;
        followDrag(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (!armedDragRunning)
            return false;
        if (event->type() == QEvent::MouseButtonRelease) {
            applyDrag(dragMode, static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            endDrag();
        }
        return true;
    case QEvent::KeyPress:
        if (armedMode == ZrWidgetFrame::DragNone || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return false;
        setArmed(ZrWidgetFrame::DragNone);
        return true;
    case QEvent::WindowDeactivate:
        if (widget == window && armedMode != ZrWidgetFrame::DragNone)
            setArmed(ZrWidgetFrame::DragNone);
        return false;
    default:
        return false;
    }
}

bool ZrWidgetFramePrivate::filterApplication(QObject *watched, QEvent *event)
{
    if (!isMouseOrKeyEvent(event->type()) || !watched->isWidgetType() || !window)
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != window)
        return false;
    if (keyboardMode != ZrWidgetFrame::DragNone)
        return filterKeyboardDrag(widget, event);
    if (armedMode != ZrWidgetFrame::DragNone || armedDragRunning)
        return filterArmed(widget, event);
    // The window's own events reach the frame's filter on the window.
    if (widget == window)
        return false;
    return filterBand(widget, event);
}

// The resize zones along the window's outline belong to the frame, whatever child
// reaches into them: a press there resizes and never reaches the child (a button
// at the edge is not clicked), and the child sees nothing of the drag either.
bool ZrWidgetFramePrivate::filterBand(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || window->isMaximized())
            return false;
        const QMouseEvent local = inWindow(mouse, widget);
        const ZrWidgetFrame::DragMode mode =
            frameHitTest(window->size(), local.position().toPoint(), resizeMargins, resizable());
        if (mode == ZrWidgetFrame::DragNone || mode == ZrWidgetFrame::DragMove)
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            bandDrag = true;
            startDrag(mode, local.globalPosition().toPoint(), local.position().toPoint());
        }
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        QMouseEvent local = inWindow(mouse, widget);
        if (!bandDrag) {
            // A child that tracks the mouse: the zone's cursor at once, not at the next poll.
            if (mouse->buttons() == Qt::NoButton && !window->isMaximized())
                showHoverCursor(local.position().toPoint());
            return false;
        }
        if (!(mouse->buttons() & Qt::LeftButton))
            bandDrag = false;
        move(&local);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!bandDrag)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // After a hand-over this is the release the frame delivered itself.
            QMouseEvent local = inWindow(mouse, widget);
            release(&local);
            bandDrag = false;
        }
        return true;
    }
    default:
        return false;
    }
}

void ZrWidgetFramePrivate::startKeyboardDrag(ZrWidgetFrame::DragMode mode)
{
    if (!window || mode == ZrWidgetFrame::DragNone || window->isMaximized() || !window->isVisible())
        return;
    if (mode != ZrWidgetFrame::DragMove && !resizable())
        return;
    setArmed(ZrWidgetFrame::DragNone);
    endDrag();
    keyboardMode = mode;
    keyboardStartGeometry = window->geometry();
    Qt::CursorShape shape = Qt::SizeAllCursor;
    frameDragCursor(mode, &shape);
    window->setCursor(shape);
    window->activateWindow();
}

void ZrWidgetFramePrivate::stepKeyboardDrag(int dx, int dy)
{
    if (keyboardMode == ZrWidgetFrame::DragMove) {
        window->move(window->pos() + QPoint(dx, dy));
        return;
    }
    // Size: the arrows move the right and bottom edges, within the window's limits.
    const QSize limited =
        (window->size() + QSize(dx, dy)).expandedTo(window->minimumSize()).boundedTo(window->maximumSize());
    window->resize(limited);
}

void ZrWidgetFramePrivate::endKeyboardDrag(bool keep)
{
    keyboardMode = ZrWidgetFrame::DragNone;
    if (!keep)
        window->setGeometry(keyboardStartGeometry);
    window->unsetCursor();
}

// The keyboard move or size takes every key and click of the window: the arrows
// move or size it, Return or a click ends it where it is, Escape gives the window
// back its geometry; the window losing activation ends it, too.
bool ZrWidgetFramePrivate::filterKeyboardDrag(QWidget *widget, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut of the window runs while its keys move it.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        const int step = key->modifiers().testFlag(Qt::ControlModifier) ? 1 : keyboardStep;
        switch (key->key()) {
        case Qt::Key_Left:
            stepKeyboardDrag(-step, 0);
            break;
        case Qt::Key_Right:
            stepKeyboardDrag(step, 0);
            break;
        case Qt::Key_Up:
            stepKeyboardDrag(0, -step);
            break;
        case Qt::Key_Down:
            stepKeyboardDrag(0, step);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            endKeyboardDrag(true);
            break;
        case Qt::Key_Escape:
            endKeyboardDrag(false);
            break;
        default:
            break;
        }
        return true;
    }
    case QEvent::KeyRelease:
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        endKeyboardDrag(true);
        return true;
    case QEvent::WindowDeactivate:
        if (widget == window)
            endKeyboardDrag(true);
        return false;
    default:
        return false;
    }
}

void ZrWidgetFramePrivate::applyDrag(ZrWidgetFrame::DragMode mode, const QPoint &globalPos)
{
    if (mode == ZrWidgetFrame::DragMove) {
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

ZrWidgetFrame::~ZrWidgetFrame()
{
    // Before the private part goes: the filter calls into it.
    delete d->applicationFilter;
}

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
    d->applicationFilter = new ApplicationFilter(d.get(), this);
    qApp->installEventFilter(d->applicationFilter);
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

ZrWidgetFrame::DragMode ZrWidgetFrame::hitTest(const QPoint &pos) const
{
    if (!d->window)
        return DragNone;
    return frameHitTest(d->window->size(), pos, d->resizeMargins, d->resizable());
}

ZrWidgetFrame::DragMode ZrWidgetFrame::dragMode() const
{
    return d->dragMode;
}

void ZrWidgetFrame::armDrag(DragMode mode)
{
    d->setArmed(mode);
}

void ZrWidgetFrame::startKeyboardDrag(DragMode mode)
{
    d->startKeyboardDrag(mode);
}

ZrWidgetFrame::DragMode ZrWidgetFrame::keyboardDrag() const
{
    return d->keyboardMode;
}

ZrWidgetFrame::DragMode ZrWidgetFrame::armedDrag() const
{
    return d->armedMode;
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
    if (!d->window || d->window->isMaximized() || !d->window->isVisible()) {
        d->pollTimer->stop();
        return;
    }
    // During a drag the drag's own cursor stays, wherever the pointer lags behind.
    if (d->dragMode != DragNone)
        return;
    const QPoint pos = d->window->mapFromGlobal(QCursor::pos(d->window->screen()));
    d->showHoverCursor(pos);
    // Once the pointer is off the window and its cursor is the default again, no poll
    // can change anything until the pointer comes back, which restarts it: an idle
    // window costs no wake-ups.
    if (!d->window->rect().contains(pos) && !d->zoneCursorShown)
        d->pollTimer->stop();
}

bool ZrWidgetFrame::eventFilter(QObject *watched, QEvent *event)
{
    // A maximised window ignores the mouse, so nothing would take back a resize
    // cursor shown at an edge (a maximise button at the top edge shows one) or
    // finish a drag in progress.
    if (watched == d->window && event->type() == QEvent::WindowStateChange) {
        if (d->window->isMaximized()) {
            d->endDrag();
            d->pollTimer->stop();
        } else if (d->window->underMouse()) {
            // Restored under a pointer that may never move: the poll shows the zone.
            d->pollTimer->start(cursorPollInterval);
        }
    }
    // While the keyboard moves the window, the mouse does not drag it.
    if (watched == d->window && !d->window->isMaximized() && d->keyboardMode == DragNone) {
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
