// framework-update-key: the maker's keys for signed update answers.
//
//   framework-update-key generate KEYFILE        writes a new private key (base64, owner
//                                                only) and prints its public key
//   framework-update-key public KEYFILE          prints the public key of KEYFILE
//   framework-update-key sign KEYFILE NONCE FILE prints the X-Update-Signature value
//                                                of FILE as the answer to NONCE
//
// The public key goes into the product's product.xml as <UpdateKey>...</UpdateKey>;
// several such elements let a new key replace an old one.

#include "answersignature_p.h"
#include "crypto_p.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace ZrPrivate;

namespace {

int usage()
{
    std::fprintf(stderr, "usage: framework-update-key generate KEYFILE\n"
                         "       framework-update-key public KEYFILE\n"
                         "       framework-update-key sign KEYFILE NONCE ANSWERFILE\n");
    return 2;
}

QByteArray readPrivateKey(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return {};
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(file.read(256).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != Crypto::ed25519KeySize) {
        std::fprintf(stderr, "%s is not a private key of framework-update-key\n", qPrintable(path));
        return {};
    }
    return decoded.decoded;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (!Crypto::available()) {
        std::fprintf(stderr, "this build has no Ed25519 support (OpenSSL 3 was not found)\n");
        return 1;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("generate")) {
        const Crypto::KeyPair pair = Crypto::generateEd25519();
        QFile file(args.at(1));
        // The private key is the maker's secret: never readable by others.
        if (pair.privateKey.isEmpty() || !file.open(QIODevice::NewOnly | QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
            || file.write(pair.privateKey.toBase64() + '\n') < 0 || !file.flush()) {
            std::fprintf(stderr, "cannot write a new key to %s (it must not exist yet)\n", qPrintable(args.at(1)));
            return 1;
        }
        std::printf("%s\n", pair.publicKey.toBase64().constData());
        return 0;
    }
    if (args.size() == 2 && args.at(0) == QLatin1String("public")) {
        const QByteArray key = readPrivateKey(args.at(1));
        if (key.isEmpty())
            return 1;
        std::printf("%s\n", Crypto::publicKeyOf(key).toBase64().constData());
        return 0;
    }
    if (args.size() == 4 && args.at(0) == QLatin1String("sign")) {
        const QByteArray key = readPrivateKey(args.at(1));
        if (key.isEmpty())
            return 1;
        QFile answer(args.at(3));
        if (!answer.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(3)));
            return 1;
        }
        const QByteArray signature =
            Crypto::signEd25519(key, Update::signedAnswerMessage(args.at(2).toLatin1(), answer.readAll()));
        if (signature.isEmpty())
            return 1;
        std::printf("%s\n", signature.toBase64().constData());
        return 0;
    }
    return usage();
}
