#include "nineslicemask_p.h"

#include <QPainter>

#include <algorithm>
#include <utility>
#include <vector>

namespace ZrPrivate {

namespace {

using Runs = std::vector<std::pair<int, int>>; // [begin, end) of opaque pixels in a row

void rowRuns(const QImage &image, int y, Runs &runs)
{
    runs.clear();
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    const int width = image.width();
    int x = 0;
    while (x < width) {
        while (x < width && qAlpha(line[x]) == 0)
            ++x;
        const int begin = x;
        while (x < width && qAlpha(line[x]) != 0)
            ++x;
        if (x > begin)
            runs.emplace_back(begin, x);
    }
}

// Both the pixmap path and the region path paint through here, so that a slice the
// region path has to paint comes out exactly as in the full rendering. Slices with
// no area are left out: the margins of a window smaller than its mask image's
// corners would otherwise ask for negative sizes, which paint mirrored pixels.
void paintSlice(QPainter &painter, const QPixmap &image, const QRect &target, const QRect &source)
{
    if (target.isEmpty() || source.isEmpty())
        return;
    painter.drawPixmap(target, image, source);
}

bool opaqueAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) != 0;
}

} // namespace

NineSliceMask::NineSliceMask() = default;
NineSliceMask::~NineSliceMask() = default;

void NineSliceMask::setImage(const QPixmap &image)
{
    m_image = image;
    m_hasImage = true;
    invalidate();
}

void NineSliceMask::clearImage()
{
    m_image = QPixmap();
    m_hasImage = false;
    invalidate();
}

void NineSliceMask::setMargins(const Margins &margins)
{
    m_margins = margins;
    invalidate();
}

void NineSliceMask::invalidate()
{
    m_analysed = false;
    m_cachedSize = QSize(-1, -1);
    m_cachedRegion = QRegion();
}

// Clamped to the image as well: a margin beyond it has no pixels to cut, and a skin's
// huge margin would otherwise overflow the slice arithmetic and ask for slices of its
// own size.
NineSliceMask::Margins NineSliceMask::effectiveMargins() const
{
    const int w = m_image.width();
    const int h = m_image.height();
    Margins m = m_margins;
    m.left = std::clamp(m.left, 0, w);
    m.top = std::clamp(m.top, 0, h);
    m.right = std::clamp(m.right, 0, w);
    m.bottom = std::clamp(m.bottom, 0, h);
    return m;
}

QRect NineSliceMask::targetRect(Slice slice, const QSize &size, const Margins &m)
{
    const int w = size.width();
    const int h = size.height();
    switch (slice) {
    case TopLeft:
        return QRect(0, 0, m.left, m.top);
    case TopRight:
        return QRect(w - m.right, 0, m.right, m.top);
    case BottomLeft:
        return QRect(0, h - m.bottom, m.left, m.bottom);
    case BottomRight:
        return QRect(w - m.right, h - m.bottom, m.right, m.bottom);
    case Top:
        return QRect(m.left, 0, w - m.left - m.right, m.top);
    case Left:
        return QRect(0, m.top, m.left, h - m.top - m.bottom);
    case Right:
        return QRect(w - m.right, m.top, m.right, h - m.top - m.bottom);
    case Bottom:
        return QRect(m.left, h - m.bottom, w - m.left - m.right, m.bottom);
    case Centre:
        return QRect(m.left, m.top, w - m.left - m.right, h - m.top - m.bottom);
    case SliceCount:
        break;
    }
    return QRect();
}

// A mask of corners only (margins that add up to the image's size) leaves the
// edges and the centre nothing to stretch. The toolkit would read such an empty
// source as "to the image's end" and stretch a whole corner along the window;
// the last pixel line before the gap is stretched instead, which continues the
// corners' straight inner sides.
QRect NineSliceMask::sourceRect(Slice slice) const
{
    QRect source = targetRect(slice, m_image.size(), effectiveMargins());
    if (slice < Top || m_image.isNull())
        return source;
    const int w = m_image.width();
    const int h = m_image.height();
    if (source.width() <= 0)
        source = QRect(std::clamp(source.x() - 1, 0, w - 1), source.y(), 1, source.height());
    if (source.height() <= 0)
        source = QRect(source.x(), std::clamp(source.y() - 1, 0, h - 1), source.width(), 1);
    return source;
}

bool NineSliceMask::render(QPixmap &target, const QSize &size) const
{
    if (!m_hasImage)
        return false;
    if (target.size() != size)
        target = QPixmap(size);
    if (size.isEmpty())
        return true;
    target.fill(QColor(0, 0, 0, 0));
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const Margins m = effectiveMargins();
    for (int s = 0; s < SliceCount; ++s)
        paintSlice(painter, m_image, targetRect(Slice(s), size, m), sourceRect(Slice(s)));
    return true;
}

QRegion NineSliceMask::opaqueRegion(const QImage &source)
{
    if (source.isNull())
        return QRegion();
    QImage image = source;
    if (image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    // Rows with the same runs form one band, as QRegion::setRects() wants them.
    std::vector<QRect> rects;
    Runs band, row;
    int bandTop = 0;
    auto flush = [&](int bottom) {
        for (const auto &run : band)
            rects.emplace_back(run.first, bandTop, run.second - run.first, bottom - bandTop);
    };
    for (int y = 0; y < image.height(); ++y) {
        rowRuns(image, y, row);
        if (y == 0 || row != band) {
            if (y > 0)
                flush(y);
            band.swap(row);
            bandTop = y;
        }
    }
    flush(image.height());

    QRegion region;
    if (!rects.empty())
        region.setRects(rects.data(), int(rects.size()));
    return region;
}

void NineSliceMask::analyse() const
{
    if (m_analysed)
        return;
    m_analysed = true;
    m_slices = {};
    const QImage image = m_image.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int s = 0; s < SliceCount; ++s) {
        SliceInfo &info = m_slices[s];
        const QRect src = sourceRect(Slice(s));
        if (src.isEmpty() || image.isNull())
            continue;
        const QImage piece = image.copy(src);
        switch (Slice(s)) {
        case TopLeft:
        case TopRight:
        case BottomLeft:
        case BottomRight:
            info.corner = opaqueRegion(piece);
            break;
        case Top:
        case Bottom:
            // Stretched horizontally: each row must be all opaque or all clear.
            info.profile = piece.copy(0, 0, 1, piece.height());
            for (int y = 0; y < piece.height() && info.uniform; ++y) {
                const bool first = opaqueAt(piece, 0, y);
                for (int x = 1; x < piece.width() && info.uniform; ++x)
                    info.uniform = opaqueAt(piece, x, y) == first;
            }
            break;
        case Left:
        case Right:
            info.profile = piece.copy(0, 0, piece.width(), 1);
            for (int x = 0; x < piece.width() && info.uniform; ++x) {
                const bool first = opaqueAt(piece, x, 0);
                for (int y = 1; y < piece.height() && info.uniform; ++y)
                    info.uniform = opaqueAt(piece, x, y) == first;
            }
            break;
        case Centre:
            info.opaque = opaqueAt(piece, 0, 0);
            for (int y = 0; y < piece.height() && info.uniform; ++y) {
                for (int x = 0; x < piece.width() && info.uniform; ++x)
                    info.uniform = opaqueAt(piece, x, y) == info.opaque;
            }
            break;
        case SliceCount:
            break;
        }
    }
}

QRegion NineSliceMask::paintedSlice(Slice slice, const QRect &target, const QSize &size) const
{
    // Only the part inside the window is painted, as the full rendering clips it.
    const QRect visible = target & QRect(QPoint(0, 0), size);
    if (visible.isEmpty())
        return QRegion();
    QImage canvas(visible.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(0);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(-visible.topLeft());
        paintSlice(painter, m_image, target, sourceRect(slice));
    }
    return opaqueRegion(canvas).translated(visible.topLeft());
}

QRegion NineSliceMask::region(const QSize &size) const
{
    if (!m_hasImage || size.isEmpty())
        return QRegion();
    analyse();
    const Margins m = effectiveMargins();
    QRegion result;
    for (int s = 0; s < SliceCount; ++s) {
        const Slice slice = Slice(s);
        const QRect target = targetRect(slice, size, m);
        if (target.isEmpty() || sourceRect(slice).isEmpty())
            continue;
        const SliceInfo &info = m_slices[s];
        switch (slice) {
        case TopLeft:
        case TopRight:
        case BottomLeft:
        case BottomRight:
            result |= info.corner.translated(target.topLeft());
            break;
        case Top:
        case Bottom:
            if (!info.uniform) {
                result |= paintedSlice(slice, target, size);
                break;
            }
            for (const QRect &run : opaqueRegion(info.profile))
                result |= QRect(target.x(), target.y() + run.y(), target.width(), run.height());
            break;
        case Left:
        case Right:
            if (!info.uniform) {
                result |= paintedSlice(slice, target, size);
                break;
            }
            for (const QRect &run : opaqueRegion(info.profile))
                result |= QRect(target.x() + run.x(), target.y(), run.width(), target.height());
            break;
        case Centre:
            if (!info.uniform)
                result |= paintedSlice(slice, target, size);
            else if (info.opaque)
                result |= target;
            break;
        case SliceCount:
            break;
        }
    }
    // The right and bottom slices of a window smaller than the margins start left
    // of or above the window; the rendering clips them.
    return result & QRect(QPoint(0, 0), size);
}

QRegion NineSliceMask::cachedRegion(const QSize &size) const
{
    if (size != m_cachedSize) {
        m_cachedRegion = region(size);
        m_cachedSize = size;
    }
    return m_cachedRegion;
}

} // namespace ZrPrivate
