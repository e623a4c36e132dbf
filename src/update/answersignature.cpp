#include "answersignature_p.h"

#include "crypto_p.h"

#include <QRandomGenerator>

namespace ZrPrivate::Update {

QByteArray newNonce()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return bytes.toHex();
}

QByteArray signedAnswerMessage(const QByteArray &nonce, const QByteArray &body)
{
    return QByteArrayLiteral("framework-update-answer-1\n") + nonce + '\n' + body;
}

QList<QByteArray> decodeKeys(const QStringList &keys, QStringList *rejected)
{
    QList<QByteArray> raw;
    for (const QString &key : keys) {
        const auto decoded = QByteArray::fromBase64Encoding(key.trimmed().toLatin1(),
                                                             QByteArray::AbortOnBase64DecodingErrors);
        if (decoded && decoded.decoded.size() == Crypto::ed25519KeySize)
            raw.append(decoded.decoded);
        else if (rejected)
            rejected->append(key);
    }
    return raw;
}

SignatureVerdict checkAnswerSignature(const QList<QByteArray> &keys, const QByteArray &nonce,
                                      const QByteArray &body, const QByteArray &signature)
{
    if (!Crypto::available())
        return SignatureVerdict::Unsupported;
    if (keys.isEmpty())
        return SignatureVerdict::NoKeys;
    if (signature.trimmed().isEmpty())
        return SignatureVerdict::Unsigned;
    const auto decoded =
        QByteArray::fromBase64Encoding(signature.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != Crypto::ed25519SignatureSize)
        return SignatureVerdict::Malformed;
    const QByteArray message = signedAnswerMessage(nonce, body);
    for (const QByteArray &key : keys) {
        if (Crypto::verifyEd25519(key, message, decoded.decoded))
            return SignatureVerdict::Valid;
    }
    return SignatureVerdict::Invalid;
}

QString verdictText(SignatureVerdict verdict)
{
    switch (verdict) {
    case SignatureVerdict::Valid:
        return QStringLiteral("signed by a key of the product");
    case SignatureVerdict::Unsigned:
        return QStringLiteral("the answer is not signed");
    case SignatureVerdict::Malformed:
        return QStringLiteral("the signature header is not a base64 Ed25519 signature");
    case SignatureVerdict::Invalid:
        return QStringLiteral("the signature does not match: another key, changed bytes or an answer to an "
                              "earlier request");
    case SignatureVerdict::NoKeys:
        return QStringLiteral("none of the product's update keys is a base64 Ed25519 public key");
    case SignatureVerdict::Unsupported:
        return QStringLiteral("this build of the library cannot check signatures");
    }
    return QString();
}

} // namespace ZrPrivate::Update
