// The title bar's buttons under skins that do not draw them: each shows the style's
// own title-bar icon unless a rule naming the button gives it an image.
#include "ZrWinTitleBar.h"
#include "flagwindow.h"
#include "stylesheetimages_p.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTemporaryDir>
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

// The caption's colour, in which the fallback glyphs are drawn.
QColor captionColour(ZrWinTitleBar *bar)
{
    auto *title = bar->findChild<QLabel *>(QStringLiteral("lblAppTitle"));
    title->ensurePolished();
    return title->palette().color(QPalette::Active, title->foregroundRole());
}

// Whether the button shows the style's glyph for `pixmap`: its shape, every pixel
// drawn in the caption's colour.
bool showsStyleIcon(QToolButton *button, QStyle::StandardPixmap pixmap)
{
    if (button->icon().isNull())
        return false;
    const QImage shown = iconImage(button->icon()).convertToFormat(QImage::Format_ARGB32);
    const QImage style = iconImage(button->style()->standardIcon(pixmap, nullptr, button))
                             .convertToFormat(QImage::Format_ARGB32);
    if (shown.size() != style.size())
        return false;
    const QColor colour = captionColour(qobject_cast<ZrWinTitleBar *>(button->parentWidget()));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor a = shown.pixelColor(x, y);
            if (qAbs(a.alpha() - style.pixelColor(x, y).alpha()) > 1)
                return false;
            if (a.alpha() == 255 && a.rgb() != colour.rgb())
                return false;
        }
    }
    return true;
}

// How many pixels of `image` are close to `colour`.
int pixelsNear(const QImage &image, const QColor &colour)
{
    int near = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            near += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green())
                    + qAbs(c.blue() - colour.blue())
                < 60;
        }
    }
    return near;
}

QString writeImage(const QString &path, const QColor &colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path) ? path : QString();
}

double luminance(const QColor &c)
{
    return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
}

// A shown window with a title bar across its top.
struct ShownBar
{
    explicit ShownBar(int flags = allButtons)
        : window(flags)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new ZrWinTitleBar(&window);
        layout->addWidget(bar);
        layout->addStretch();
        bar->attachWindow(&window);
        window.resize(300, 80);
        window.show();
    }
    QToolButton *button(const char *name) const { return bar->findChild<QToolButton *>(QLatin1String(name)); }
    FlagWindow window;
    ZrWinTitleBar *bar = nullptr;
};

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
    void sheetsSetIconsAndNameTheBar_data();
    void sheetsSetIconsAndNameTheBar();
    void anIconPropertyGivesTheButtonItsImage_data();
    void anIconPropertyGivesTheButtonItsImage();
    void theMenuButtonShowsTheWindowsIcon();
    void anOutsideSheetGetsALegibleBar_data();
    void anOutsideSheetGetsALegibleBar();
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
    QTest::newRow("border-image, with a type and a state")
        << "QToolButton#btnClose:hover { border-image: url(x.png) 2; }" << close;
    QTest::newRow("background with an url")
        << "#btnClose { background: #fff url(x.png) no-repeat; }" << close;
    QTest::newRow("background-image; an icon property is no image")
        << "#btnMinimize { background-image: url(m.png) } #btnClose { qproperty-icon: url(c.png); }"
        << QStringList{QStringLiteral("btnMinimize")};
    QTest::newRow("one rule for a list of selectors")
        << "#btnMinimize, #btnClose { image: url(x.png); }"
        << QStringList{QStringLiteral("btnMinimize"), QStringLiteral("btnClose")};
    QTest::newRow("no image: colours only") << "#btnClose { background: red; border: 1px solid; }" << none;
    QTest::newRow("no image: none") << "#btnClose { image: none; border-image: none; }" << none;
    QTest::newRow("no image: a class rule") << "QToolButton { image: url(x.png); }" << none;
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
    auto *bar = new ZrWinTitleBar(&window);
    bar->attachWindow(&window);
    auto *minimize = bar->findChild<QToolButton *>(QStringLiteral("btnMinimize"));
    auto *maximize = bar->findChild<QToolButton *>(QStringLiteral("btnMaximize"));
    auto *restore = bar->findChild<QToolButton *>(QStringLiteral("btnRestore"));
    auto *close = bar->findChild<QToolButton *>(QStringLiteral("btnClose"));
    auto *menu = bar->findChild<QToolButton *>(QStringLiteral("btnMenu"));

    // Without any skin every button has the style's icon.
    QVERIFY(showsStyleIcon(minimize, QStyle::SP_TitleBarMinButton));
    QVERIFY(showsStyleIcon(maximize, QStyle::SP_TitleBarMaxButton));
    QVERIFY(showsStyleIcon(restore, QStyle::SP_TitleBarNormalButton));
    QVERIFY(showsStyleIcon(close, QStyle::SP_TitleBarCloseButton));
    QVERIFY(!menu->icon().isNull());

    // A skin that draws the close button takes its icon away; the others keep theirs.
    qApp->setStyleSheet(QStringLiteral("#btnClose { image: url(:/nowhere/close.png); }"));
    QVERIFY(close->icon().isNull());
    QVERIFY(showsStyleIcon(minimize, QStyle::SP_TitleBarMinButton));

    // A window's own sheet counts as well.
    window.setStyleSheet(QStringLiteral("#btnMinimize { border-image: url(:/nowhere/min.png); }"));
    QVERIFY(minimize->icon().isNull());
    QVERIFY(showsStyleIcon(maximize, QStyle::SP_TitleBarMaxButton));

    // Switching back to a sheet without images brings the icons back.
    window.setStyleSheet(QString());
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

void tst_TitleBarIcons::sheetsSetIconsAndNameTheBar_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("closeIconed");
    QTest::addColumn<bool>("barNamed");
    QTest::newRow("icon property") << "#btnClose { qproperty-icon: url(c.png); }" << true << false;
    QTest::newRow("icon property none") << "#btnClose { qproperty-icon: none; }" << false << false;
    QTest::newRow("the bar by class") << "ZrWinTitleBar { background: red; }" << false << true;
    QTest::newRow("the bar as an ancestor") << "ZrWinTitleBar QLabel { color: red; }" << false << true;
    QTest::newRow("the bar by name") << "#frmTitleBar { min-height: 30px; }" << false << true;
    QTest::newRow("not the extended bar") << "ZrWinTitleBarEx { background: red; }" << false << false;
    QTest::newRow("not a class of that name's start")
        << "ZrWinTitleBarLike { color: red; }" << false << false;
    QTest::newRow("an outside sheet")
        << "QWidget { background: #19232D; color: #E0E1E3; } QToolButton { border: none; }" << false << false;
}

void tst_TitleBarIcons::sheetsSetIconsAndNameTheBar()
{
    QFETCH(QString, sheet);
    QFETCH(bool, closeIconed);
    QFETCH(bool, barNamed);
    const QStringList names{QStringLiteral("btnClose")};
    QCOMPARE(ZrPrivate::objectNamesGivenIcons(sheet, names).contains(QStringLiteral("btnClose")),
             closeIconed);
    QCOMPARE(
        ZrPrivate::sheetNamesAny(sheet, {QStringLiteral("ZrWinTitleBar"), QStringLiteral("#frmTitleBar")}),
        barNamed);
}

// docs/skins.md names qproperty-icon as one way to give a button its image: the
// title bar's buttons show it, from an absolute path or one relative to the working
// folder, and keep it through the bar's own re-polishing; an image that cannot be
// read leaves the fallback glyph.
void tst_TitleBarIcons::anIconPropertyGivesTheButtonItsImage_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("absolute path") << "absolute";
    QTest::newRow("relative path") << "relative";
    QTest::newRow("unreadable") << "unreadable";
}

void tst_TitleBarIcons::anIconPropertyGivesTheButtonItsImage()
{
    QFETCH(QString, form);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = writeImage(dir.filePath(QStringLiteral("images/close.png")), Qt::red);
    QVERIFY(!image.isEmpty());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QString url = image;
    if (form == QLatin1String("relative"))
        url = QStringLiteral("images/close.png");
    else if (form == QLatin1String("unreadable"))
        url = dir.filePath(QStringLiteral("images/missing.png"));
    qApp->setStyleSheet(QStringLiteral("#btnClose { qproperty-icon: url(%1); }").arg(url));

    ShownBar shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QToolButton *close = shown.button("btnClose");
    // The caption's flags change, and the bar re-polishes its buttons.
    shown.window.applyFlags(Qt::FramelessWindowHint | Qt::WindowCloseButtonHint);
    shown.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    QVERIFY(close->isVisible());
    QDir::setCurrent(previous);

    if (form == QLatin1String("unreadable")) {
        QVERIFY(showsStyleIcon(close, QStyle::SP_TitleBarCloseButton));
        return;
    }
    QVERIFY(!close->icon().isNull());
    QCOMPARE(iconImage(close->icon()).pixelColor(8, 8), QColor(Qt::red));
    // And on the screen, not only when hovered.
    QVERIFY(pixelsNear(close->grab().toImage(), Qt::red) > 50);
}

// The menu button of a bar the skin leaves alone shows the window's own icon rather
// than the toolkit's; without one, a glyph in the caption's colour.
void tst_TitleBarIcons::theMenuButtonShowsTheWindowsIcon()
{
    ShownBar shown;
    QToolButton *menu = shown.button("btnMenu");
    QVERIFY(!menu->icon().isNull());
    QVERIFY(iconImage(menu->icon())
            != iconImage(menu->style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, menu)));
    QVERIFY(pixelsNear(iconImage(menu->icon()), captionColour(shown.bar)) > 10);

    QPixmap green(16, 16);
    green.fill(Qt::green);
    shown.window.setWindowIcon(QIcon(green));
    QCOMPARE(iconImage(menu->icon()).pixelColor(8, 8), QColor(Qt::green));
}

// Outside sheets style every widget but know nothing of the title bar. Its glyphs
// take the caption's colour, and the bar a background the caption reads on.
void tst_TitleBarIcons::anOutsideSheetGetsALegibleBar_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("dark everywhere, light text")
        << "QWidget { background-color: #19232D; color: #E0E1E3; } QToolButton { border: none; }";
    QTest::newRow("light text on a bar it does not paint") << "QLabel { color: white; }";
    QTest::newRow("dark text on dark windows")
        << "FlagWindow { background: #202020; } QLabel { color: #101010; }";
}

void tst_TitleBarIcons::anOutsideSheetGetsALegibleBar()
{
    QFETCH(QString, sheet);
    qApp->setStyleSheet(sheet);
    ShownBar shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.window));
    const QColor text = captionColour(shown.bar);
    QToolButton *close = shown.button("btnClose");
    QVERIFY(showsStyleIcon(close, QStyle::SP_TitleBarCloseButton));

    const QImage bar = shown.bar->grab().toImage();
    const QImage button = close->grab().toImage();
    // The glyph is drawn, in the caption's colour.
    QVERIFY(pixelsNear(button, text) > 4);
    // Where the bar shows neither caption nor buttons: the background, far from the text.
    const QColor background = bar.pixelColor(bar.width() / 2, bar.height() - 2);
    const double lighter = qMax(luminance(text), luminance(background));
    const double darker = qMin(luminance(text), luminance(background));
    QVERIFY2((lighter + 0.05) / (darker + 0.05) >= 3.0,
             qPrintable(text.name() + QLatin1String(" on ") + background.name()));
}

QTEST_MAIN(tst_TitleBarIcons)
#include "tst_titlebaricons.moc"
