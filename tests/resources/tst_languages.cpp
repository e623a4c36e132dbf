/*
 * Lays out languages beside the executable, as packages or as folders, switches ZrResourceMgr
 * between them and looks at what the application then translates. The checks use three traces of a
 * switch: texts translated through QCoreApplication, files mounted under :/language, and the
 * languageChanged signal. Later tests cover the table of language names, the filter for allowed
 * languages and the product texts that follow the current language. Installed translators outlive
 * a released manager, so a test must switch languages itself before it relies on what is
 * translated.
 */
#include "fixturefiles.h"
#include "languagenames_p.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// Switches between languages laid out beside the executable as an application ships
// them. The packages are built with rcc from .qm files that lrelease built:
//   de.rcc     App_de.qm, Zz_de.qm, framework_de.qm (the library's own), App_fr.qm, readme.txt
//   en.rcc     App_en.qm
//   zh_CN.rcc  framework_zh_CN.qm (the library's own)
// Folder languages (used when no package is present) hold copies of the same files.
class tst_Languages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void packageTranslatorsAreInstalledInListingOrder();
    void folderLanguagesLoadFromTheirFolder();
    void reapplyingTheCurrentLanguageRunsAgain();
    void languageThatIsNotInstalledChangesNothing();
    void vanishedLanguageLeavesTheApplicationUntranslated();
    void releasedManagerHandsOverItsTranslators();
    void propertyWritesSwitchTheLanguage();
    void skinNamesAreTranslatedFromUtf8();
    void libraryTranslatesLanguageNames_data();
    void libraryTranslatesLanguageNames();
    void nativeLanguageNames_data();
    void nativeLanguageNames();
    void longLanguageLooksUpTheIsoTable_data();
    void longLanguageLooksUpTheIsoTable();
    void filterKeepsTheAllowedLanguages_data();
    void filterKeepsTheAllowedLanguages();
    void productTextsFollowTheCurrentLanguage_data();
    void productTextsFollowTheCurrentLanguage();

private:
    static QString app() { return QCoreApplication::applicationDirPath(); }
    static QString languageDir() { return app() + QStringLiteral("/language"); }
    static void layoutPackages();
    static void layoutFolders(const QStringList &codes);
    static void copyFile(const QString &from, const QString &to);
    // Without a translator that knows the text, translate() returns the source text, so an English
    // result can also mean that nothing is installed.
    static QString fixture(const char *text) { return QCoreApplication::translate("Fixture", text); }
    // Leaves whatever an earlier test installed: English has no library translation.
    static void startUntranslated();
};

// A failed copy ends this helper only, not the calling test; the message names the fixture that
// was not copied.
void tst_Languages::copyFile(const QString &from, const QString &to)
{
    QVERIFY2(copyFixture(from, to), qPrintable(from));
}

void tst_Languages::layoutPackages()
{
    for (const char *code : {"de", "en", "zh_CN"}) {
        const QString name = QLatin1String(code) + QStringLiteral(".rcc");
        copyFile(QStringLiteral(LANGUAGE_FIXTURES_DIR "/") + name, languageDir() + QLatin1Char('/') + name);
    }
}

void tst_Languages::layoutFolders(const QStringList &codes)
{
    const QString built = QStringLiteral(LANGUAGE_FIXTURES_DIR);
    // Every code gets a folder, but only de and fr get files. An empty folder is enough for a
    // language to count as installed, which the filter and product tests use for en and zh_CN.
    for (const QString &code : codes)
        QDir().mkpath(languageDir() + QLatin1Char('/') + code);
    if (codes.contains(QStringLiteral("de"))) {
        copyFile(built + QStringLiteral("/App_de.qm"), languageDir() + QStringLiteral("/de/App_de.qm"));
        copyFile(built + QStringLiteral("/Zz_de.qm"), languageDir() + QStringLiteral("/de/Zz_de.qm"));
        // Not a translation: it lies among the .qm files to show that loading passes over other
        // files.
        copyFile(QStringLiteral(LANGUAGE_SOURCES_DIR "/readme.txt"),
                 languageDir() + QStringLiteral("/de/readme.txt"));
    }
    if (codes.contains(QStringLiteral("fr")))
        copyFile(built + QStringLiteral("/App_fr.qm"), languageDir() + QStringLiteral("/fr/App_fr.qm"));
}

// Needs layoutPackages() first, since a switch to a language that is not installed would change
// nothing and leave the old translators in place.
void tst_Languages::startUntranslated()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QVERIFY(resources->isLanguageInstalled(QStringLiteral("en")));
    resources->setCurrentLanguage(QStringLiteral("en"));
}

void tst_Languages::init()
{
    // Sends the standard paths to test locations, away from the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    QDir(languageDir()).removeRecursively(); // a crashed earlier run may have left one
}

// Runs after each test and each table row, so the next one starts with new objects and no language
// folder. Translators are not removed by this: they stay until the next manager's first switch, as
// releasedManagerHandsOverItsTranslators() shows.
void tst_Languages::cleanup()
{
    ZrProductInfo::release();
    ZrResourceMgr::release();
    QDir(languageDir()).removeRecursively();
}

// Goes from de to en to zh_CN with one manager. After each switch it looks both for what the new
// package brings and for what the old one must take away, in texts and in mounted files.
void tst_Languages::packageTranslatorsAreInstalledInListingOrder()
{
    layoutPackages();
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // The exact list: codes without the .rcc ending, in sorted order.
    QCOMPARE(resources->installLanguages(), QStringList({"de", "en", "zh_CN"}));
    QSignalSpy spy(resources, &ZrResourceMgr::languageChanged);

    resources->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(resources->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("de"));
    QVERIFY(QFile::exists(QStringLiteral(":/language/readme.txt")));
    QCOMPARE(fixture("Hello"), QStringLiteral("Hallo")); // App_fr.qm is not loaded for "de"
    // App_de.qm, then Zz_de.qm: the later file's translator is asked first.
    QCOMPARE(fixture("Shared text"), QStringLiteral("From Zz_de"));
    QCOMPARE(ZrResourceMgr::longLanguage("de"), QStringLiteral("Deutsch")); // framework_de.qm

    resources->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(spy.count(), 2);
    // App_en.qm has no entry for this text, so the source text coming back shows that the German
    // translator is gone.
    QCOMPARE(fixture("Hello"), QStringLiteral("Hello"));
    QCOMPARE(fixture("Goodbye"), QStringLiteral("Bye"));
    // The English package holds no library translation, so the name comes straight from the table.
    QCOMPARE(ZrResourceMgr::longLanguage("de"), QStringLiteral("German"));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/readme.txt")));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/App_de.qm")));
    QVERIFY(QFile::exists(QStringLiteral(":/language/App_en.qm")));

    resources->setCurrentLanguage(QStringLiteral("zh_CN"));
    // This package holds only the library's own texts: "Bye" must not survive from en, while the
    // language name below is translated.
    QCOMPARE(fixture("Goodbye"), QStringLiteral("Goodbye"));
    QCOMPARE(ZrResourceMgr::longLanguage("de"), QStringLiteral("德语"));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/App_en.qm")));
}

// With no packages laid out, the same codes are found as folders. Their .qm files are loaded from
// disk, and the later file in the listing wins as it does in a package.
void tst_Languages::folderLanguagesLoadFromTheirFolder()
{
    layoutFolders({QStringLiteral("de"), QStringLiteral("fr")});
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QSignalSpy spy(resources, &ZrResourceMgr::languageChanged);

    resources->setCurrentLanguage(QStringLiteral("fr"));
    QCOMPARE(fixture("Hello"), QStringLiteral("Bonjour"));
    resources->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(fixture("Hello"), QStringLiteral("Hallo"));
    QCOMPARE(fixture("Shared text"), QStringLiteral("From Zz_de"));
    QCOMPARE(spy.count(), 2);
    QVERIFY(!QFile::exists(QStringLiteral(":/language/App_de.qm"))); // nothing is mounted
}

// Choosing the current language again is not skipped: the signal comes once more and the files are
// read again. An application can use this to pick up changed translation files.
void tst_Languages::reapplyingTheCurrentLanguageRunsAgain()
{
    layoutFolders({QStringLiteral("de"), QStringLiteral("en")});
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentLanguage(QStringLiteral("de"));
    // Until now Zz_de.qm answered for "Shared text". If the old translator were kept, the text
    // would still be "From Zz_de" after the second switch.
    QFile::remove(languageDir() + QStringLiteral("/de/Zz_de.qm"));

    QSignalSpy spy(resources, &ZrResourceMgr::languageChanged);
    resources->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(spy.count(), 1);
    // The translators were loaded anew: the removed file no longer translates.
    QCOMPARE(fixture("Shared text"), QStringLiteral("From App_de"));
    QCOMPARE(fixture("Hello"), QStringLiteral("Hallo"));
}

// A code that is not in the installed list is ignored: no signal, and the old language stays
// current, translated and mounted. This differs from a listed language whose package has vanished,
// which is tested next.
void tst_Languages::languageThatIsNotInstalledChangesNothing()
{
    layoutPackages();
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentLanguage(QStringLiteral("de"));
    QSignalSpy spy(resources, &ZrResourceMgr::languageChanged);
    // In turn: a code with no package, the wrong case, an empty code, and a file name instead of a
    // code. A file system that ignores case would find de.rcc for "DE", so looking for the file
    // would not be enough.
    for (const char *code : {"fr", "DE", "", "de.rcc"})
        resources->setCurrentLanguage(QString::fromLatin1(code));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(resources->currentLanguage(), QStringLiteral("de"));
    QCOMPARE(fixture("Hello"), QStringLiteral("Hallo"));
    QVERIFY(QFile::exists(QStringLiteral(":/language/readme.txt")));
}

// The package is removed only after the manager has been in use, so "en" is still a known code.
// The switch then goes halfway: en becomes current and German is taken down, but no signal is sent
// because nothing was loaded.
void tst_Languages::vanishedLanguageLeavesTheApplicationUntranslated()
{
    layoutPackages();
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentLanguage(QStringLiteral("de"));
    QVERIFY(QFile::remove(languageDir() + QStringLiteral("/en.rcc")));

    QSignalSpy spy(resources, &ZrResourceMgr::languageChanged);
    resources->setCurrentLanguage(QStringLiteral("en"));
    // Compare with a damaged package, which does send the signal in tst_packagecheck.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(resources->currentLanguage(), QStringLiteral("en"));
    QCOMPARE(fixture("Hello"), QStringLiteral("Hello"));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/readme.txt")));
}

// The second manager did not install the German translators itself and must still remove them, or
// they would go on answering for texts that English leaves untranslated.
void tst_Languages::releasedManagerHandsOverItsTranslators()
{
    layoutPackages();
    // The pointer is not kept, because release() ends this manager and the next instance() call
    // makes another.
    ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    ZrResourceMgr::release();
    // Translators and packages stay with the application ...
    QCOMPARE(fixture("Hello"), QStringLiteral("Hallo"));
    QVERIFY(QFile::exists(QStringLiteral(":/language/readme.txt")));

    // ... and the next manager's first switch removes them: no German is left behind.
    ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(fixture("Hello"), QStringLiteral("Hello"));
    QCOMPARE(fixture("Goodbye"), QStringLiteral("Bye"));
    QVERIFY(!QFile::exists(QStringLiteral(":/language/readme.txt")));
}

// setProperty() returns true only for a declared property that accepts the value. For an unknown
// name it would store a dynamic property and return false, so the first check also covers the
// declaration.
void tst_Languages::propertyWritesSwitchTheLanguage()
{
    layoutPackages();
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QVERIFY(resources->setProperty("currentLanguage", QStringLiteral("de")));
    QCOMPARE(resources->property("currentLanguage").toString(), QStringLiteral("de"));
    QCOMPARE(fixture("Hello"), QStringLiteral("Hallo"));
}

// The skin's name is itself the source text that is looked up, so its bytes must match those in
// the .qm file. A name without a translation, such as "Meadow", comes back as it is.
void tst_Languages::skinNamesAreTranslatedFromUtf8()
{
    layoutPackages();
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentLanguage(QStringLiteral("de"));
    QCOMPARE(resources->nativeSkinName(QStringLiteral("Harbour")), QStringLiteral("Hafen"));
    // A name outside Latin-1 keeps its letters as the source text.
    QCOMPARE(resources->nativeSkinName(QStringLiteral("Сумерки")), QStringLiteral("Zwielicht"));
    QCOMPARE(resources->nativeSkinName(QStringLiteral("Meadow")), QStringLiteral("Meadow"));
    // The same name goes back to its source text once German is gone.
    resources->setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(resources->nativeSkinName(QStringLiteral("Harbour")), QStringLiteral("Harbour"));
}

// Plain literals go into the QString columns as they are; the code column holds QByteArray and
// needs the type spelled out, as QTest wants the exact type of the column.
void tst_Languages::libraryTranslatesLanguageNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("de: zh is Chinesisch") << "de" << QByteArray("zh") << "Chinesisch";
    QTest::newRow("de: deu is Deutsch") << "de" << QByteArray("deu") << "Deutsch";
    QTest::newRow("de: Māori keeps its macron") << "de" << QByteArray("mri") << "Māori";
    QTest::newRow("de: the short Norwegian name") << "de" << QByteArray("nb") << "Norwegisch (Bokmål)";
    // Two spaces are a code in the table, the one for a language that is not specified.
    QTest::newRow("de: not specified") << "de" << QByteArray("  ") << "Nicht angegeben";
    QTest::newRow("zh_CN: zh is 中文") << "zh_CN" << QByteArray("zho") << "中文";
    QTest::newRow("zh_CN: Volapük") << "zh_CN" << QByteArray("vo") << "沃拉普克语";
    // No library translation exists for en, so the name is the table's own, with its accent
    // intact.
    QTest::newRow("en: untranslated Guaraní") << "en" << QByteArray("gn") << "Guaraní";
}

void tst_Languages::libraryTranslatesLanguageNames()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, code);
    QFETCH(QString, name);

    layoutPackages();
    ZrResourceMgr::instance()->setCurrentLanguage(language);
    QCOMPARE(ZrResourceMgr::longLanguage(code.constData()), name);
    // longLanguage() goes from code to translated name in one step. Here the two steps are taken
    // apart, first the table's source name and then its translation, and both ways must give the
    // same text.
    const char *source = ZrPrivate::isoLanguageSourceName(code.constData());
    QVERIFY(source);
    QCOMPARE(ZrResourceMgr::translateLanguage(source), name);
}

// Native names don't depend on the current language, so no language is laid out or chosen for
// these rows. A code with its own entry gives that text; other codes get a name from QLocale.
void tst_Languages::nativeLanguageNames_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("zh_HK") << "zh_HK"
                           << "繁體中文(HK)";
    QTest::newRow("zh_CN") << "zh_CN"
                           << "简体中文";
    QTest::newRow("de") << "de"
                        << "Deutsch";
    QTest::newRow("ko") << "ko"
                        << "韓國語";
    QTest::newRow("is") << "is"
                        << "Íslenska";
    QTest::newRow("bo") << "bo"
                        << "བོད་ཡིག";
    QTest::newRow("uk, not in the table: the toolkit's English name") << "uk"
                                                                      << "Ukrainian";
    // The full code has to match: zh_SG does not borrow the entry of zh_CN. The expected text is
    // asked from QLocale, so the row does not depend on the toolkit's wording.
    QTest::newRow("zh_SG, not in the table") << "zh_SG" << QLocale::languageToString(QLocale::Chinese);
    QTest::newRow("unknown code: the C locale's name") << "xx_YY" << QLocale::languageToString(QLocale::C);
}

void tst_Languages::nativeLanguageNames()
{
    QFETCH(QString, code);
    QFETCH(QString, name);
    QCOMPARE(ZrResourceMgr::instance()->nativeLanguageName(code), name);
}

// Only codes of two or three letters are looked up, in exact case. Anything else, and any code
// that is not found, comes back unchanged, so a caller gets a text to show in either case.
void tst_Languages::longLanguageLooksUpTheIsoTable_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QString>("name");

    QTest::newRow("two letters: the first matching row") << QByteArray("zh") << "Chinese";
    // German has two three-letter codes, "deu" and "ger", and both must lead to the same row.
    QTest::newRow("three letters, terminology code") << QByteArray("deu") << "German";
    QTest::newRow("three letters, bibliographic code") << QByteArray("ger") << "German";
    QTest::newRow("bo: both rows share the name") << QByteArray("bod") << "Tibetan Standard";
    QTest::newRow("the short Norwegian name") << QByteArray("nno") << "Norwegian Nynor";
    QTest::newRow("a non-ASCII name") << QByteArray("pi") << "Pāli";
    QTest::newRow("the last row") << QByteArray("zul") << "Zulu";
    QTest::newRow("two spaces: the first row") << QByteArray("  ") << "Not Specified";
    QTest::newRow("case-sensitive: DE is not known") << QByteArray("DE") << "DE";
    QTest::newRow("unknown three letters") << QByteArray("xyz") << "xyz";
    // Not cut down to "deu" or "de", either of which would be found.
    QTest::newRow("four letters are never looked up") << QByteArray("deut") << "deut";
    QTest::newRow("one letter") << QByteArray("d") << "d";
    QTest::newRow("empty") << QByteArray("") << "";
}

void tst_Languages::longLanguageLooksUpTheIsoTable()
{
    QFETCH(QByteArray, code);
    QFETCH(QString, name);

    layoutPackages();
    // The result passes through the installed translators. German ones left over from an earlier
    // test would turn "German" into "Deutsch", so they are cleared first.
    startUntranslated();
    // Pins the size of the table: a row added or lost shows up here, and the number has to change
    // with it.
    QCOMPARE(ZrPrivate::isoLanguageCount(), 205);
    QCOMPARE(ZrResourceMgr::longLanguage(code.constData()), name);
    // A null code is allowed and gives an empty text.
    QCOMPARE(ZrResourceMgr::longLanguage(nullptr), QString());
}

// The allowed codes are one text separated by colons. They only strike languages from the
// installed list and neither add to it nor reorder it: "zh_CN:de" leaves de, zh_CN.
void tst_Languages::filterKeepsTheAllowedLanguages_data()
{
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QStringList>("remaining");

    const QStringList all{"de", "en", "fr", "zh_CN"};
    QTest::newRow("a product that does not filter keeps all") << false << "en:de" << all;
    // An empty list means no restriction, not that nothing is allowed.
    QTest::newRow("an empty allowed list keeps all") << true << "" << all;
    QTest::newRow("allowed zh_CN and de leave them in installed order")
        << true << "zh_CN:de" << QStringList{"de", "zh_CN"};
    // "zh_cn" matches nothing, so zh_CN is struck out and only en remains.
    QTest::newRow("codes are compared case-sensitively") << true << "zh_cn:en" << QStringList{"en"};
}

void tst_Languages::filterKeepsTheAllowedLanguages()
{
    QFETCH(bool, filter);
    QFETCH(QString, allowed);
    QFETCH(QStringList, remaining);

    layoutFolders({"de", "en", "fr", "zh_CN"});
    // The product has to be described before the filter runs, because the filter takes the allowed
    // codes from there.
    QVERIFY(describeAllowedResources(QStringLiteral("AllowedLanguages"), allowed, filter));
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->filterUnallowedLanguages();
    QCOMPARE(resources->installLanguages(), remaining);
}

// Each row gives what the getters return for one language, from the product document in the test
// below. That document names en as its locale type, so the en block stands in where another
// language has no links of its own.
void tst_Languages::productTextsFollowTheCurrentLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts"); // name, description, product, home, support, sales, manual
    QTest::addColumn<bool>("onlineManual");

    QTest::newRow("en: its own block") << "en"
                                       << QStringList{"English Name",
                                                      "English description",
                                                      "https://en.example/product",
                                                      "https://en.example/",
                                                      "https://en.example/support",
                                                      "sales@en.example",
                                                      "https://en.example/manual"}
                                       << true;
    // The de block has a home page and a support link, but without a product link they are passed
    // over and all four contact texts come from en. Its missing description stays empty instead of
    // taking the native one. The manual is its own, and without an enable attribute it is not
    // online.
    QTest::newRow("de: no product link, so the links come from the locale type's block")
        << "de"
        << QStringList{"Deutscher Name",
                       "",
                       "https://en.example/product",
                       "https://en.example/",
                       "https://en.example/support",
                       "sales@en.example",
                       "https://de.example/handbuch"}
        << false;
    // With a product link of its own, the block's links are used, and only the missing support
    // link comes from en. The manual's address comes from en too, but not its online flag. The
    // sales address keeps the spaces around it, while the links from en lose theirs.
    QTest::newRow("zh_CN: its own links, the missing ones from the locale type's block")
        << "zh_CN"
        << QStringList{"中文名",
                       "中文说明",
                       "https://cn.example/product",
                       "https://cn.example/",
                       "https://en.example/support",
                       " sales@cn.example ",
                       "https://en.example/manual"}
        << false;
    // Name and description come from the texts outside the language blocks, not from en, though
    // the links and the manual's address do.
    QTest::newRow("fr: no block of its own, native texts") << "fr"
                                                           << QStringList{"Native Name",
                                                                          "Native description",
                                                                          "https://en.example/product",
                                                                          "https://en.example/",
                                                                          "https://en.example/support",
                                                                          "sales@en.example",
                                                                          "https://en.example/manual"}
                                                           << false;
}

void tst_Languages::productTextsFollowTheCurrentLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    QFETCH(bool, onlineManual);

    // All four codes must be installed, or the switch below would be ignored and the texts would
    // belong to another language.
    layoutFolders({"de", "en", "fr", "zh_CN"});
    ZrProductInfo *product = ZrProductInfo::instance();
    // The document is read before the language is chosen, so the getters have to pick the block
    // when they are called and not while parsing.
    QVERIFY(product->parseProductInfoContent(QStringLiteral(R"(<ProductInfo><Product>
        <Name>Native Name</Name><Description>Native description</Description><LocaleType>en</LocaleType>
        <Language lang="en">
          <Name>English Name</Name><Description>English description</Description>
          <HomePage>https://en.example/</HomePage><ProductUrl> https://en.example/product </ProductUrl>
          <SupportUrl> https://en.example/support </SupportUrl><SalesEMail>sales@en.example</SalesEMail>
          <OnlineManual enable="1">https://en.example/manual</OnlineManual>
        </Language>
        <Language lang="de">
          <Name>Deutscher Name</Name><HomePage>https://de.example/</HomePage>
          <SupportUrl>https://de.example/hilfe</SupportUrl>
          <OnlineManual>https://de.example/handbuch</OnlineManual>
        </Language>
        <Language lang="zh_CN">
          <Name>中文名</Name><Description>中文说明</Description>
          <HomePage>https://cn.example/</HomePage><ProductUrl>https://cn.example/product</ProductUrl>
          <SalesEMail> sales@cn.example </SalesEMail>
        </Language>
    </Product></ProductInfo>)")));

    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentLanguage(language);
    // Makes sure that the switch took place; otherwise a mismatch below would point at the product
    // texts.
    QCOMPARE(resources->currentLanguage(), language);
    // The order has to match the texts column, as the two lists are compared item by item.
    const QStringList actual{product->productName(), product->description(), product->productUrl(),
                             product->homePage(),    product->supportUrl(),  product->salesEMail(),
                             product->manualUrl()};
    QCOMPARE(actual, texts);
    QCOMPARE(product->isOnlineManual(), onlineManual);
}

QTEST_MAIN(tst_Languages)
#include "tst_languages.moc"
