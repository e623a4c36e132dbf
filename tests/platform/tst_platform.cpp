/*
 * Checks what platform() and windowSystem() give outside Windows: the language code for a Windows
 * language identifier, the identifier derived from the locale variables, the fixed version
 * strings, and the swapping in of fakes. The two mapping tests are driven by tables, each filled
 * by the _data function of the same name. A fake is installed for as long as its object lives, so
 * a test without one talks to the system's own implementation.
 */
#include "fakeplatform.h"
#include "fakewindowsystem.h"
#include "platform_p.h"

#include <QDir>
#include <QTest>

using namespace ZrPrivate;

class tst_Platform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageIdentifiersMapToCodes_data();
    void languageIdentifiersMapToCodes();
    void localeEnvironmentGivesWindowsLanguageId_data();
    void localeEnvironmentGivesWindowsLanguageId();
    void versionStringsAreUnknownOutsideWindows();
    void fakeReplacesAndRestoresSystemPlatform();
    void eachConcernIsFakedOnItsOwn();

private:
    void setLocaleEnvironment(const QByteArray &all, const QByteArray &messages, const QByteArray &lang);
};

void tst_Platform::languageIdentifiersMapToCodes_data()
{
    QTest::addColumn<int>("langId");
    QTest::addColumn<QString>("code");
    // An identifier has the primary language in its low ten bits and the sublanguage above them:
    // 0x0804 is primary 0x04 with sublanguage 2. For Chinese the sublanguage decides the code, so
    // these five rows share a primary part but not a result.
    QTest::newRow("simplified Chinese of China") << 0x0804 << "zh_CN";
    QTest::newRow("Chinese of Taiwan") << 0x0404 << "zh_TW";
    QTest::newRow("Chinese of Hong Kong") << 0x0C04 << "zh_TW";
    QTest::newRow("Chinese of Singapore") << 0x1004 << "zh_TW";
    QTest::newRow("Chinese of Macao") << 0x1404 << "zh_TW";
    QTest::newRow("English") << 0x0409 << "en";
    QTest::newRow("Afrikaans is unknown, gives English") << 0x0436 << "en";
    // 0x0C07 is primary 0x07 with sublanguage 3; masking with 0x3FF leaves the 0x07 that German of
    // Germany, 0x0407, has too.
    QTest::newRow("German of Austria uses the primary part") << 0x0C07 << "de";
    // Both languages have the primary part 0x1A, so the primary part alone cannot tell them apart.
    QTest::newRow("Serbian shares Croatian's value") << 0x081A << "hr";
    QTest::newRow("Norwegian Nynorsk") << 0x0814 << "no";
    QTest::newRow("Tibetan") << 0x0451 << "bo";
    QTest::newRow("Turkish") << 0x041F << "tr";
    QTest::newRow("Arabic") << 0x0401 << "ar";
    QTest::newRow("Ukrainian is unknown to the table") << 0x0422 << "en";
    QTest::newRow("zero") << 0 << "en";
}

void tst_Platform::languageIdentifiersMapToCodes()
{
    QFETCH(int, langId);
    QFETCH(QString, code);
    QCOMPARE(languageCodeFromLangId(quint16(langId)), code);
}

void tst_Platform::setLocaleEnvironment(const QByteArray &all, const QByteArray &messages,
                                        const QByteArray &lang)
{
    // An empty value removes the variable instead of setting it to nothing. Writing all three on
    // each call keeps a previous row, or the developer's own locale, from leaking in.
    auto set = [](const char *name, const QByteArray &value) {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    set("LC_ALL", all);
    set("LC_MESSAGES", messages);
    set("LANG", lang);
}

void tst_Platform::localeEnvironmentGivesWindowsLanguageId_data()
{
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("langId");
    QTest::addColumn<QString>("code");

    QTest::newRow("German with encoding")
        << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8") << 0x0407 << "de";
    QTest::newRow("Serbian gives Croatian")
        << QByteArray() << QByteArray() << QByteArray("sr_RS") << 0x041A << "hr";
    QTest::newRow("Chinese of Singapore")
        << QByteArray() << QByteArray() << QByteArray("zh_SG.UTF-8") << 0x1004 << "zh_TW";
    QTest::newRow("Chinese of Hong Kong")
        << QByteArray() << QByteArray() << QByteArray("zh_HK") << 0x0C04 << "zh_TW";
    QTest::newRow("Chinese of Taiwan")
        << QByteArray() << QByteArray() << QByteArray("zh_TW") << 0x0404 << "zh_TW";
    QTest::newRow("Chinese of China")
        << QByteArray() << QByteArray() << QByteArray("zh_CN.GB18030") << 0x0804 << "zh_CN";
    // The two steps fall back separately: af_ZA gets its own identifier and becomes English only
    // in the code lookup, while xx_YY below already becomes 0x0409 in the first step.
    QTest::newRow("Afrikaans is known to Windows")
        << QByteArray() << QByteArray() << QByteArray("af_ZA") << 0x0436 << "en";
    QTest::newRow("Ukrainian") << QByteArray() << QByteArray() << QByteArray("uk_UA.UTF-8") << 0x0422 << "en";
    QTest::newRow("Norwegian Bokmal")
        << QByteArray() << QByteArray() << QByteArray("nb_NO") << 0x0414 << "no";
    QTest::newRow("C locale") << QByteArray() << QByteArray() << QByteArray("C") << 0x0409 << "en";
    QTest::newRow("POSIX locale") << QByteArray("POSIX") << QByteArray() << QByteArray() << 0x0409 << "en";
    QTest::newRow("C.UTF-8 locale") << QByteArray() << QByteArray() << QByteArray("C.UTF-8") << 0x0409
                                    << "en";
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << 0x0409 << "en";
    QTest::newRow("unknown language")
        << QByteArray() << QByteArray() << QByteArray("xx_YY") << 0x0409 << "en";
    // Each variable names a different language, so the result shows which one was read.
    QTest::newRow("LC_ALL wins over LANG")
        << QByteArray("fr_FR.UTF-8") << QByteArray("de_DE") << QByteArray("ru_RU") << 0x040C << "fr";
    QTest::newRow("LC_MESSAGES wins over LANG")
        << QByteArray() << QByteArray("ja_JP.UTF-8") << QByteArray("ru_RU") << 0x0411 << "ja";
    QTest::newRow("modifier is ignored")
        << QByteArray() << QByteArray() << QByteArray("de_DE@euro") << 0x0407 << "de";
}

void tst_Platform::localeEnvironmentGivesWindowsLanguageId()
{
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(int, langId);
    QFETCH(QString, code);

    setLocaleEnvironment(lcAll, lcMessages, lang);
    // The variables have to be read during this call; a value kept from an earlier row would fail
    // the next one.
    const quint16 id = platform().userDefaultLangId();
    QCOMPARE(int(id), langId);
    QCOMPARE(languageCodeFromLangId(id), code);
}

void tst_Platform::versionStringsAreUnknownOutsideWindows()
{
    QCOMPARE(platform().versionString(), QStringLiteral("_unknown_version"));
    QCOMPARE(platform().systemVersion(), QStringLiteral("_unknown_version"));
    QCOMPARE(platform().name(), QStringLiteral("linux"));
    QVERIFY(!platform().isWindows8());
    QCOMPARE(platform().diagnosticRoot(), QDir::homePath() + QStringLiteral("/Brimelate_Test"));
}

void tst_Platform::fakeReplacesAndRestoresSystemPlatform()
{
    {
        FakePlatform fake;
        fake.dpi = 120;
        // Compares addresses: platform() must return this very object, not an equal one. The cast
        // gives both sides the same pointer type.
        QCOMPARE(&platform(), static_cast<Platform *>(&fake));
        QCOMPARE(platform().name(), QStringLiteral("win"));
        QCOMPARE(platform().logicalDpiX(), 120);
    }
    QCOMPARE(platform().name(), QStringLiteral("linux"));
    // The call returns the override that was installed before; null shows that the fake's
    // destructor left none behind.
    QCOMPARE(PlatformPart<Platform>::setForTesting(nullptr), nullptr);
}

void tst_Platform::eachConcernIsFakedOnItsOwn()
{
    WindowSystem *systemWindows = &windowSystem();
    {
        FakeWindowSystem windows;
        QCOMPARE(&windowSystem(), static_cast<WindowSystem *>(&windows));
        QCOMPARE(platform().name(), QStringLiteral("linux"));
        {
            // A nested fake must hand back to the outer fake when it ends, not straight to the
            // system's object.
            FakeWindowSystem inner;
            QCOMPARE(&windowSystem(), static_cast<WindowSystem *>(&inner));
        }
        QCOMPARE(&windowSystem(), static_cast<WindowSystem *>(&windows));
    }
    QCOMPARE(&windowSystem(), systemWindows);
    // Had the starting object been a fake itself, the address comparison above would say nothing
    // about the system's one.
    QVERIFY(dynamic_cast<FakeWindowSystem *>(systemWindows) == nullptr);
}

QTEST_GUILESS_MAIN(tst_Platform)
#include "tst_platform.moc"
