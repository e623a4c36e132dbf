/*
 * Tests the splash screen on two levels. The first tests call the layout helpers directly: layout
 * text is parsed into a SplashLayout, which splashGeometry() turns into pixel rectangles for a
 * given screen and zoom. The later tests build real ZrSplashScreen objects, which read
 * splashscreen.xml from the executable's directory when constructed and again on Init(). A test
 * that needs this file writes it before building the splash, and cleanup() removes it. The fake
 * platform and window system live from initTestCase() to cleanupTestCase().
 */
#include "ZrSplashScreen.h"

#include "ZrResourceMgr.h"
#include "fakeplatform.h"
#include "fakewindowsystem.h"
#include "splashlayout_p.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace ZrPrivate;

namespace {

const char *const fullLayout = R"(<SplashScreen>
  <Layout>
    <Width>400</Width>
    <Height>300</Height>
    <Message x="10" y="250" width="200" height="16" color="#ffffff" halign="right" valign="bottom"/>
    <Version x="300" y="20" width="90" height="20" color="red" halign="center" valign="top"/>
    <CopyRight x="10" y="270" width="380" height="20" color="" />
  </Layout>
</SplashScreen>)";

QString layoutPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/splashscreen.xml");
}

bool writeLayout(const QByteArray &text)
{
    // The file object is local, so the text is flushed and the file closed before the caller
    // builds a splash that reads it. A short write counts as failure.
    QFile file(layoutPath());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// The parser's result is dropped here; a caller sees a failure by the size still being -7 x -7,
// since a successful parse gives 0 for a missing number.
SplashLayout parsed(const QString &text)
{
    SplashLayout layout;
    layout.size = QSize(-7, -7); // proves that a failed parse leaves it alone
    parseSplashLayout(text, layout);
    return layout;
}

// Searches all descendants of the splash and gives null when no label has that name.
QLabel *line(ZrSplashScreen &splash, const char *name)
{
    return splash.findChild<QLabel *>(QString::fromLatin1(name));
}

} // namespace

class tst_SplashScreen : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_platform = std::make_unique<FakePlatform>();
        m_windows = std::make_unique<FakeWindowSystem>();
        // The widget tests expect unscaled pixels, such as 513x288 for the design size, so any
        // other zoom would make them fail; checking it here names the cause at once.
        QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.0);
    }
    void cleanupTestCase()
    {
        // Teardown runs in reverse: the resource manager goes while both fakes still exist, then
        // the window system, then the platform.
        ZrResourceMgr::release();
        m_windows.reset();
        m_platform.reset();
    }
    void cleanup()
    {
        // A layout left behind would be read by the next splash and move its lines. Tests that
        // wrote none are unaffected, as the result of remove() is not checked.
        QFile::remove(layoutPath());
        // Retries while handling events, so widgets whose deletion is still pending get the chance
        // to go before the check fails.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void alignmentWordsCompareExactly_data();
    void alignmentWordsCompareExactly();
    void theLayoutIsScaledAndCentred_data();
    void theLayoutIsScaledAndCentred();
    void aLayoutFileIsReadFromTheRootsFirstChild();
    void badLayoutFilesGiveTheDefaults_data();
    void badLayoutFilesGiveTheDefaults();

    void aNewSplashHasTheDesignLayout();
    void theLayoutFileBesideTheExecutablePlacesEverything();
    void aBrokenLayoutFileKeepsTheDesignLayout();
    void aLanguageChangeBringsTheDefaultTextsBack();
    void anAnimatedBackgroundPlaysAtTheSplashSize();
    void aBackgroundThatIsNoPictureLeavesTheSplashPlain_data();
    void aBackgroundThatIsNoPictureLeavesTheSplashPlain();
    void finishClosesTheSplashAndActivatesTheWindow();

private:
    std::unique_ptr<FakePlatform> m_platform;
    std::unique_ptr<FakeWindowSystem> m_windows;
};

void tst_SplashScreen::alignmentWordsCompareExactly_data()
{
    QTest::addColumn<QString>("halign");
    QTest::addColumn<QString>("valign");
    QTest::addColumn<int>("alignment");
    QTest::newRow("left top") << "left"
                              << "top" << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("center center") << "center"
                                   << "center" << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("right bottom") << "right"
                                  << "bottom" << int(Qt::AlignRight | Qt::AlignBottom);
    // A null string stands for an absent attribute: the test function then leaves it out of the
    // XML altogether.
    QTest::newRow("absent: left, centred") << QString() << QString() << int(Qt::AlignLeft | Qt::AlignVCenter);
    // An unknown word is no error; each axis falls back on its own default, so "Center" gives left
    // and "middle" gives vertically centred.
    QTest::newRow("Center with a capital: left") << "Center"
                                                 << "middle" << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("words with blanks: defaults") << " right"
                                                 << "top " << int(Qt::AlignLeft | Qt::AlignVCenter);
}

void tst_SplashScreen::alignmentWordsCompareExactly()
{
    QFETCH(QString, halign);
    QFETCH(QString, valign);
    QFETCH(int, alignment);
    // The same words are checked twice, first through the two helpers and then through a whole
    // parsed document, so that reading the attributes is covered too.
    QCOMPARE(int(splashHAlign(halign) | splashVAlign(valign)), alignment);

    QString attributes;
    if (!halign.isNull())
        attributes += QStringLiteral(" halign=\"%1\"").arg(halign);
    if (!valign.isNull())
        attributes += QStringLiteral(" valign=\"%1\"").arg(valign);
    const SplashLayout layout = parsed(QStringLiteral("<r><l><Message%1/></l></r>").arg(attributes));
    QCOMPARE(int(layout.message.alignment), alignment);
}

void tst_SplashScreen::theLayoutIsScaledAndCentred_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("line");
    QTest::addColumn<QRect>("splash");
    QTest::addColumn<QRect>("scaledLine");
    // QRect::right() is 1919 here, not 1920, so the centre is 1919 / 2 = 959 and 1079 / 2 = 539. A
    // 400x300 splash therefore starts at 959 - 200 = 759 and 539 - 150 = 389.
    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("zoom 1.0") << 1.0 << QSize(400, 300) << fullHd << QRect(10, 250, 200, 16)
                              << QRect(759, 389, 400, 300) << QRect(10, 250, 200, 16);
    QTest::newRow("zoom 1.5") << 1.5 << QSize(400, 300) << fullHd << QRect(10, 250, 200, 16)
                              << QRect(659, 314, 600, 450) << QRect(15, 375, 300, 24);
    // Sizes and positions drop their fraction: 513 * 1.25 = 641.25 gives 641, and the line's width
    // 7 * 1.25 = 8.75 gives 8. Half of the odd width counts in full before truncation: 959 - 320.5
    // = 638.5 gives 638, where an integer half would give 639.
    QTest::newRow("zoom 1.25 truncates") << 1.25 << QSize(513, 288) << fullHd << QRect(3, 5, 7, 9)
                                         << QRect(638, 359, 641, 360) << QRect(3, 6, 8, 11);
    // The centre includes the screen's offset: (1920 + 3199) / 2 = 2559, less half of 200, gives
    // 2459.
    QTest::newRow("second screen") << 1.0 << QSize(200, 100) << QRect(1920, 0, 1280, 1024) << QRect()
                                   << QRect(2459, 461, 200, 100) << QRect();
    QTest::newRow("missing size: the design size")
        << 1.0 << QSize(0, 0) << fullHd << QRect() << QRect(702, 395, 513, 288) << QRect();
    // The design size is scaled like any other: 513 * 1.5 = 769.5 gives 769, and 288 * 1.5 = 432.
    QTest::newRow("negative size: the design size")
        << 1.5 << QSize(-400, -1) << fullHd << QRect() << QRect(574, 323, 769, 432) << QRect();
    QTest::newRow("larger than the screen: fitted")
        << 1.0 << QSize(5000, 2000) << QRect(0, 0, 800, 600) << QRect() << QRect(0, 0, 800, 600) << QRect();
    // The line's numbers are limited to plus or minus 16777215 after scaling, while 2000 * 1.5 =
    // 3000 passes unchanged. Multiplying in 32-bit integers would overflow on the way.
    QTest::newRow("huge numbers stay in range")
        << 1.5 << QSize(2147483647, 2147483647) << fullHd << QRect(1000000000, -1000000000, 1000000000, 2000)
        << QRect(0, 0, 1920, 1080) << QRect(16777215, -16777215, 16777215, 3000);
    // A negative width or height becomes 0, but the position is kept.
    QTest::newRow("negative line size: hidden") << 1.0 << QSize(400, 300) << fullHd << QRect(5, 5, -20, -3)
                                                << QRect(759, 389, 400, 300) << QRect(5, 5, 0, 0);
}

void tst_SplashScreen::theLayoutIsScaledAndCentred()
{
    QFETCH(double, zoom);
    QFETCH(QSize, size);
    QFETCH(QRect, screen);
    QFETCH(QRect, line);
    QFETCH(QRect, splash);
    QFETCH(QRect, scaledLine);
    SplashLayout layout;
    layout.size = size;
    layout.message.rect = line;
    const SplashGeometry geometry = splashGeometry(layout, screen, zoom);
    QCOMPARE(geometry.splash, splash);
    QCOMPARE(geometry.message, scaledLine);
    // Holds for every row, including the sizes that are missing, negative or larger than the
    // screen.
    QVERIFY(screen.contains(geometry.splash));
}

void tst_SplashScreen::aLayoutFileIsReadFromTheRootsFirstChild()
{
    const SplashLayout layout = parsed(QString::fromLatin1(fullLayout));
    QCOMPARE(layout.size, QSize(400, 300));
    QCOMPARE(layout.message.rect, QRect(10, 250, 200, 16));
    QCOMPARE(layout.message.color, QStringLiteral("#ffffff"));
    QCOMPARE(int(layout.message.alignment), int(Qt::AlignRight | Qt::AlignBottom));
    QCOMPARE(layout.version.rect, QRect(300, 20, 90, 20));
    QCOMPARE(layout.version.color, QStringLiteral("red"));
    QCOMPARE(int(layout.version.alignment), int(Qt::AlignHCenter | Qt::AlignTop));
    QCOMPARE(layout.copyright.rect, QRect(10, 270, 380, 20));
    QCOMPARE(layout.copyright.color, QString());
    QCOMPARE(int(layout.copyright.alignment), int(Qt::AlignLeft | Qt::AlignVCenter));

    // Any names for the root and the layout element.
    QCOMPARE(parsed(QStringLiteral("<a><b><Width>7</Width></b></a>")).size, QSize(7, 0));
}

void tst_SplashScreen::badLayoutFilesGiveTheDefaults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("message");
    // Rows with false expect the size to stay -7 x -7: a failed parse must not leave half-read
    // values behind, even where a valid Width came before the error, as in the next row.
    QTest::newRow("not XML") << "Width=400" << false << QSize(-7, -7) << QRect();
    QTest::newRow("unclosed element") << "<r><l><Width>400</Width></l>" << false << QSize(-7, -7) << QRect();
    QTest::newRow("empty") << "" << false << QSize(-7, -7) << QRect();
    // Only the root's first child node is taken as the layout, and a comment is a node too. The
    // document still parses, so the result is true with every value missing.
    QTest::newRow("a comment before the layout: all missing")
        << "<r><!-- layout --><l><Width>400</Width><Message x=\"5\" width=\"9\"/></l></r>" << true
        << QSize(0, 0) << QRect();
    QTest::newRow("text before the layout: all missing")
        << "<r>text<l><Width>400</Width></l></r>" << true << QSize(0, 0) << QRect();
    QTest::newRow("missing elements") << "<r><l/></r>" << true << QSize(0, 0) << QRect();
    QTest::newRow("no layout element") << "<r/>" << true << QSize(0, 0) << QRect();
    // Numbers are whole decimals: "1.5" and "0x10" both read as 0, not as 1 or 16. Leading blanks
    // are accepted, so " 4" is 4.
    QTest::newRow("words and fractions read as 0") << "<r><l><Width>wide</Width><Height>1.5</Height><Message "
                                                      "x=\"a\" y=\"2\" width=\"0x10\" height=\" 4\"/></l></r>"
                                                   << true << QSize(0, 0) << QRect(0, 2, 0, 4);
    // A number that does not fit gives 0 rather than a wrapped value, while a negative one that
    // fits is passed on; replacing it is left to splashGeometry().
    QTest::newRow("beyond 32 bits reads as 0")
        << "<r><l><Width>99999999999</Width><Height>-5</Height></l></r>" << true << QSize(0, -5) << QRect();
    QTest::newRow("extreme line values are kept to widget coordinates")
        << "<r><l><Message x=\"-2147483648\" y=\"2147483647\" width=\"2147483647\" "
           "height=\"-2147483648\"/></l></r>"
        << true << QSize(0, 0) << QRect(-16777215, 16777215, 16777215, -16777215);
}

void tst_SplashScreen::badLayoutFilesGiveTheDefaults()
{
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QSize, size);
    QFETCH(QRect, message);
    SplashLayout layout;
    // The marker is negative, so after a failed parse splashGeometry() below still falls back to
    // the design size of 513x288, which fits the screen used there.
    layout.size = QSize(-7, -7);
    QCOMPARE(parseSplashLayout(text, layout), read);
    QCOMPARE(layout.size, size);
    if (read)
        QCOMPARE(layout.message.rect, message);
    // Whatever was read, the splash shows inside the screen.
    const QRect screen(0, 0, 1024, 768);
    const SplashGeometry geometry = splashGeometry(layout, screen, 1.0);
    QVERIFY(!geometry.splash.isEmpty());
    QVERIFY(screen.contains(geometry.splash));
}

void tst_SplashScreen::aNewSplashHasTheDesignLayout()
{
    ZrSplashScreen splash;
    QCOMPARE(splash.objectName(), QStringLiteral("ZrSplashScreen"));
    QCOMPARE(splash.size(), QSize(513, 288));
    const Qt::WindowFlags flags = splash.windowFlags();
    QVERIFY(flags.testFlag(Qt::SplashScreen));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QLabel *message = line(splash, "lblMessage");
    QLabel *copyright = line(splash, "lblCopyRight");
    QLabel *version = line(splash, "lblVersion");
    QVERIFY(message && copyright && version);
    // These positions are the built-in design, used when no layout file lies beside the
    // executable; cleanup() of the test before has seen to that.
    QCOMPARE(message->geometry(), QRect(20, 250, 250, 16));
    QCOMPARE(message->indent(), 5);
    QCOMPARE(message->text(), QStringLiteral("Load..."));
    QCOMPARE(copyright->geometry(), QRect(15, 269, 500, 20));
    QCOMPARE(copyright->indent(), 5);
    QCOMPARE(copyright->text(), QStringLiteral("Copyright"));
    QCOMPARE(version->geometry(), QRect(350, 220, 131, 20));
    QCOMPARE(version->indent(), 3);
    QCOMPARE(int(version->alignment()), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(version->text(), QStringLiteral("Version"));
    QCOMPARE(splash.MessageColor(), QString());

    splash.showMessage(QStringLiteral("Loading skins"));
    splash.showVersion(QStringLiteral("2.0"));
    splash.showCopyRigth(QStringLiteral("(c) 2026"));
    QCOMPARE(message->text(), QStringLiteral("Loading skins"));
    QCOMPARE(version->text(), QStringLiteral("2.0"));
    QCOMPARE(copyright->text(), QStringLiteral("(c) 2026"));

    ZrSplashScreen named;
    // The name given at construction is only a default that the application may replace.
    named.setObjectName(QStringLiteral("mySplash"));
    QCOMPARE(named.objectName(), QStringLiteral("mySplash"));
}

void tst_SplashScreen::theLayoutFileBesideTheExecutablePlacesEverything()
{
    QVERIFY(writeLayout(fullLayout));
    ZrSplashScreen splash;
    const QRect screen = splash.screen()->geometry();
    // Whole-number halves, as in splashGeometry(): on a screen from 0 to 1919 the centre is 959.
    // Width and height of the layout are even, so subtracting 200 and 150 is exact.
    const int cx = (screen.left() + screen.right()) / 2;
    const int cy = (screen.top() + screen.bottom()) / 2;
    QCOMPARE(splash.geometry(), QRect(cx - 200, cy - 150, 400, 300));
    QCOMPARE(line(splash, "lblMessage")->geometry(), QRect(10, 250, 200, 16));
    QCOMPARE(int(line(splash, "lblMessage")->alignment()), int(Qt::AlignRight | Qt::AlignBottom));
    QCOMPARE(line(splash, "lblVersion")->geometry(), QRect(300, 20, 90, 20));
    QCOMPARE(int(line(splash, "lblVersion")->alignment()), int(Qt::AlignHCenter | Qt::AlignTop));
    QCOMPARE(line(splash, "lblCopyRight")->geometry(), QRect(10, 270, 380, 20));
    QCOMPARE(splash.MessageColor(), QStringLiteral("#ffffff"));
    QCOMPARE(splash.VersionColor(), QStringLiteral("red"));
    QCOMPARE(splash.CopyRightColor(), QString());

    // Init() reads the file again.
    QVERIFY(writeLayout("<r><l><Width>100</Width><Height>50</Height><Version color=\"blue\"/></l></r>"));
    splash.Init();
    QCOMPARE(splash.size(), QSize(100, 50));
    QCOMPARE(splash.VersionColor(), QStringLiteral("blue"));
    QCOMPARE(line(splash, "lblMessage")->geometry().size(), QSize(0, 0)); // no size given: hidden
}

void tst_SplashScreen::aBrokenLayoutFileKeepsTheDesignLayout()
{
    QVERIFY(writeLayout("<r><l><Width>400</Width>"));
    ZrSplashScreen splash;
    QCOMPARE(splash.size(), QSize(513, 288));
    QCOMPARE(line(splash, "lblMessage")->geometry(), QRect(20, 250, 250, 16));
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    // Init() on a splash that already exists must cope with bad text as the constructor does.
    QVERIFY(writeLayout(QByteArray("\xff\xfe\x00<", 4)));
    splash.Init();
    QCOMPARE(splash.size(), QSize(513, 288));
}

void tst_SplashScreen::aLanguageChangeBringsTheDefaultTextsBack()
{
    ZrSplashScreen splash;
    splash.showMessage(QStringLiteral("Loading skins"));
    splash.showVersion(QStringLiteral("2.0"));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(FRAMEWORK_QM_DIR "/framework_de.qm")));
    QCoreApplication::installTranslator(&german);
    // The failing check macros return from the function, so the guard takes the translator out on
    // that path too, and later tests see the English texts.
    auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    // The change arrives through events, hence the retry. Texts set with showMessage() and
    // showVersion() are replaced by the defaults; "Version" reads the same in German, but differs
    // from the "2.0" set above.
    QTRY_COMPARE(line(splash, "lblMessage")->text(), QStringLiteral("Laden..."));
    QCOMPARE(line(splash, "lblVersion")->text(), QStringLiteral("Version"));
}

void tst_SplashScreen::anAnimatedBackgroundPlaysAtTheSplashSize()
{
    ZrSplashScreen splash;
    splash.setBackgroundImage(QStringLiteral(FRAMEWORK_TEST_DATA_DIR "/fixtures/animated.gif"));
    auto *movie = splash.findChild<QMovie *>();
    QVERIFY(movie);
    QCOMPARE(movie->parent(), &splash);
    QLabel *background = nullptr;
    // The background label is recognised by the movie it plays, so the test does not depend on an
    // object name for it.
    for (QLabel *label : splash.findChildren<QLabel *>()) {
        if (label->movie() == movie)
            background = label;
    }
    QVERIFY(background);
    QCOMPARE(background->geometry(), splash.rect());
    // Siblings are painted in the order of the child list, so index 0 puts the background beneath
    // the three text lines.
    QCOMPARE(splash.children().indexOf(background), 0); // below the lines
    QCOMPARE(movie->scaledSize(), QSize(513, 288));
    QCOMPARE(movie->state(), QMovie::Running);
    QCOMPARE(movie->frameCount(), 3);
    // Running alone would not prove that it plays; the frame number has to move past the first
    // frame.
    QTRY_VERIFY(movie->currentFrameNumber() > 0);
    QCOMPARE(movie->currentPixmap().size(), QSize(513, 288));
}

void tst_SplashScreen::aBackgroundThatIsNoPictureLeavesTheSplashPlain_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("missing") << QStringLiteral(FRAMEWORK_TEST_DATA_DIR "/fixtures/missing.gif");
    QTest::newRow("not a picture") << QStringLiteral(FRAMEWORK_TEST_DATA_DIR "/fixtures/notapicture.png");
    QTest::newRow("empty path") << QString();
}

void tst_SplashScreen::aBackgroundThatIsNoPictureLeavesTheSplashPlain()
{
    QFETCH(QString, path);
    ZrSplashScreen splash;
    splash.setBackgroundImage(path);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Checks every label, so neither a movie nor a still picture may remain from the failed load.
    for (const QLabel *label : splash.findChildren<QLabel *>()) {
        QVERIFY(!label->movie());
        QVERIFY(label->pixmap().isNull());
    }
    // Painting must still work without a background.
    QVERIFY(!splash.grab().isNull());
    splash.close();
}

void tst_SplashScreen::finishClosesTheSplashAndActivatesTheWindow()
{
    QWidget window;
    // finish() is given a child widget, not a window, to show that the window to raise is looked
    // up from it.
    auto *child = new QWidget(&window);
    window.show();
    ZrSplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // The platform raises, activates and flashes the child's top-level window.
    splash.finish(child);
    QVERIFY(!splash.isVisible());
    // The fake is made once for the whole run, so this exact list also requires that no earlier
    // test raised a window.
    QCOMPARE(m_windows->windowsRaised, QList<QWidget *>{&window});
    QVERIFY(m_windows->windowsBroughtToFront.isEmpty()); // raised, not restored

    // The splash can be shown again after finish(), which closes it without destroying it.
    splash.show();
    splash.finish(nullptr); // nothing to bring forward: closing only
    QVERIFY(!splash.isVisible());
    // Still the single entry from the first finish().
    QCOMPARE(m_windows->windowsRaised.size(), 1);
}

QTEST_MAIN(tst_SplashScreen)
#include "tst_splashscreen.moc"
