/*
 * Turns cursor positions and window sizes into drag modes, cursor shapes and new window
 * rectangles, working on plain values and keeping no state between calls. The hit test picks a
 * mode from the margins; that mode then decides the cursor shape, the edges, how the cursor is
 * clamped and which sides follow it. Drag results are measured from the position and size recorded
 * at the press, so that record must stay unchanged while a drag lasts. Other helpers convert
 * margins to and from text and place a window within an area.
 */
#include "framegeometry_p.h"

#include <QStringList>

#include <algorithm>

namespace ZrPrivate {

namespace {

// In 64 bits: a skin may give any int as the reach.
bool near(int value, int edge, int reach)
{
    // Both ends count: edge 0 with reach 5 accepts -5 to 5. A reach of 0 still accepts the edge
    // pixel itself, while a negative reach accepts nothing.
    return qint64(edge) - reach <= value && value <= qint64(edge) + reach;
}

// One axis of a drag of the leading (left or top) edge: the opposite edge stays
// where it was and the length stops at the limits.
void dragLeadingEdge(int start, int length, int delta, int minimum, int maximum, int *pos, int *size)
{
    // One past the last pixel, so sizes below are plain differences without a +1.
    const int trailing = start + length;
    const int leading = start + delta;
    // With start 100, length 200 and minimum 50, a delta of 170 puts the edge at 270, past 250, so
    // the result is position 250 and size 50. This test comes first, so the minimum wins if the
    // limits contradict each other.
    if (leading >= trailing - minimum) {
        *pos = trailing - minimum;
        *size = minimum;
    } else if (leading <= trailing - maximum) {
        *pos = trailing - maximum;
        *size = maximum;
    } else {
        *pos = leading;
        *size = trailing - leading;
    }
}

int bounded(int value, int minimum, int maximum)
{
    // The outer max lets the minimum win when the limits are crossed, a case std::clamp leaves
    // undefined.
    return std::max(minimum, std::min(value, maximum));
}

} // namespace

QString formatFrameMargins(const FrameMargins &margins)
{
    return QString::number(margins.top) + QLatin1Char(',') + QString::number(margins.right) + QLatin1Char(',')
        + QString::number(margins.bottom) + QLatin1Char(',') + QString::number(margins.left);
}

bool parseFrameMargins(const QString &text, FrameMargins &margins)
{
    // Only the exact canonical spelling counts as unchanged; "01,2,3,4" is parsed and reported as
    // true even if the margins already hold 1, 2, 3 and 4.
    if (text.isEmpty() || text == formatFrameMargins(margins))
        return false;
    // Keeping empty parts makes "1,,3,4" four parts with a right margin of 0, instead of three
    // parts that would be rejected.
    const QStringList parts = text.split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    margins.top = parts.at(0).toInt(nullptr, 10);
    margins.right = parts.at(1).toInt(nullptr, 10);
    margins.bottom = parts.at(2).toInt(nullptr, 10);
    margins.left = parts.at(3).toInt(nullptr, 10);
    return true;
}

ZrWidgetFrame::DragMode frameHitTest(const QSize &windowSize, const QPoint &pos, const FrameMargins &m,
                                     bool resizable)
{
    // For a width of 100, right() is 99, so the right and bottom zones are centred on the last
    // pixel inside the window.
    const QRect r(QPoint(0, 0), windowSize);
    const int x = pos.x();
    const int y = pos.y();
    if (resizable) {
        const bool nearLeft = near(x, r.left(), m.left);
        const bool nearRight = near(x, r.right(), m.right);
        const bool nearTop = near(y, r.top(), m.top);
        const bool nearBottom = near(y, r.bottom(), m.bottom);
        // Strict comparisons leave the first and last column to the corner tests, and keep a
        // side's zone from running on past the window's ends.
        const bool insideX = r.left() < x && x < r.right();
        const bool insideY = r.top() < y && y < r.bottom();
        // Corners must be tested before sides. With margins of 5 on a 100 by 100 window, (3, 2) is
        // near both left and top; a side test placed first would report only the top edge. In a
        // window so narrow that the zones overlap, left is preferred to right.
        if (nearLeft && nearTop)
            return ZrWidgetFrame::DragTopLeft;
        if (nearLeft && nearBottom)
            return ZrWidgetFrame::DragBottomLeft;
        if (nearRight && nearTop)
            return ZrWidgetFrame::DragTopRight;
        if (nearRight && nearBottom)
            return ZrWidgetFrame::DragBottomRight;
        if (insideX && nearTop)
            return ZrWidgetFrame::DragTop;
        if (insideY && nearLeft)
            return ZrWidgetFrame::DragLeft;
        if (insideX && nearBottom)
            return ZrWidgetFrame::DragBottom;
        if (insideY && nearRight)
            return ZrWidgetFrame::DragRight;
    }
    // Reached for points in no edge zone, and for every point when the window is not resizable.
    return r.contains(pos) ? ZrWidgetFrame::DragMove : ZrWidgetFrame::DragNone;
}

bool frameDragCursor(ZrWidgetFrame::DragMode mode, Qt::CursorShape *shape)
{
    switch (mode) {
    case ZrWidgetFrame::DragLeft:
    case ZrWidgetFrame::DragRight:
        *shape = Qt::SizeHorCursor;
        return true;
    case ZrWidgetFrame::DragTop:
    case ZrWidgetFrame::DragBottom:
        *shape = Qt::SizeVerCursor;
        return true;
    case ZrWidgetFrame::DragTopLeft:
    case ZrWidgetFrame::DragBottomRight:
        *shape = Qt::SizeFDiagCursor;
        return true;
    case ZrWidgetFrame::DragTopRight:
    case ZrWidgetFrame::DragBottomLeft:
        *shape = Qt::SizeBDiagCursor;
        return true;
    // The output is left unwritten here, so callers must check the result before reading the
    // shape.
    default:
        return false;
    }
}

Qt::Edges frameDragEdges(ZrWidgetFrame::DragMode mode)
{
    // A move carries all four edge bits, so without this exit it would be reported as a resize of
    // every edge.
    if (mode == ZrWidgetFrame::DragMove)
        return {};
    Qt::Edges edges;
    if (mode & ZrWidgetFrame::DragLeft)
        edges |= Qt::LeftEdge;
    if (mode & ZrWidgetFrame::DragTop)
        edges |= Qt::TopEdge;
    if (mode & ZrWidgetFrame::DragRight)
        edges |= Qt::RightEdge;
    if (mode & ZrWidgetFrame::DragBottom)
        edges |= Qt::BottomEdge;
    return edges;
}

QPoint clampDragCursor(ZrWidgetFrame::DragMode mode, const QPoint &pos, const QRect &screen,
                       const QRect &available)
{
    // A move whose cursor has left this screen skips the clamp, which is what lets it cross over.
    // Otherwise, with a work area of 1920 by 1040 at the origin, a cursor at (500, 1060) is held
    // at (500, 1039).
    if ((mode != ZrWidgetFrame::DragMove || screen.contains(pos)) && !available.isEmpty()
        && !available.contains(pos))
        return QPoint(bounded(pos.x(), available.left(), available.right()),
                      bounded(pos.y(), available.top(), available.bottom()));
    return pos;
}

QRect frameDragGeometry(ZrWidgetFrame::DragMode mode, const FrameDragStart &start, const QPoint &pos,
                        const QSize &minimumSize, const QSize &maximumSize)
{
    // Offsets are taken from the press, not from the previous position, so clamping errors do not
    // build up and returning the cursor restores the original size.
    const int dx = pos.x() - start.pressGlobalPos.x();
    const int dy = pos.y() - start.pressGlobalPos.y();
    int x = start.startWindowPos.x();
    int y = start.startWindowPos.y();
    int w = start.startSize.width();
    int h = start.startSize.height();
    // Start and length are passed by value, so x and w can also serve as outputs. Each axis is
    // handled alone: a corner drag may have its width stopped at a limit while its height still
    // changes.
    if (mode & ZrWidgetFrame::DragLeft)
        dragLeadingEdge(x, w, dx, minimumSize.width(), maximumSize.width(), &x, &w);
    else if (mode & ZrWidgetFrame::DragRight)
        w = bounded(w + dx, minimumSize.width(), maximumSize.width());
    if (mode & ZrWidgetFrame::DragTop)
        dragLeadingEdge(y, h, dy, minimumSize.height(), maximumSize.height(), &y, &h);
    else if (mode & ZrWidgetFrame::DragBottom)
        h = bounded(h + dy, minimumSize.height(), maximumSize.height());
    return QRect(x, y, w, h);
}

QPoint frameMovePosition(const FrameDragStart &start, const QPoint &pos)
{
    // Keeps the point grabbed at the press under the cursor.
    return start.startWindowPos + (pos - start.pressGlobalPos);
}

QPoint centredPlacement(const QSize &size, const QRect &reference, const QRect &area)
{
    int x = reference.x() + (reference.width() - size.width()) / 2;
    int y = reference.y() + (reference.height() - size.height()) / 2;
    if (area.isEmpty())
        return QPoint(x, y);
    if (y + size.height() > area.bottom())
        y = area.bottom() - size.height();
    // Runs after the upward push so that a window taller than the area keeps its top row inside
    // and overflows at the bottom; the x axis below follows the same order.
    if (y < area.top())
        y = area.top();
    if (x + size.width() > area.right())
        x = area.right() - size.width();
    if (x < area.left())
        x = area.left();
    return QPoint(x, y);
}

QRect fitIntoWorkArea(const QRect &geometry, const QRect &available)
{
    if (available.isEmpty() || available.contains(geometry))
        return geometry;
    // Shrinking comes first so that the upper bounds below cannot fall under the lower ones. For
    // an area covering columns 0 to 99, a window at x 80 and width 40 gets an upper bound of 60
    // and ends on column 99.
    const int w = std::min(geometry.width(), available.width());
    const int h = std::min(geometry.height(), available.height());
    const int x = bounded(geometry.x(), available.left(), available.right() - w + 1);
    const int y = bounded(geometry.y(), available.top(), available.bottom() - h + 1);
    return QRect(x, y, w, h);
}

} // namespace ZrPrivate
