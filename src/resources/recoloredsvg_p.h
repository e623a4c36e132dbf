#ifndef FRAMEWORK_RECOLOREDSVG_P_H
#define FRAMEWORK_RECOLOREDSVG_P_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

class QTemporaryDir;

namespace ZrPrivate {

class SkinColors;

#ifdef FRAMEWORK_HAVE_QTSVG
/*
 * SVG images of a skin drawn in one of its colours. Every "currentColor" of the
 * image's text is that colour; the picture is rendered once per image, colour and
 * size into a PNG file of a folder that lives as long as the process, and a style
 * sheet names that file. Painting a widget then only draws a pixmap; switching
 * between skins or variants that ask for the same picture renders nothing again.
 */
class RecoloredSvgCache
{
public:
    static RecoloredSvgCache &instance();
    ~RecoloredSvgCache();

    /// The PNG file of the SVG at `svgPath` in `color`, `pixels` on its longer side
    /// (0: the image's own size), at the screens' device pixel ratio as "name@2x.png"
    /// beside it when that is above 1. Empty when the file is no readable SVG.
    QString imageFile(const QString &svgPath, const QColor &color, int pixels);

    /// The SVG text `svg` rendered with `color` for currentColor into `size`.
    static QImage render(const QByteArray &svg, const QColor &color, const QSize &size);

    /// How many pictures were rendered since the process started.
    int renderCount() const { return m_renders; }

private:
    RecoloredSvgCache();
    bool ensureFolder();

    std::unique_ptr<QTemporaryDir> m_folder;
    QHash<QString, QString> m_files;
    int m_renders = 0;
};
#endif

/*
 * Replaces every url() of `sheet` that names an SVG image with a query, as in
 *
 *     image: url(:/skin/Name/images/close.svg?color=title-glyph&size=16);
 *
 * by the file of the picture in the named colour of `colors`, `size` pixels at
 * 96 dpi (times `scale`, truncated as {{N}} sizes are) or the image's own size. A
 * reference without "color=" stays as it is. A colour the table cannot give, or an
 * image that cannot be read as SVG, drops the declaration holding it (see
 * fillColorVariables()), with a warning; so does every such reference in a build
 * without Qt Svg, which draws no SVG images.
 */
QString recolorSvgReferences(const QString &sheet, const SkinColors &colors, double scale);

} // namespace ZrPrivate

#endif
