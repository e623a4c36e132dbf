/*
 * Switches skins through ZrResourceMgr and checks three results: the style sheet on qApp, the
 * skinChanged signals, and which :/skin/ paths exist afterwards. init() builds the layout and
 * resets the fake platform before each test; cleanup() releases the singletons and deletes the
 * layout. Some state survives that: the applied sheet, packages registered until a later switch
 * removes them, and the scale, which is measured once per process. Tests therefore switch to a
 * known skin before they compare sheets. Scaling of numbers is also tested directly, on plain
 * strings.
 */
#include "fakeplatform.h"
#include "fixturefiles.h"
#include "stylesheetcomposer_p.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// Switches between skins laid out beside the executable as an application ships them:
//   skin/Harbour.rcc   a package (with the nested package extras.v2.rcc at its root)
//   skin/Meadow/       a folder (with the nested package pebble.rcc at its root)
//   skin/Loop/         a folder whose package maps a package back into its own folder
//   skin/Linked/       a folder with a link back to itself
//   skin/Ghost/        a folder, for the test that removes it after discovery
// The platform is a fake: "win", version "w7", 120 dots per inch (scale 1.25).
class tst_Skins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void packagedSkinIsComposedDepthFirst();
    void folderSkinPointsEachFileAtItsFolder();
    void skinChangedFollowsTheAppliedSheet();
    void switchingUnregistersThePreviousPackages();
    void reapplyingTheCurrentSkinRunsAgain();
    void skinThatIsNotInstalledChangesNothing();
    void vanishedSkinKeepsTheOldSheet();
    void brokenPackageContributesNothing();
    void propertyWritesSwitchTheSkin();
    void skinImagesComeFromTheCurrentSkin();
    void platformAndVersionPickTheSheets_data();
    void platformAndVersionPickTheSheets();
    void packageMappingBackIntoItsFolderIsComposedOnce();
    void folderLinkedBackIsComposedOnce();
    void scaleIsMeasuredOnceThroughThePlatform();
    void fitUserScreenScalesNumbersBetweenBraces_data();
    void fitUserScreenScalesNumbersBetweenBraces();
    void filterKeepsTheAllowedSkins_data();
    void filterKeepsTheAllowedSkins();

private:
    static QString app() { return QCoreApplication::applicationDirPath(); }
    static QString skinDir() { return app() + QStringLiteral("/skin"); }
    static void removeLayout();
    static QString harbourSheet();
    static QString meadowSheet();

    // One object serves the whole run, so a value changed by one test would carry over to the next
    // if init() did not set it again.
    FakePlatform m_platform;
};

void tst_Skins::init()
{
    removeLayout(); // a crashed earlier run may have left one
    m_platform.dpi = 120;
    m_platform.platformName = QStringLiteral("win");
    m_platform.version = QStringLiteral("w7");
    const QString fixtures = QStringLiteral(FRAMEWORK_TEST_DATA_DIR "/fixtures/skins");
    const QString built = QStringLiteral(SKIN_FIXTURES_DIR);
    QVERIFY(copyFixture(built + QStringLiteral("/Harbour.rcc"), skinDir() + QStringLiteral("/Harbour.rcc")));
    QVERIFY(copyFixtureTree(fixtures + QStringLiteral("/Meadow"), skinDir() + QStringLiteral("/Meadow")));
    // With a package at its root, a switch to this folder skin also has to register something.
    // Several tests watch :/skin/Meadow/pebble/ to see that it appears and goes away again.
    QVERIFY(
        copyFixture(built + QStringLiteral("/pebble.rcc"), skinDir() + QStringLiteral("/Meadow/pebble.rcc")));
    QVERIFY(copyFixture(built + QStringLiteral("/loop.rcc"), skinDir() + QStringLiteral("/Loop/loop.rcc")));
    QDir().mkpath(skinDir() + QStringLiteral("/Linked"));
    QFile linkedSheet(skinDir() + QStringLiteral("/Linked/skin.css"));
    QVERIFY(linkedSheet.open(QIODevice::WriteOnly));
    linkedSheet.write("/* Linked */\n");
    linkedSheet.close();
    // skin/Linked/again leads back to skin/Linked, so a walk that followed it blindly would go on
    // through again/again without end.
    QVERIFY(QFile::link(skinDir() + QStringLiteral("/Linked"), skinDir() + QStringLiteral("/Linked/again")));
    QDir().mkpath(skinDir() + QStringLiteral("/Ghost"));
}

void tst_Skins::cleanup()
{
    ZrProductInfo::release();
    ZrResourceMgr::release();
    removeLayout();
}

void tst_Skins::removeLayout()
{
    // The link goes first, so that the recursive removal works on a plain tree with no way back
    // into itself.
    QFile::remove(skinDir() + QStringLiteral("/Linked/again"));
    QDir(skinDir()).removeRecursively();
}

// The complete sheet expected for Harbour, valid only for platform win, version w7 and scale 1.25.
// Root sheets point into :/skin/Harbour/, while those of the nested extras.v2.rcc point into
// :/skin/Harbour/extras/: the mount name ends at the first dot. A change to a fixture sheet has to
// be repeated here, as the comparison covers every character.
QString tst_Skins::harbourSheet()
{
    return QStringLiteral("/* Harbour public */ QWidget { background: url(:/skin/Harbour/images/bg.png); }\n"
                          "/* Harbour public win */ QLabel { margin: 20px; }\n"
                          "/* Harbour */ QPushButton { min-height: 30px; }\n"
                          "/* Harbour w7 */ QToolButton { image: url(:/skin/Harbour/Framework/close.png); }\n"
                          "/* Harbour project w7 */ QFrame#frmContent { padding: -3px; }\n"
                          "/* extras */ QLabel#lblAppTitle { background: "
                          "url(:/skin/Harbour/extras/title.png); font-size: 15px; }\n"
                          "/* Harbour Framework */ ZrWinTitleBar { qproperty-iconPath: "
                          "\":/skin/Harbour/Framework/app.png\"; }\n"
                          "/* Harbour alpha */\n"
                          "/* Harbour beta */\n");
}

// The complete sheet expected for Meadow. Files of a folder skin stay on disk, so their urls
// become absolute paths below the executable's directory, whereas the nested pebble.rcc is
// registered and keeps a :/ path.
QString tst_Skins::meadowSheet()
{
    const QString root = skinDir() + QStringLiteral("/Meadow/");
    // Member calls bind tighter than +, so each arg(root) fills only the %1 of its own piece.
    return QStringLiteral("/* Meadow public */ QWidget { color: #203020; }\n")
        + QStringLiteral("/* Meadow */ QWidget { border-image: url(%1frame.png); }\n").arg(root)
        + QStringLiteral(
               "/* pebble */ QToolButton#btnClose { image: url(:/skin/Meadow/pebble/close.png); }\n")
        + QStringLiteral(
              "/* Meadow Framework */ ZrWidgetFrame { qproperty-maskImage: \"%1Framework/mask.png\"; }\n")
              .arg(root)
        + QStringLiteral("/* Meadow alpha */\n")
        + QStringLiteral("/* Meadow zeta */ QLabel { font-size: 12px; }\n");
}

void tst_Skins::packagedSkinIsComposedDepthFirst()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Harbour"));
    QCOMPARE(resources->currentSkin(), QStringLiteral("Harbour"));
    // Root files in their fixed order, the nested package, "Framework", then the other
    // folders by name; ":/" is the folder of each file, {{N}} is scaled by 1.25.
    QCOMPARE(qApp->styleSheet(), harbourSheet());
}

void tst_Skins::folderSkinPointsEachFileAtItsFolder()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Meadow"));
    QCOMPARE(qApp->styleSheet(), meadowSheet());
}

void tst_Skins::skinChangedFollowsTheAppliedSheet()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QSignalSpy spy(resources, &ZrResourceMgr::skinChanged);
    QString sheetSeen;
    // Records the sheet at the moment of the signal. Looking at qApp after setCurrentSkin()
    // returns could not tell whether the sheet was applied before or after the signal.
    connect(resources, &ZrResourceMgr::skinChanged, this, [&] { sheetSeen = qApp->styleSheet(); });

    resources->setCurrentSkin(QStringLiteral("Meadow"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("Meadow"));
    QCOMPARE(sheetSeen, meadowSheet());

    resources->setCurrentSkin(QStringLiteral("Harbour"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("Harbour"));
    QCOMPARE(sheetSeen, harbourSheet());
}

void tst_Skins::switchingUnregistersThePreviousPackages()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Harbour"));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Harbour/skin.css")));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Harbour/extras/skin.css")));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Meadow/pebble/skin.css")));

    resources->setCurrentSkin(QStringLiteral("Meadow"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Harbour/skin.css")));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Harbour/extras/skin.css")));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Meadow/pebble/skin.css")));

    resources->setCurrentSkin(QStringLiteral("Harbour"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Meadow/pebble/skin.css")));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Harbour/extras/skin.css")));

    // A released manager leaves its packages registered; the next one still removes them.
    ZrResourceMgr::release();
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Harbour/skin.css")));
    // The new manager has not switched to Harbour itself, yet it must remove Harbour's packages,
    // so the record of what is registered has to outlive a single instance.
    ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Meadow"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Harbour/skin.css")));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Harbour/extras/skin.css")));
}

void tst_Skins::reapplyingTheCurrentSkinRunsAgain()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Meadow"));
    QFile sheet(skinDir() + QStringLiteral("/Meadow/alpha/skin.css"));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("/* Meadow alpha, edited */\n");
    sheet.close();

    QSignalSpy spy(resources, &ZrResourceMgr::skinChanged);
    // An equal name must not be treated as nothing to do: this is how an edited sheet gets loaded.
    // The nested package has to be registered again afterwards, which the last check covers.
    resources->setCurrentSkin(QStringLiteral("Meadow"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(qApp->styleSheet().contains(QStringLiteral("/* Meadow alpha, edited */")));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Meadow/pebble/skin.css")));
}

void tst_Skins::skinThatIsNotInstalledChangesNothing()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Meadow"));
    QSignalSpy spy(resources, &ZrResourceMgr::skinChanged);
    // An unknown name, one in the wrong case and an empty one. They are refused before the current
    // skin is left, so the packages of Meadow stay registered.
    for (const char *name : {"Autumn", "meadow", ""})
        resources->setCurrentSkin(QString::fromLatin1(name));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(resources->currentSkin(), QStringLiteral("Meadow"));
    QCOMPARE(qApp->styleSheet(), meadowSheet());
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Meadow/pebble/skin.css")));
}

void tst_Skins::vanishedSkinKeepsTheOldSheet()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // Makes the manager discover Ghost while its folder still exists. The list is not read again
    // later, so the name passes as installed after the folder is gone.
    QVERIFY(resources->isSkinInstalled(QStringLiteral("Ghost")));
    resources->setCurrentSkin(QStringLiteral("Meadow"));
    QVERIFY(QDir(skinDir() + QStringLiteral("/Ghost")).removeRecursively());

    QSignalSpy spy(resources, &ZrResourceMgr::skinChanged);
    resources->setCurrentSkin(QStringLiteral("Ghost"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(qApp->styleSheet(), meadowSheet());
    // The switch got as far as leaving the old skin: its packages are gone.
    QCOMPARE(resources->currentSkin(), QStringLiteral("Ghost"));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Meadow/pebble/skin.css")));
}

void tst_Skins::brokenPackageContributesNothing()
{
    // Written before the first instance() call, so that Broken is discovered. The file name is
    // enough for that; the contents matter only on the switch.
    QFile broken(skinDir() + QStringLiteral("/Broken.rcc"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a resource package");
    broken.close();
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Meadow"));

    QSignalSpy spy(resources, &ZrResourceMgr::skinChanged);
    resources->setCurrentSkin(QStringLiteral("Broken"));
    // Differs from the vanished folder: the package file exists, so the switch completes with an
    // empty sheet and is announced.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(resources->currentSkin(), QStringLiteral("Broken"));
    QCOMPARE(qApp->styleSheet(), QString());
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Meadow/pebble/skin.css")));
}

void tst_Skins::propertyWritesSwitchTheSkin()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // setProperty() returns true only for a property declared with Q_PROPERTY; an unknown name
    // would create a dynamic property and return false, without any switch.
    QVERIFY(resources->setProperty("currentSkin", QStringLiteral("Harbour")));
    QCOMPARE(resources->property("currentSkin").toString(), QStringLiteral("Harbour"));
    QCOMPARE(qApp->styleSheet(), harbourSheet());
}

void tst_Skins::skinImagesComeFromTheCurrentSkin()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Harbour"));
    QCOMPARE(resources->aboutImagePath(), QStringLiteral(":/skin/Harbour/Framework/about.png"));
    QVERIFY(QFile::exists(resources->aboutImagePath()));
    resources->setCurrentSkin(QStringLiteral("Meadow"));
    // For Meadow the answer falls back to the product folder. No such folder is laid out here, so
    // again only the path is checked.
    QCOMPARE(resources->aboutImagePath(), resources->productDir() + QStringLiteral("/about.png"));
}

void tst_Skins::platformAndVersionPickTheSheets_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("rootSheets");

    // Sheets run from general to specific. In a style sheet the later of two equally specific
    // rules wins, so this order lets a version sheet override the public one.
    QTest::newRow("win w7: public, public win, plain, w7, project w7")
        << "win"
        << "w7"
        << QStringList{"Harbour public", "Harbour public win", "Harbour", "Harbour w7", "Harbour project w7"};
    QTest::newRow("win xp: public xp instead of the w7 sheets")
        << "win"
        << "xp" << QStringList{"Harbour public", "Harbour public win", "Harbour public xp", "Harbour"};
    QTest::newRow("linux, unknown version: the linux sheet")
        << "linux"
        << "_unknown_version" << QStringList{"Harbour public", "Harbour", "Harbour linux"};
}

void tst_Skins::platformAndVersionPickTheSheets()
{
    QFETCH(QString, platform);
    QFETCH(QString, version);
    QFETCH(QStringList, rootSheets);

    m_platform.platformName = platform;
    m_platform.version = version;
    ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Harbour"));

    QStringList seen;
    // Captures the label at the start of each sheet, such as "Harbour w7". The sheet of the nested
    // package is labelled "extras" and does not match, which is why the expected list leaves it
    // out.
    static const QRegularExpression rootComment(QStringLiteral("/\\* (Harbour[^*]*) \\*/"));
    for (const QRegularExpressionMatch &match : rootComment.globalMatch(qApp->styleSheet()))
        seen.append(match.captured(1));
    const QStringList folders{"Harbour Framework", "Harbour alpha", "Harbour beta"};
    QCOMPARE(seen, rootSheets + folders);
}

void tst_Skins::packageMappingBackIntoItsFolderIsComposedOnce()
{
    // loop.rcc holds loop/skin.css and loop/loop.rcc, whose files land in loop/ again:
    // composing every package found there anew would never end.
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    QSignalSpy spy(resources, &ZrResourceMgr::skinChanged);
    resources->setCurrentSkin(QStringLiteral("Loop"));
    QCOMPARE(spy.count(), 1);
    // The sheet appears a single time although loop.rcc is found again inside its own mapped
    // folder.
    QCOMPARE(qApp->styleSheet(), QStringLiteral("/* loop outer */\n"));
    QVERIFY(QFile::exists(QStringLiteral(":/skin/Loop/loop/skin.css")));

    resources->setCurrentSkin(QStringLiteral("Meadow"));
    // Leaving the skin has to undo all registrations made on the way, the inner package included.
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Loop/loop/skin.css")));
    QVERIFY(!QFile::exists(QStringLiteral(":/skin/Loop/loop/loop.rcc")));
}

void tst_Skins::folderLinkedBackIsComposedOnce()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    resources->setCurrentSkin(QStringLiteral("Linked"));
    QCOMPARE(qApp->styleSheet(), QStringLiteral("/* Linked */\n"));
}

void tst_Skins::scaleIsMeasuredOnceThroughThePlatform()
{
    // Measured by the first switch of this process or by this call, at 120 dpi.
    QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.25);
    // Measured again, 192 dpi would give 192 / 96 = 2.0. The value stays at 1.25, and so do the
    // numbers in the sheet applied below.
    m_platform.dpi = 192;
    QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.25);
    ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Meadow"));
    QCOMPARE(qApp->styleSheet(), meadowSheet());
}

void tst_Skins::fitUserScreenScalesNumbersBetweenBraces_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("scaled");

    QTest::newRow("120 dpi: 16 becomes 20") << "a{{16}}b" << 1.25 << "a20b";
    // 15 * 1.5 is 22.5 and the fraction is cut off, not rounded. The next row does the same below
    // zero: -3 * 1.25 is -3.75, which gives -3.
    QTest::newRow("144 dpi: 15 becomes 22, truncated") << "{{15}}px" << 1.5 << "22px";
    QTest::newRow("negative numbers truncate toward zero") << "{{-3}}" << 1.25 << "-3";
    QTest::newRow("a non-number becomes 0") << "x{{abc}}y" << 1.25 << "x0y";
    QTest::newRow("empty braces become 0") << "{{}}" << 2.0 << "0";
    QTest::newRow("leading zeros go") << "{{007}}" << 1.0 << "7";
    QTest::newRow("every pair is scaled") << "{{1}} {{2}}{{3}}" << 2.0 << "2 46";
    QTest::newRow("text without braces is unchanged")
        << "QLabel { margin: 3px; }" << 1.5 << "QLabel { margin: 3px; }";
    // The product no longer fits a signed 32-bit integer, so the result must be formed in a wider
    // type.
    QTest::newRow("large numbers do not overflow") << "{{2147483647}}" << 2.0 << "4294967294";
    QTest::newRow("malformed: an unterminated {{ keeps the rest") << "x{{12 y" << 2.0 << "x{{12 y";
    QTest::newRow("malformed: the rest after a good pair") << "{{4}}{{5" << 2.0 << "8{{5";
    // The search for }} starts after an opening {{, so the first }} is copied as it is and only
    // {{3}} is scaled, to 6.
    QTest::newRow("malformed: }} before {{ is ordinary text") << "a}}b{{3}}" << 2.0 << "a}}b6";
    QTest::newRow("malformed: a lone }}") << "a}}b" << 2.0 << "a}}b";
    // The first {{ pairs with the first }}, leaving "{{4" between them. That is not a number and
    // becomes 0, and the remaining }} is copied as text.
    QTest::newRow("malformed: {{ inside braces is read as text") << "{{{{4}}}}" << 1.0 << "0}}";
}

void tst_Skins::fitUserScreenScalesNumbersBetweenBraces()
{
    QFETCH(QString, sheet);
    QFETCH(double, scale);
    QFETCH(QString, scaled);
    QCOMPARE(ZrPrivate::scaleStyleSheet(sheet, scale), scaled);
}

void tst_Skins::filterKeepsTheAllowedSkins_data()
{
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QString>("allowed");
    QTest::addColumn<QStringList>("remaining");

    // Installed order puts the package Harbour first and then the folders by name. Rows that keep
    // several skins expect this order, not that of the allowed list.
    const QStringList all{"Harbour", "Ghost", "Linked", "Loop", "Meadow"};
    QTest::newRow("a product that does not filter keeps all") << false << "Meadow:Harbour" << all;
    QTest::newRow("an empty allowed list keeps all") << true << "" << all;
    // The allowed names are separated by colons.
    QTest::newRow("allowed Meadow and Harbour leave them in installed order")
        << true << "Meadow:Harbour" << QStringList{"Harbour", "Meadow"};
    QTest::newRow("names are compared case-sensitively")
        << true << "meadow:Harbour" << QStringList{"Harbour"};
    QTest::newRow("allowed names that are not installed are ignored")
        << true << "Autumn:Loop" << QStringList{"Loop"};
}

void tst_Skins::filterKeepsTheAllowedSkins()
{
    QFETCH(bool, filter);
    QFETCH(QString, allowed);
    QFETCH(QStringList, remaining);

    QVERIFY(describeAllowedResources(QStringLiteral("AllowedSkins"), allowed, filter));
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    // Filtering is an explicit step that shortens the installed list in place. The product
    // description has to be set up before it, as done above.
    resources->filterUnallowedSkins();
    QCOMPARE(resources->installSkins(), remaining);
}

// The style sheet belongs to QApplication, so this suite needs the full main and not the guiless
// one.
QTEST_MAIN(tst_Skins)
#include "tst_skins.moc"
