/*
 * Checks the cryptography wrapper both with the system library and without a usable one. SHA-256
 * is compared with a known digest and with Qt's own hash, while Ed25519 signatures are made,
 * verified and then tampered with. The first test looks at the process's memory map and so has to
 * run before anything else here uses the library. An environment variable marks the run in which
 * the library is unusable; the signature tests skip themselves according to it or to
 * Crypto::available().
 */
#include "crypto_p.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

using namespace ZrPrivate;

namespace {

// Whether the system's cryptography library is mapped into this process.
bool cryptoLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    // Versioned file names such as libcrypto.so.3 match as well. A map that cannot be opened
    // counts as not mapped.
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libcrypto.so");
}

// Set where a library of the cryptography library's name without its functions
// comes first on the search path.
bool libraryUnusable()
{
    return qEnvironmentVariableIsSet("FRAMEWORK_TEST_CRYPTO_UNUSABLE");
}

} // namespace

class tst_Crypto : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Has to stay the first test: Qt Test runs the slots in the order of declaration, and a
    // library loaded by an earlier one would already be mapped.
    void libraryIsMappedOnlyAtFirstUse()
    {
#ifndef Q_OS_LINUX
        QSKIP("the mapped libraries are read from /proc");
#endif
        if (!QFile::exists(QStringLiteral("/proc/self/maps")))
            QSKIP("no /proc here");
        QVERIFY(!cryptoLibraryMapped());
        Crypto::Sha256 digest;
        digest.addData(QByteArrayLiteral("abc"));
        // Checked before asking for availability, so the digest has to be right even where the
        // library is unusable.
        QCOMPARE(digest.result().toHex(),
                 QByteArrayLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
        // An unusable library of the same name may still be mapped, so in that run only the
        // availability is compared.
        if (libraryUnusable())
            QVERIFY(!Crypto::available());
        else
            QCOMPARE(cryptoLibraryMapped(), Crypto::available());
    }

    void digestsMatchTheToolkitsAndStartOver()
    {
        Crypto::Sha256 digest;
        const QByteArray part(100000, 'x');
        digest.addData(part);
        // Fed in two pieces, 100000 and 4 bytes, which must give the same digest as the 100004
        // bytes hashed at once.
        digest.addData(QByteArrayLiteral("tail"));
        QCOMPARE(digest.result(), QCryptographicHash::hash(part + "tail", QCryptographicHash::Sha256));
        // The object starts over after a result.
        digest.addData(QByteArrayLiteral("abc"));
        QCOMPARE(digest.result(), QCryptographicHash::hash("abc", QCryptographicHash::Sha256));
    }

    void withoutTheLibraryEverySignatureIsRefused()
    {
        if (!libraryUnusable())
            QSKIP("the system's cryptography library is usable here");
        QVERIFY(!Crypto::available());
        QVERIFY(Crypto::generateEd25519().privateKey.isEmpty());
        // Key and signature have the correct sizes, so the refusals come from the absent library
        // and not from a length check.
        const QByteArray key(Crypto::ed25519KeySize, 'k');
        QVERIFY(Crypto::signEd25519(key, QByteArrayLiteral("version=2.0")).isEmpty());
        QVERIFY(Crypto::publicKeyOf(key).isEmpty());
        QVERIFY(!Crypto::verifyEd25519(key, QByteArrayLiteral("version=2.0"),
                                       QByteArray(Crypto::ed25519SignatureSize, 's')));
    }

    void signaturesMadeAreVerifiedAndChangesAreNot()
    {
        if (!Crypto::available())
            QSKIP("built without the cryptography library, or it could not be loaded");
        const Crypto::KeyPair pair = Crypto::generateEd25519();
        QCOMPARE(pair.privateKey.size(), Crypto::ed25519KeySize);
        // The public key can be derived again from the private one alone.
        QCOMPARE(Crypto::publicKeyOf(pair.privateKey), pair.publicKey);
        const QByteArray message = QByteArrayLiteral("version=2.0");
        const QByteArray signature = Crypto::signEd25519(pair.privateKey, message);
        QCOMPARE(signature.size(), Crypto::ed25519SignatureSize);
        QVERIFY(Crypto::verifyEd25519(pair.publicKey, message, signature));
        QVERIFY(!Crypto::verifyEd25519(pair.publicKey, QByteArrayLiteral("version=2.1"), signature));
        QByteArray changed = signature;
        // Flips the lowest bit of the fourth byte, so the signature differs whatever its value was
        // and keeps its length.
        changed[3] = char(changed.at(3) ^ 1);
        QVERIFY(!Crypto::verifyEd25519(pair.publicKey, message, changed));
        // Ed25519 keys have 32 bytes; one byte less must be refused for verifying as well as for
        // signing.
        QVERIFY(!Crypto::verifyEd25519(pair.publicKey.left(31), message, signature));
        QVERIFY(Crypto::signEd25519(pair.privateKey.left(31), message).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_Crypto)
#include "tst_crypto.moc"
