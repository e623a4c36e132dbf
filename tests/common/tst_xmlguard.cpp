/*
 * Drives the guarded XML parse with documents on both sides of its limits for nesting, attributes
 * and size, and with document type declarations. The table-driven tests feed the same text to the
 * parser as characters and as bytes, then hand hostile documents to the product information
 * readers to show that these refuse them too. The last test checks the size limit on a file on
 * disk. Small helpers build the large inputs, so the row names and counts state where each limit
 * lies.
 */
#include "productfile_p.h"
#include "xmlreader_p.h"

#include <ZrProductInfo.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ZrPrivate;

namespace {

// head, then depth nested elements (closed again unless told), then tail.
QString nested(const QString &head, int depth, const QString &tail, bool closed = true)
{
    // For example, nested("<r>", 2, "</r>") gives "<r><p><p></p></p></r>"; with closed false it
    // stops after the two opening tags and the tail.
    QString text = head + QStringLiteral("<p>").repeated(depth);
    if (closed)
        text += QStringLiteral("</p>").repeated(depth);
    return text + tail;
}

// attributeFlood(2) gives "<r a0='x' a1='x'/>". The names are numbered because a repeated
// attribute would make the document ill-formed and hide the limit under test.
QString attributeFlood(int count)
{
    QString text = QStringLiteral("<r");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral(" a%1='x'").arg(i);
    return text + QStringLiteral("/>");
}

} // namespace

// Every XML document the library reads goes through one guarded parse; the update
// answer's own cases are in tst_updateprotocol.
class tst_XmlGuard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void documentsAreGuarded_data();
    void documentsAreGuarded();
    void refusedDocumentIsLeftEmpty();
    void productFilesGetTheGuard_data();
    void productFilesGetTheGuard();
    void oversizedPlainProductFileReadsAsMissing();
};

void tst_XmlGuard::documentsAreGuarded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("parsed");

    const QString root = QStringLiteral("<r>");
    const QString end = QStringLiteral("</r>");
    QTest::newRow("plain document") << QStringLiteral("<?xml version='1.0'?><r a='1'><b>t</b></r>") << true;
    QTest::newRow("not well-formed") << QStringLiteral("<r><b></r>") << false;
    QTest::newRow("empty") << QString() << false;
    // The root counts as a level: 255 elements inside it make 256, the deepest accepted. The next
    // row has 257.
    QTest::newRow("255 levels below the root") << nested(root, 255, end) << true;
    QTest::newRow("257 levels are refused") << nested(root, 256, end) << false;
    QTest::newRow("a megabyte of nesting is refused") << nested(root, 130000, end) << false;
    QTest::newRow("deep nesting never closed is refused") << nested(root, 100000, QString(), false) << false;
    QTest::newRow("many shallow elements are fine")
        << root + QStringLiteral("<p>x</p>").repeated(5000) + end << true;
    QTest::newRow("document type declaration")
        << QStringLiteral("<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>") << false;
    QTest::newRow("64 attributes") << attributeFlood(64) << true;
    QTest::newRow("65 attributes are refused") << attributeFlood(65) << false;
    // One attribute holding 100 equal signs, more than the 64 attributes allowed; a guard that
    // merely counted the signs would refuse it.
    QTest::newRow("equal signs in quoted values do not count")
        << QStringLiteral("<r a='%1'/>").arg(QStringLiteral("x=1&amp;").repeated(100)) << true;
    // The root's two tags take 7 characters, so this fills the limit exactly and the next row
    // exceeds it by one. The text is plain ASCII, so its length in bytes is the same.
    QTest::newRow("at the size limit")
        << root + QString(Xml::maximumDocumentSize - 7, QLatin1Char(' ')) + end << true;
    QTest::newRow("above the size limit")
        << root + QString(Xml::maximumDocumentSize - 6, QLatin1Char(' ')) + end << false;
}

void tst_XmlGuard::documentsAreGuarded()
{
    QFETCH(QString, text);
    QFETCH(bool, parsed);
    QDomDocument fromText;
    // Text and UTF-8 bytes are separate overloads and must agree on each row.
    QCOMPARE(Xml::parse(text, fromText), parsed);
    QDomDocument fromBytes;
    QCOMPARE(Xml::parse(text.toUtf8(), fromBytes), parsed);
    QCOMPARE(fromText.documentElement().isNull(), !parsed);
}

void tst_XmlGuard::refusedDocumentIsLeftEmpty()
{
    QDomDocument document;
    QVERIFY(Xml::parse(QStringLiteral("<old/>"), document));
    QVERIFY(!Xml::parse(QStringLiteral("<!DOCTYPE r><r/>"), document));
    QVERIFY(document.documentElement().isNull());
    // Filled again so that the second refusal, this time of an ill-formed text, also starts with
    // old content that has to disappear.
    QVERIFY(Xml::parse(QStringLiteral("<old/>"), document));
    QVERIFY(!Xml::parse(QStringLiteral("<r>"), document));
    QVERIFY(document.documentElement().isNull());
}

void tst_XmlGuard::productFilesGetTheGuard_data()
{
    QTest::addColumn<QString>("document");
    // Each of these stalled the reader for seconds or crashed it when the document was freed.
    QTest::newRow("a megabyte of nested elements")
        << nested(QStringLiteral("<r><Company><Title>T</Title>"), 120000, QStringLiteral("</Company></r>"));
    // 20000 opening tags of 3 characters and a head of 28 make 60028 characters, just under 64
    // KiB.
    QTest::newRow("64 KiB of unclosed elements")
        << nested(QStringLiteral("<r><Company><Title>T</Title>"), 20000, QString(), false);
    QTest::newRow("document type") << QStringLiteral(
        "<!DOCTYPE r><r><Company><Title>T</Title></Company></r>");
}

void tst_XmlGuard::productFilesGetTheGuard()
{
    QFETCH(QString, document);
    ZrProductInfo *product = ZrProductInfo::instance();
    QVERIFY(!product->parseProductInfoContent(document));
    // The title stands before the nesting in these documents, so a reader that kept what it had
    // met before the refusal would return "T" here.
    QCOMPARE(product->companyTitle(), QString());
    QVERIFY(!product->parseProductExtendInfoContent(document));
    QVERIFY(!product->parseAffiliateInfoContent(document));
    // The instance is shared, so it is released before the next row asks for it.
    ZrProductInfo::release();
}

void tst_XmlGuard::oversizedPlainProductFileReadsAsMissing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("product.xml"));
    // Never created, so the content has to come from the plain file given as the second path.
    const QString missing = dir.filePath(QStringLiteral("product.info"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray head = "<r><Company><Title>T</Title></Company>";
    // Head, spaces and the 4 bytes of the closing tag add up to exactly the maximum size.
    file.write(head + QByteArray(Xml::maximumDocumentSize - head.size() - 4, ' ') + "</r>");
    file.close();
    QCOMPARE(ProductFile::readContent(missing, path).size(), Xml::maximumDocumentSize);

    QVERIFY(file.open(QIODevice::Append));
    // Space after the root element is still well-formed XML, so this one byte over the limit
    // leaves the size as the only reason to refuse the file.
    file.write(" ");
    file.close();
    QCOMPARE(ProductFile::readContent(missing, path), QString());
}

QTEST_GUILESS_MAIN(tst_XmlGuard)
#include "tst_xmlguard.moc"
