#ifndef FRAMEWORK_NINESLICEMASK_P_H
#define FRAMEWORK_NINESLICEMASK_P_H

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QSize>

#include <array>

namespace ZrPrivate {

/*
 * The outline of a frameless window from a skin's mask image cut in nine slices:
 * the corners keep their size, the edges stretch along the window's sides and the
 * centre fills the rest.
 *
 * render() paints the slices into a pixmap whose non-transparent pixels are the
 * outline; it costs a full-window pixmap and a scan of it on every size. region()
 * builds the same outline directly: each corner's opaque pixels once per image,
 * and for every edge or centre slice whose opacity does not change along the
 * direction it is stretched in (the usual skin mask), plain rectangles. A slice
 * that does vary is painted on its own, exactly as render() paints it, and its
 * opaque pixels taken; only such slices cost in proportion to their size.
 */
class NineSliceMask
{
public:
    /// Margins of the slices in the image, in pixels; negative values count as 0, values
    /// beyond the image's width or height as that width or height.
    struct Margins
    {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    NineSliceMask();
    ~NineSliceMask();

    /// The mask image; a null pixmap (a path that did not load) still counts as set.
    void setImage(const QPixmap &image);
    void clearImage();
    bool hasImage() const { return m_hasImage; }
    const QPixmap &image() const { return m_image; }

    void setMargins(const Margins &margins);
    Margins margins() const { return m_margins; }

    /// Paints the nine slices scaled to `size` into `target` (resized to `size` when
    /// it differs), over full transparency. False without an image.
    bool render(QPixmap &target, const QSize &size) const;

    /// The opaque pixels of render() at `size`, computed afresh.
    QRegion region(const QSize &size) const;

    /// region(), kept for the last size asked for.
    QRegion cachedRegion(const QSize &size) const;

    /// The pixels with non-zero alpha of `image`, as QPixmap::mask() takes them.
    static QRegion opaqueRegion(const QImage &image);

private:
    enum Slice { TopLeft, TopRight, BottomLeft, BottomRight, Top, Left, Right, Bottom, Centre, SliceCount };

    struct SliceInfo
    {
        bool uniform = true; ///< opacity constant along the stretched direction(s)
        QRegion corner; ///< corners only: opaque pixels, slice-local
        QImage profile; ///< uniform edges: one row or column of the slice
        bool opaque = false; ///< uniform centre: fully opaque (else fully clear)
    };

    void invalidate();
    void analyse() const;
    Margins effectiveMargins() const;
    QRect sourceRect(Slice slice) const;
    static QRect targetRect(Slice slice, const QSize &size, const Margins &m);
    QRegion paintedSlice(Slice slice, const QRect &target, const QSize &size) const;

    QPixmap m_image;
    bool m_hasImage = false;
    Margins m_margins;

    mutable bool m_analysed = false;
    mutable std::array<SliceInfo, SliceCount> m_slices;
    mutable QSize m_cachedSize;
    mutable QRegion m_cachedRegion;
};

} // namespace ZrPrivate

#endif
