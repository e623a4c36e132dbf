/*
 * Rewrites style sheets so that url() references to SVG images with a colour query name PNG files
 * drawn in that colour. recolorSvgReferences() scans the sheet, resolves each colour through
 * SkinColors and asks the shared RecoloredSvgCache for a file. The cache looks first in its table
 * of this process, then for a file left in the persistent folder, and renders last. ensureFolder()
 * has to succeed before folderPath() is used, because the process's own folder is created only on
 * demand. A reference that yields no file loses its whole declaration.
 */
#include "recoloredsvg_p.h"

#include "skincolors_p.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringView>
#ifdef FRAMEWORK_HAVE_QTSVG
#include <QSvgRenderer>
#endif
#include <QTemporaryDir>
#include <QUrlQuery>

#include <array>
#include <cmath>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ZrPrivate {

namespace {

// Far more than any glyph needs; a size beyond it is a typo, not a picture.
constexpr int maximumPixels = 1024;

#ifdef FRAMEWORK_HAVE_QTSVG
// Without a QGuiApplication, as in a console program, the cast gives null and the ratio is 1.0.
qreal deviceRatio()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return application ? application->devicePixelRatio() : 1.0;
}

// An SVG without a usable size of its own counts as 16x16. With pixels given, the longer side
// becomes that many: 24x12 at 16 gives 16x8. Integer division can bring the short side to 0, as
// for 100x1 at 16, so the result is raised to at least 1 and stays drawable.
QSize fittedSize(const QSize &own, int pixels)
{
    const QSize base = own.isValid() && !own.isEmpty() ? own : QSize(16, 16);
    if (pixels <= 0)
        return base.boundedTo(QSize(maximumPixels, maximumPixels));
    return base.scaled(pixels, pixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// Bumped whenever the pictures would come out differently, so that files of an
// earlier release are not taken for this one's.
constexpr char pictureVersion[] = "g1";
// No glyph's PNG comes near this; a larger file is not one of ours.
constexpr qint64 largestPicture = 8 << 20;

// The CRC-32 that PNG chunks carry: reflected, started from all ones and inverted at the end. The
// table is built once, on the first call.
quint32 crc32(const char *data, qsizetype size)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// Each byte goes through quint8 first; a plain char may be signed, and a byte from 0x80 up would
// then spread its sign over the higher bits.
quint32 bigEndian32(const char *at)
{
    return quint32(quint8(at[0])) << 24 | quint32(quint8(at[1])) << 16 | quint32(quint8(at[2])) << 8
        | quint32(quint8(at[3]));
}

// Whether `path` is the user's alone: no symbolic link, owned by the user, nothing
// allowed to group or others; a directory or a regular file as asked.
bool ownedByUserAlone(const QString &path, bool directory)
{
#ifdef Q_OS_UNIX
    // lstat() looks at a link itself, where stat() would report on its target and let the link
    // pass.
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    if (directory ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode))
        return false;
    // The mask takes the group and other bits: 0700 & 077 is 0 and passes, 0755 & 077 is 055 and
    // is refused.
    return status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
#else
    // Elsewhere only the kind of entry and the absence of a link are checked, not owner or mode.
    const QFileInfo info(path);
    return !info.isSymLink() && (directory ? info.isDir() : info.isFile());
#endif
}

// Empty when the platform names no cache location; the constructor then leaves the cache on the
// process's own folder.
QString defaultFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/framework-glyphs");
}
#endif

} // namespace

#ifdef FRAMEWORK_HAVE_QTSVG
RecoloredSvgCache &RecoloredSvgCache::instance()
{
    static RecoloredSvgCache cache(defaultFolder());
    return cache;
}

// Leaves m_persistent empty unless the folder passes the ownership check; the other methods take
// an empty m_persistent to mean the process's own folder.
RecoloredSvgCache::RecoloredSvgCache(const QString &folder)
{
    if (folder.isEmpty())
        return;
    // Cleaning also removes a trailing slash, with which lstat() would follow a link instead of
    // seeing it.
    const QString path = QDir::cleanPath(folder);
    // exists() follows links and is false for a dangling one, so the link is asked about
    // separately and nothing is created in its place.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The parents get the usual permissions; only the last folder is created with 0700, which
        // ownedByUserAlone() requires.
        QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    if (ownedByUserAlone(path, true))
        m_persistent = path;
    else
        qWarning("The picture cache \"%s\" is not the user's alone; skin pictures are rendered for this "
                 "process only",
                 qPrintable(path));
}

// Defined here because the header only forward-declares QTomporaryDir, and unique_ptr needs the
// complete type to delete it.
RecoloredSvgCache::~RecoloredSvgCache() = default;

// Creates the process's own folder on first need. After a failure m_folder is null again, so a
// later call makes a new attempt.
bool RecoloredSvgCache::ensureFolder()
{
    if (!m_persistent.isEmpty())
        return true;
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

// Dereferences m_folder when there is no persistent folder, so ensureFolder() must have returned
// true before.
QString RecoloredSvgCache::folderPath(const QString &name) const
{
    return m_persistent.isEmpty() ? m_folder->filePath(name) : m_persistent + QLatin1Char('/') + name;
}

// Walks the chunks from byte 8, after the signature. A chunk is a 4-byte length, a 4-byte type,
// the data and a 4-byte checksum, hence 12 bytes at least. IHDR with its 13 data bytes moves the
// position from 8 to 33. The picture data is not decompressed.
bool RecoloredSvgCache::isWellFormedPng(const QByteArray &data, int pixels)
{
    static const char signature[] = "\x89PNG\r\n\x1a\n";
    if (data.size() < 8 || !data.startsWith(QByteArrayView(signature, 8)))
        return false;
    qsizetype at = 8;
    bool first = true;
    while (data.size() - at >= 12) {
        const quint32 length = bigEndian32(data.constData() + at);
        // Compared with what remains after the 12 fixed bytes, so a false length cannot send the
        // checksum reads beyond the data.
        if (length > quint32(data.size() - at - 12))
            return false;
        const char *type = data.constData() + at + 4;
        // The checksum covers the type and the data but not the length, hence 4 + length bytes
        // from the type on.
        if (bigEndian32(type + 4 + length) != crc32(type, 4 + qsizetype(length)))
            return false;
        const QByteArrayView name(type, 4);
        if (first) {
            if (name != "IHDR" || length != 13)
                return false;
            // IHDR data begins with width and height, 4 bytes each, right after the 4-byte type.
            const quint32 width = bigEndian32(type + 4);
            const quint32 height = bigEndian32(type + 8);
            const quint32 longer = qMax(width, height);
            if (width == 0 || height == 0
                || (pixels > 0 ? longer != quint32(pixels) : longer > 4 * maximumPixels))
                return false;
            first = false;
        }
        at += 12 + qsizetype(length);
        // IEND has to close the file exactly; bytes after it make the file not well-formed.
        // Leaving the loop without an IEND means the file was cut short.
        if (name == "IEND")
            return at == data.size();
    }
    return false;
}

// Applies to the persistent folder only; pictures in the process's own folder are found again
// through m_files.
bool RecoloredSvgCache::reusable(const QString &path, int pixels) const
{
    if (m_persistent.isEmpty() || !ownedByUserAlone(path, false))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestPicture)
        return false;
    return isWellFormedPng(file.readAll(), pixels);
}

// False tells imageFile() that the folder cannot take the picture, whatever the cause.
bool RecoloredSvgCache::store(const QImage &image, const QString &path)
{
    if (image.isNull())
        return false;
    // The temporary folder belongs to this process alone, so a plain save is enough there.
    if (m_persistent.isEmpty())
        return image.save(path, "PNG");
    // A link or anything but a file of the user's goes first: nothing is written
    // through it.
    if (QFileInfo(path).isSymLink() || (QFileInfo::exists(path) && !ownedByUserAlone(path, false))) {
        // remove() does not take a directory away and rmdir() takes only an empty one. If
        // something stays in the way, the write below fails and the caller changes folders.
        if (!QFile::remove(path))
            QDir().rmdir(path);
    }
    // Written beside and renamed into place: another process never reads half a file.
    QSaveFile file(path);
    // With the fallback on, QSaveFile could write straight into the final file where it cannot
    // create a temporary one.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Under a common umask the file would be readable by others, and reusable() would refuse it in
    // the next process.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!image.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// The colour goes into the text without its alpha, which the painter's opacity applies to the
// whole picture: #802a5bd7 is written as #2a5bd7 and drawn at 128/255. A null image comes back for
// text that is no SVG or for an empty size.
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

// Looks in m_files, then on disk, then renders. The SVG is read on each call because the key is
// made from its content: an edited image gets a new key, and equal images at different paths share
// one picture.
QString RecoloredSvgCache::imageFile(const QString &svgPath, const QColor &color, int pixels)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > (4 << 20))
        return QString();
    const QByteArray svg = file.readAll();
    const qreal ratio = deviceRatio();
    // Whatever changes the picture has to be in the key. For opaque #2a5bd7 at 16 pixels and ratio
    // 1.5 it reads g1, 32 hex digits of the hash, ff2a5bd7, 16 and 1.5, joined by hyphens.
    const QString key = QLatin1String(pictureVersion) + QLatin1Char('-')
        + QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Sha256).toHex().left(32))
        + QLatin1Char('-') + color.name(QColor::HexArgb).mid(1) + QLatin1Char('-') + QString::number(pixels)
        + QLatin1Char('-') + QString::number(ratio);
    const auto known = m_files.constFind(key);
    if (known != m_files.cend())
        return *known;
    if (!ensureFolder())
        return QString();

    const QString path = folderPath(key + QStringLiteral(".png"));
    // Rounded up to a whole factor: ratio 1.5 gives 2, so a 16-pixel picture gets a 32-pixel "@2x"
    // companion. At 1.0 or below there is no companion.
    const int factor = ratio > 1.0 ? int(std::ceil(ratio)) : 1;
    const QString large = folderPath(key + QStringLiteral("@%1x.png").arg(factor));
    // A picture an earlier process left, when it checks out; else drawn again over it.
    if (reusable(path, pixels) && (factor == 1 || reusable(large, pixels * factor))) {
        m_files.insert(key, path);
        return path;
    }

    // Parsed once only to learn the image's own size; render() parses the recoloured text again.
    QSvgRenderer probe(svg);
    if (!probe.isValid())
        return QString();
    const QSize size = fittedSize(probe.defaultSize(), pixels);
    ++m_renders;
    const QImage picture = render(svg, color, size);
    QString stored = path;
    if (!store(picture, stored)) {
        // The cache folder went away, filled up or has something else in the way:
        // this process's own folder from now on.
        if (m_persistent.isEmpty())
            return QString();
        // The entries of m_files name files in the folder just given up, so they go with it, and
        // later requests draw into the new folder. This happens at most once, since m_persistent
        // is not set again.
        m_persistent.clear();
        m_files.clear();
        if (!ensureFolder())
            return QString();
        stored = folderPath(key + QStringLiteral(".png"));
        if (!store(picture, stored))
            return QString();
    }
    // The path is built anew because the folder may have changed since the one above was made. A
    // failed store is tolerated: the plain picture is still returned, and a later process that
    // misses the companion draws both again.
    if (factor > 1) {
        ++m_renders;
        store(render(svg, color, size * factor), folderPath(key + QStringLiteral("@%1x.png").arg(factor)));
    }
    m_files.insert(key, stored);
    return stored;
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

// Copies the sheet piece by piece; `from` is the first input character not yet copied or dropped.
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
        // An unquoted reference ends at ")" or white space, a quoted one only at its own quote, so
        // a quoted path may contain ")". The closing parenthesis is therefore searched from the
        // end of the reference.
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
        // The text before url( is copied and `from` set behind ")" before the outcome is known, as
        // dropDeclaration() needs both positions.
        result += text.mid(from, function - from);
        from = close + 1;
        SkinColors::Failure failure = SkinColors::Failure::None;
        const QColor color = colors.resolve(colorName, &failure);
        const QString size = query.queryItemValue(QStringLiteral("size"));
        // At scale 1.25 a size of 15 gives 18.75 and becomes 18. A missing or unreadable size
        // counts as 0, and a result above maximumPixels is also passed on as 0, the image's own
        // size.
        const double pixels = std::trunc(size.toInt() * scale);
        const int scaled = pixels > 0 && pixels <= maximumPixels ? int(pixels) : 0;
        const QString image = color.isValid() ? drawnImage(path.toString(), color, scaled) : QString();
        if (image.isEmpty()) {
            qWarning("Skin image \"%s\" in colour \"%s\" cannot be drawn; the declaration is dropped",
                     qPrintable(path.toString()), qPrintable(colorName));
            // In "a{color:red;image:url(x.svg?color=bad);}" the copied part shrinks to
            // "a{color:red;" and `from` lands on "}", which leaves "a{color:red;}".
            dropDeclaration(result, text, from);
            continue;
        }
        result += QStringLiteral("url(\"") + image + QStringLiteral("\")");
    }
    result += text.mid(from);
    return result;
}

} // namespace ZrPrivate
