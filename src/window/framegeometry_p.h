#ifndef FRAMEWORK_FRAMEGEOMETRY_P_H
#define FRAMEWORK_FRAMEGEOMETRY_P_H

#include "ZrWidgetFrame.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// The arithmetic of a frameless window's frame, kept free of widgets so that the
// zones and the drag rules can be checked on their own. Drag modes are
// ZrWidgetFrame::DragMode: a bit set of the edges that follow the cursor (left 1,
// top 2, right 4, bottom 8); all four bits move the window.
namespace ZrPrivate {

/// Four margins in the order their text form lists them: top, right, bottom, left.
struct FrameMargins
{
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;

    bool operator==(const FrameMargins &o) const
    {
        return top == o.top && right == o.right && bottom == o.bottom && left == o.left;
    }
};

/// "top,right,bottom,left" as decimal numbers.
QString formatFrameMargins(const FrameMargins &margins);

/// Reads "top,right,bottom,left" into `margins`. Returns false and leaves `margins`
/// alone for an empty text, a text equal to the current one, or one that does not
/// have exactly four comma-separated parts; a part that is not a number counts as 0.
bool parseFrameMargins(const QString &text, FrameMargins &margins);

/// The drag mode of a press at `pos` (window coordinates) on a window of
/// `windowSize`. Edge zones reach `margins` pixels to either side of each edge and
/// exist only when `resizable`; the rest of the window moves it; outside: none.
ZrWidgetFrame::DragMode frameHitTest(const QSize &windowSize, const QPoint &pos, const FrameMargins &margins,
                                     bool resizable);

/// The cursor a drag mode shows; false for the modes that leave the cursor unset.
bool frameDragCursor(ZrWidgetFrame::DragMode mode, Qt::CursorShape *shape);

/// The edges of a resize mode as the window system names them (none for a move).
Qt::Edges frameDragEdges(ZrWidgetFrame::DragMode mode);

/// Where the cursor is held during a drag: a resize keeps it inside the work area
/// `available`; a move only while it is on this screen (`screen`), so it cannot
/// slide under the task bar but may cross to another screen. Returns `pos` when
/// nothing needs clamping.
QPoint clampDragCursor(ZrWidgetFrame::DragMode mode, const QPoint &pos, const QRect &screen,
                       const QRect &available);

/// What a drag started with: the cursor and the window's top-left corner (global)
/// and the window's size at the press.
struct FrameDragStart
{
    QPoint pressGlobalPos;
    QPoint startWindowPos;
    QSize startSize;
};

/// The geometry a resize mode gives the window with the cursor at `pos`. The left
/// and top edges, the top-left corner included, stop at the minimum and maximum
/// sizes with the opposite edge fixed; the right and bottom edges stay within the
/// same limits, as the window's own clamping of its geometry would keep them.
QRect frameDragGeometry(ZrWidgetFrame::DragMode mode, const FrameDragStart &start, const QPoint &pos,
                        const QSize &minimumSize, const QSize &maximumSize);

/// The top-left corner a move puts the window at with the cursor at `pos`.
QPoint frameMovePosition(const FrameDragStart &start, const QPoint &pos);

/// The top-left corner of a window of `size` centred over `reference` (global
/// coordinates; the halves truncated toward zero), then held inside `area`: pushed
/// up and left where it would reach past the area's last row or column, then down
/// and right where it would start before its first. An empty `area` holds nothing.
QPoint centredPlacement(const QSize &size, const QRect &reference, const QRect &area);

/// `geometry` shrunk and shifted so that it lies within `available`; unchanged
/// when it already does or `available` is empty.
QRect fitIntoWorkArea(const QRect &geometry, const QRect &available);

} // namespace ZrPrivate

#endif
