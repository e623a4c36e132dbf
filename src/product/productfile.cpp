#include "productfile_p.h"

#include "des_p.h"
#include "productfilekey_p.h"
#include "xmlreader_p.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstring>

namespace ZrPrivate {
namespace ProductFile {

namespace {
constexpr qsizetype blockSize = 8;
}

QByteArray key()
{
    return QByteArrayLiteral(FRAMEWORK_PRODUCT_FILE_KEY);
}

QString decode(const QByteArray &encoded, const QByteArray &key)
{
    const qsizetype used = qMin(encoded.size(), maxEncodedSize);
    const qsizetype blockCount = (used + blockSize - 1) / blockSize;
    if (blockCount < 1)
        return QString();

    // A partial last block is completed with zero bytes, as the writer padded it.
    QByteArray buffer(blockCount * blockSize, '\0');
    std::memcpy(buffer.data(), encoded.constData(), size_t(used));
    auto *bytes = reinterpret_cast<uchar *>(buffer.data());
    if (!Des(key).decipher(bytes, blockCount))
        return QString();

    const void *zero = std::memchr(bytes, 0, size_t(buffer.size()));
    const qsizetype length = zero ? static_cast<const uchar *>(zero) - bytes : buffer.size();
    return QString::fromUtf8(buffer.constData(), length);
}

QByteArray encode(const QByteArray &utf8, const QByteArray &key)
{
    const qsizetype blockCount = (utf8.size() + blockSize - 1) / blockSize;
    QByteArray buffer(blockCount * blockSize, '\0');
    if (blockCount < 1)
        return buffer;
    std::memcpy(buffer.data(), utf8.constData(), size_t(utf8.size()));
    Des(key).encipher(reinterpret_cast<uchar *>(buffer.data()), blockCount);
    return buffer;
}

QString readContent(const QString &encodedPath, const QString &plainPath)
{
    // The encoded file wins even when it cannot be read: falling back to a readable
    // plain file would let a stray product.xml override the shipped description.
    const bool encoded = QFileInfo::exists(encodedPath);
    if (!encoded && !QFileInfo::exists(plainPath))
        return QString();

    QFile file(encoded ? encodedPath : plainPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();

    if (encoded)
        return decode(file.read(maxEncodedSize));

    // A file too large for the XML reader is not read at all: it counts as missing.
    if (file.size() > Xml::maximumDocumentSize)
        return QString();
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    return stream.readAll();
}

} // namespace ProductFile
} // namespace ZrPrivate
