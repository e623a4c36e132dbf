#include "crypto_p.h"

#include <QCryptographicHash>

// A build without the system's cryptography library: no signatures (a product that
// names update keys then refuses every answer), digests from the toolkit.
namespace ZrPrivate::Crypto {

bool available()
{
    return false;
}

bool verifyEd25519(const QByteArray &, const QByteArray &, const QByteArray &)
{
    return false;
}

QByteArray signEd25519(const QByteArray &, const QByteArray &)
{
    return {};
}

KeyPair generateEd25519()
{
    return {};
}

QByteArray publicKeyOf(const QByteArray &)
{
    return {};
}

struct Sha256::State
{
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

Sha256::Sha256()
    : m_state(new State)
{ }

Sha256::~Sha256() = default;

void Sha256::addData(const char *data, qsizetype size)
{
    m_state->hash.addData(QByteArrayView(data, size));
}

QByteArray Sha256::result()
{
    const QByteArray digest = m_state->hash.result();
    m_state->hash.reset();
    return digest;
}

} // namespace ZrPrivate::Crypto
