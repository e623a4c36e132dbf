/*
 * Runs product files from disk through the whole read path: each test writes files into a folder
 * beside the test executable, ZrResourceMgr turns them into text, and ZrProductInfo parses that
 * text. The .info files hold the output of ProductFile::encode() or damaged bytes, the .xml files
 * plain text. The files are in place before either singleton is asked for, and cleanup() drops the
 * singletons and the folder after every data row, so no row sees another's files.
 */
#include "productfile_p.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTest>

using namespace ZrPrivate;

// Product files as an installation ships them, read through the resource manager
// and parsed the way start-up does: bad files must give the documented defaults.
class tst_ProductFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void badProductFilesGiveDefaults_data();
    void badProductFilesGiveDefaults();
    void encodedExtendedParametersAreRead();

private:
    static QString productDir()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/product");
    }
    static void write(const QString &name, const QByteArray &bytes);
};

namespace {
const QByteArray goodXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><Company><Title>Good Co</Title>"
    "</Company><Product><Name>Gut \xc3\xa4</Name><Version>1.2</Version></Product></r>\n";
} // namespace

void tst_ProductFiles::write(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(productDir());
    QFile file(productDir() + QLatin1Char('/') + name);
    // A failing QVERIFY records the failure but returns from this helper alone; the calling test
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void tst_ProductFiles::cleanup()
{
    ZrProductInfo::release();
    ZrResourceMgr::release();
    QDir(productDir()).removeRecursively();
}

void tst_ProductFiles::badProductFilesGiveDefaults_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<QString>("name");

    QByteArray random(4096, Qt::Uninitialized);
    // The fixed seed gives the same 4096 bytes on every run, so a failing row can be repeated.
    QRandomGenerator generator(42);
    for (char &byte : random)
        byte = char(generator.bounded(256));
    const QByteArray encoded = ProductFile::encode(goodXml);
    QByteArray huge = goodXml;
    // The comment of 70000 bytes stands before the root element, so the first 65536 bytes of the
    // text end inside it and <r> is never reached.
    huge.insert(huge.indexOf("<r>"), "<!--" + QByteArray(70000, 'x') + "-->");

    QTest::newRow("a good encoded file") << encoded << QByteArray() << true << "Gut ä";
    QTest::newRow("the encoded file wins over product.xml") << encoded
                                                            << QByteArray("<r><Product><Name>Plain"
                                                                          "</Name></Product></r>")
                                                            << true << "Gut ä";
    QTest::newRow("only product.xml") << QByteArray() << goodXml << true << "Gut ä";
    QTest::newRow("random bytes") << random << QByteArray() << false << "";
    QTest::newRow("truncated in the middle of a block") << encoded.left(29) << QByteArray() << false << "";
    QTest::newRow("longer than 64 KiB is cut and no longer XML")
        << ProductFile::encode(huge) << QByteArray() << false << "";
    // QByteArray("") is empty but not null, so product.info is created with no bytes in it. The
    // null QByteArray() of other rows creates no file at all, which is why only this row hides a
    // good product.xml.
    QTest::newRow("an empty encoded file hides product.xml") << QByteArray("") << goodXml << false << "";
    QTest::newRow("product.xml that is not XML") << QByteArray() << QByteArray("Name=Gut\n") << false << "";
    QTest::newRow("product.xml of binary junk") << QByteArray() << random << false << "";
    QTest::newRow("missing sections") << QByteArray() << QByteArray("<r><Other/></r>") << true << "";
}

void tst_ProductFiles::badProductFilesGiveDefaults()
{
    QFETCH(QByteArray, info);
    QFETCH(QByteArray, xml);
    QFETCH(bool, parsed);
    QFETCH(QString, name);

    if (!info.isNull())
        write(QStringLiteral("product.info"), info);
    if (!xml.isNull())
        write(QStringLiteral("product.xml"), xml);

    const QString content = ZrResourceMgr::instance()->productInfoContent();
    ZrProductInfo *product = ZrProductInfo::instance();
    // Empty content counts as a failure without calling the parser, so the product object keeps
    // its initial values.
    const bool ok = !content.isEmpty() && product->parseProductInfoContent(content);
    QCOMPARE(ok, parsed);
    QCOMPARE(product->productNativeName(), name);
    if (!parsed) {
        QCOMPARE(product->localeType(), QString()); // never parsed: the member's initial value
        QCOMPARE(product->foundToYear(), QStringLiteral("0"));
        QVERIFY(product->allowedSkins().isEmpty());
    }
}

void tst_ProductFiles::encodedExtendedParametersAreRead()
{
    write(QStringLiteral("product_extend.info"),
          ProductFile::encode("<e><Param name=\"isSupportAutoUpdate\" value=\"1\"/></e>"));
    // The plain file holds no parameters, so the value checked below can only come from the
    // encoded one.
    write(QStringLiteral("product_extend.xml"), "<e/>");
    ZrProductInfo *product = ZrProductInfo::instance();
    QVERIFY(product->parseProductExtendInfoContent(ZrResourceMgr::instance()->productExtendInfoContent()));
    QVERIFY(product->isSupportAutoUpdate());
}

QTEST_GUILESS_MAIN(tst_ProductFiles)
#include "tst_productfiles.moc"
