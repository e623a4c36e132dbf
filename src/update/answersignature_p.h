#ifndef FRAMEWORK_ANSWERSIGNATURE_P_H
#define FRAMEWORK_ANSWERSIGNATURE_P_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Signed update answers. A product that names the maker's public keys sends a fresh
// nonce with every request; the server signs, with Ed25519, a context line, that
// nonce and the answer's exact bytes, and sends the signature (base64) in the
// X-Update-Signature header. So neither a changed byte nor an answer recorded for an
// earlier request passes.
namespace ZrPrivate::Update {

/// The response header that carries the signature.
inline QByteArray signatureHeader()
{
    return QByteArrayLiteral("X-Update-Signature");
}

/// A new nonce: 32 bytes from the system's random source, as 64 hexadecimal digits.
QByteArray newNonce();

/// The bytes that are signed for an answer `body` to the request with `nonce`.
QByteArray signedAnswerMessage(const QByteArray &nonce, const QByteArray &body);

/// The raw keys of base64 `keys`; entries that are not 32-byte keys are left out
/// and named in `rejected` when given.
QList<QByteArray> decodeKeys(const QStringList &keys, QStringList *rejected = nullptr);

enum class SignatureVerdict {
    Valid, ///< signed by one of the keys over this request's nonce and these bytes
    Unsigned, ///< no signature header
    Malformed, ///< the header is not the base64 of a 64-byte signature
    Invalid, ///< another key, changed bytes or an answer to another request
    NoKeys, ///< none of the product's keys is a valid key
    Unsupported, ///< this build cannot check signatures
};

/// Checks the signature header value `signature` of `body`, the answer to the request
/// sent with `nonce`, against `keys` (raw).
SignatureVerdict checkAnswerSignature(const QList<QByteArray> &keys, const QByteArray &nonce,
                                      const QByteArray &body, const QByteArray &signature);

/// The verdict in words, for the diagnostics.
QString verdictText(SignatureVerdict verdict);

} // namespace ZrPrivate::Update

#endif
