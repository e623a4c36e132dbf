// The title bar's buttons under skins that do not draw them: each shows the style's
// own title-bar icon unless a rule naming the button gives it an image.
#include "ZrWinTitleBar.h"
#include "flagwindow.h"
#include "stylesheetimages_p.h"

#include <QApplication>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int allButtons = Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// QIcon has no comparison of its own, so icons are compared by the pixels they render at one
// common size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// The null check comes first because two null images compare equal: without it, a button with no
// icon would pass under a style that has none either. The button is handed to standardIcon() so
// that the style answers for this very widget.
bool showsStyleIcon(QToolButton *button, QStyle::StandardPixmap pixmap)
{
    return !button->icon().isNull()
        && iconImage(button->icon()) == iconImage(button->style()->standardIcon(pixmap, nullptr, button));
}

} // namespace

class tst_TitleBarIcons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void rulesNamingAButtonGiveItAnImage_data();
    void rulesNamingAButtonGiveItAnImage();
    void buttonsWithoutASkinImageShowTheStyleIcons();
    void anOutsideSheetKeepsTheButtonsVisible();
};

// Runs after each test function and each data row. The application's sheet outlives the windows of
// a test, so it has to be reset here or it would style the next one. The second check fails when a
// test leaves a top-level window behind.
void tst_TitleBarIcons::cleanup()
{
    qApp->setStyleSheet(QString());
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void tst_TitleBarIcons::rulesNamingAButtonGiveItAnImage_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QStringList>("given");
    const QStringList none;
    const QStringList close{QStringLiteral("btnClose")};

    QTest::newRow("image") << "#btnClose { image: url(:/close.png); }" << close;
    // Neither the type in front of the name nor the state behind it may hide the match.
    QTest::newRow("border-image, with a type and a state")
        << "QToolButton#btnClose:hover { border-image: url(x.png) 2; }" << close;
    QTest::newRow("background with an url")
        << "#btnClose { background: #fff url(x.png) no-repeat; }" << close;
    // Two rules on one line, the first without a closing semicolon: both names must be found.
    QTest::newRow("background-image and qproperty-icon")
        << "#btnMinimize { background-image: url(m.png) } #btnClose { qproperty-icon: url(c.png); }"
        << QStringList{QStringLiteral("btnMinimize"), QStringLiteral("btnClose")};
    QTest::newRow("one rule for a list of selectors")
        << "#btnMinimize, #btnClose { image: url(x.png); }"
        << QStringList{QStringLiteral("btnMinimize"), QStringLiteral("btnClose")};
    QTest::newRow("no image: colours only") << "#btnClose { background: red; border: 1px solid; }" << none;
    QTest::newRow("no image: none") << "#btnClose { image: none; border-image: none; }" << none;
    // In Qt this rule would match the button too, but it does not name it, so the style's icon has
    // to stay.
    QTest::newRow("no image: a class rule") << "QToolButton { image: url(x.png); }" << none;
    // The name must match as a whole; btnClose is only the beginning of this one.
    QTest::newRow("no image: a longer name") << "#btnCloseAll { image: url(x.png); }" << none;
    QTest::newRow("no image: in a comment") << "/* #btnClose { image: url(x.png); } */ QLabel { }" << none;
    QTest::newRow("no image: a rule never closed") << "#btnClose { image: url(x.png);" << none;
    QTest::newRow("no sheet") << "" << none;
}

void tst_TitleBarIcons::rulesNamingAButtonGiveItAnImage()
{
    QFETCH(QString, sheet);
    QFETCH(QStringList, given);
    const QStringList names{QStringLiteral("btnMinimize"), QStringLiteral("btnClose")};
    // A set, because the order in which the names are found does not matter.
    const QSet<QString> expected(given.cbegin(), given.cend());
    QCOMPARE(ZrPrivate::objectNamesGivenImages(sheet, names), expected);
}

void tst_TitleBarIcons::buttonsWithoutASkinImageShowTheStyleIcons()
{
    FlagWindow window(allButtons);
    // The bar is a child of the window and is deleted with it, so the raw pointers below are valid
    // to the end of the test.
    auto *bar = new ZrWinTitleBar(&window);
    bar->attachWindow(&window);
    auto *minimize = bar->findChild<QToolButton *>(QStringLiteral("btnMinimize"));
    auto *maximize = bar->findChild<QToolButton *>(QStringLiteral("btnMaximize"));
    auto *restore = bar->findChild<QToolButton *>(QStringLiteral("btnRestore"));
    auto *close = bar->findChild<QToolButton *>(QStringLiteral("btnClose"));
    auto *menu = bar->findChild<QToolButton *>(QStringLiteral("btnMenu"));

    // Without any skin every button has the style's icon.
    QVERIFY(showsStyleIcon(minimize, QStyle::SP_TitleBarMinButton));
    // The maximise and restore buttons exist side by side, each with its own icon, whatever the
    // window's state is.
    QVERIFY(showsStyleIcon(maximize, QStyle::SP_TitleBarMaxButton));
    QVERIFY(showsStyleIcon(restore, QStyle::SP_TitleBarNormalButton));
    QVERIFY(showsStyleIcon(close, QStyle::SP_TitleBarCloseButton));
    QVERIFY(showsStyleIcon(menu, QStyle::SP_TitleBarMenuButton));

    // A skin that draws the close button takes its icon away; the others keep theirs.
    qApp->setStyleSheet(QStringLiteral("#btnClose { image: url(:/nowhere/close.png); }"));
    // Checked straight after setStyleSheet(), without a turn of the event loop: the icons must be
    // updated within that call.
    QVERIFY(close->icon().isNull());
    QVERIFY(showsStyleIcon(minimize, QStyle::SP_TitleBarMinButton));

    // A window's own sheet counts as well.
    window.setStyleSheet(QStringLiteral("#btnMinimize { border-image: url(:/nowhere/min.png); }"));
    // Both sheets are in force now: the application's names the close button, the window's names
    // the minimise button.
    QVERIFY(minimize->icon().isNull());
    QVERIFY(showsStyleIcon(maximize, QStyle::SP_TitleBarMaxButton));

    // Switching back to a sheet without images brings the icons back.
    window.setStyleSheet(QString());
    // Each button gets its icon back from a different step: the minimise button when the window's
    // sheet is cleared, the close button when the application's sheet is replaced.
    qApp->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    QVERIFY(showsStyleIcon(close, QStyle::SP_TitleBarCloseButton));
    QVERIFY(showsStyleIcon(minimize, QStyle::SP_TitleBarMinButton));
}

void tst_TitleBarIcons::anOutsideSheetKeepsTheButtonsVisible()
{
    // A typical sheet from outside: every tool button a flat grey square.
    qApp->setStyleSheet(QStringLiteral("QToolButton { background: #808080; border: none; }"));
    // Here the sheet is in force before the bar exists, whereas the test above changes sheets
    // under a finished bar. The icons must come out right from the start too.
    FlagWindow window(allButtons);
    auto *layout = new QVBoxLayout(&window);
    auto *bar = new ZrWinTitleBar(&window);
    layout->addWidget(bar);
    bar->attachWindow(&window);
    window.resize(300, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *close = bar->findChild<QToolButton *>(QStringLiteral("btnClose"));
    QVERIFY(showsStyleIcon(close, QStyle::SP_TitleBarCloseButton));

    // The button shows more than its grey background.
    const QImage shot = close->grab().toImage();
    // The same grey as in the sheet, fully opaque, so a pixel that differs from it was drawn by
    // something other than the background.
    const QRgb background = qRgb(0x80, 0x80, 0x80);
    int drawn = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            drawn += shot.pixel(x, y) != background;
    }
    // A handful of stray pixels is not accepted as an icon. On failure the message gives the
    // number found.
    QVERIFY2(drawn > 4, qPrintable(QString::number(drawn)));
}

QTEST_MAIN(tst_TitleBarIcons)
#include "tst_titlebaricons.moc"
