#include "recoloredsvg_p.h"

#include "skincolors_p.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QStringView>
#ifdef FRAMEWORK_HAVE_QTSVG
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QUrlQuery>

#include <cmath>

namespace ZrPrivate {

namespace {

// Far more than any glyph needs; a size beyond it is a typo, not a picture.
constexpr int maximumPixels = 1024;

#ifdef FRAMEWORK_HAVE_QTSVG
qreal deviceRatio()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return application ? application->devicePixelRatio() : 1.0;
}

QSize fittedSize(const QSize &own, int pixels)
{
    const QSize base = own.isValid() && !own.isEmpty() ? own : QSize(16, 16);
    if (pixels <= 0)
        return base.boundedTo(QSize(maximumPixels, maximumPixels));
    return base.scaled(pixels, pixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

#endif

} // namespace

#ifdef FRAMEWORK_HAVE_QTSVG
RecoloredSvgCache &RecoloredSvgCache::instance()
{
    static RecoloredSvgCache cache;
    return cache;
}

RecoloredSvgCache::RecoloredSvgCache() = default;
RecoloredSvgCache::~RecoloredSvgCache() = default;

bool RecoloredSvgCache::ensureFolder()
{
    if (!m_folder) {
        m_folder =
            std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/framework-glyphs-XXXXXX"));
        if (!m_folder->isValid()) {
            m_folder.reset();
            return false;
        }
    }
    return true;
}

QImage RecoloredSvgCache::render(const QByteArray &svg, const QColor &color, const QSize &size)
{
    QByteArray text = svg;
    text.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(text);
    if (!renderer.isValid() || size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

QString RecoloredSvgCache::imageFile(const QString &svgPath, const QColor &color, int pixels)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (4 << 20))
        return QString();
    const QByteArray svg = file.readAll();
    const qreal ratio = deviceRatio();
    const QString key =
        QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Sha1).toHex().left(20))
        + QLatin1Char('-') + color.name(QColor::HexArgb).mid(1) + QLatin1Char('-') + QString::number(pixels)
        + QLatin1Char('-') + QString::number(ratio);
    const auto known = m_files.constFind(key);
    if (known != m_files.cend())
        return *known;

    QSvgRenderer probe(svg);
    if (!probe.isValid() || !ensureFolder())
        return QString();
    const QSize size = fittedSize(probe.defaultSize(), pixels);
    const QString path = m_folder->filePath(key + QStringLiteral(".png"));
    ++m_renders;
    if (!render(svg, color, size).save(path, "PNG"))
        return QString();
    if (ratio > 1.0) {
        const int factor = int(std::ceil(ratio));
        const QString large = m_folder->filePath(key + QStringLiteral("@%1x.png").arg(factor));
        ++m_renders;
        render(svg, color, size * factor).save(large, "PNG");
    }
    m_files.insert(key, path);
    return path;
}

#endif

namespace {

// The file of the picture, or empty when it cannot be drawn. A build without Qt Svg
// draws none and says so once, besides the warning for each declaration dropped.
QString drawnImage(const QString &svgPath, const QColor &color, int pixels)
{
#ifdef FRAMEWORK_HAVE_QTSVG
    return RecoloredSvgCache::instance().imageFile(svgPath, color, pixels);
#else
    Q_UNUSED(svgPath)
    Q_UNUSED(color)
    Q_UNUSED(pixels)
    static bool told = false;
    if (!told) {
        told = true;
        qWarning("This build draws no SVG images (no Qt Svg): declarations naming recoloured SVG images "
                 "are dropped");
    }
    return QString();
#endif
}

} // namespace

QString recolorSvgReferences(const QString &sheet, const SkinColors &colors, double scale)
{
    const QStringView text(sheet);
    if (!text.contains(QLatin1String(".svg?"), Qt::CaseInsensitive))
        return sheet;
    QString result;
    result.reserve(sheet.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype function = text.indexOf(QLatin1String("url("), from, Qt::CaseInsensitive);
        if (function < 0)
            break;
        qsizetype begin = function + 4;
        while (begin < text.size() && text.at(begin).isSpace())
            ++begin;
        QChar quote;
        if (begin < text.size()
            && (text.at(begin) == QLatin1Char('"') || text.at(begin) == QLatin1Char('\'')))
            quote = text.at(begin++);
        qsizetype end = begin;
        while (end < text.size()
               && (quote.isNull() ? (text.at(end) != QLatin1Char(')') && !text.at(end).isSpace())
                                  : text.at(end) != quote))
            ++end;
        const qsizetype close = text.indexOf(QLatin1Char(')'), end);
        if (end >= text.size() || close < 0)
            break; // never closed: the rest stays as it is
        const QStringView reference = text.mid(begin, end - begin);
        const qsizetype question = reference.indexOf(QLatin1Char('?'));
        const QStringView path = question < 0 ? reference : reference.left(question);
        if (question < 0 || !path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
            result += text.mid(from, close + 1 - from);
            from = close + 1;
            continue;
        }
        const QUrlQuery query(reference.mid(question + 1).toString());
        const QString colorName = query.queryItemValue(QStringLiteral("color"));
        if (colorName.isEmpty()) {
            result += text.mid(from, close + 1 - from);
            from = close + 1;
            continue;
        }
        result += text.mid(from, function - from);
        from = close + 1;
        SkinColors::Failure failure = SkinColors::Failure::None;
        const QColor color = colors.resolve(colorName, &failure);
        const QString size = query.queryItemValue(QStringLiteral("size"));
        const double pixels = std::trunc(size.toInt() * scale);
        const int scaled = pixels > 0 && pixels <= maximumPixels ? int(pixels) : 0;
        const QString image = color.isValid() ? drawnImage(path.toString(), color, scaled) : QString();
        if (image.isEmpty()) {
            qWarning("Skin image \"%s\" in colour \"%s\" cannot be drawn; the declaration is dropped",
                     qPrintable(path.toString()), qPrintable(colorName));
            dropDeclaration(result, text, from);
            continue;
        }
        result += QStringLiteral("url(\"") + image + QStringLiteral("\")");
    }
    result += text.mid(from);
    return result;
}

} // namespace ZrPrivate
