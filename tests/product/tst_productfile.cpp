#include "productfile_p.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <memory>

using namespace ZrPrivate;

namespace {

// Mixes two-byte and three-byte UTF-8 sequences with both kinds of line end, so a lost byte or a
// converted line end shows. The literal is split after \x9F because the letter e is a hex digit
// and would otherwise be taken into the escape.
const QByteArray nonAsciiXml = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                                 "<Product Name=\"Gr\xC3\xBC\xC3\x9F"
                                                 "e \xE2\x80\x94 "
                                                 "\xE6\x97\xA5\xE6\x9C\xAC\"/>\n");

QByteArray repeated(char c, qsizetype count)
{
    return QByteArray(count, c);
}

} // namespace

class tst_ProductFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each data row, not just each function, so no file
    // passes from one row to the next.
    void init();
    void cleanup();

    void keyIsTheBuildSetting();
    void roundTrip_data();
    void roundTrip();
    void decode_data();
    void decode();
    void partialLastBlockIsCompletedWithZeros();
    void randomBytesGiveSomeText_data();
    void randomBytesGiveSomeText();
    void onlyTheFirstEightKeyCharactersCount_data();
    void onlyTheFirstEightKeyCharactersCount();

    void readContent_data();
    void readContent();
    void unreadableEncodedFileHasNoFallback();

    void toolRoundTrip_data();
    void toolRoundTrip();
    void toolReportsErrors_data();
    void toolReportsErrors();

private:
    // Valid only between init and cleanup, while m_dir holds a folder.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void write(const QString &name, const QByteArray &bytes);
    QByteArray readFile(const QString &name);
    struct ToolRun
    {
        // Stays -1 when the tool did not start, finish in time or exit normally, which matches
        // none of the exit codes the tests expect.
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    ToolRun runTool(const QStringList &args);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ProductFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_ProductFile::cleanup()
{
    // Let the folder be removed even after a test made a file unreadable.
    const auto names = QDir(m_dir->path()).entryList(QDir::Files);
    // QDir::Files lists names without their folder, so path() adds it back before the permissions
    // are changed.
    for (const QString &name : names)
        QFile::setPermissions(path(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Destroying the object deletes the folder with its contents.
    m_dir.reset();
}

// A failed check is recorded and leaves only this helper; the calling test carries on. The file is
// closed on return, so its bytes are there for the next reader or process.
void tst_ProductFile::write(const QString &name, const QByteArray &bytes)
{
    QFile file(path(name));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives the same empty result as an empty one, so use this where
// other bytes are expected or the file is known to exist.
QByteArray tst_ProductFile::readFile(const QString &name)
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

tst_ProductFile::ToolRun tst_ProductFile::runTool(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(FRAMEWORK_PRODUCT_FILE_TOOL), args);
    ToolRun run;
    // Waits at most 60 seconds. On failure the untouched record goes back, with no output and the
    // code -1.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

void tst_ProductFile::keyIsTheBuildSetting()
{
    const QByteArray key = ProductFile::key();
    // The build must supply 24 characters, though only the first eight affect the result, as a
    // later test shows.
    QCOMPARE(key.size(), 24);
    for (char c : key)
        QVERIFY2(c >= ' ' && c <= '~', "the key is printable ASCII");
}

void tst_ProductFile::roundTrip_data()
{
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("shorter than a block") << QByteArrayLiteral("<a/>");
    QTest::newRow("whole blocks, no padding") << QByteArrayLiteral("<a>1234</a>\n<b/>\r\n\t");
    QTest::newRow("non-ASCII text") << nonAsciiXml;
}

void tst_ProductFile::roundTrip()
{
    QFETCH(QByteArray, utf8);

    const QByteArray encoded = ProductFile::encode(utf8);
    // Rounds up to whole blocks by integer division: 4 bytes give (4 + 7) / 8 * 8 = 8, and no
    // bytes give 0.
    QCOMPARE(encoded.size(), (utf8.size() + 7) / 8 * 8);
    // Any array contains the empty one, so this check would fail for the row with no text.
    if (!utf8.isEmpty())
        QVERIFY(!encoded.contains(utf8));
    QCOMPARE(ProductFile::decode(encoded), QString::fromUtf8(utf8));
}

void tst_ProductFile::decode_data()
{
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QString>("text");

    QTest::newRow("no bytes") << QByteArray() << QString();
    // The text is 32 bytes, exactly four blocks, so no padding supplies a zero byte to stop at.
    QTest::newRow("no zero byte: the text runs to the end")
        << ProductFile::encode("<Product>sixteen</Product>!!!!!!")
        << QStringLiteral("<Product>sixteen</Product>!!!!!!");
    // QByteArrayLiteral keeps the byte after which a plain C string would end, so all nine bytes
    // are encoded and the cut happens in decode.
    QTest::newRow("the text stops at the first zero byte")
        << ProductFile::encode(QByteArrayLiteral("<a/>\0<b/>")) << QStringLiteral("<a/>");
    // The encoder itself does not cut: 70,001 bytes are encoded in full, and decode keeps the
    // first 65,536.
    QTest::newRow("longer than 64 KiB: cut at 65,536 bytes")
        << ProductFile::encode(repeated('x', 70001)) << QString::fromLatin1(repeated('x', 65536));
}

void tst_ProductFile::decode()
{
    QFETCH(QByteArray, encoded);
    QFETCH(QString, text);

    QCOMPARE(ProductFile::decode(encoded), text);
}

// The text has 15 bytes and encodes to 16, of which 13 are kept: one whole block and five bytes of
// the next. The whole block is exactly "<Product", so that much must survive, while the damaged
// block may give anything. Adding 3 zero bytes by hand must give the same text.
void tst_ProductFile::partialLastBlockIsCompletedWithZeros()
{
    // A file whose length is no multiple of 8: its last block is read as if padded
    // with zero bytes, and the whole blocks before it are unaffected.
    const QByteArray truncated = ProductFile::encode(QByteArrayLiteral("<Product/>12345")).left(13);
    const QString text = ProductFile::decode(truncated);
    QVERIFY2(text.startsWith(QStringLiteral("<Product")), qPrintable(text));
    QCOMPARE(text, ProductFile::decode(truncated + QByteArray(3, '\0')));
}

void tst_ProductFile::randomBytesGiveSomeText_data()
{
    QTest::addColumn<int>("size");

    for (int size : {1, 7, 8, 1001, 65536, 70000})
        QTest::addRow("%d random bytes", size) << size;
}

void tst_ProductFile::randomBytesGiveSomeText()
{
    QFETCH(int, size);

    QRandomGenerator random{quint32(size)};
    QByteArray bytes(size, '\0');
    for (char &c : bytes)
        c = char(random.bounded(256));
    // Meaningless text, never more characters than bytes used.
    const QString text = ProductFile::decode(bytes);
    // The bound is the padded size up to the cap: 1 byte allows 8 characters and 1001 bytes allow
    // 1008. UTF-8 never gives more UTF-16 units than it has bytes, even when invalid bytes are
    // replaced.
    QVERIFY(text.size() <= qMin<qsizetype>((size + 7) / 8 * 8, ProductFile::maxEncodedSize));
}

void tst_ProductFile::onlyTheFirstEightKeyCharactersCount_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("flippedBits");
    QTest::addColumn<bool>("changesText");

    // Indexes 8 to 23 must have no effect. Within the first eight characters the lowest bit is
    // ignored as parity, while the other bits tried must matter.
    QTest::newRow("ninth character") << 8 << 0x02 << false;
    QTest::newRow("a middle character") << 15 << 0x10 << false;
    QTest::newRow("last character") << 23 << 0x20 << false;
    QTest::newRow("lowest bit of the first character (parity)") << 0 << 0x01 << false;
    QTest::newRow("lowest bit of the eighth character (parity)") << 7 << 0x01 << false;
    QTest::newRow("second bit of the first character") << 0 << 0x02 << true;
    QTest::newRow("high bit of the fourth character") << 3 << 0x40 << true;
    QTest::newRow("second bit of the eighth character") << 7 << 0x02 << true;
}

void tst_ProductFile::onlyTheFirstEightKeyCharactersCount()
{
    QFETCH(int, index);
    QFETCH(int, flippedBits);
    QFETCH(bool, changesText);

    const QByteArray encoded = ProductFile::encode(nonAsciiXml);
    QByteArray otherKey = ProductFile::key();
    // Flips the chosen bits in a copy, so the build's key stays as it is for encode, which uses it
    // by default.
    otherKey[index] = char(otherKey.at(index) ^ flippedBits);

    const QString text = ProductFile::decode(encoded, otherKey);
    QCOMPARE(text != QString::fromUtf8(nonAsciiXml), changesText);
}

void tst_ProductFile::readContent_data()
{
    QTest::addColumn<bool>("hasEncoded");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<bool>("hasPlain");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QString>("text");

    // The two texts differ, so the result shows which file was read.
    const QByteArray shipped = QByteArrayLiteral("<Product><Name>Shipped</Name></Product>");
    const QByteArray stray = QByteArrayLiteral("<Product><Name>Stray</Name></Product>");
    const QString plainText = QString::fromUtf8(nonAsciiXml);

    QTest::newRow("both files: the encoded one wins")
        << true << ProductFile::encode(shipped) << true << stray << QString::fromUtf8(shipped);
    QTest::newRow("only the encoded file gives the plain file's text")
        << true << ProductFile::encode(nonAsciiXml) << false << QByteArray() << plainText;
    QTest::newRow("only the plain file: UTF-8 text unchanged")
        << false << QByteArray() << true << nonAsciiXml << plainText;
    QTest::newRow("neither file") << false << QByteArray() << false << QByteArray() << QString();
    // The file's presence decides, not its content: an empty encoded file gives empty text and the
    // plain one is not consulted.
    QTest::newRow("empty encoded file beside a plain file")
        << true << QByteArray() << true << stray << QString();
    QTest::newRow("encoded file longer than 64 KiB is cut")
        << true << ProductFile::encode(repeated('y', 80000)) << false << QByteArray()
        << QString::fromLatin1(repeated('y', 65536));
}

void tst_ProductFile::readContent()
{
    QFETCH(bool, hasEncoded);
    QFETCH(QByteArray, encoded);
    QFETCH(bool, hasPlain);
    QFETCH(QByteArray, plain);
    QFETCH(QString, text);

    // The flags are separate from the bytes because a missing file and an empty one are different
    // cases.
    if (hasEncoded)
        write(QStringLiteral("product.info"), encoded);
    if (hasPlain)
        write(QStringLiteral("product.xml"), plain);

    QCOMPARE(
        ProductFile::readContent(path(QStringLiteral("product.info")), path(QStringLiteral("product.xml"))),
        text);
}

void tst_ProductFile::unreadableEncodedFileHasNoFallback()
{
    const QString info = path(QStringLiteral("product.info"));
    write(QStringLiteral("product.info"), ProductFile::encode("<Product/>"));
    write(QStringLiteral("product.xml"), "<Product><Name>Stray</Name></Product>");
#ifdef Q_OS_WIN
    // Windows has no read permission bits to take away; a file another program holds
    // open without sharing it is as unreadable.
    const HANDLE holder =
        CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(info).utf16()),
                    GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(holder != INVALID_HANDLE_VALUE);
    const auto release = qScopeGuard([holder] { CloseHandle(holder); });
#else
    QVERIFY(QFile::setPermissions(info, QFileDevice::Permissions()));
#endif

    QFile probe(info);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads files without read permission (root): no unreadable file to test with");

    QCOMPARE(ProductFile::readContent(info, path(QStringLiteral("product.xml"))), QString());
}

void tst_ProductFile::toolRoundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("non-ASCII XML") << nonAsciiXml << nonAsciiXml;
    // These 16 bytes fill two blocks, so the tool has no zero byte to end the text with.
    QTest::newRow("whole blocks") << QByteArrayLiteral("<a>1234</a>\n<b/>")
                                  << QByteArrayLiteral("<a>1234</a>\n<b/>");
    QTest::newRow("byte-order mark dropped, as the plain reader does")
        << QByteArrayLiteral("\xEF\xBB\xBF<a/>") << QByteArrayLiteral("<a/>");
    QTest::newRow("empty file") << QByteArray() << QByteArray();
}

void tst_ProductFile::toolRoundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, text);

    write(QStringLiteral("in.xml"), input);
    const ToolRun encoded = runTool(
        {QStringLiteral("encode"), path(QStringLiteral("in.xml")), path(QStringLiteral("product.info"))});
    QVERIFY2(encoded.exitCode == 0, encoded.err.constData());
    // Compared with the encoding of the expected text, not of the input, because the tool drops a
    // byte-order mark before encoding.
    QCOMPARE(readFile(QStringLiteral("product.info")), ProductFile::encode(text));
    QCOMPARE(ProductFile::readContent(path(QStringLiteral("product.info")), QString()),
             QString::fromUtf8(text));

    const ToolRun decoded = runTool({QStringLiteral("decode"), path(QStringLiteral("product.info"))});
    QVERIFY2(decoded.exitCode == 0, decoded.err.constData());
    // The decoded text must reach standard output byte for byte, with no line end added.
    QCOMPARE(decoded.out, text);
}

void tst_ProductFile::toolReportsErrors_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");

    // The @ stands for the temporary folder, which init has not yet made when the data function
    // runs; the test puts in the real path.
    const QString in = QStringLiteral("@/in.xml");
    const QString out = QStringLiteral("@/out.info");
    const QString encode = QStringLiteral("encode");
    const QString decode = QStringLiteral("decode");

    // Code 2 answers a wrong command line, code 1 a well-formed command that cannot be carried
    // out.
    QTest::newRow("no command") << QStringList() << 2;
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate"), in} << 2;
    QTest::newRow("encode without an output file") << QStringList{encode, in} << 2;
    QTest::newRow("decode with two files") << QStringList{decode, in, out} << 2;
    QTest::newRow("encode a missing file") << QStringList{encode, QStringLiteral("@/missing.xml"), out} << 1;
    QTest::newRow("decode a missing file") << QStringList{decode, QStringLiteral("@/missing.info")} << 1;
    QTest::newRow("input with a zero byte") << QStringList{encode, QStringLiteral("@/zero.xml"), out} << 1;
    QTest::newRow("input too large for readers")
        << QStringList{encode, QStringLiteral("@/big.xml"), out} << 1;
    QTest::newRow("output in a missing folder")
        << QStringList{encode, in, QStringLiteral("@/no/such/folder/out.info")} << 1;
}

void tst_ProductFile::toolReportsErrors()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);

    write(QStringLiteral("in.xml"), "<a/>");
    write(QStringLiteral("zero.xml"), QByteArrayLiteral("<a/>\0<b/>"));
    // One byte more than the 65,536 that decode would return, so the tool must refuse it and not
    // let the text be cut later.
    write(QStringLiteral("big.xml"), repeated('z', 65537));
    // Replaces every @ in the arguments, so no argument may use that character for anything else.
    args.replaceInStrings(QStringLiteral("@"), m_dir->path());

    const ToolRun run = runTool(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.err.startsWith("framework-product-file: "), run.err.constData());
    QVERIFY(run.out.isEmpty());
    // A failed run must not leave an output file behind, not even an empty one.
    QVERIFY(!QFile::exists(path(QStringLiteral("out.info"))));
}

QTEST_GUILESS_MAIN(tst_ProductFile)
#include "tst_productfile.moc"
