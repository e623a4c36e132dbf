/*
 * Tests ZrAboutDlg: the names and sizes of its form, the texts it builds from the product
 * description, and how it follows a skin, a language or a property that changes while it is open.
 * The fixtures are put in place once for the run; init() describes the product before each test,
 * and cleanup() releases ZrProductInfo and ZrResourceMgr after it. A test that needs another skin,
 * language or product sets it itself and reads the outcome from child widgets found by object
 * name. Only the modal test hands control to ModalDriver, which acts from inside exec().
 */
#include "dialogfixtures.h"
#include "fakeplatform.h"
#include "modaldriver.h"

#include <ZrAboutDlg.h>
#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

QString textOf(const ZrAboutDlg &dialog, const char *name)
{
    // A missing label gives a text that no expectation contains, so the comparison fails and shows
    // the reason instead of dereferencing null.
    auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

} // namespace

class tst_AboutDlg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formHasTheNamesSkinsAddress();
    void contentComesFromTheProduct();
    void copyrightYears_data();
    void copyrightYears();
    void linkColourRebuildsTheLinks();
    void oneRowOrTwo();
    void skinSetsBothProperties();
    void missingPictureLeavesAnEmptyAreaOfTheSameSize();
    void languageChangeRebuildsEveryText();
    void runsModallyAndCloses();

private:
    // A waiting timer holds a pointer to the driver, so the driver is a member and outlives the
    // test function that armed it.
    ModalDriver m_driver;
    FakePlatform m_platform;
};

void tst_AboutDlg::initTestCase()
{
    QVERIFY(DialogFixtures::layOut());
}

void tst_AboutDlg::cleanupTestCase()
{
    DialogFixtures::remove();
}

void tst_AboutDlg::init()
{
    ZrResourceMgr::instance();
    // A failed check in init() makes Qt Test skip the test function, so no test runs against a
    // product that was not described.
    QVERIFY(DialogFixtures::describeProduct());
}

void tst_AboutDlg::cleanup()
{
    // Only whenShown() clears the flag, so a timeout is still visible here after the test function
    // has returned.
    QVERIFY(!m_driver.expired());
    for (QWidget *widget : QApplication::topLevelWidgets())
        QVERIFY2(!widget->isVisible(), qPrintable(widget->objectName()));
    // The style sheet belongs to the application and would outlast the dialog of the test that
    // caused it.
    qApp->setStyleSheet(QString());
    ZrProductInfo::release();
    ZrResourceMgr::release();
}

void tst_AboutDlg::formHasTheNamesSkinsAddress()
{
    ZrAboutDlg dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("ZrAboutDlg"));
    QCOMPARE(dialog.size(), QSize(476, 294));
    // The spelling "Containter" is the name the form really uses; correcting it on one side only
    // makes this lookup fail.
    for (const char *name : {"zrDialogExClient", "frmAboutImageContainter", "frmContent",
                             "frmHorzProductVersion", "frmVertProductVersion"})
        QVERIFY2(dialog.findChild<QFrame *>(QLatin1String(name)), name);
    for (const char *name : {"lblAboutImage", "labelProduct", "labelVersion", "labelProduct_2",
                             "labelVersion_2", "labelHomePage", "labelSupport", "labelCopyright"})
        QVERIFY2(dialog.findChild<QLabel *>(QLatin1String(name)), name);
    QVERIFY(dialog.horzProductVersion());
    QVERIFY(!dialog.linkFontColor().isValid());
    // The dialog has not been shown, so isVisible() would be false for both frames. isHidden()
    // tells the explicitly hidden row from the one that will appear with the dialog.
    QVERIFY(dialog.findChild<QFrame *>(QStringLiteral("frmVertProductVersion"))->isHidden());
    QVERIFY(!dialog.findChild<QFrame *>(QStringLiteral("frmHorzProductVersion"))->isHidden());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelProduct"))->font().bold());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelHomePage"))->openExternalLinks());
    QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("labelSupport"))->openExternalLinks());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
}

void tst_AboutDlg::contentComesFromTheProduct()
{
    ZrAboutDlg dialog;
    QCOMPARE(textOf(dialog, "labelProduct"), QStringLiteral("Lumen Converter"));
    // Both rows are filled although only one shows, so switching rows needs no new text.
    QCOMPARE(textOf(dialog, "labelProduct_2"), QStringLiteral("Lumen Converter"));
    QCOMPARE(textOf(dialog, "labelVersion"), QStringLiteral("Version: 2.5.1"));
    QCOMPARE(textOf(dialog, "labelVersion_2"), QStringLiteral("Version: 2.5.1"));
    QCOMPARE(textOf(dialog, "labelHomePage"),
             QStringLiteral("Home page: <a href=\"https://www.example.com/\">https://www.example.com/</a>"));
    QCOMPARE(
        textOf(dialog, "labelSupport"),
        QStringLiteral(
            "Support: <a href=\"https://www.example.com/support/\">https://www.example.com/support/</a>"));
}

void tst_AboutDlg::copyrightYears_data()
{
    QTest::addColumn<QString>("years");
    QTest::addColumn<QString>("expected");
    QTest::newRow("a span") << "<FoundYear>2008</FoundYear><ToYear>2026</ToYear>"
                            << QStringLiteral("Copyright © 2008-2026 Lumen Softworks Ltd.");
    // Equal years collapse: 2026 and 2026 give "2026", not "2026-2026".
    QTest::newRow("found year equal to to year: one year")
        << "<FoundYear>2026</FoundYear><ToYear>2026</ToYear>"
        << QStringLiteral("Copyright © 2026 Lumen Softworks Ltd.");
}

void tst_AboutDlg::copyrightYears()
{
    QFETCH(QString, years);
    QFETCH(QString, expected);
    // Replaces the description made by init(). It has to come before the dialog, whose texts are
    // compared straight after construction, without show().
    QVERIFY(DialogFixtures::describeProduct(QStringLiteral("https://www.example.com/"), years));
    ZrAboutDlg dialog;
    QCOMPARE(textOf(dialog, "labelCopyright"), expected);
}

void tst_AboutDlg::linkColourRebuildsTheLinks()
{
    ZrAboutDlg dialog;
    dialog.show();
    dialog.setLinkFontColor(Qt::red);
    QCOMPARE(dialog.linkFontColor(), QColor(Qt::red));
    QCOMPARE(textOf(dialog, "labelHomePage"),
             QStringLiteral("Home page: <a href=\"https://www.example.com/\" "
                            "style=\"color:#ff0000\">https://www.example.com/</a>"));
    QVERIFY(textOf(dialog, "labelSupport").contains(QStringLiteral("style=\"color:#ff0000\"")));
    // A link with markup characters stays one link.
    QVERIFY(DialogFixtures::describeProduct(QStringLiteral("https://example.com/?a=1&amp;b=&quot;2&quot;")));
    // The open dialog still has the old address; setting the colour makes it read the product
    // again. An invalid colour also drops the style attribute. The ampersand and the quotes must
    // appear escaped in both the href and the visible text, or a quote in the address would end
    // the attribute early.
    dialog.setLinkFontColor(QColor());
    QCOMPARE(textOf(dialog, "labelHomePage"),
             QStringLiteral("Home page: <a href=\"https://example.com/?a=1&amp;b=&quot;2&quot;\">"
                            "https://example.com/?a=1&amp;b=&quot;2&quot;</a>"));
    dialog.hide();
}

void tst_AboutDlg::oneRowOrTwo()
{
    ZrAboutDlg dialog;
    // isVisible() is true only when the ancestors are shown too, so the dialog must be open for
    // these checks.
    dialog.show();
    auto *horz = dialog.findChild<QFrame *>(QStringLiteral("frmHorzProductVersion"));
    auto *vert = dialog.findChild<QFrame *>(QStringLiteral("frmVertProductVersion"));
    dialog.setHorzProductVersion(false);
    QVERIFY(!dialog.horzProductVersion());
    QVERIFY(vert->isVisible());
    QVERIFY(!horz->isVisible());
    // Setting the same value again must change nothing; an implementation that toggled the rows
    // would fail here.
    dialog.setHorzProductVersion(false);
    QVERIFY(vert->isVisible());
    QVERIFY(!horz->isVisible());
    dialog.setHorzProductVersion(true);
    QVERIFY(horz->isVisible());
    QVERIFY(!vert->isVisible());
    dialog.hide();
}

void tst_AboutDlg::skinSetsBothProperties()
{
    ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Daylight"));
    ZrAboutDlg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.linkFontColor(), QColor(QStringLiteral("#2a5bd7")));
    QVERIFY(textOf(dialog, "labelHomePage").contains(QStringLiteral("style=\"color:#2a5bd7\"")));
    QVERIFY(dialog.horzProductVersion());
    // The skin's own picture, scaled into the picture area.
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("lblAboutImage"));
    QVERIFY(!picture->pixmap().isNull());
    QVERIFY(picture->pixmap().width() <= 476 && picture->pixmap().height() <= 138);
    // Neither side may exceed the area and at least one must fill it, which is scaling with the
    // proportions kept. A picture of 952x200, for example, would become 476x100.
    QVERIFY(picture->pixmap().width() == 476 || picture->pixmap().height() == 138);

    ZrResourceMgr::instance()->setCurrentSkin(QStringLiteral("Compact"));
    // The skin changes under an open dialog, so pending events are handled before the new colour
    // is read.
    QApplication::processEvents();
    QCOMPARE(dialog.linkFontColor(), QColor(QStringLiteral("#202020")));
    dialog.hide();
}

void tst_AboutDlg::missingPictureLeavesAnEmptyAreaOfTheSameSize()
{
    ZrAboutDlg dialog;
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("lblAboutImage"));
    QVERIFY(picture->pixmap().isNull());
    // Equal minimum and maximum sizes fix the area, so the layout cannot collapse it when there is
    // no picture.
    QCOMPARE(picture->minimumSize(), QSize(476, 138));
    QCOMPARE(picture->maximumSize(), QSize(476, 138));
}

void tst_AboutDlg::languageChangeRebuildsEveryText()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    ZrAboutDlg dialog;
    // Set before the language changes, to prove that rebuilt links keep their colour.
    dialog.setLinkFontColor(Qt::red);
    dialog.show();
    resources->setCurrentLanguage(QStringLiteral("de"));
    QApplication::processEvents();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Über"));
    // This text is the same in English and German, so the title and the home page line are what
    // show that the texts were rebuilt.
    QCOMPARE(textOf(dialog, "labelVersion"), QStringLiteral("Version: 2.5.1"));
    QCOMPARE(textOf(dialog, "labelHomePage"),
             QStringLiteral("Homepage: <a href=\"https://www.example.com/\" "
                            "style=\"color:#ff0000\">https://www.example.com/</a>"));
    QCOMPARE(textOf(dialog, "labelCopyright"), QStringLiteral("Copyright © 2008-2026 Lumen Softworks Ltd."));
    resources->setCurrentLanguage(QStringLiteral("zh_CN"));
    QApplication::processEvents();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("关于"));
    QCOMPARE(textOf(dialog, "labelCopyright"), QStringLiteral("版权所有 © 2008-2026 Lumen Softworks Ltd."));
    // The label of the hidden row is translated as well, here with a full-width colon.
    QCOMPARE(textOf(dialog, "labelVersion_2"), QStringLiteral("版本：2.5.1"));
    QVERIFY(textOf(dialog, "labelSupport").startsWith(QStringLiteral("技术支持： <a href")));
    dialog.hide();
}

void tst_AboutDlg::runsModallyAndCloses()
{
    ZrAboutDlg dialog;
    // Stays -1 if the action never runs, which no real count of open dialogs can equal.
    int popups = -1;
    // Armed before exec(), which blocks; the driver's timer then fires in the event loop of
    // exec(). If the dialog is not found in time, the driver ends it with -2, so the comparison
    // with Rejected fails as well.
    m_driver.whenShown<ZrAboutDlg>([&popups](ZrAboutDlg *shown) {
        popups = ZrDialogBase::getPopupDialogCount();
        ModalDriver::clickTitleBarClose(shown);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(popups, 1);
}

QTEST_MAIN(tst_AboutDlg)
#include "tst_aboutdlg.moc"
