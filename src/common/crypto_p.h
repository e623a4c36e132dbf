#ifndef FRAMEWORK_CRYPTO_P_H
#define FRAMEWORK_CRYPTO_P_H

#include <QByteArray>

#include <memory>

// Signatures and digests from the system's cryptography library (OpenSSL 3 where the
// library was built with it). Nothing here is written by hand: a build without that
// library has no signatures at all (available() is false and every check fails),
// and digests from the toolkit.
namespace ZrPrivate::Crypto {

/// Whether Ed25519 signatures can be checked and made in this build.
bool available();

/// Sizes of Ed25519's raw keys and signatures, in bytes.
constexpr int ed25519KeySize = 32;
constexpr int ed25519SignatureSize = 64;

/// True only when `signature` is a valid Ed25519 signature of `message` by the raw
/// public key `publicKey`. False for keys or signatures of the wrong size, and
/// always where available() is false.
bool verifyEd25519(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature);

/// The Ed25519 signature of `message` by the raw private key (seed) `privateKey`;
/// empty on failure.
QByteArray signEd25519(const QByteArray &privateKey, const QByteArray &message);

/// A new key pair from the system's random source; both empty on failure.
struct KeyPair
{
    QByteArray privateKey;
    QByteArray publicKey;
};
KeyPair generateEd25519();

/// The raw public key of a raw private key; empty on failure.
QByteArray publicKeyOf(const QByteArray &privateKey);

/// Incremental SHA-256.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void addData(const char *data, qsizetype size);
    void addData(const QByteArray &data) { addData(data.constData(), data.size()); }
    /// The digest of everything added; the object starts over afterwards.
    QByteArray result();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace ZrPrivate::Crypto

#endif
