/*
 * Signs, verifies and makes Ed25519 keys and computes SHA-256 digests through OpenSSL's EVP
 * functions. Calls go through one function table that api() fills the first time it is needed,
 * from a library loaded at that moment or from the linked symbols. The table's pointers may be
 * null, so the key and signature functions ask available() first and return false or an empty
 * result without it. Sha256 instead chooses between OpenSSL and QCryptographicHash once, at
 * construction, and stays with that choice. Keys and contexts sit in unique_ptrs, so the early
 * returns free them.
 */
#include "crypto_p.h"
#ifdef FRAMEWORK_CRYPTO_AT_FIRST_USE
#include "systemlibrary_p.h"
#endif

#include <QCryptographicHash>
#ifdef FRAMEWORK_CRYPTO_AT_FIRST_USE
#include <QLibrary>
#endif

#include <openssl/evp.h>

namespace ZrPrivate::Crypto {

namespace {

// The functions used here. Where the library is loaded at first use (so that a
// process that never checks a signature or a digest does not map it at all), they
// are looked up then; elsewhere they are the linked ones.
#define FRAMEWORK_CRYPTO_FUNCTIONS(F)                                                                        \
    F(EVP_PKEY_free)                                                                                         \
    F(EVP_MD_CTX_free)                                                                                       \
    F(EVP_PKEY_new_raw_public_key)                                                                           \
    F(EVP_MD_CTX_new)                                                                                        \
    F(EVP_DigestVerifyInit)                                                                                  \
    F(EVP_DigestVerify)                                                                                      \
    F(EVP_PKEY_new_raw_private_key)                                                                          \
    F(EVP_DigestSignInit)                                                                                    \
    F(EVP_DigestSign)                                                                                        \
    F(EVP_PKEY_CTX_new_id)                                                                                   \
    F(EVP_PKEY_CTX_free)                                                                                     \
    F(EVP_PKEY_keygen_init)                                                                                  \
    F(EVP_PKEY_keygen)                                                                                       \
    F(EVP_PKEY_get_raw_private_key)                                                                          \
    F(EVP_PKEY_get_raw_public_key)                                                                           \
    F(EVP_DigestInit_ex)                                                                                     \
    F(EVP_sha256)                                                                                            \
    F(EVP_DigestUpdate)                                                                                      \
    F(EVP_DigestFinal_ex)

// One pointer per listed function, typed from its declaration in the OpenSSL header. The pointers
// may be called only when loaded is true; after a failed lookup some can be set and others null.
struct Api
{
// The leading :: is needed because the member bears the function's own name.
#define FRAMEWORK_CRYPTO_MEMBER(name) decltype(&::name) name = nullptr;
    FRAMEWORK_CRYPTO_FUNCTIONS(FRAMEWORK_CRYPTO_MEMBER)
#undef FRAMEWORK_CRYPTO_MEMBER
    bool loaded = false;
};

const Api &api()
{
    // A local static is initialised once, even when several threads arrive together, and is
    // constant afterwards. A failed load is therefore remembered too: it is not tried again in
    // this process.
    static const Api table = [] {
        Api functions;
#ifdef FRAMEWORK_CRYPTO_AT_FIRST_USE
        // By its versioned name, as the linker would have recorded it.
        QLibrary *library = loadForTheProcess(QStringLiteral("crypto"), 3);
        // Here the pointers are all null and loaded is false.
        if (!library)
            return functions;
        bool all = true;
// Two statements for each name. The lookup goes on after a missing function, but one null pointer
// is enough to turn all, and with it loaded, false.
#define FRAMEWORK_CRYPTO_RESOLVE(name)                                                                       \
    functions.name = reinterpret_cast<decltype(&::name)>(library->resolve(#name));                           \
    all = all && functions.name;
        FRAMEWORK_CRYPTO_FUNCTIONS(FRAMEWORK_CRYPTO_RESOLVE)
#undef FRAMEWORK_CRYPTO_RESOLVE
        functions.loaded = all;
#else
#define FRAMEWORK_CRYPTO_LINKED(name) functions.name = &::name;
        FRAMEWORK_CRYPTO_FUNCTIONS(FRAMEWORK_CRYPTO_LINKED)
#undef FRAMEWORK_CRYPTO_LINKED
        functions.loaded = true;
#endif
        return functions;
    }();
    return table;
}

// unique_ptr calls its deleter only for a non-null pointer. Such a key can only have come from a
// filled table, so the free function is there whenever this runs.
struct KeyDeleter
{
    void operator()(EVP_PKEY *key) const { api().EVP_PKEY_free(key); }
};
struct ContextDeleter
{
    void operator()(EVP_MD_CTX *context) const { api().EVP_MD_CTX_free(context); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
using Context = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

// A view in the type OpenSSL expects, without a copy: it is valid only while data lives unchanged.
const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

} // namespace

// The first call may load the library, so it can cost far more than later ones.
bool available()
{
    return api().loaded;
}

bool verifyEd25519(const QByteArray &publicKey, const QByteArray &message, const QByteArray &signature)
{
    // The sizes are compared first, so malformed input is turned away without loading the library.
    if (publicKey.size() != ed25519KeySize || signature.size() != ed25519SignatureSize || !available())
        return false;
    const Key key(api().EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, bytes(publicKey),
                                                    size_t(publicKey.size())));
    const Context context(api().EVP_MD_CTX_new());
    // The digest argument stays null because Ed25519 does its own hashing; naming one makes the
    // initialisation fail. For the same reason the message is handed over whole in one call, not
    // in pieces.
    if (!key || !context
        || api().EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    // The result is 1 for a match, 0 for a mismatch and possibly negative for other errors. Only
    // the comparison with 1 keeps an error from counting as true.
    return api().EVP_DigestVerify(context.get(), bytes(signature), size_t(signature.size()), bytes(message),
                                  size_t(message.size()))
        == 1;
}

QByteArray signEd25519(const QByteArray &privateKey, const QByteArray &message)
{
    if (privateKey.size() != ed25519KeySize || !available())
        return {};
    const Key key(api().EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes(privateKey),
                                                     size_t(privateKey.size())));
    const Context context(api().EVP_MD_CTX_new());
    if (!key || !context
        || api().EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return {};
    QByteArray signature(ed25519SignatureSize, Qt::Uninitialized);
    // In and out: the buffer's capacity going in (64), the bytes written coming back. Any other
    // length afterwards is treated as a failure.
    size_t length = size_t(signature.size());
    if (api().EVP_DigestSign(context.get(), reinterpret_cast<unsigned char *>(signature.data()), &length,
                             bytes(message), size_t(message.size()))
            != 1
        || length != size_t(ed25519SignatureSize))
        return {};
    return signature;
}

KeyPair generateEd25519()
{
    if (!available())
        return {};
    // The deleter is a plain function pointer taken from the table, so it has to be passed along
    // with the context. This must come after the available() check, since the table is used right
    // here.
    std::unique_ptr<EVP_PKEY_CTX, decltype(api().EVP_PKEY_CTX_free)> context(
        api().EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), api().EVP_PKEY_CTX_free);
    // Must start null: keygen then allocates the key itself and stores it here.
    EVP_PKEY *raw = nullptr;
    if (!context || api().EVP_PKEY_keygen_init(context.get()) != 1
        || api().EVP_PKEY_keygen(context.get(), &raw) != 1)
        return {};
    // Takes ownership at once, so that the failure return below frees the key as well.
    const Key key(raw);
    KeyPair pair;
    pair.privateKey.resize(ed25519KeySize);
    pair.publicKey.resize(ed25519KeySize);
    // Both lengths tell OpenSSL how much room the buffers have and are overwritten with the bytes
    // written.
    size_t privateLength = ed25519KeySize;
    size_t publicLength = ed25519KeySize;
    // Failure of either export returns a fresh empty pair, so a caller does not see a private key
    // without its public half.
    if (api().EVP_PKEY_get_raw_private_key(
            key.get(), reinterpret_cast<unsigned char *>(pair.privateKey.data()), &privateLength)
            != 1
        || api().EVP_PKEY_get_raw_public_key(
               key.get(), reinterpret_cast<unsigned char *>(pair.publicKey.data()), &publicLength)
            != 1)
        return {};
    return pair;
}

// The raw private key is only the seed; OpenSSL computes the public key from it while building the
// key object, and this reads it back out.
QByteArray publicKeyOf(const QByteArray &privateKey)
{
    if (privateKey.size() != ed25519KeySize || !available())
        return {};
    const Key key(api().EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes(privateKey),
                                                     size_t(privateKey.size())));
    QByteArray publicKey(ed25519KeySize, Qt::Uninitialized);
    size_t length = ed25519KeySize;
    if (!key
        || api().EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char *>(publicKey.data()),
                                             &length)
            != 1)
        return {};
    return publicKey;
}

// The library's digest, or the toolkit's where the library could not be loaded.
struct Sha256::State
{
    // Null when the library is missing and also when the allocation fails; both lead to the
    // fallback. This pointer is the only switch between the two engines, and it does not change
    // after construction.
    Context context{available() ? api().EVP_MD_CTX_new() : nullptr};
    QCryptographicHash fallback{QCryptographicHash::Sha256};
};

Sha256::Sha256()
    : m_state(new State)
{
    // A new context has no algorithm yet and cannot take data before this call.
    if (m_state->context)
        api().EVP_DigestInit_ex(m_state->context.get(), api().EVP_sha256(), nullptr);
}

// Defined here because the unique_ptr needs the complete State to delete it, and the header only
// declares it.
Sha256::~Sha256() = default;

// May be called repeatedly: the digest depends on the bytes in their order, not on how they were
// split between calls.
void Sha256::addData(const char *data, qsizetype size)
{
    if (!m_state->context) {
        m_state->fallback.addData(QByteArrayView(data, size));
        return;
    }
    api().EVP_DigestUpdate(m_state->context.get(), data, size_t(size));
}

QByteArray Sha256::result()
{
    if (!m_state->context) {
        const QByteArray digest = m_state->fallback.result();
        m_state->fallback.reset();
        return digest;
    }
    // Room for the largest digest OpenSSL knows; the call reports the true length, 32 bytes for
    // SHA-256, and the rest is cut off below.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    api().EVP_DigestFinal_ex(m_state->context.get(), reinterpret_cast<unsigned char *>(digest.data()),
                             &length);
    digest.truncate(int(length));
    // A finished context accepts no more data until it is initialised again; this matches the
    // reset() of the fallback.
    api().EVP_DigestInit_ex(m_state->context.get(), api().EVP_sha256(), nullptr);
    return digest;
}

} // namespace ZrPrivate::Crypto
