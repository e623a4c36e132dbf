#ifndef FRAMEWORK_DES_P_H
#define FRAMEWORK_DES_P_H

#include <QByteArray>
#include <QtGlobal>

#include <array>

namespace ZrPrivate {

/*
 * DES (FIPS 46-3) in electronic-code-book mode. Blocks are 8 bytes, most
 * significant byte first; the key is the first 8 bytes of the given key text with
 * the parity bits ignored.
 */
class Des
{
public:
    /// Expands the first 8 bytes of key (zero-padded when shorter).
    explicit Des(const QByteArray &key);

    /// Enciphers or deciphers blockCount 8-byte blocks of data in place.
    /// Returns false and touches nothing when data is null or blockCount < 1.
    bool encipher(uchar *data, qsizetype blockCount) const;
    bool decipher(uchar *data, qsizetype blockCount) const;

    quint64 encipherBlock(quint64 block) const;
    quint64 decipherBlock(quint64 block) const;

private:
    std::array<quint64, 16> m_subkeys {};
};

} // namespace ZrPrivate

#endif
