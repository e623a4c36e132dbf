/*
 * Drives the update prompt and the start-up gate for forced updates against a product laid out
 * beside the test binary. A local HTTP server plays the update service: fetch() runs the real
 * check, whose answer reaches the dialog through the checker and through the settings store. Links
 * that would go to the desktop are caught in a list, and modal windows are ended by a driver that
 * must be armed before the blocking call. Settings, framework, server and URL handlers are set up
 * afresh for each test row, so a test that needs stored rules has to fetch them itself.
 */
#include "fakeplatform.h"
#include "fixturefiles.h"
#include "modaldriver.h"
#include "testhttpserver.h"

#include <Framework.h>
#include <ZrApplicationUpdate.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>
#include <ZrSettings.h>
#include <ZrUpdateDialog.h>

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <memory>

namespace {

QString app()
{
    return QCoreApplication::applicationDirPath();
}

// QVERIFY returns from this helper alone when the file can't be opened; the caller runs on with
// the test marked as failed.
void writeFile(const QString &relative, const QByteArray &content)
{
    const QString path = app() + QLatin1Char('/') + relative;
    // The product and language folders don't exist on a first run, and QFile doesn't create
    // missing parents.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// An installed product at version 1.0.0 that checks for updates.
void layOutProduct()
{
    // Version 1.0.0 is the one that minimum versions are compared with. The update address here is
    // replaced in init() by that of the local server.
    writeFile(QStringLiteral("product/product.xml"), R"(<ProductInfo>
  <Company><Title>Acme</Title><FullName>Acme Update Prompt Tests</FullName></Company>
  <Program><Name>acme</Name><Version>1.0</Version></Program>
  <Product><Name>AcmePrompt</Name><ProductID>acme-prompt</ProductID><Version>1.0.0</Version>
    <UpdateUrl>http://127.0.0.1:1/update</UpdateUrl></Product>
</ProductInfo>)");
    writeFile(QStringLiteral("product/product_extend.xml"),
              R"(<ProductExtend><Param name="isSupportAutoUpdate" value="1"/></ProductExtend>)");
    // retranslatesInBothModes() needs this catalogue to find German installed. The macro has to
    // expand to a string literal, since it is joined to the file name at compile time.
    QVERIFY(copyFixture(QStringLiteral(FRAMEWORK_QM_DIR "/framework_de.qm"),
                        app() + QStringLiteral("/language/de/framework_de.qm")));
}

// A positive answer whose release notes are `history` (kept as it is in a CDATA
// section) and whose rules force versions below `minimum`.
QByteArray answer(const QByteArray &history, const QByteArray &minimum = QByteArray(),
                  const QByteArray &download = "https://example.com/acme-2.0.exe")
{
    // An empty `minimum` leaves an empty minimum_version element, which forces nothing. The notes
    // must not contain "]]>", as that would end the CDATA section early. The head version is fixed
    // at 2.0, so tests that force an update pass "2.0" against the installed 1.0.0.
    return "<update available=\"1\"><version head=\"2.0\"/><download url=\"" + download
        + "\"/><history><![CDATA[" + history + "]]></history><update_rules><minimum_version>" + minimum
        + "</minimum_version></update_rules></update>";
}

// The system's URL handler, as the tests see it.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Schemes the dialog must refuse are listed too: a link opened by mistake then shows up in
    // `opened` instead of starting a program on the desktop.
    static constexpr const char *schemes[] = {"http", "https", "file", "ftp", "javascript", "data", "mailto"};
    UrlCatcher()
    {
        for (const char *scheme : schemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    // The handlers hold a pointer to this object, so they have to go before it does.
    ~UrlCatcher() override
    {
        for (const char *scheme : schemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Links in the order they were opened; tests compare the list or its size, so a link opened
    // twice fails as well.
    QList<QUrl> opened;

public Q_SLOTS:
    // Must stay a slot with this name: QDesktopServices calls it by the string "open" passed to
    // setUrlHandler().
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace

class tst_UpdateDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // Qt Test runs the slots in the order declared here, and a slot ending in _data supplies the
    // rows for the one it is named after.
    void formAndNormalTexts();
    void normalModeResults_data();
    void normalModeResults();
    void forcedModeAsksForTheUpdateEveryWay_data();
    void forcedModeAsksForTheUpdateEveryWay();
    void skipThisVersionIsOfferedUnlessForced_data();
    void skipThisVersionIsOfferedUnlessForced();
    void releaseNotesComeFromTheChecker();
    void releaseNotesLoadNothing();
    void clickedLinkGoesToTheBrowserWithoutNavigating();
    void onlyWebLinksLeaveTheDialog_data();
    void onlyWebLinksLeaveTheDialog();
    void unruledNotesOpenAsPlainText_data();
    void unruledNotesOpenAsPlainText();
    void gateLetsAnUnforcedVersionGo_data();
    void gateLetsAnUnforcedVersionGo();
    void gateWarnsAndOpensTheDownloadLink();
    void gateWithCallbackShowsNothing();
    void gateOpensOnlyWebDownloadLinks();
    // Last: the translators stay with the application.
    void retranslatesInBothModes_data();
    void retranslatesInBothModes();

private:
    // Runs the product's own update check against the server; true once it answered.
    bool fetch(const QByteArray &body);
    // As at the next start: the rules stored by the last answer, a fresh start-up.
    void restart();

    // Lives as long as the test object, so it spans every init() and cleanup(), while the server
    // and the URL catcher below are replaced for each row.
    FakePlatform m_platform;
    ModalDriver m_driver;
    std::unique_ptr<TestHttpServer> m_server;
    std::unique_ptr<UrlCatcher> m_urls;
};

void tst_UpdateDialog::initTestCase()
{
    layOutProduct();
    m_platform.diagnostics = app() + QStringLiteral("/no-diagnostics");
}

void tst_UpdateDialog::cleanupTestCase()
{
    // Takes away what layOutProduct() wrote, so that later runs in the same folder don't find this
    // product.
    for (const char *name : {"product", "language"})
        QDir(app() + QLatin1Char('/') + QLatin1String(name)).removeRecursively();
}

// Runs before each test row. The settings are cleared ahead of the framework's start, so neither
// update rules nor a skipped version carry over from the previous row.
void tst_UpdateDialog::init()
{
    QSettings().clear();
    Framework::init(0, 0, nullptr);
    QVERIFY(Framework::applicationUpdate());
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    // Set once the server is listening, and needed after each Framework::init(); restart() repeats
    // it for that reason.
    Framework::applicationUpdate()->setUpdateRequestUrl(m_server->url());
    m_urls = std::make_unique<UrlCatcher>();
}

void tst_UpdateDialog::cleanup()
{
    // Drops a driver action still waiting for its window, then checks that no wait ran out during
    // the test.
    m_driver.cancel();
    QVERIFY(!m_driver.expired());
    // A window still visible here was left open by the code under test, because the dialogs the
    // tests create on the stack are gone by now. Its object name becomes the failure message.
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    // Unregisters the URL handlers before the rest is taken down.
    m_urls.reset();
    m_server.reset();
    QSettings().clear();
    Framework::uninit();
}

// False covers three cases: the check refused to start, no answer came within 10 seconds, or the
// answer was negative. The text in `reason` is not reported.
bool tst_UpdateDialog::fetch(const QByteArray &body)
{
    m_server->response = TestHttpServer::ok(body);
    ZrApplicationUpdate *updater = Framework::applicationUpdate();
    // The spy is connected before the check starts so that the result signal can't be missed.
    QSignalSpy result(updater, &ZrApplicationUpdate::appUpdateCheckResult);
    QString reason;
    if (!updater->checkApplicationUpdate(reason))
        return false;
    // wait() runs the event loop, which the server in this same process needs to answer. The &&
    // keeps first() from being called on an empty list after a timeout.
    return result.wait(10000) && result.first().first().toBool();
}

void tst_UpdateDialog::restart()
{
    // The settings are left alone, which is the point: whatever holds afterwards came from the
    // store and not from objects in memory.
    Framework::uninit();
    Framework::init(0, 0, nullptr);
    Framework::applicationUpdate()->setUpdateRequestUrl(m_server->url());
}

void tst_UpdateDialog::formAndNormalTexts()
{
    ZrUpdateDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ZrUpdateDialog"));
    QCOMPARE(dialog.size(), QSize(418, 249));
    for (const char *name : {"zrDialogExClient", "frmContent", "frmWebViewBorder", "frmButtonBoxBackGround"})
        QVERIFY2(dialog.findChild<QFrame *>(QLatin1String(name)), name);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("A new version is available. Would you like to update now?"));
    auto *now = dialog.findChild<QPushButton *>(QStringLiteral("btnUpdateNow"));
    auto *later = dialog.findChild<QPushButton *>(QStringLiteral("btnRemindMeLater"));
    QCOMPARE(now->text(), QStringLiteral("Update Now"));
    QCOMPARE(later->text(), QStringLiteral("Remind Me Later"));
    QVERIFY(later->isEnabled());
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("webView"));
    QVERIFY(view);
    QCOMPARE(view->minimumSize(), QSize(400, 190));
    QCOMPARE(view->contextMenuPolicy(), Qt::NoContextMenu);
    // With both properties off the browser neither navigates nor opens anything itself, yet it
    // still emits anchorClicked, which leaves the decision to the dialog.
    QVERIFY(!view->openLinks());
    QVERIFY(!view->openExternalLinks());
    QVERIFY(view->document()->isEmpty());
    // A null checker is refused and changes nothing: the notes stay empty and no update is
    // requested.
    QVERIFY(!dialog.setUpdateInfo(nullptr));
    QVERIFY(view->document()->isEmpty());
    QVERIFY(!dialog.isUpdateRequested());
}

void tst_UpdateDialog::normalModeResults_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("requested");
    // The first column is what ModalDriver::end() receives: the object name of a button, or
    // "Escape" or "Close" for the ways out without one.
    QTest::newRow("Update Now") << "btnUpdateNow" << int(QDialog::Accepted) << true;
    QTest::newRow("Remind Me Later") << "btnRemindMeLater" << int(QDialog::Rejected) << false;
    QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected) << false;
    QTest::newRow("title bar close") << "Close" << int(QDialog::Rejected) << false;
}

void tst_UpdateDialog::normalModeResults()
{
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(bool, requested);
    ZrUpdateDialog dialog;
    // Armed first because exec() blocks; the driver's callback ends the dialog from inside its
    // event loop.
    m_driver.whenShown<ZrUpdateDialog>([how](ZrUpdateDialog *shown) { ModalDriver::end(shown, how); });
    QCOMPARE(dialog.exec(), result);
    QCOMPARE(dialog.isUpdateRequested(), requested);
}

void tst_UpdateDialog::skipThisVersionIsOfferedUnlessForced_data()
{
    QTest::addColumn<QByteArray>("minimum");
    QTest::addColumn<bool>("offered");
    QTest::newRow("an ordinary update") << QByteArray() << true;
    // 2.0 is above the running 1.0.0, so this row makes the update a forced one.
    QTest::newRow("a required update") << QByteArray("2.0") << false;
}

void tst_UpdateDialog::skipThisVersionIsOfferedUnlessForced()
{
    QFETCH(QByteArray, minimum);
    QFETCH(bool, offered);
    QVERIFY(fetch(answer("<p>New.</p>", minimum)));
    ZrUpdateDialog dialog;
    auto *skip = dialog.findChild<QPushButton *>(QStringLiteral("btnSkipVersion"));
    QVERIFY(skip);
    // isHidden() tells whether the button itself was hidden. isVisible() would be false for every
    // child here, since the dialog has not been shown.
    QVERIFY2(skip->isHidden(), "nothing to skip before the checker named a version");
    QVERIFY(dialog.setUpdateInfo(Framework::applicationUpdate()));
    QCOMPARE(!skip->isHidden(), offered);
    QCOMPARE(skip->text(), QStringLiteral("Skip This Version"));
    // In the required row the button is hidden, so there is nothing to click.
    if (!offered)
        return;
    m_driver.whenShown<ZrUpdateDialog>([](ZrUpdateDialog *shown) { ModalDriver::end(shown, QStringLiteral("btnSkipVersion")); });
    // Skipping returns the same code as Remind Me Later, so only isVersionSkipped() tells the two
    // apart.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(dialog.isVersionSkipped());
    QVERIFY(!dialog.isUpdateRequested());
    QCOMPARE(ZrSettings::instance()->appSkippedVersion(), QStringLiteral("2.0"));
    // Across a restart too: it lives in the settings store.
    restart();
    QCOMPARE(ZrSettings::instance()->appSkippedVersion(), QStringLiteral("2.0"));
}

void tst_UpdateDialog::forcedModeAsksForTheUpdateEveryWay_data()
{
    QTest::addColumn<QString>("how");
    // There is no row for Remind Me Later, because that button is disabled in forced mode.
    QTest::newRow("Update Now") << "btnUpdateNow";
    QTest::newRow("Escape") << "Escape";
    QTest::newRow("title bar close") << "Close";
}

void tst_UpdateDialog::forcedModeAsksForTheUpdateEveryWay()
{
    QFETCH(QString, how);
    QVERIFY(fetch(answer("<p>Security fixes.</p>", "2.0")));
    // Confirms that the rule was stored and applies (1.0.0 is below 2.0) before the dialog is
    // built on it.
    QVERIFY(ZrSettings::instance()->isRealForceAppUpdate());
    ZrUpdateDialog dialog;
    QVERIFY(dialog.setUpdateInfo(Framework::applicationUpdate()));
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("btnRemindMeLater"))->isEnabled());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("You have to update this program to go on using it."));
    m_driver.whenShown<ZrUpdateDialog>([how](ZrUpdateDialog *shown) { ModalDriver::end(shown, how); });
    // The result code is not compared; what counts is that every way out, even Escape, leaves the
    // update requested.
    dialog.exec();
    QVERIFY(dialog.isUpdateRequested());
}

void tst_UpdateDialog::releaseNotesComeFromTheChecker()
{
    QVERIFY(fetch(answer("<h3>2.0</h3><ul><li>Faster <b>conversion</b></li><li>New skins</li></ul>")));
    ZrUpdateDialog dialog;
    QVERIFY(dialog.setUpdateInfo(Framework::applicationUpdate()));
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("webView"));
    QVERIFY(view->toPlainText().contains(QStringLiteral("Faster conversion")));
    // Shown as rich text: the bold word is bold.
    QTextCursor cursor = view->document()->find(QStringLiteral("conversion"));
    // find() returns a null cursor when the word is missing. Otherwise the cursor stands at the
    // end of the match, and charFormat() describes the character before it, the last letter of the
    // word.
    QVERIFY(!cursor.isNull());
    QVERIFY(cursor.charFormat().fontWeight() >= QFont::Bold);
    QVERIFY(!dialog.isUpdateRequested());
}

void tst_UpdateDialog::releaseNotesLoadNothing()
{
    // A second server, separate from the one answering the update check, so that its request list
    // holds nothing but what the notes asked for.
    TestHttpServer resources;
    QVERIFY(resources.listen());
    resources.response = TestHttpServer::ok("body { color: red }", "text/css");
    const QByteArray base = resources.url(QString()).toLatin1();
    // The picture really exists and can be decoded, so a failed load further down can't be put
    // down to a missing file.
    QTemporaryDir local;
    QFile image(local.filePath(QStringLiteral("local.png")));
    QVERIFY(image.open(QIODevice::WriteOnly));
    QPixmap(8, 8).save(&image, "PNG");
    image.close();
    // Covers several ways for HTML to pull something in: a linked and an imported style sheet, a
    // remote picture, a local one by file URL and by bare path, a frame, a script and a table
    // background.
    const QByteArray notes = "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + base
        + "/style.css\"><style>@import url(" + base + "/import.css);</style></head><body>"
        + "<p>Notes</p><img src=\"" + base + "/remote.png\"><img src=\"file://"
        + QFile::encodeName(image.fileName()) + "\"><img src=\"" + QFile::encodeName(image.fileName())
        + "\"><iframe src=\"" + base + "/frame.html\"></iframe><script src=\"" + base
        + "/script.js\"></script><table background=\"" + base + "/bg.png\"><tr><td>cell</td></tr></table>"
        + "</body></html>";
    QVERIFY(fetch(answer(notes)));
    ZrUpdateDialog dialog;
    QVERIFY(dialog.setUpdateInfo(Framework::applicationUpdate()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("webView"));
    // Painting forces the layout, the moment when a text document asks for its pictures.
    view->grab();
    // Keeps the event loop running so that a request sent in the background has time to reach the
    // server.
    QTest::qWait(200);
    QVERIFY(view->toPlainText().contains(QStringLiteral("Notes")));
    QVERIFY2(resources.requests.isEmpty(), "the release notes reached the network");
    // No picture was read, from the network or from the disk.
    const QVariant loaded =
        view->document()->resource(QTextDocument::ImageResource, QUrl::fromLocalFile(image.fileName()));
    QVERIFY(!loaded.isValid());
    dialog.hide();
}

void tst_UpdateDialog::clickedLinkGoesToTheBrowserWithoutNavigating()
{
    QVERIFY(fetch(answer("<p><a href=\"https://example.com/news\">What is new</a></p><p>More text</p>")));
    ZrUpdateDialog dialog;
    QVERIFY(dialog.setUpdateInfo(Framework::applicationUpdate()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("webView"));
    QTextCursor cursor(view->document());
    // Position 3 lies inside "What", the first word of the link, so the caret rectangle there
    // gives a point on the anchor. It is in viewport coordinates, which anchorAt() and the click
    // on the viewport both expect.
    cursor.setPosition(3);
    const QPoint onLink = view->cursorRect(cursor).center();
    QCOMPARE(view->anchorAt(onLink), QStringLiteral("https://example.com/news"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, onLink);
    QTRY_COMPARE(m_urls->opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/news"))});
    QVERIFY(dialog.isVisible());
    // An empty source and the second paragraph still in place show that the view did not navigate
    // to the link.
    QVERIFY(view->source().isEmpty());
    QVERIFY(view->toPlainText().contains(QStringLiteral("More text")));
    dialog.hide();
}

void tst_UpdateDialog::onlyWebLinksLeaveTheDialog_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("http") << "http://example.com/a" << true;
    // QUrl turns the scheme into lower case, so this has to count as https.
    QTest::newRow("https, upper case scheme") << "HTTPS://example.com/b" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("data") << "data:text/html,<b>x</b>" << false;
    QTest::newRow("ftp") << "ftp://example.com/x" << false;
    QTest::newRow("mailto") << "mailto:a@example.com" << false;
    QTest::newRow("relative") << "notes.html" << false;
    // A web scheme alone is not enough: without a host the link stays in the dialog.
    QTest::newRow("http without host") << "http:///x" << false;
}

void tst_UpdateDialog::onlyWebLinksLeaveTheDialog()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    ZrUpdateDialog dialog;
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("webView"));
    // Emitting the signal directly tests the dialog's own decision without notes, layout or a
    // mouse position. This is also why setUpdateInfo() is not needed.
    Q_EMIT view->anchorClicked(QUrl(link));
    QCOMPARE(m_urls->opened.size(), opened ? 1 : 0);
}

void tst_UpdateDialog::unruledNotesOpenAsPlainText_data()
{
    QTest::addColumn<QByteArray>("notes");
    QTest::addColumn<QString>("expected");
    // The lines shown, where the row says.
    QTest::addColumn<QStringList>("lines");
    // 1,048,576 - 400 = 1,048,176 bytes. The markup that answer() puts around the notes takes
    // about 200, so the whole answer stays below 1 MiB as well.
    const int size = 1024 * 1024 - 400;
    QByteArray deep;
    // Each round adds 9 bytes and opens two tags without closing them: 1,048,176 / 9 = 116,464
    // rounds.
    while (deep.size() < size)
        deep += "<div><b>x";
    QTest::newRow("1 MiB of nested tags") << deep.left(size) << QString(QStringLiteral("x")) << QStringList();
    QTest::newRow("ten thousand nested tags")
        << QByteArray("<div>x").repeated(10000) << QStringLiteral("x") << QStringList();
    QByteArray tables;
    // 40 tables, each inside a cell of the one before, and none of them closed.
    for (int i = 0; i < 40; ++i)
        tables += "<table><tr><td>level";
    QTest::newRow("nested tables") << tables << QStringLiteral("level") << QStringList();
    // The parser takes a tag after "<" and white space, and ignores end tags that
    // close nothing: each of these took the prompt from 40 s to minutes.
    QTest::newRow("20 nested tables opened with a space")
        << QByteArray("< table><tr><td>").repeated(20) + "x" << QStringLiteral("x") << QStringList();
    QTest::newRow("22 nested tables opened with a space")
        << QByteArray("< table><tr><td>").repeated(22) + "x" << QStringLiteral("x") << QStringList();
    QTest::newRow("20 nested tables opened with a tab")
        << QByteArray("<\ttable><tr><td>").repeated(20) + "x" << QStringLiteral("x") << QStringList();
    QTest::newRow("20 nested tables opened with a line feed")
        << QByteArray("<\ntable><tr><td>").repeated(20) + "x" << QStringLiteral("x") << QStringList();
    QTest::newRow("20 nested tables after end tags of nothing")
        << QByteArray("<table><tr><td></zz></zz></zz>").repeated(20) + "x" << QStringLiteral("x")
        << QStringList();
    // End tags that close nothing hid the nesting from the count, and the parser's time
    // grows with the square of the nesting.
    QTest::newRow("29,000 nested lists after end tags of nothing")
        << "x" + QByteArray("<ul></zz>").repeated(29000) << QStringLiteral("x") << QStringList();
    QByteArray rows = "<table>";
    // The margin of 20 leaves room for the end tag: a row is 31 bytes, so with the closing tag the
    // notes exceed `size` by 18 bytes at most.
    while (rows.size() < size - 20)
        rows += "<tr><td>row</td><td>y</td></tr>";
    QTest::newRow("a table of 1 MiB") << rows + "</table>" << QStringLiteral("row") << QStringList();
    // Few tags and hardly any nesting here; the load lies in the value of an attribute.
    QTest::newRow("a cell spanning a million columns")
        << QByteArray("<table><tr><td colspan=\"1000000\">wide</td></tr><tr><td>x</td></tr></table>")
        << QStringLiteral("wide") << QStringList();
    QByteArray faces;
    // Every tag names a different family, so no font lookup can be reused from the one before.
    for (int i = 0; i < 200; ++i)
        faces += "<font face=\"family" + QByteArray::number(i) + "\">f";
    QTest::newRow("two hundred font families") << faces << QStringLiteral("f") << QStringList();
    // Not markup at all, but a word the line breaker took a minute over.
    QTest::newRow("a word of 1 MiB") << QByteArray(size, 'x') << QStringLiteral("x") << QStringList();
    // More tags than the parser is given: a line for each paragraph, item, heading and
    // line break.
    QByteArray items = "<h3>Version 2.0</h3><ul>";
    QStringList itemLines{QStringLiteral("Version 2.0")};
    // 1200 items with four tags each, 4800 in all. Expected are 1201 lines: the heading and one
    // per item, with the bold word staying inside its line.
    for (int i = 0; i < 1200; ++i) {
        items += "<li>Fixed <b>item</b> " + QByteArray::number(i) + "</li>";
        itemLines.append(QStringLiteral("Fixed item %1").arg(i));
    }
    QTest::newRow("a long list") << items + "</ul>" << QStringLiteral("Version 2.0") << itemLines;
    QByteArray breaks;
    QStringList breakLines;
    // Upper-case names, an attribute and a self-closing break must be recognised as well. Each
    // round yields three lines, "one", "two" and "three 0" for the first, so 1100 rounds make
    // 3300.
    for (int i = 0; i < 1100; ++i) {
        breaks += "<P class=\"x\">one<br>two<BR/>three <i>" + QByteArray::number(i) + "</i></P>";
        breakLines << QStringLiteral("one") << QStringLiteral("two") << QStringLiteral("three %1").arg(i);
    }
    QTest::newRow("paragraphs and line breaks") << breaks << QStringLiteral("one") << breakLines;
}

void tst_UpdateDialog::unruledNotesOpenAsPlainText()
{
    QFETCH(QByteArray, notes);
    QFETCH(QString, expected);
    QFETCH(QStringList, lines);
    QVERIFY(fetch(answer(notes)));
    // The notes must arrive uncut; otherwise a quick display could simply come from a shorter
    // text.
    QCOMPARE(Framework::applicationUpdate()->historyHtml().size(), notes.size());
    // The clock covers building, filling, showing and painting the dialog, but not the fetch.
    QElapsedTimer elapsed;
    elapsed.start();
    ZrUpdateDialog dialog;
    QVERIFY(dialog.setUpdateInfo(Framework::applicationUpdate()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *view = dialog.findChild<QTextBrowser *>(QStringLiteral("webView"));
    // Laying out and painting are part of the cost, so they are forced before the time is read.
    view->grab();
    // Far above the tens of milliseconds it takes, far below the minutes it took.
    QVERIFY2(elapsed.elapsed() < 10000,
             qPrintable(QStringLiteral("shown after %1 ms").arg(elapsed.elapsed())));
    const QString text = view->toPlainText();
    QVERIFY(text.startsWith(expected));
    QVERIFY(!text.contains(QLatin1Char('<')));
    // In rich text a table is a child frame of the root frame, so a count of zero means that none
    // was built.
    QCOMPARE(view->document()->rootFrame()->childFrames().size(), 0);
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        QVERIFY2(!block.textList(), "shown as rich text");
    // Rows that supply no lines are checked by their beginning only; the others must match line by
    // line, with no extra blank lines.
    if (!lines.isEmpty())
        QCOMPARE(text.split(QLatin1Char('\n')), lines);
    dialog.hide();
}

void tst_UpdateDialog::retranslatesInBothModes_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("label");
    QTest::newRow("normal") << false << "Eine neue Version ist verfügbar. Möchten Sie jetzt aktualisieren?";
    QTest::newRow("forced")
        << true << "Sie müssen dieses Programm aktualisieren, um es weiter verwenden zu können.";
}

void tst_UpdateDialog::retranslatesInBothModes()
{
    QFETCH(bool, forced);
    QFETCH(QString, label);
    // setUpdateInfo() is not called in this test, so the forced row relies on the rule that the
    // fetch put into the settings.
    QVERIFY(fetch(answer("<p>notes</p>", forced ? "2.0" : "")));
    ZrUpdateDialog dialog;
    // Shown before the language changes, so the texts have to be replaced in a live dialog and not
    // just chosen when it is built.
    dialog.show();
    QVERIFY(ZrResourceMgr::instance()->isLanguageInstalled(QStringLiteral("de")));
    ZrResourceMgr::instance()->setCurrentLanguage(QStringLiteral("de"));
    // Delivers queued change events to the dialog before its texts are read.
    QApplication::processEvents();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Aktualisierung"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(), label);
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnUpdateNow"))->text(),
             QStringLiteral("Jetzt aktualisieren"));
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("btnRemindMeLater"))->text(),
             QStringLiteral("Später erinnern"));
    dialog.hide();
}

void tst_UpdateDialog::gateLetsAnUnforcedVersionGo_data()
{
    QTest::addColumn<QByteArray>("minimum");
    QTest::newRow("no stored rules") << QByteArray();
    QTest::newRow("minimum below the running version") << QByteArray("0.9");
    // The minimum is the lowest version still allowed: 1.0.0 against 1.0.0 passes, and only
    // versions below it are forced.
    QTest::newRow("minimum equal, itself not included") << QByteArray("1.0.0");
}

void tst_UpdateDialog::gateLetsAnUnforcedVersionGo()
{
    QFETCH(QByteArray, minimum);
    // The first row fetches nothing, so the gate runs on the settings that init() emptied.
    if (!minimum.isEmpty())
        QVERIFY(fetch(answer("<p>notes</p>", minimum)));
    restart();
    // No driver is armed here, as no message box is expected when the gate lets the program go on.
    QVERIFY(Framework::forceUpdatedCheck(nullptr));
    QVERIFY(m_urls->opened.isEmpty());
}

void tst_UpdateDialog::gateWarnsAndOpensTheDownloadLink()
{
    QVERIFY(fetch(answer("<p>notes</p>", "2.0")));
    // The gate is meant for start-up, so both the rule and the download link have to come from the
    // store.
    restart();
    QString title;
    QString text;
    // Armed beforehand because the gate blocks while its box is open. Title and text are copied
    // out so that they can be compared once the box has closed.
    m_driver.whenShown<QMessageBox>([&title, &text](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // False tells the caller not to go on. The link compared below is the default one of answer().
    QVERIFY(!Framework::forceUpdatedCheck(nullptr));
    QCOMPARE(title, QStringLiteral("Update"));
    QCOMPARE(text, QStringLiteral("You have to update this program to go on using it."));
    QCOMPARE(m_urls->opened, QList<QUrl>{QUrl(QStringLiteral("https://example.com/acme-2.0.exe"))});
}

namespace {
// A global because the gate takes a plain function pointer, which can't carry the state of a
// capturing lambda.
int g_callbackCalls = 0;
bool countingCallback()
{
    ++g_callbackCalls;
    return true;
}
} // namespace

void tst_UpdateDialog::gateWithCallbackShowsNothing()
{
    QVERIFY(fetch(answer("<p>notes</p>", "2.0")));
    restart();
    g_callbackCalls = 0;
    // The callback takes the place of the message box, so no driver is needed. Its return value of
    // true doesn't lift the block: the gate still answers false, and no link is opened.
    QVERIFY(!Framework::forceUpdatedCheck(&countingCallback));
    QCOMPARE(g_callbackCalls, 1);
    QVERIFY(m_urls->opened.isEmpty());
}

void tst_UpdateDialog::gateOpensOnlyWebDownloadLinks()
{
    // The version is forced as before, but the link is a local file. UrlCatcher handles the file
    // scheme too, so an attempt to open it would be recorded.
    QVERIFY(fetch(answer("<p>notes</p>", "2.0", "file:///usr/bin/xterm")));
    restart();
    // The warning still appears and has to be confirmed; only the step of opening the link is left
    // out.
    m_driver.whenShown<QMessageBox>(
        [](QMessageBox *box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
    QVERIFY(!Framework::forceUpdatedCheck(nullptr));
    QVERIFY(m_urls->opened.isEmpty());
}

// Creates the QApplication before the test object, which the widgets and app() depend on. The moc
// file is included below because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(tst_UpdateDialog)
#include "tst_updatedialog.moc"
