/*
 * Checks which variant of a skin ZrResourceMgr applies, by looking at the application's style
 * sheet, at the centre pixel of a rendered frame and at image paths. Before each test, init()
 * writes two small skins to disk and creates a FakeAppearance; cleanup() releases the manager,
 * deletes the fake and removes the skins. Tests assign the fake's scheme field to prepare a state
 * quietly and call its set() where the manager has to react, with signal spies counting the
 * reactions. The last test copies the demo's skin into the same folder and examines the sheet
 * composed from it.
 */
#include "fakeappearance.h"
#include "fakeplatform.h"
#include "fixturefiles.h"

#include <ZrResourceMgr.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

using ZrPrivate::ColorScheme;

// Light and dark variants of skins laid out beside the executable, chosen by the
// user or by the system's colour scheme, which a fake reports:
//   skin/Tide/   colours, a dark variant overriding colours, a sheet and an image
//   skin/Flat/   colours only, no dark variant
class tst_SkinVariants : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void noPreferenceIsLight();
    void followsTheSystemLive();
    void explicitChoiceWins_data();
    void explicitChoiceWins();
    void choosingTheSchemeReappliesOnlyWhenTheVariantChanges();
    void skinWithoutDarkVariantIgnoresTheScheme();
    void systemAccentIsTheAccentColor();
    void darkVariantImagesComeFirst();
    void demoSkinComposesCleanlyInBothVariants_data();
    void demoSkinComposesCleanlyInBothVariants();

private:
    static QString skinDir() { return QCoreApplication::applicationDirPath() + QStringLiteral("/skin"); }
    // The path is relative to skinDir(). Missing folders are made and an existing file is
    // truncated. A failing QVERIFY returns from this helper alone, so the caller goes on with the
    // failure recorded.
    static void write(const QString &relative, const QByteArray &content);
    static QColor probeColor(QFrame &probe);

    // Built with the test object, so it is in place before the first init() and outlives each
    // FakeAppearance.
    FakePlatform m_platform;
    // Owned here: created in init() and deleted in cleanup(), so that no scheme or accent carries
    // over into the next test.
    FakeAppearance *m_appearance = nullptr;
};

void tst_SkinVariants::write(const QString &relative, const QByteArray &content)
{
    const QString path = skinDir() + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QColor tst_SkinVariants::probeColor(QFrame &probe)
{
    // Grabbing renders the widget with the current application style sheet without showing it. For
    // the 40 by 30 frames used here the pixel is (20, 15), well away from the edges.
    return probe.grab().toImage().pixelColor(probe.width() / 2, probe.height() / 2);
}

void tst_SkinVariants::init()
{
    // Leftovers of an interrupted run could otherwise still be found as a skin, a variant or an
    // image.
    QDir(skinDir()).removeRecursively();
    // The accent is defined in this file alone: the dark colours below override just window and
    // text.
    write(QStringLiteral("Tide/skin_colors.txt"), "window = #f0f0f0\ntext = #101010\naccent = #2a5bd7\n");
    // The placeholders take their values from the colours file, so window = #f0f0f0 turns the
    // probe's rule into "background: #f0f0f0", the text noPreferenceIsLight() looks for.
    write(QStringLiteral("Tide/skin.css"),
          "QFrame#probe { background: {{color:window}}; border: none; }\n"
          "QFrame#accent { background: {{color:accent}}; border: none; }\n"
          "QFrame#marker { background: #ffffff; border: none; }\n");
    write(QStringLiteral("Tide/variant-dark/skin_colors.txt"), "window = #202020\ntext = #eeeeee\n");
    // followsTheSystemLive() searches the composed sheet for this rule literally, so its spacing
    // matters.
    write(QStringLiteral("Tide/variant-dark/skin.css"), "QFrame#marker { background: #000000; }\n");
    // Plain text is enough for an image here, as the tests compare paths and do not load the file.
    write(QStringLiteral("Tide/Framework/about.png"), "light");
    write(QStringLiteral("Tide/variant-dark/Framework/about.png"), "dark");
    write(QStringLiteral("Flat/skin_colors.txt"), "window = #e0e0e0\n");
    write(QStringLiteral("Flat/skin.css"), "QFrame#probe { background: {{color:window}}; border: none; }\n");
    m_appearance = new FakeAppearance;
    // The application object outlives the single test, and so would the sheet set by the test
    // before.
    qApp->setStyleSheet(QString());
}

void tst_SkinVariants::cleanup()
{
    // The manager goes first, while the fake still exists, and the files go last, when nothing
    // uses them.
    ZrResourceMgr::release();
    delete m_appearance;
    m_appearance = nullptr;
    QDir(skinDir()).removeRecursively();
}

void tst_SkinVariants::noPreferenceIsLight()
{
    // The fake is left as it was constructed, so its initial state is what stands for a system
    // without a preference.
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QVERIFY(resources->currentSkinHasDarkVariant());
    QVERIFY(!resources->isDarkVariantApplied());
    QVERIFY(qApp->styleSheet().contains(QLatin1String("background: #f0f0f0")));
    QVERIFY(!qApp->styleSheet().contains(QLatin1String("#202020")));
}

void tst_SkinVariants::followsTheSystemLive()
{
    QFrame probe;
    probe.setObjectName(QStringLiteral("probe"));
    probe.resize(40, 30);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    m_appearance->scheme = ColorScheme::Light;
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QCOMPARE(probeColor(probe), QColor(0xf0, 0xf0, 0xf0));

    // Created after the first setCurrentSkin(), so the count starts at 0 and takes in just what
    // the system's changes cause.
    QSignalSpy changed(resources, &ZrResourceMgr::skinChanged);
    m_appearance->set(ColorScheme::Dark);
    // Applied before the notification returns: no turn of the event loop in between.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Tide"));
    QVERIFY(resources->isDarkVariantApplied());
    QCOMPARE(probeColor(probe), QColor(0x20, 0x20, 0x20));
    QVERIFY(qApp->styleSheet().contains(QLatin1String("QFrame#marker { background: #000000; }")));
    QCOMPARE(resources->currentSkin(), QStringLiteral("Tide"));
    QCOMPARE(resources->skinScheme(), ZrResourceMgr::SkinScheme_FollowSystem);

    // Leaving dark for no preference goes back to the light variant and is a second change; the
    // step from there to light is none.
    m_appearance->set(ColorScheme::NoPreference);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(probeColor(probe), QColor(0xf0, 0xf0, 0xf0));
    m_appearance->set(ColorScheme::Light); // the same variant: nothing to do
    QCOMPARE(changed.count(), 2);
}

void tst_SkinVariants::explicitChoiceWins_data()
{
    QTest::addColumn<ZrResourceMgr::SkinScheme>("choice");
    QTest::addColumn<QColor>("expected");
    // The expected colours are Tide's window colour in each variant, read back from the rendered
    // probe.
    QTest::newRow("light") << ZrResourceMgr::SkinScheme_Light << QColor(0xf0, 0xf0, 0xf0);
    QTest::newRow("dark") << ZrResourceMgr::SkinScheme_Dark << QColor(0x20, 0x20, 0x20);
}

void tst_SkinVariants::explicitChoiceWins()
{
    QFETCH(ZrResourceMgr::SkinScheme, choice);
    QFETCH(QColor, expected);
    QFrame probe;
    probe.setObjectName(QStringLiteral("probe"));
    probe.resize(40, 30);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setSkinScheme(choice);
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QCOMPARE(probeColor(probe), expected);
    QSignalSpy changed(resources, &ZrResourceMgr::skinChanged);
    // The sequence passes through both schemes, so each row meets one that contradicts its choice:
    // dark for the light row, light for the dark one.
    m_appearance->set(ColorScheme::Dark);
    m_appearance->set(ColorScheme::Light);
    m_appearance->set(ColorScheme::NoPreference);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(probeColor(probe), expected);
    QCOMPARE(resources->skinScheme(), choice);
}

void tst_SkinVariants::choosingTheSchemeReappliesOnlyWhenTheVariantChanges()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // Applied under the manager's initial scheme. The counts below rely on that scheme giving the
    // light variant without being FollowSystem: choosing FollowSystem then changes the scheme once
    // and the skin not at all.
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QSignalSpy changed(resources, &ZrResourceMgr::skinChanged);
    QSignalSpy schemeChanged(resources, &ZrResourceMgr::skinSchemeChanged);
    m_appearance->scheme = ColorScheme::Light;
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem); // still light
    QCOMPARE(changed.count(), 0);
    QCOMPARE(schemeChanged.count(), 1);
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_Dark);
    QCOMPARE(changed.count(), 1);
    QVERIFY(resources->isDarkVariantApplied());
    // Choosing the same scheme again emits nothing, so the count stays at 2: one for FollowSystem
    // and one for Dark, which is entry 1.
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_Dark);
    QCOMPARE(schemeChanged.count(), 2);
    QCOMPARE(schemeChanged.at(1).at(0).value<ZrResourceMgr::SkinScheme>(), ZrResourceMgr::SkinScheme_Dark);
}

void tst_SkinVariants::skinWithoutDarkVariantIgnoresTheScheme()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_FollowSystem);
    // Dark is reported before the skin is applied, so the skin's first composition already has to
    // cope with a variant it lacks.
    m_appearance->scheme = ColorScheme::Dark;
    resources->setCurrentSkin(QStringLiteral("Flat"));
    QVERIFY(!resources->currentSkinHasDarkVariant());
    QVERIFY(!resources->isDarkVariantApplied());
    QVERIFY(qApp->styleSheet().contains(QLatin1String("#e0e0e0")));
    QSignalSpy changed(resources, &ZrResourceMgr::skinChanged);
    m_appearance->set(ColorScheme::Light);
    QCOMPARE(changed.count(), 0);
}

void tst_SkinVariants::systemAccentIsTheAccentColor()
{
    QFrame accent;
    accent.setObjectName(QStringLiteral("accent"));
    accent.resize(40, 30);
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QCOMPARE(probeColor(accent), QColor(0x2a, 0x5b, 0xd7)); // the skin's own without one
    QSignalSpy changed(resources, &ZrResourceMgr::skinChanged);
    // The scheme stays at no preference, so the accent is the sole difference and must cause the
    // change by itself.
    m_appearance->set(ColorScheme::NoPreference, QColor(0xff, 0x88, 0x00));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(probeColor(accent), QColor(0xff, 0x88, 0x00));
    // Leaving out the second argument takes the system's accent away again, and the skin's own
    // #2a5bd7 returns.
    m_appearance->set(ColorScheme::NoPreference);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(probeColor(accent), QColor(0x2a, 0x5b, 0xd7));
}

void tst_SkinVariants::darkVariantImagesComeFirst()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Tide"));
    QCOMPARE(resources->aboutImagePath(), skinDir() + QStringLiteral("/Tide/Framework/about.png"));
    resources->setSkinScheme(ZrResourceMgr::SkinScheme_Dark);
    QCOMPARE(resources->aboutImagePath(),
             skinDir() + QStringLiteral("/Tide/variant-dark/Framework/about.png"));
    // The skin is not applied again after this, so the next call has to look at the disk anew and
    // fall back to the light image.
    QFile::remove(skinDir() + QStringLiteral("/Tide/variant-dark/Framework/about.png"));
    QCOMPARE(resources->aboutImagePath(), skinDir() + QStringLiteral("/Tide/Framework/about.png"));
}

void tst_SkinVariants::demoSkinComposesCleanlyInBothVariants_data()
{
    QTest::addColumn<ZrResourceMgr::SkinScheme>("scheme");
    QTest::addColumn<QString>("window");
    // These are the window colours of the demo skin itself and have to be kept in step with its
    // colours files.
    QTest::newRow("light") << ZrResourceMgr::SkinScheme_Light << "#f6f7f9";
    QTest::newRow("dark") << ZrResourceMgr::SkinScheme_Dark << "#1f232b";
}

// The demo's Daylight: every colour it names is defined in both variants, and every
// glyph it asks for is drawn; a build without Qt Svg drops each glyph's declaration,
// saying so, and nothing else.
void tst_SkinVariants::demoSkinComposesCleanlyInBothVariants()
{
    QFETCH(ZrResourceMgr::SkinScheme, scheme);
    QFETCH(QString, window);
    // The manager looks for skins beside the executable, so the copy must be complete before
    // setCurrentSkin(). cleanup() removes it together with the other skins.
    QVERIFY(copyFixtureTree(QStringLiteral(FRAMEWORK_SOURCE_DIR "/examples/demo/skin/Daylight"),
                            skinDir() + QStringLiteral("/Daylight")));
#ifdef FRAMEWORK_HAVE_QTSVG
    // Has to be in force before the skin is applied, since the warnings come while it is composed.
    // Here any warning fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
#else
    // The negative lookahead matches each message that does not begin with one of the two expected
    // texts, so a warning about anything else still fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(?!Skin image \".*[.]svg\" in colour .* cannot be drawn|This build draws no SVG images)")));
#endif
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setSkinScheme(scheme);
    resources->setCurrentSkin(QStringLiteral("Daylight"));
    QVERIFY(resources->currentSkinHasDarkVariant());
    const QString sheet = qApp->styleSheet();
    // A "{{" left in the sheet would be a placeholder that was not replaced, and ".svg" a glyph
    // still named by its source file.
    QVERIFY(!sheet.contains(QLatin1String("{{")));
    QVERIFY(!sheet.contains(QLatin1String(".svg")));
    // The line break and the indentation belong to the searched text, so reformatting that rule in
    // the demo's sheet breaks this check.
    QVERIFY(sheet.contains(QStringLiteral("#demoWindow {\n    background-color: %1;").arg(window)));
#ifdef FRAMEWORK_HAVE_QTSVG
    QVERIFY(sheet.contains(QLatin1String("btnClose { image: url(\"")));
#else
    // Just the image declaration may be gone: the rule itself has to remain.
    QVERIFY(!sheet.contains(QLatin1String("btnClose { image:")));
    QVERIFY(sheet.contains(QLatin1String("btnClose {")));
#endif
}

// The Q_OBJECT class is defined in this source file, so the moc output is included below.
QTEST_MAIN(tst_SkinVariants)
#include "tst_skinvariants.moc"
