#ifndef ZRWIDGETFRAME_H
#define ZRWIDGETFRAME_H

#include "framework_export.h"

#include <QRegion>
#include <QString>
#include <QWidget>

#include <memory>

class QMenuBar;
class QPixmap;
class ZrWidgetFramePrivate;

/**
 * The invisible companion of a frameless window: it owns the window's title bar,
 * moves the window when it is dragged, resizes it at its edges with the matching
 * cursors, and gives it the outline of the skin's mask image.
 *
 * Where the window system moves and resizes windows itself (a window manager on
 * X11, Wayland, Windows), a drag is handed over to it on the first mouse move
 * after the press, measured from the press, so that the window snaps and tiles
 * like any other and ends under the pointer; where it
 * cannot (no window manager, the offscreen platform), the frame sets the geometry
 * itself, holding the cursor inside the work area and the size within the
 * window's minimum and maximum. The zones and cursors are always the frame's: the
 * resize zones along the outline win over any child that reaches into them.
 *
 * Skins configure it on the type selector "ZrWidgetFrame":
 * @code
 * ZrWidgetFrame { qproperty-maskImage: ":/images/mask.png"; qproperty-maskMargin: "6,6,6,6";
 *                 qproperty-frameResizeMargin: "3,3,3,3"; }
 * @endcode
 * Margins are written "top,right,bottom,left"; a text without exactly four parts
 * is ignored.
 */
class FRAMEWORK_EXPORT ZrWidgetFrame : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString maskImage READ maskImage WRITE setMaskImage)
    Q_PROPERTY(QString maskMargin READ maskMargin WRITE setMaskMargin)
    Q_PROPERTY(bool resizeWidgetFrame READ resizeWidgetFrame WRITE setResizeWidgetFrame)
    Q_PROPERTY(QString frameResizeMargin READ frameResizeMargin WRITE setFrameResizeMargin)

public:
    /// The drag a press starts: a bit set of the edges that follow the cursor.
    enum DragMode {
        DragNone = 0,
        DragLeft = 1,
        DragTop = 2,
        DragTopLeft = 3,
        DragRight = 4,
        DragTopRight = 6,
        DragBottom = 8,
        DragBottomLeft = 9,
        DragBottomRight = 12,
        DragMove = 15,
    };
    Q_ENUM(DragMode)

    explicit ZrWidgetFrame(QWidget *parent);
    ~ZrWidgetFrame() override;

    /// Creates the title bar (the extended one holding `menuBar` when
    /// `extendedTitleBar`), attaches it to `window` and starts watching the
    /// window's mouse. False when already attached or `window` is null.
    bool attachWindow(QWidget *window, bool extendedTitleBar, QMenuBar *menuBar);

    /// The title bar attachWindow() created, or null.
    QWidget *titleBar() const;
    /// The window attachWindow() attached, or null.
    QWidget *attachedWindow() const;

    /// Paints the mask image in nine slices at `size` into `target`; the window's
    /// outline is the result's non-transparent pixels. False without a mask image.
    bool renderMask(QPixmap &target, const QSize &size);
    /// Whether a mask image was set (even one that failed to load).
    bool hasMaskImage() const;
    /// The non-transparent pixels of renderMask() at `size`, built from the slices
    /// without painting the window and kept for the last size; empty without a mask image.
    QRegion maskRegion(const QSize &size) const;

    /// The drag mode of a press at `pos` (window coordinates).
    DragMode hitTest(const QPoint &pos) const;
    /// The drag in progress, DragNone when there is none.
    DragMode dragMode() const;

    /// Lets the next left press anywhere on the window start the drag `mode`
    /// (DragMove or a resize), handed to the window system where it can, as the
    /// system menu's Move and Size do where the window system can start a drag only
    /// from a held button. The cursor shows the drag until then; Escape, another
    /// button or the window losing activation cancels it, and so does DragNone.
    void armDrag(DragMode mode);
    /// The drag armDrag() is waiting to start, DragNone when there is none.
    DragMode armedDrag() const;

    /// Moves (DragMove) or sizes (a resize mode; the arrows move the right and
    /// bottom edges) the window from the keyboard, as the system menu's Move and Size
    /// do where the window system offers no keyboard mode of its own: each arrow key
    /// a step of 10 pixels (1 with Ctrl), Return or a click ends it where it is,
    /// Escape gives the window back the geometry it had; the window losing
    /// activation ends it where it is. Nothing happens to a maximised or hidden
    /// window, nor a resize of a window that cannot be resized.
    void startKeyboardDrag(DragMode mode);
    /// The keyboard move or size in progress, DragNone when there is none.
    DragMode keyboardDrag() const;

    QString maskImage() const;
    void setMaskImage(const QString &path);
    QString maskMargin() const;
    void setMaskMargin(const QString &margins);
    bool resizeWidgetFrame() const;
    void setResizeWidgetFrame(bool enabled);
    QString frameResizeMargin() const;
    void setFrameResizeMargin(const QString &margins);

public Q_SLOTS:
    /// Shows the cursor of the zone under the pointer (nothing while maximised or
    /// during a drag); run every 200 ms from the pointer's entering the window until
    /// it is off the window again with the default cursor back.
    void detectAndSetMouseDragmode();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DISABLE_COPY(ZrWidgetFrame)
    std::unique_ptr<ZrWidgetFramePrivate> const d;
    friend class ZrWidgetFramePrivate;
};

#endif
