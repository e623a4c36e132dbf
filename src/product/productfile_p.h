#ifndef FRAMEWORK_PRODUCTFILE_P_H
#define FRAMEWORK_PRODUCTFILE_P_H

#include <QByteArray>
#include <QString>

namespace ZrPrivate {

/*
 * Encoded product files (product.info, product_extend.info): nothing but the DES-ECB
 * ciphertext of the UTF-8 XML, zero-padded to a whole number of blocks.
 */
namespace ProductFile {

/// At most this many bytes of an encoded file are used.
constexpr qsizetype maxEncodedSize = 65536;

/// The library's product-file key (a build setting).
QByteArray key();

/// Deciphers raw file bytes (cut at maxEncodedSize, a partial last block completed
/// with zero bytes) and returns the UTF-8 text before the first zero byte; empty when
/// there is nothing to decipher.
QString decode(const QByteArray &encoded, const QByteArray &key = ProductFile::key());

/// Zero-pads the UTF-8 bytes to a multiple of 8 and enciphers them.
QByteArray encode(const QByteArray &utf8, const QByteArray &key = ProductFile::key());

/// Reads one pair of files: the encoded file when it exists (no fallback when it
/// cannot be read), else the plain UTF-8 file, else an empty string. A plain file larger
/// than Xml::maximumDocumentSize bytes reads as empty too.
QString readContent(const QString &encodedPath, const QString &plainPath);

} // namespace ProductFile
} // namespace ZrPrivate

#endif
