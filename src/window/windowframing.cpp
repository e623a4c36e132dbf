#include "windowframing_p.h"

#include "ZrBackgroundWidget.h"
#include "ZrResourceMgr.h"
#include "ZrWidgetFrame.h"
#include "ZrWinTitleBarEx.h"
#include "framegeometry_p.h"
#include "windowsystem_p.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace ZrPrivate {

namespace {

const char windowFlagsProperty[] = "windowFlags";
const char windowFlagsExProperty[] = "windowFlagsEx";
const char spaceStyleProperty[] = "SysBtnSpaceStyle";
constexpr int workAreaSettleMs = 100;
constexpr int placementSettleMs = 1000;

// indexOfSlot() also searches base classes, but wants the normalised signature:
// "on_skinChanged(QString)" is found, "on_skinChanged(const QString &)" is not.
bool hasSlot(const QObject *object, const char *signature)
{
    return object->metaObject()->indexOfSlot(signature) >= 0;
}

// Tests single bits, so a window that is minimised and maximised at once still counts.
bool isMaximizedLike(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// A Wayland compositor places windows itself; a window cannot even learn where.
bool windowSystemPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Through the platform window: the widget's own setGeometry() would end the
// maximised state.
void setMaximizedGeometry(QWidget *window, const QRect &geometry)
{
    if (QWindow *handle = window->windowHandle())
        handle->setGeometry(geometry);
    else
        window->setGeometry(geometry);
}

} // namespace

WindowFraming::WindowFraming(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    m_background = new ZrBackgroundWidget(window);
    // Only applyWindowFlags() keeps this copy current; QWidget::setWindowFlags() alone leaves the
    // old value in the property.
    window->setProperty(windowFlagsProperty, int(window->windowFlags()));

    // Connected by name, not by member pointer: a derived window that declares a
    // slot of the same signature is the one that runs.
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // The slot is optional. Without the test, connect() would print a runtime warning for each
    // window that lacks it.
    if (hasSlot(window, "on_skinChanged(QString)"))
        connect(resources, SIGNAL(skinChanged(QString)), window, SLOT(on_skinChanged(QString)));
    if (hasSlot(window, "on_languageChanged(QString)"))
        connect(resources, SIGNAL(languageChanged(QString)), window, SLOT(on_languageChanged(QString)));

    // Each start() restarts the running timer, so a burst of moves and resizes ends in one check,
    // 100 ms after the last of them.
    m_workAreaCheck.setSingleShot(true);
    m_workAreaCheck.setInterval(workAreaSettleMs);
    connect(&m_workAreaCheck, &QTimer::timeout, this, &WindowFraming::keepMaximizedInWorkArea);
    window->installEventFilter(this);
}

WindowFraming::~WindowFraming() = default;

void WindowFraming::scheduleWorkAreaCheck()
{
    // A window manager maximises in steps (a move, a resize, the state) that can
    // arrive in any order; look once they have settled.
    if (m_window->windowState() & Qt::WindowMaximized)
        m_workAreaCheck.start();
}

// Null before wrap() and again once the frame has been destroyed.
ZrWidgetFrame *WindowFraming::frame() const
{
    return m_frame;
}

ZrWidgetFrame *WindowFraming::wrap(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar,
                                   const QString &clientName)
{
    // The arguments of a later call are ignored: a window wrapped without a title bar does not get
    // one by calling again.
    if (m_frame)
        return m_frame;
    m_frame = new ZrWidgetFrame(m_window);
    m_frame->attachWindow(m_window, extendedTitleBar, menuBar);
    QWidget *bar = m_frame->titleBar();

    if (!withTitleBar) {
        bar->hide();
    } else {
        // A missing client, or one whose layout is absent or not a QVBoxLayout, leaves
        // clientLayout null, and the window's own layout is tried next.
        auto *client = m_window->findChild<QFrame *>(clientName);
        auto *clientLayout = client ? qobject_cast<QVBoxLayout *>(client->layout()) : nullptr;
        auto *windowLayout = qobject_cast<QVBoxLayout *>(m_window->layout());
        if (clientLayout) {
            clientLayout->insertWidget(0, bar, 0);
        } else if (windowLayout) {
            windowLayout->insertWidget(0, bar, 0);
        } else {
            // Nothing to put the bar in: keep it across the window's top edge.
            m_looseTitleBar = bar;
            placeLooseTitleBar();
        }
    }
    updateWindowMask();
    return m_frame;
}

ZrWidgetFrame *WindowFraming::hostContent(QWidget *content, bool withTitleBar, bool extendedTitleBar,
                                          const QString &clientName)
{
    // Replaces whatever size policy the content had.
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto *client = new QFrame(m_window);
    client->setObjectName(clientName);
    auto *clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A content of fixed size keeps its host fixed.
    if (content->layout())
        layout->setSizeConstraint(content->layout()->sizeConstraint());
    layout->addWidget(client);
    // The order matters: wrap() finds the client by its name and inserts the bar at index 0, so
    // client and layout must exist by now, and the content, appended afterwards, lands below the
    // bar.
    ZrWidgetFrame *frame = wrap(withTitleBar, extendedTitleBar, nullptr, clientName);
    clientLayout->addWidget(content);
    // A content that was explicitly hidden earlier would stay hidden in the layout without this.
    content->show();
    // Copied once here because the event filter, installed below, reports only later changes.
    m_window->setWindowTitle(content->windowTitle());
    m_window->setWindowIcon(content->windowIcon());
    m_content = content;
    content->installEventFilter(this);
    return frame;
}

Qt::WindowFlags WindowFraming::withCaptionFlagsOf(Qt::WindowFlags window, Qt::WindowFlags content)
{
    const Qt::WindowFlags caption = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    // With a frameless window that has the close hint and a content that has only the minimise
    // hint, the result is frameless plus minimise: the window's own close hint is dropped.
    return (window & ~caption) | (content & caption);
}

void WindowFraming::closeThroughContent(QWidget *content, QCloseEvent *event)
{
    // close() returns false when the content ignores its close event; the host's event is then
    // ignored too and the host stays open. The content must not be null.
    event->setAccepted(content->close());
}

// Does nothing when the bar sits in a layout, is hidden by wrap() or is gone. Otherwise wrap() and
// every resize of the window come here, since no layout keeps the bar as wide as the window.
void WindowFraming::placeLooseTitleBar()
{
    if (!m_looseTitleBar)
        return;
    m_looseTitleBar->setGeometry(0, 0, m_window->width(), m_looseTitleBar->sizeHint().height());
    m_looseTitleBar->raise();
}

void WindowFraming::applyWindowFlags(Qt::WindowFlags flags)
{
    // Changing the flags hides a window that is on screen, so the caller has to show it again.
    m_window->setWindowFlags(flags);
    m_window->setProperty(windowFlagsProperty, int(flags));
}

int WindowFraming::windowFlagsEx() const
{
    return m_window->property(windowFlagsExProperty).toInt();
}

void WindowFraming::setWindowFlagsEx(int flags)
{
    m_window->setProperty(windowFlagsExProperty, flags);
}

void WindowFraming::setSysBtnSpaceStyle(bool spaced)
{
    m_window->setProperty(spaceStyleProperty, spaced);
}

bool WindowFraming::menuBtnSetMenu(QMenu *menu)
{
    auto *bar = m_frame ? qobject_cast<ZrWinTitleBarEx *>(m_frame->titleBar()) : nullptr;
    if (!bar)
        return false;
    bar->setMenuButtonMenu(menu);
    return true;
}

void WindowFraming::updateWindowMask()
{
    if (!m_frame)
        return;
    // A maximised window fills its area: corners cut out of it would show the desktop.
    if (isMaximizedLike(m_window)) {
        if (!m_window->mask().isEmpty())
            m_window->clearMask();
        return;
    }
    // The skin's qproperty- declarations reach the frame when it is polished.
    m_frame->ensurePolished();
    if (!m_frame->hasMaskImage())
        return;
    // The region is built for the current size, and an equal mask is not set a second time.
    const QRegion region = m_frame->maskRegion(m_window->size());
    if (region != m_window->mask())
        m_window->setMask(region);
}

bool WindowFraming::nativeEvent(const QByteArray &eventType, void *message, qintptr *result)
{
    return answerMaximizedGeometry(m_window, eventType, message, result);
}

bool WindowFraming::answerMaximizedGeometry(QWidget *window, const QByteArray &eventType, void *message,
                                            qintptr *result)
{
    if (windowSystem().fitMaximizedToWorkArea(window, eventType, message) && result)
        *result = 0;
    return false;
}

void WindowFraming::keepMaximizedInWorkArea()
{
    if (!(m_window->windowState() & Qt::WindowMaximized) || !m_window->isWindow())
        return;
    QScreen *screen = m_window->screen();
    if (!screen)
        return;
    const QRect geometry = m_window->geometry();
    if (m_selfMaximized) {
        if (geometry != screen->availableGeometry())
            setMaximizedGeometry(m_window, screen->availableGeometry());
        return;
    }
    if (screen != QGuiApplication::primaryScreen())
        return;
    const QRect fitted = fitIntoWorkArea(geometry, screen->availableGeometry());
    if (fitted != geometry)
        setMaximizedGeometry(m_window, fitted);
}

// A window manager without the maximised state (i3's floating windows) leaves a
// maximised window as it was: the window fills the work area itself and a restore
// gives it back its geometry.
void WindowFraming::followMaximizedState(Qt::WindowStates oldState)
{
    if (!m_window->isWindow())
        return;
    const bool maximized = m_window->windowState() & Qt::WindowMaximized;
    const bool wasMaximized = oldState & Qt::WindowMaximized;
    if (maximized && !wasMaximized && !windowSystem().windowSystemMaximizes()) {
        m_selfMaximized = true;
        m_normalGeometry = m_window->geometry();
        keepMaximizedInWorkArea();
    } else if (!maximized && m_selfMaximized) {
        m_selfMaximized = false;
        if (!(m_window->windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen)))
            m_window->setGeometry(m_normalGeometry);
    }
}

// The toolkit places a dialog over its parent by guessing the size of window-manager
// decorations from other windows; a frameless dialog over a frameless parent has
// none, and would land off centre. Centred here before it is mapped (before the
// dialog's own show handling), unless the application placed it.
void WindowFraming::centreDialogOnParent()
{
    auto *dialog = qobject_cast<QDialog *>(m_window);
    if (!dialog || !dialog->isWindow() || dialog->testAttribute(Qt::WA_Moved) || windowSystemPlacesWindows())
        return;
    QWidget *parent = dialog->parentWidget();
    if (!parent)
        return;
    parent = parent->window();
    const QScreen *screen = parent->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QRect reference(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    // Placed, the dialog's own show handling leaves it there; once shown, the place
    // counts as the library's choice again, made anew at the next showing.
    m_centredAt = centredPlacement(dialog->size(), reference, area);
    m_centredUntil = QDeadlineTimer(placementSettleMs);
    dialog->move(*m_centredAt);
    QMetaObject::invokeMethod(
        dialog, [dialog] { dialog->setAttribute(Qt::WA_Moved, false); }, Qt::QueuedConnection);
}

bool WindowFraming::eventFilter(QObject *watched, QEvent *event)
{
    if (m_content && watched == m_content) {
        if (event->type() == QEvent::WindowTitleChange)
            m_window->setWindowTitle(m_content->windowTitle());
        else if (event->type() == QEvent::WindowIconChange)
            m_window->setWindowIcon(m_content->windowIcon());
    }
    if (watched == m_window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            followMaximizedState(static_cast<QWindowStateChangeEvent *>(event)->oldState());
            scheduleWorkAreaCheck();
            updateWindowMask();
            break;
        case QEvent::Show:
            if (!event->spontaneous())
                centreDialogOnParent();
            break;
        case QEvent::MouseButtonPress:
            m_centredAt.reset();
            break;
        case QEvent::Move:
            scheduleWorkAreaCheck();
            // A window manager that centres dialogs itself (i3 on a floating one)
            // may map it elsewhere; asked once more, it takes the place given. Only
            // until the first press reaches the dialog: later moves are the user's.
            if (m_centredAt && event->spontaneous()) {
                const QPoint centred = *m_centredAt;
                m_centredAt.reset();
                if (m_window->pos() != centred && !m_centredUntil.hasExpired()) {
                    m_window->move(centred);
                    m_window->setAttribute(Qt::WA_Moved, false);
                }
            }
            break;
        case QEvent::Resize:
            scheduleWorkAreaCheck();
            placeLooseTitleBar();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ZrPrivate
