#ifndef FRAMEWORK_WINDOWFRAMING_P_H
#define FRAMEWORK_WINDOWFRAMING_P_H

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <QString>
#include <QTimer>
#include <optional>

class QCloseEvent;
class QMenu;
class QMenuBar;
class QWidget;
class ZrBackgroundWidget;
class ZrWidgetFrame;

namespace ZrPrivate {

/*
 * What every framed window of the library shares, whatever it derives from (the
 * widget and dialog bases, the dialog host, the main windows): the background
 * frame, the flag properties the title bar reads, the wrapping of the content
 * with a title bar and a ZrWidgetFrame, the window mask, maximising to the work
 * area, and the connections to skin and language changes.
 *
 * Create one per window in the window's constructor; it lives as the window's
 * child and watches the window's state.
 */
class WindowFraming : public QObject
{
    Q_OBJECT

public:
    /// Adds the background frame, records the window's flags in "windowFlags", and
    /// connects the resource manager's skinChanged(QString) and languageChanged(QString)
    /// to the window's slots on_skinChanged(QString) and on_languageChanged(QString)
    /// when it has them (by signature, so a derived class's slot of that name runs).
    explicit WindowFraming(QWidget *window);
    ~WindowFraming() override;

    ZrBackgroundWidget *background() const { return m_background; }
    ZrWidgetFrame *frame() const;

    /// Creates the frame and its title bar and puts the bar at the top of the
    /// client QFrame named `clientName` (searched among all descendants), or hides
    /// it when `withTitleBar` is false; then updates the mask. A window without
    /// that client frame or with a layout other than a QVBoxLayout still gets its
    /// bar: at the top of the window's own vertical layout when it has one, else
    /// laid over the window's top edge. A second call returns the existing frame.
    ZrWidgetFrame *wrap(bool withTitleBar, bool extendedTitleBar, QMenuBar *menuBar,
                        const QString &clientName);

    /// Puts a host's `content` into a new client QFrame `clientName` below the title
    /// bar (created as by wrap(), hidden when `withTitleBar` is false), inside a new
    /// vertical layout of the window that keeps the content's size constraint. The
    /// window then follows the content's title and icon. Returns the frame.
    ZrWidgetFrame *hostContent(QWidget *content, bool withTitleBar, bool extendedTitleBar,
                               const QString &clientName);
    /// A host's flags: the caption buttons and system menu of `content`, the rest of `window`.
    static Qt::WindowFlags withCaptionFlagsOf(Qt::WindowFlags window, Qt::WindowFlags content);
    /// A host closes when its content agrees to close.
    static void closeThroughContent(QWidget *content, QCloseEvent *event);

    /// Applies `flags` with the toolkit and records them in "windowFlags".
    void applyWindowFlags(Qt::WindowFlags flags);
    /// The "windowFlagsEx" property, 0 when never set.
    int windowFlagsEx() const;
    void setWindowFlagsEx(int flags);
    void setSysBtnSpaceStyle(bool spaced);

    /// Hands `menu` to the menu button of an extended title bar; false (nothing
    /// done) with the plain bar or before wrapping.
    bool menuBtnSetMenu(QMenu *menu);

    /// Gives the window the outline of the frame's mask image at the window's
    /// size; drops it while the window is maximised or full screen. Without a
    /// frame or a mask image the window keeps the shape it has.
    void updateWindowMask();

    /// The shared part of the window's nativeEvent(): lets the platform answer the
    /// request for the maximised geometry. Always false (the system's own handling
    /// runs); `*result` is 0 when the platform answered.
    bool nativeEvent(const QByteArray &eventType, void *message, qintptr *result);
    /// The same for any top-level `window`, framed or not.
    static bool answerMaximizedGeometry(QWidget *window, const QByteArray &eventType, void *message,
                                        qintptr *result);

    /// Keeps a maximised window on the primary screen inside the screen's work area;
    /// one the window maximised itself fills its screen's work area.
    void keepMaximizedInWorkArea();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeLooseTitleBar();
    void scheduleWorkAreaCheck();
    void followMaximizedState(Qt::WindowStates oldState);
    void centreDialogOnParent();

    QWidget *const m_window;
    ZrBackgroundWidget *m_background = nullptr;
    QPointer<ZrWidgetFrame> m_frame;
    QPointer<QWidget> m_looseTitleBar;
    QPointer<QWidget> m_content;
    QTimer m_workAreaCheck;
    // Maximised by its own geometry (the window system does not maximise), and the
    // geometry a restore gives back.
    bool m_selfMaximized = false;
    QRect m_normalGeometry;
    // Where a dialog was centred, until the window system has placed it (before the
    // first press on it, and a short while after the showing at most).
    std::optional<QPoint> m_centredAt;
    QDeadlineTimer m_centredUntil;
};

} // namespace ZrPrivate

#endif
