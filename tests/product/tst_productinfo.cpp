/*
 * Checks how ZrProductInfo reads product, extended and affiliate texts given as strings, and which
 * value its accessors then return for the current language and the installed folders. init() gives
 * every test four empty language folders and no skins, and cleanup() releases both singletons, so
 * parsed data does not pass from one test or data row to the next. Within a test, parses add up on
 * the same instance, and several tests rely on that. The current language belongs to
 * ZrResourceMgr, so tests choose it with useLanguage() before they read texts that depend on it.
 */
#include "fakeplatform.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

namespace {

// The irregular parts are what the expected values below rest on: padded links, doubled and
// trailing colons in AllowedSkins, a "de" block without ProductUrl, a "fr" block with an empty
// Name and an enable of 2, and no block for "it". Tidying any of them changes results in several
// tests.
const char fullDocument[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
  <Company>
    <Title>Acme</Title>
    <FullName>Acme Media Ltd.</FullName>
    <Brand>AcmeBrand</Brand>
    <FoundYear>2008</FoundYear>
    <ToYear>2013</ToYear>
    <DefaultSkin>blue</DefaultSkin>
    <DefaultLanguage>de</DefaultLanguage>
    <AllowedSkins>blue::black:</AllowedSkins>
    <AllowedLanguages>en:de</AllowedLanguages>
  </Company>
  <Program><Name>acme.exe</Name><Free>1</Free><Version>3.1</Version></Program>
  <Product>
    <Name>Acme Converter</Name>
    <Description>Native description</Description>
    <Package>package</Package>
    <ProductID>acme-42</ProductID>
    <SE>1</SE>
    <LocaleType>en</LocaleType>
    <Version>3.1.0</Version>
    <PurchaseUrl>https://buy.example/plain</PurchaseUrl>
    <RegNowPurchaseUrl> https://regnow.example/a= </RegNowPurchaseUrl>
    <RegNowPurchaseUrl2>https://regnow.example/b=</RegNowPurchaseUrl2>
    <AvangatePurchaseUrl>https://avangate.example/c=</AvangatePurchaseUrl>
    <UpdateUrl>  http://127.0.0.1:1/update  </UpdateUrl>
    <Language lang="en">
      <Name>Acme Converter (en)</Name>
      <Description>English description</Description>
      <HomePage> https://example.com/ </HomePage>
      <ProductUrl>https://example.com/product</ProductUrl>
      <SalesEMail> sales@example.com</SalesEMail>
      <SupportUrl>https://example.com/support</SupportUrl>
      <SupportEMail>support@example.com</SupportEMail>
      <OnlineManual enable="1"> https://example.com/manual </OnlineManual>
      <LocaleManual enable="0"> help.CHM</LocaleManual>
    </Language>
    <Language lang="de">
      <Name>Acme Konverter</Name>
      <HomePage>https://example.com/de</HomePage>
      <SupportUrl>https://example.com/de/hilfe</SupportUrl>
    </Language>
    <Language lang="fr">
      <Name></Name>
      <HomePage>https://example.com/fr</HomePage>
      <ProductUrl>https://example.com/fr/produit</ProductUrl>
      <OnlineManual enable="2"></OnlineManual>
      <LocaleManual enable="1">aide.chm</LocaleManual>
    </Language>
  </Product>
</Root>)";

} // namespace

class tst_ProductInfo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void fullDocumentFillsEveryMember();
    void sectionValuesFollowTheirRules_data();
    void sectionValuesFollowTheirRules();
    void malformedTextChangesNothing();
    void laterParsesReplaceLanguageBlocksOfTheSameCode();
    void languageDependentTextsFollowTheCurrentLanguage_data();
    void languageDependentTextsFollowTheCurrentLanguage();
    void defaultSkinAndLanguageFollowWhatIsInstalled_data();
    void defaultSkinAndLanguageFollowWhatIsInstalled();
    void extendedParametersPreferTheCurrentLanguage_data();
    void extendedParametersPreferTheCurrentLanguage();
    void extendedParametersParseRules();
    void purchaseUrlFollowsTheAffiliateRules_data();
    void purchaseUrlFollowsTheAffiliateRules();
    void customVersionOverridesTheProductVersion();
    void customBrandRenamesTheCompany();
    void packageInfoMarksASubItem();

private:
    // Asks for the instance on every call instead of keeping a pointer, since cleanup() releases
    // the object between tests.
    static ZrProductInfo *product() { return ZrProductInfo::instance(); }
    static void useLanguage(const QString &code);
    static void install(const QStringList &folders);
};

void tst_ProductInfo::init()
{
    // Every language and skin that the tests switch to is installed as an empty folder.
    install({QStringLiteral("language/de"), QStringLiteral("language/en"), QStringLiteral("language/fr"),
             QStringLiteral("language/it")});
}

void tst_ProductInfo::cleanup()
{
    ZrProductInfo::release();
    ZrResourceMgr::release();
}

void tst_ProductInfo::install(const QStringList &folders)
{
    const QString app = QCoreApplication::applicationDirPath();
    // Both roots are wiped first, so afterwards exactly the given folders are installed. A list
    // without skin entries, like the one in init(), leaves no skin at all.
    for (const char *root : {"/skin", "/language"})
        QDir(app + QLatin1String(root)).removeRecursively();
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(app + QLatin1Char('/') + folder));
    // Drops a manager that was created while the old folders were there; the next instance() call
    // finds the new ones in place.
    ZrResourceMgr::release();
}

void tst_ProductInfo::useLanguage(const QString &code)
{
    ZrResourceMgr::instance()->setCurrentLanguage(code);
    // Reading the code back shows that the manager took it. Without this check, a refused language
    // would show up later as a puzzling wrong text.
    QCOMPARE(ZrResourceMgr::instance()->currentLanguage(), code);
}

void tst_ProductInfo::fullDocumentFillsEveryMember()
{
    QVERIFY(product()->parseProductInfoContent(QString::fromUtf8(fullDocument)));
    QCOMPARE(product()->companyTitle(), QStringLiteral("Acme"));
    QCOMPARE(product()->companyFullName(), QStringLiteral("Acme Media Ltd."));
    QCOMPARE(product()->brand(), QStringLiteral("AcmeBrand"));
    // FoundYear and ToYear differ, so they are joined with a hyphen.
    QCOMPARE(product()->foundToYear(), QStringLiteral("2008-2013"));
    // "blue::black:" splits into "blue", "", "black" and ""; the empty parts are dropped and the
    // order is kept.
    QCOMPARE(product()->allowedSkins(), QStringList({"blue", "black"}));
    QCOMPARE(product()->allowedLanguages(), QStringList({"en", "de"}));
    QCOMPARE(product()->programName(), QStringLiteral("acme.exe"));
    QCOMPARE(product()->programVersion(), QStringLiteral("3.1"));
    QVERIFY(product()->freeProgram());
    QCOMPARE(product()->productNativeName(), QStringLiteral("Acme Converter"));
    QCOMPARE(product()->nativeDescription(), QStringLiteral("Native description"));
    QVERIFY(product()->isPackage());
    QCOMPARE(product()->productID(), QStringLiteral("acme-42"));
    QVERIFY(product()->isSe());
    QCOMPARE(product()->localeType(), QStringLiteral("en"));
    QCOMPARE(product()->productVersion(), QStringLiteral("3.1.0"));
    QCOMPARE(product()->updateUrl(), QStringLiteral("http://127.0.0.1:1/update"));
    // The document has a space on each side of this link. The accessor trims it, but the affiliate
    // link built by purchaseUrl() keeps both spaces, as the "regnow" row further down expects.
    QCOMPARE(product()->regNowPurchaseUrl(), QStringLiteral("https://regnow.example/a="));
    QCOMPARE(product()->regNowPurchaseUrl2(), QStringLiteral("https://regnow.example/b="));
    // No affiliate text has been parsed, so the plain PurchaseUrl is returned although three
    // affiliate links are present.
    QCOMPARE(product()->purchaseUrl(), QStringLiteral("https://buy.example/plain"));
    QVERIFY(!product()->isAffiliate());
    QVERIFY(!product()->isPackageSubItem());
}

void tst_ProductInfo::sectionValuesFollowTheirRules_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("accessor");
    QTest::addColumn<QVariant>("expected");

    // Taking the value as a QVariant lets one column hold strings, lists and booleans, so a single
    // test function covers accessors of different return types.
    auto row = [](const char *name, const char *doc, const char *accessor, const QVariant &value) {
        QTest::newRow(name) << QString::fromUtf8(doc) << QString::fromLatin1(accessor) << value;
    };
    row("equal years give one year",
        "<r><Company><FoundYear>2008</FoundYear><ToYear>2008</ToYear></Company></r>", "foundToYear",
        QStringLiteral("2008"));
    // Both years read 0 when missing, and equal years are shown once, hence "0" and not "0-0".
    row("missing years give 0", "<r/>", "foundToYear", QStringLiteral("0"));
    // The text does not convert to a number and reads 0, which differs from 2013, so both are
    // shown.
    row("a year that is not a number reads 0",
        "<r><Company><FoundYear>MMVIII</FoundYear><ToYear>2013</ToYear></Company></r>", "foundToYear",
        QStringLiteral("0-2013"));
    row("allowed skins drop empty parts", "<r><Company><AllowedSkins>:a::b:</AllowedSkins></Company></r>",
        "allowedSkins", QStringList({"a", "b"}));
    row("allowed skins are split case-sensitively",
        "<r><Company><AllowedSkins>A:a</AllowedSkins></Company></r>", "allowedSkins",
        QStringList({"A", "a"}));
    row("no allowed languages: an empty list", "<r><Company/></r>", "allowedLanguages", QStringList());
    // The default applies only when the element is missing. The next row has the element with no
    // text, and that empty text is kept.
    row("missing locale type reads en", "<r><Product/></r>", "localeType", QStringLiteral("en"));
    row("empty locale type stays empty", "<r><Product><LocaleType/></Product></r>", "localeType", QString());
    // Free is compared as a number, so "01" equals 1. SE, two rows further down, is compared as
    // text, so there "01" is false.
    row("free is exactly the number 1", "<r><Program><Free>01</Free></Program></r>", "freeProgram", true);
    row("free as a word is false", "<r><Program><Free>yes</Free></Program></r>", "freeProgram", false);
    row("package needs the exact word", "<r><Product><Package>Package</Package></Product></r>", "isPackage",
        false);
    row("SE needs the exact text 1", "<r><Product><SE>01</SE></Product></r>", "isSe", false);
    // The search goes through all levels in document order: the nested Product comes first and
    // wins over the one directly below the root. Inside the section found, only direct children
    // are looked at, as the next row shows.
    row("sections are found anywhere below the root",
        "<r><a><b><Product><Name>Deep</Name></Product></b></a><Product><Name>Second</Name></Product></r>",
        "productNativeName", QStringLiteral("Deep"));
    row("only direct children of a section count", "<r><Product><x><Name>Nested</Name></x></Product></r>",
        "productNativeName", QString());
    // For plain elements the first one wins. Language blocks with the same code follow the
    // opposite rule, where the last one wins.
    row("the first element of a name wins", "<r><Product><Name>One</Name><Name>Two</Name></Product></r>",
        "productNativeName", QStringLiteral("One"));
    row("element names are case-sensitive", "<r><product><Name>Lower</Name></product></r>",
        "productNativeName", QString());
    // Trimming is decided per field: an ID keeps its spaces, while the update link in the next row
    // loses its spaces and line breaks.
    row("texts are kept untrimmed", "<r><Product><ProductID> id </ProductID></Product></r>", "productID",
        QStringLiteral(" id "));
    row("the update link is trimmed", "<r><Product><UpdateUrl>\n u \n</UpdateUrl></Product></r>", "updateUrl",
        QStringLiteral("u"));
    // Text inside a nested element still counts as the text of FoundYear, which therefore reads 1.
    // ToYear is missing and reads 0, and since the two differ the result is "1-0".
    row("wrong types read as defaults", "<r><Company><FoundYear><b>1</b></FoundYear></Company></r>",
        "foundToYear", QStringLiteral("1-0"));
}

void tst_ProductInfo::sectionValuesFollowTheirRules()
{
    QFETCH(QString, document);
    QFETCH(QString, accessor);
    QFETCH(QVariant, expected);

    QVERIFY(product()->parseProductInfoContent(document));
    // Maps the accessor names used in the rows to their values. A row for a new accessor needs an
    // entry here as well.
    const QHash<QString, QVariant> values = {
        {QStringLiteral("foundToYear"), product()->foundToYear()},
        {QStringLiteral("allowedSkins"), product()->allowedSkins()},
        {QStringLiteral("allowedLanguages"), product()->allowedLanguages()},
        {QStringLiteral("localeType"), product()->localeType()},
        {QStringLiteral("freeProgram"), product()->freeProgram()},
        {QStringLiteral("isPackage"), product()->isPackage()},
        {QStringLiteral("isSe"), product()->isSe()},
        {QStringLiteral("productNativeName"), product()->productNativeName()},
        {QStringLiteral("productID"), product()->productID()},
        {QStringLiteral("updateUrl"), product()->updateUrl()},
    };
    // Without this check an unknown name would yield an invalid QVariant, and the comparison would
    // fail without telling that the name is the cause.
    QVERIFY2(values.contains(accessor), qPrintable(accessor));
    const QVariant actual = values.value(accessor);
    QCOMPARE(actual, expected);
}

void tst_ProductInfo::malformedTextChangesNothing()
{
    // Good values are loaded first, so a parser that cleared or partly filled its members before
    // noticing the error would be caught by the comparisons in the loop.
    QVERIFY(product()->parseProductInfoContent(QString::fromUtf8(fullDocument)));
    // Covers empty text, text without markup, elements left open, a mismatched end tag, and a
    // UTF-8 byte order mark followed by broken markup.
    for (const char *text : {"", "not xml", "<r><Product>", "<r></x>", "\xef\xbb\xbf<<>>"}) {
        QVERIFY(!product()->parseProductInfoContent(QString::fromUtf8(text)));
        QCOMPARE(product()->productNativeName(), QStringLiteral("Acme Converter"));
        QCOMPARE(product()->allowedSkins(), QStringList({"blue", "black"}));
    }
}

void tst_ProductInfo::laterParsesReplaceLanguageBlocksOfTheSameCode()
{
    useLanguage(QStringLiteral("de"));
    QVERIFY(product()->parseProductInfoContent(
        QStringLiteral("<r><Product><Language lang=\"de\"><Name>Eins</Name></Language>"
                       "<Language lang=\"de\"><Name>Zwei</Name></Language>"
                       "<Language lang=\"it\"><Name>Uno</Name></Language></Product></r>")));
    // Two "de" blocks in one document: the later one replaces the earlier.
    QCOMPARE(product()->productName(), QStringLiteral("Zwei"));

    // This document has no "it" block. Parsing it replaces the stored "de" block and leaves other
    // languages alone, so the blocks are merged by code and not cleared at each parse.
    QVERIFY(product()->parseProductInfoContent(
        QStringLiteral("<r><Product><Language lang=\"de\"><Name>Drei</Name></Language></Product></r>")));
    QCOMPARE(product()->productName(), QStringLiteral("Drei"));
    useLanguage(QStringLiteral("it"));
    QCOMPARE(product()->productName(), QStringLiteral("Uno")); // kept from the earlier parse
}

void tst_ProductInfo::languageDependentTextsFollowTheCurrentLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The entries are compared by position with the list built in the test function, so both must
    // keep the same order. The two flags are written as "1" and "0" to fit into a list of strings.
    QTest::addColumn<QStringList>("expected");
    // productName, description, productUrl, homePage, supportUrl, salesEMail, supportEMail,
    // manualUrl, manualFile, isOnlineManual, isLocaleManual
    QTest::newRow("own block with every link") << "en"
                                               << QStringList{"Acme Converter (en)",
                                                              "English description",
                                                              "https://example.com/product",
                                                              "https://example.com/",
                                                              "https://example.com/support",
                                                              " sales@example.com",
                                                              "support@example.com",
                                                              "https://example.com/manual",
                                                              " help.CHM",
                                                              "1",
                                                              "0"};
    // A block without ProductUrl loses all its links, not just the missing one: the "de" HomePage
    // and SupportUrl are ignored in favour of those of "en", the LocaleType. Name, description and
    // the two manual flags still come from the "de" block, so the description is empty and the
    // online manual is off although "en" enables it.
    QTest::newRow("a block without product link takes links from the locale type")
        << "de"
        << QStringList{"Acme Konverter",
                       "",
                       "https://example.com/product",
                       "https://example.com/",
                       "https://example.com/support",
                       " sales@example.com",
                       "support@example.com",
                       "https://example.com/manual",
                       " help.CHM",
                       "0",
                       "0"};
    // With a ProductUrl present, the block's links are taken field by field, and only the empty
    // ones, such as SupportUrl, come from "en". The missing description stays empty; only the name
    // falls back to the native text. The enable value 2 counts as on, so the flag is the block's
    // own while the manual link beside it comes from "en".
    QTest::newRow("an empty name falls back to the native name, empty fields to the locale type")
        << "fr"
        << QStringList{"Acme Converter",
                       "",
                       "https://example.com/fr/produit",
                       "https://example.com/fr",
                       "https://example.com/support",
                       " sales@example.com",
                       "support@example.com",
                       "https://example.com/manual",
                       "aide.chm",
                       "1",
                       "1"};
    // Only when the language has no block at all is the native description used. The manual flags
    // are not taken from "en" even here: its online manual is enabled, yet "0" is expected.
    QTest::newRow("no block: native texts, locale type links") << "it"
                                                               << QStringList{"Acme Converter",
                                                                              "Native description",
                                                                              "https://example.com/product",
                                                                              "https://example.com/",
                                                                              "https://example.com/support",
                                                                              " sales@example.com",
                                                                              "support@example.com",
                                                                              "https://example.com/manual",
                                                                              " help.CHM",
                                                                              "0",
                                                                              "0"};
}

void tst_ProductInfo::languageDependentTextsFollowTheCurrentLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, expected);

    QVERIFY(product()->parseProductInfoContent(QString::fromUtf8(fullDocument)));
    // The language is chosen after the parse, so the accessors have to follow a change of language
    // without the document being parsed again.
    useLanguage(language);
    const QStringList actual{product()->productName(),
                             product()->description(),
                             product()->productUrl(),
                             product()->homePage(),
                             product()->supportUrl(),
                             product()->salesEMail(),
                             product()->supportEMail(),
                             product()->manualUrl(),
                             product()->manualFile(),
                             product()->isOnlineManual() ? QStringLiteral("1") : QStringLiteral("0"),
                             product()->isLocaleManual() ? QStringLiteral("1") : QStringLiteral("0")};
    QCOMPARE(actual, expected);
}

void tst_ProductInfo::defaultSkinAndLanguageFollowWhatIsInstalled_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("systemLangId");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("language");

    // Skin, configured language and locale type name three different candidates, so the expected
    // value shows which of them was used.
    const QString configured = QStringLiteral("<r><Company><DefaultSkin>blue</DefaultSkin>"
                                              "<DefaultLanguage>fr</DefaultLanguage></Company>"
                                              "<Product><LocaleType>it</LocaleType></Product></r>");
    // 0x0407 is the Windows identifier for German. "de" is installed, so it goes before the
    // configured "fr". The configured skin "blue" is chosen although "green" is installed too.
    QTest::newRow("system language and configured skin installed")
        << QStringList{"skin/green", "skin/blue", "language/de", "language/fr"} << configured << 0x0407
        << "blue"
        << "de";
    // 0x0411 is Japanese, for which no folder exists, so the configured "fr" is next and goes
    // before the locale type "it". The configured skin is missing as well, and the one installed
    // skin takes its place.
    QTest::newRow("configured language when the system's is missing")
        << QStringList{"skin/green", "language/fr", "language/it"} << configured << 0x0411 << "green"
        << "fr";
    // Neither the system language nor the configured "fr" is installed, which leaves the locale
    // type "it" to decide against "de". With no skin folder the default skin is empty.
    QTest::newRow("then the locale type among several")
        << QStringList{"language/de", "language/it"} << configured << 0x0411 << ""
        << "it";
    // An absent DefaultSkin element reads "en", so the folder of that name is chosen over "blue".
    // No language folder is installed, and the default language is empty even though the system
    // language is English.
    QTest::newRow("missing default skin element reads en")
        << QStringList{"skin/en", "skin/blue"} << QStringLiteral("<r/>") << 0x0409 << "en"
        << "";
}

void tst_ProductInfo::defaultSkinAndLanguageFollowWhatIsInstalled()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, document);
    QFETCH(int, systemLangId);
    QFETCH(QString, skin);
    QFETCH(QString, language);

    // Replaces the folders that init() created, and has to come before the first use of the
    // product object, whose defaults depend on what is installed.
    install(installed);
    FakePlatform fake;
    // The column is an int because QFETCH needs the exact type of the column, while the fake takes
    // a 16-bit identifier.
    fake.langId = quint16(systemLangId);
    QVERIFY(product()->parseProductInfoContent(document));
    QCOMPARE(product()->defaultSkin(), skin);
    QCOMPARE(product()->defaultLanguage(), language);
}

void tst_ProductInfo::extendedParametersPreferTheCurrentLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("purchaseValue");
    QTest::addColumn<bool>("purchase");
    QTest::addColumn<bool>("update");
    QTest::addColumn<bool>("isNull");

    // An empty language means that useLanguage() is not called. The general value "01" of
    // isSupportAutoUpdate counts as true, so flags are read as numbers.
    QTest::newRow("no language: general values") << ""
                                                 << "1" << true << true << false;
    // The fallback works per parameter: the "de" block sets only isShowPurchaseUIs, so
    // isSupportAutoUpdate still comes from the general values.
    QTest::newRow("a language block overrides the general value") << "de"
                                                                  << "0" << false << true << false;
    // Being present in the block is enough to hide the general value, even when the block's value
    // is empty. For the other flag the block has "yes", which is not a number and reads as false.
    QTest::newRow("an empty value in the block does not fall back") << "fr"
                                                                    << "" << false << false << false;
    QTest::newRow("a block without the name: the general value") << "it"
                                                                 << "1" << true << true << false;
}

void tst_ProductInfo::extendedParametersPreferTheCurrentLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, purchaseValue);
    QFETCH(bool, purchase);
    QFETCH(bool, update);
    QFETCH(bool, isNull);
    Q_UNUSED(isNull)

    QVERIFY(product()->parseProductExtendInfoContent(QStringLiteral(
        "<e><Param name=\"isShowPurchaseUIs\" value=\"1\"/><Param name=\"isSupportAutoUpdate\" value=\"01\"/>"
        "<Language lang=\"de\"><Param name=\"isShowPurchaseUIs\" value=\"0\"/></Language>"
        "<Language lang=\"fr\"><Param name=\"isShowPurchaseUIs\" value=\"\"/>"
        "<Param name=\"isSupportAutoUpdate\" value=\"yes\"/></Language>"
        "<Language lang=\"it\"><Param name=\"other\" value=\"x\"/></Language></e>")));
    if (!language.isEmpty())
        useLanguage(language);
    QCOMPARE(product()->extendParam(QStringLiteral("isShowPurchaseUIs")), purchaseValue);
    // Null is kept for names that are not found, such as "nowhere" below. In the "fr" row the
    // value is empty but must not be null, and QCOMPARE alone would not notice, since it treats
    // null and empty strings as equal.
    QVERIFY(!product()->extendParam(QStringLiteral("isShowPurchaseUIs")).isNull());
    QCOMPARE(product()->isShowPurchaseUIs(), purchase);
    QCOMPARE(product()->isSupportAutoUpdate(), update);
    QVERIFY(product()->extendParam(QStringLiteral("nowhere")).isNull());
    QVERIFY(!product()->filterProductResources());
}

void tst_ProductInfo::extendedParametersParseRules()
{
    QVERIFY(!product()->parseProductExtendInfoContent(QStringLiteral("<e>")));
    QVERIFY(product()->parseProductExtendInfoContent(
        QStringLiteral("<e><Param name=\"a\" value=\"1\"/><Param name=\"a\" value=\"2\"/><x><Param "
                       "name=\"n\" value=\"1\"/></x>"
                       "<Param value=\"no name\"/><Param name=\"novalue\"/>"
                       "<Language lang=\"de\"><Param name=\"b\" value=\"1\"/><x><Param name=\"c\" "
                       "value=\"1\"/></x></Language>"
                       "<Language lang=\"de\"><Param name=\"d\" value=\"1\"/></Language></e>")));
    // Unlike the elements of the product document, a repeated parameter takes its last value.
    QCOMPARE(product()->extendParam(QStringLiteral("a")), QStringLiteral("2"));
    // Only a Param directly below the root is read; this one sits inside <x>.
    QVERIFY(product()->extendParam(QStringLiteral("n")).isNull());
    // A Param without a name attribute is stored under the empty name, not skipped.
    QCOMPARE(product()->extendParam(QString()), QStringLiteral("no name"));
    QCOMPARE(product()->extendParam(QStringLiteral("novalue")), QString());
    // A Param without a value attribute still counts as present, with an empty value that is not
    // null.
    QVERIFY(!product()->extendParam(QStringLiteral("novalue")).isNull());

    useLanguage(QStringLiteral("de"));
    QVERIFY(product()->extendParam(QStringLiteral("b")).isNull()); // replaced by the later block entirely
    QVERIFY(product()->extendParam(QStringLiteral("c")).isNull());
    // Two blocks for the same language are not merged: the second one, holding only "d", takes the
    // place of the first.
    QCOMPARE(product()->extendParam(QStringLiteral("d")), QStringLiteral("1"));

    // A second document adds and replaces, never removes.
    QVERIFY(
        product()->parseProductExtendInfoContent(QStringLiteral("<e><Param name=\"z\" value=\"9\"/></e>")));
    QCOMPARE(product()->extendParam(QStringLiteral("a")), QStringLiteral("2"));
    QCOMPARE(product()->extendParam(QStringLiteral("z")), QStringLiteral("9"));
}

void tst_ProductInfo::purchaseUrlFollowsTheAffiliateRules_data()
{
    QTest::addColumn<QString>("affiliateXml");
    QTest::addColumn<QString>("affIni");
    QTest::addColumn<bool>("affiliate");
    QTest::addColumn<QString>("url");

    QTest::newRow("no affiliate files: the plain link") << ""
                                                        << "" << false << "https://buy.example/plain";
    // The marker is found in the midst of other text. It brings neither a type nor a code, so the
    // second RegNow link is used with nothing appended.
    QTest::newRow("aff.ini alone: the RegNow 2 link with an empty code")
        << ""
        << "junk Is_this_file_affiliate=1 junk" << true << "https://regnow.example/b=";
    // The marker is matched case-sensitively: a small "i" at the start is enough to miss it.
    QTest::newRow("aff.ini needs the exact text")
        << ""
        << "is_this_file_affiliate=1" << false << "https://buy.example/plain";
    // The code is trimmed from "  C0DE " to "C0DE" and appended to the link.
    QTest::newRow("avangate with a padded code")
        << "<a><affiliate_type value=\"avangate\"/><purchase_code value=\"  C0DE \"/></a>"
        << "" << true << "https://avangate.example/c=C0DE";
    QTest::newRow("regnow") << "<a><affiliate_type value=\"regnow\"/><purchase_code value=\"7\"/></a>"
                            << "" << true << " https://regnow.example/a= 7";
    QTest::newRow("regnow_2") << "<a><affiliate_type value=\" regnow_2 \"/><purchase_code value=\"7\"/></a>"
                              << "" << true << "https://regnow.example/b=7";
    // Type names are compared case-sensitively, though trimmed, as the row above shows. An unknown
    // type still makes the product an affiliate one, but the plain link is used.
    QTest::newRow("a type in capitals is not recognised")
        << "<a><affiliate_type value=\"AVANGATE\"/><purchase_code value=\"7\"/></a>"
        << "" << true << "https://buy.example/plain";
    // A missing type is treated like regnow_2, and the code alone is enough to count as an
    // affiliate.
    QTest::newRow("a code alone makes an affiliate of the empty type")
        << "<a><purchase_code value=\"9\"/></a>"
        << "" << true << "https://regnow.example/b=9";
    // The user-defined link is trimmed and used even though isAffiliate() stays false, so it does
    // not depend on the affiliate state.
    QTest::newRow("the user-defined link wins, also for direct sales")
        << "<a><userdef_purchase_url value=\"  https://own.example/  \"/></a>"
        << "" << false << "https://own.example/";
    QTest::newRow("malformed affiliate.xml is ignored") << "<a><affiliate_type value=\"regnow\">"
                                                        << "" << false << "https://buy.example/plain";
}

void tst_ProductInfo::purchaseUrlFollowsTheAffiliateRules()
{
    QFETCH(QString, affiliateXml);
    QFETCH(QString, affIni);
    QFETCH(bool, affiliate);
    QFETCH(QString, url);

    // The links come from the product document, so it is parsed before the affiliate texts; these
    // only decide which link is used and what is appended to it.
    QVERIFY(product()->parseProductInfoContent(QString::fromUtf8(fullDocument)));
    // The result is not checked because one row passes malformed text; the comparisons below cover
    // its effect. An empty column stands for a file that does not exist, so the parser is not
    // called.
    if (!affiliateXml.isEmpty())
        product()->parseAffiliateInfoContent(affiliateXml);
    if (!affIni.isEmpty())
        QVERIFY(product()->parseAffiliateInfoExtContent(affIni));
    QCOMPARE(product()->isAffiliate(), affiliate);
    QCOMPARE(product()->purchaseUrl(), url);
}

void tst_ProductInfo::customVersionOverridesTheProductVersion()
{
    QVERIFY(product()->parseProductInfoContent(QString::fromUtf8(fullDocument)));
    // An empty custom version does not count as one, and the version of the product document stays
    // in force.
    QVERIFY(product()->parseAffiliateInfoContent(QStringLiteral("<a><custom_version value=\"\"/></a>")));
    QCOMPARE(product()->productVersion(), QStringLiteral("3.1.0"));
    // The later document replaces the empty value. The version is trimmed before it overrides
    // 3.1.0, and affiliateID() gives back the purchase code.
    QVERIFY(product()->parseAffiliateInfoContent(
        QStringLiteral("<a><custom_version value=\" 9.9 \"/><purchase_code value=\"x\"/></a>")));
    QCOMPARE(product()->productVersion(), QStringLiteral("9.9"));
    QCOMPARE(product()->affiliateID(), QStringLiteral("x"));
    // The marker of aff.ini is never cleared.
    QVERIFY(product()->parseAffiliateInfoExtContent(QStringLiteral("Is_this_file_affiliate=1")));
    // The call succeeds without the marker too, so its result does not tell whether the marker was
    // found; isAffiliate() does.
    QVERIFY(product()->parseAffiliateInfoExtContent(QStringLiteral("nothing")));
    QVERIFY(product()->parseAffiliateInfoContent(QStringLiteral("<a/>")));
    QVERIFY(product()->isAffiliate());
}

void tst_ProductInfo::customBrandRenamesTheCompany()
{
    QVERIFY(product()->parseProductInfoContent(QString::fromUtf8(fullDocument)));
    // An empty name is refused with false and leaves title, full name and brand as parsed.
    QVERIFY(!product()->setCustomBrandName(QString()));
    QCOMPARE(product()->companyTitle(), QStringLiteral("Acme"));
    // One call replaces all three company texts at once.
    QVERIFY(product()->setCustomBrandName(QStringLiteral("Rebrand")));
    QCOMPARE(product()->companyTitle(), QStringLiteral("Rebrand"));
    QCOMPARE(product()->companyFullName(), QStringLiteral("Rebrand"));
    QCOMPARE(product()->brand(), QStringLiteral("Rebrand"));
    // A refused name does not bring the parsed brand back either; the last accepted one stays.
    QVERIFY(!product()->setCustomBrandName(QString()));
    QCOMPARE(product()->brand(), QStringLiteral("Rebrand"));
}

void tst_ProductInfo::packageInfoMarksASubItem()
{
    QVERIFY(!product()->isPackageSubItem());
    // The call itself sets the mark, whatever its arguments hold: two empty strings are enough.
    product()->setPackageInfo(QString(), QString());
    QVERIFY(product()->isPackageSubItem());
    QVERIFY(product()->packageUrl().isEmpty());
    // A second call replaces the earlier links, and both are stored or returned trimmed.
    product()->setPackageInfo(QStringLiteral(" https://pkg.example/ "),
                              QStringLiteral(" https://pkg.example/buy "));
    QCOMPARE(product()->packageUrl(), QStringLiteral("https://pkg.example/"));
    QCOMPARE(product()->packagePurchaseUrl(), QStringLiteral("https://pkg.example/buy"));
}

// Runs the tests with a QCoreApplication and no GUI; install() needs that object for
// applicationDirPath().
QTEST_GUILESS_MAIN(tst_ProductInfo)
#include "tst_productinfo.moc"
