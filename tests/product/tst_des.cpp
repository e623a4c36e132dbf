/*
 * Tests the DES cipher through its integer calls, encipherBlock and decipherBlock, and its
 * in-place buffer calls, encipher and decipher. Known answers fix the results for single blocks.
 * The other tests compare buffers with single blocks, equivalent keys with each other, and random
 * data with the openssl command where it is installed. Keys and data come from literals, tables or
 * generators with fixed seeds, so a failure can be repeated. The buffer calls take a count of
 * 8-byte blocks, not of bytes.
 */
#include "des_p.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using ZrPrivate::Des;

namespace {

// Writes the top byte first on any host: 0x0123456789ABCDEF becomes the bytes 01 23 45 and so on.
// Keys and blocks can then be given as readable numbers.
QByteArray bigEndian(quint64 value)
{
    QByteArray bytes(8, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The non-const data() detaches the array from copies that share its storage. Without that,
// enciphering a copy in place would change the original it is later compared with. The pointer
// holds only until the array is resized or reassigned.
uchar *bytesOf(QByteArray &array)
{
    return reinterpret_cast<uchar *>(array.data());
}

// Draws each byte from 0 to 255 and advances the caller's generator, so the order of calls decides
// which bytes a key and its data receive.
QByteArray randomBytes(QRandomGenerator &random, qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    return bytes;
}

// Known-answer tests of NIST SP 800-17 with the key 0101010101010101 and a
// plaintext with only bit i set, most significant first.
constexpr quint64 variablePlaintext[64] = {
    0x95f8a5e5dd31d900, 0xdd7f121ca5015619, 0x2e8653104f3834ea, 0x4bd388ff6cd81d4f, 0x20b9e767b2fb1456,
    0x55579380d77138ef, 0x6cc5defaaf04512f, 0x0d9f279ba5d87260, 0xd9031b0271bd5a0a, 0x424250b37c3dd951,
    0xb8061b7ecd9a21e5, 0xf15d0f286b65bd28, 0xadd0cc8d6e5deba1, 0xe6d5f82752ad63d1, 0xecbfe3bd3f591a5e,
    0xf356834379d165cd, 0x2b9f982f20037fa9, 0x889de068a16f0be6, 0xe19e275d846a1298, 0x329a8ed523d71aec,
    0xe7fce22557d23c97, 0x12a9f5817ff2d65d, 0xa484c3ad38dc9c19, 0xfbe00a8a1ef8ad72, 0x750d079407521363,
    0x64feed9c724c2faf, 0xf02b263b328e2b60, 0x9d64555a9a10b852, 0xd106ff0bed5255d7, 0xe1652c6b138c64a5,
    0xe428581186ec8f46, 0xaeb5f5ede22d1a36, 0xe943d7568aec0c5c, 0xdf98c8276f54b04b, 0xb160e4680f6c696f,
    0xfa0752b07d9c4ab8, 0xca3a2b036dbc8502, 0x5e0905517bb59bcf, 0x814eeb3b91d90726, 0x4d49db1532919c9f,
    0x25eb5fc3f8cf0621, 0xab6a20c0620d1c6f, 0x79e90dbc98f92cca, 0x866ecedd8072bb0e, 0x8b54536f2f3e64a8,
    0xea51d3975595b86b, 0xcaffc6ac4542de31, 0x8dd45a2ddf90796c, 0x1029d55e880ec2d0, 0x5d86cb23639dbea9,
    0x1d1ca853ae7c0c5f, 0xce332329248f3228, 0x8405d1abe24fb942, 0xe643d78090ca4207, 0x48221b9937748a23,
    0xdd7c0bbd61fafd54, 0x2fbc291a570db5c4, 0xe07c30d7e4e26e12, 0x0953e2258e8e90a1, 0x5b711bc4ceebf2ee,
    0xcc083f1e6d9e85f6, 0xd2fd8867d50d2dfe, 0x06e7ea22ce92708f, 0x166b40b44aba4bd6,
};

// The same with the plaintext 0 and the key 0101010101010101 with one of its 56
// key bits set (the parity bits are left alone).
constexpr quint64 variableKey[56] = {
    0x95a8d72813daa94d, 0x0eec1487dd8c26d5, 0x7ad16ffb79c45926, 0xd3746294ca6a6cf3, 0x809f5f873c1fd761,
    0xc02faffec989d1fc, 0x4615aa1d33e72f10, 0x2055123350c00858, 0xdf3b99d6577397c8, 0x31fe17369b5288c9,
    0xdfdd3cc64dae1642, 0x178c83ce2b399d94, 0x50f636324a9b7f80, 0xa8468ee3bc18f06d, 0xa2dc9e92fd3cde92,
    0xcac09f797d031287, 0x90ba680b22aeb525, 0xce7a24f350e280b6, 0x882bff0aa01a0b87, 0x25610288924511c2,
    0xc71516c29c75d170, 0x5199c29a52c9f059, 0xc22f0a294a71f29f, 0xee371483714c02ea, 0xa81fbd448f9e522f,
    0x4f644c92e192dfed, 0x1afa9a66a6df92ae, 0xb3c1cc715cb879d8, 0x19d032e64ab0bd8b, 0x3cfaa7a7dc8720dc,
    0xb7265f7f447ac6f3, 0x9db73b3c0d163f54, 0x8181b65babf4a975, 0x93c9b64042eaa240, 0x5570530829705592,
    0x8638809e878787a0, 0x41b9a79af79ac208, 0x7a9be42f2009a892, 0x29038d56ba6d2745, 0x5495c6abf1e5df51,
    0xae13dbd561488933, 0x024d1ffa8904e389, 0xd1399712f99bf02e, 0x14c1d7c1cffec79e, 0x1de5279dae3bed6f,
    0xe941a33f85501303, 0xda99dbbc9a03f379, 0xb7fc92f91d8e92e9, 0xae8e5caa3ca04e85, 0x9cc62df43b6eed74,
    0xd863dbb5c59a91a0, 0xa1ab2190545b91d7, 0x0875041e64c570f7, 0x5a594528bebef1cc, 0xfcdb3291de21f0c0,
    0x869efd7f9f265a09,
};

// Each byte has only its lowest bit set, which is the parity bit. The 56 bits that count are
// therefore all zero, while each byte has odd parity.
constexpr quint64 oddParityZeroKey = 0x0101010101010101;

} // namespace

class tst_Des : public QObject
{
    Q_OBJECT

private slots:
    void knownAnswers_data();
    void knownAnswers();
    void blocksAreEncipheredIndependently_data();
    void blocksAreEncipheredIndependently();
    void invalidCallsTouchNothing_data();
    void invalidCallsTouchNothing();
    void parityBitsAndExtraKeyBytesAreIgnored_data();
    void parityBitsAndExtraKeyBytesAreIgnored();
    void matchesOpenSsl_data();
    void matchesOpenSsl();
};

void tst_Des::knownAnswers_data()
{
    QTest::addColumn<quint64>("key");
    QTest::addColumn<quint64>("plaintext");
    QTest::addColumn<quint64>("ciphertext");

    QTest::newRow("worked example of the standard")
        << quint64(0x133457799BBCDFF1) << quint64(0x0123456789ABCDEF) << quint64(0x85E813540F0AB405);
    QTest::newRow("ciphertext of all zero bits")
        << quint64(0x0E329232EA6D0D73) << quint64(0x8787878787878787) << quint64(0);
    QTest::newRow("ASCII text \"Now is t\"")
        << quint64(0x0123456789ABCDEF) << quint64(0x4E6F772069732074) << quint64(0x3FA40E8A984D4815);
    QTest::newRow("zero plaintext under the zero key")
        << oddParityZeroKey << quint64(0) << quint64(0x8CA64DE9C1B123A7);

    // Bit 0 is the most significant: it shifts by 63 and gives the plaintext 0x8000000000000000,
    // while bit 63 gives 1. The row name counts from one, as the standard numbers bits.
    for (int bit = 0; bit < 64; ++bit) {
        QTest::addRow("variable plaintext, bit %d", bit + 1)
            << oddParityZeroKey << (quint64(1) << (63 - bit)) << variablePlaintext[bit];
    }
    // Bit 6 shifts by 63 - 6 = 57, the last key bit of the first byte. Bit 7 gives 63 - 8 = 55,
    // the top bit of the second byte and the key 0x0181010101010101, so position 56, a parity bit,
    // is passed over.
    for (int bit = 0; bit < 56; ++bit) {
        // Key bit 1 + bit / 7 * 8 + bit % 7: each byte's seven key bits, skipping parity.
        const int shift = 63 - (bit / 7 * 8 + bit % 7);
        QTest::addRow("variable key, key bit %d of 56", bit + 1)
            << (oddParityZeroKey | (quint64(1) << shift)) << quint64(0) << variableKey[bit];
    }
}

void tst_Des::knownAnswers()
{
    QFETCH(quint64, key);
    QFETCH(quint64, plaintext);
    QFETCH(quint64, ciphertext);

    // One object serves both directions and both interfaces, so a call that disturbed the key
    // schedule would show in the checks after it.
    const Des des(bigEndian(key));
    QCOMPARE(des.encipherBlock(plaintext), ciphertext);
    QCOMPARE(des.decipherBlock(ciphertext), plaintext);

    // The buffer interface reads and writes the block most significant byte first.
    QByteArray block = bigEndian(plaintext);
    QVERIFY(des.encipher(bytesOf(block), 1));
    QCOMPARE(block, bigEndian(ciphertext));
    QVERIFY(des.decipher(bytesOf(block), 1));
    QCOMPARE(block, bigEndian(plaintext));
}

void tst_Des::blocksAreEncipheredIndependently_data()
{
    QTest::addColumn<int>("blockCount");
    // Several blocks are worked on together: cover whole groups, remainders and more.
    for (int count : {1, 2, 3, 4, 5, 7, 8, 9, 33})
        QTest::addRow("%d blocks", count) << count;
}

// Each block of a buffer must come out exactly as encipherBlock gives it alone, whatever its
// position or neighbours. A mode that chained blocks would fail from the second block on.
void tst_Des::blocksAreEncipheredIndependently()
{
    QFETCH(int, blockCount);

    // Seeding with the block count gives each row its own key and data, the same on every run.
    QRandomGenerator random{quint32(blockCount)};
    const Des des(randomBytes(random, 8));
    const QByteArray plain = randomBytes(random, 8 * blockCount);

    QByteArray data = plain;
    QVERIFY(des.encipher(bytesOf(data), blockCount));
    for (int i = 0; i < blockCount; ++i) {
        // Block i starts at byte 8 * i, and is read most significant byte first to match the
        // integer interface.
        const quint64 block = qFromBigEndian<quint64>(plain.constData() + 8 * i);
        QCOMPARE(qFromBigEndian<quint64>(data.constData() + 8 * i), des.encipherBlock(block));
    }
    // Guards against a cipher that does nothing: if both interfaces returned their input, the loop
    // above and the way back would still pass.
    QVERIFY(data != plain);
    QVERIFY(des.decipher(bytesOf(data), blockCount));
    QCOMPARE(data, plain);
}

void tst_Des::invalidCallsTouchNothing_data()
{
    QTest::addColumn<bool>("nullData");
    QTest::addColumn<qsizetype>("blockCount");

    QTest::newRow("null buffer") << true << qsizetype(1);
    QTest::newRow("no blocks") << false << qsizetype(0);
    QTest::newRow("negative block count") << false << qsizetype(-1);
}

void tst_Des::invalidCallsTouchNothing()
{
    QFETCH(bool, nullData);
    QFETCH(qsizetype, blockCount);

    const Des des(QByteArrayLiteral("ZrFw-7qL"));
    // Holds two whole blocks, so a call that wrongly went ahead with a count would have real bytes
    // to change.
    const QByteArray original = QByteArrayLiteral("0123456789abcdef");
    QByteArray data = original;
    uchar *pointer = nullData ? nullptr : bytesOf(data);

    // Both directions must refuse by returning false. The final comparison then shows that the
    // bytes of a usable buffer stayed as they were.
    QVERIFY(!des.encipher(pointer, blockCount));
    QVERIFY(!des.decipher(pointer, blockCount));
    QCOMPARE(data, original);
}

void tst_Des::parityBitsAndExtraKeyBytesAreIgnored_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("sameKey");

    const QByteArray key = QByteArray::fromHex("133457799BBCDFF1");
    QByteArray flipped = key;
    // Flips the lowest bit of each byte, for example 0x13 to 0x12; the other seven bits, which
    // form the key, stay.
    for (char &c : flipped)
        c = char(uchar(c) ^ 1);
    QTest::newRow("every parity bit flipped") << key << flipped;
    QTest::newRow("zero key with and without odd parity")
        << QByteArray(8, '\0') << QByteArray::fromHex("0101010101010101");
    QTest::newRow("bytes after the eighth") << key << key + QByteArrayLiteral("anything else");
    // Three characters and five zero bytes make the eight a key needs, so both spellings must give
    // the same key.
    QTest::newRow("short key completed with zero bytes")
        << QByteArrayLiteral("abc") << QByteArrayLiteral("abc") + QByteArray(5, '\0');
}

void tst_Des::parityBitsAndExtraKeyBytesAreIgnored()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, sameKey);

    const Des des(key);
    const Des same(sameKey);
    // Zero, mixed and all-one blocks are tried in both directions, so that equal results are
    // unlikely to be chance.
    for (quint64 block : {quint64(0), quint64(0x0123456789ABCDEF), ~quint64(0)}) {
        QCOMPARE(same.encipherBlock(block), des.encipherBlock(block));
        QCOMPARE(same.decipherBlock(block), des.decipherBlock(block));
    }
}

void tst_Des::matchesOpenSsl_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("blockCount");

    QTest::newRow("one block") << 1u << 1;
    QTest::newRow("a few blocks") << 2u << 11;
    // 8192 blocks of 8 bytes make 65,536 bytes.
    QTest::newRow("a whole product file") << 3u << 8192;
}

void tst_Des::matchesOpenSsl()
{
    QFETCH(quint32, seed);
    QFETCH(int, blockCount);

    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    // Without the command there is no second opinion, so the row is skipped and does not fail.
    if (openssl.isEmpty())
        QSKIP("the openssl command is not installed: nothing to compare with");

    QRandomGenerator random(seed);
    const QByteArray key = randomBytes(random, 8);
    const QByteArray data = randomBytes(random, 8 * blockCount);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.bin"));
    const QString out = dir.filePath(QStringLiteral("out.bin"));
    {
        // The inner scope closes the file, and so flushes it, before openssl opens it by name.
        QFile file(in);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(data), data.size());
    }

    // Runs the command on the input file and returns what it wrote. ECB mode treats blocks
    // independently, as the buffer calls do. With -nopad no padding block is added, and random
    // data can be deciphered without a padding check. The default provider is named too, because
    // asking for one provider by name stops it from being loaded by itself. The key is passed as
    // 16 hex digits.
    auto runOpenSsl = [&](bool decipher) {
        // OpenSSL 3 keeps single DES in its legacy provider.
        QStringList args{QStringLiteral("enc"),
                         QStringLiteral("-des-ecb"),
                         QStringLiteral("-nopad"),
                         QStringLiteral("-provider"),
                         QStringLiteral("legacy"),
                         QStringLiteral("-provider"),
                         QStringLiteral("default"),
                         QStringLiteral("-K"),
                         QString::fromLatin1(key.toHex()),
                         QStringLiteral("-in"),
                         in,
                         QStringLiteral("-out"),
                         out};
        if (decipher)
            args << QStringLiteral("-d");
        QProcess process;
        process.start(openssl, args);
        // Covers a command that cannot start, runs beyond 60 seconds, crashes or reports an error.
        // The empty result cannot equal our output, which has at least one block, so the
        // comparison fails and the warning tells why.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qWarning("openssl failed: %s", process.readAllStandardError().constData());
            return QByteArray();
        }
        QFile file(out);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    const Des des(key);
    QByteArray ours = data;
    QVERIFY(des.encipher(bytesOf(ours), blockCount));
    QCOMPARE(ours, runOpenSsl(false));

    // Starts again from the random data, not from the ciphertext, so deciphering is compared on
    // its own input. The openssl run reads the same input file and overwrites the earlier output.
    ours = data;
    QVERIFY(des.decipher(bytesOf(ours), blockCount));
    QCOMPARE(ours, runOpenSsl(true));
}

QTEST_GUILESS_MAIN(tst_Des)
#include "tst_des.moc"
