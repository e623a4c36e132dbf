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
 * size into a PNG file and a style sheet names that file. Painting a widget then only
 * draws a pixmap; switching between skins or variants that ask for the same picture
 * renders nothing again.
 *
 * The files stay in the user's cache folder ("framework-glyphs" in the generic cache
 * location), named after the SVG text, the colour, the size and the device pixel
 * ratio, so that later processes reuse them instead of rendering again. The folder
 * is the user's alone (mode 0700, owned by the user, no symbolic link); a file is
 * reused only when it is a regular file of the user's with no access for others
 * and a complete, well-formed PNG (every chunk's checksum right) of the size asked
 * for; anything else is rendered again over it. Where the folder cannot be had on
 * those terms, the pictures go to a folder of the process's own, removed at its end.
 */
class RecoloredSvgCache
{
public:
    static RecoloredSvgCache &instance();
    /// A cache keeping its pictures in `folder` (created when missing); an empty or
    /// unusable folder gives one of the process's own.
    explicit RecoloredSvgCache(const QString &folder);
    ~RecoloredSvgCache();

    /// The PNG file of the SVG at `svgPath` in `color`, `pixels` on its longer side
    /// (0: the image's own size), at the screens' device pixel ratio as "name@2x.png"
    /// beside it when that is above 1. Empty when the file is no readable SVG.
    QString imageFile(const QString &svgPath, const QColor &color, int pixels);

    /// The SVG text `svg` rendered with `color` for currentColor into `size`.
    static QImage render(const QByteArray &svg, const QColor &color, const QSize &size);

    /// How many pictures this cache rendered (pictures found in the folder excluded).
    int renderCount() const { return m_renders; }

    /// The folder the pictures outlive the process in; empty while they go to a
    /// folder of the process's own.
    QString persistentFolder() const { return m_persistent; }

    /// Whether `data` is a complete PNG whose chunks all check out, with a picture
    /// `pixels` on its longer side (any size up to the largest allowed for 0).
    static bool isWellFormedPng(const QByteArray &data, int pixels);

private:
    bool ensureFolder();
    QString folderPath(const QString &name) const;
    bool reusable(const QString &path, int pixels) const;
    bool store(const QImage &image, const QString &path);

    QString m_persistent;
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
