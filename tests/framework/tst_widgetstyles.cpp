/*
 * Checks the two styles that Framework puts on single widgets: one that leaves the focus frame out
 * of item views, and one that leaves out the etched shadow of disabled text on Windows 8. The
 * drawing tests paint the same thing through the application's style and through the widget's
 * style into images and compare the pixels. The application's style is set once for the whole run.
 * Each test that needs the framework calls Framework::init() itself, and cleanup() undoes it
 * afterwards, while the fake platform and its windows8 flag live on from one test to the next.
 */
#include "fakeplatform.h"

#include <Framework.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <QTreeView>

namespace {

QImage drawPrimitive(QStyle *style, QStyle::PrimitiveElement element, QStyleOption::OptionType type)
{
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Styles cast the option back by its type and cannot use one that does not fit, so both kinds
    // exist here and the pointer picks one: SO_FocusRect takes the focus option, every other value
    // the button option.
    QStyleOptionFocusRect focus;
    QStyleOptionButton button;
    QStyleOption *option = type == QStyleOption::SO_FocusRect ? static_cast<QStyleOption *>(&focus)
                                                              : static_cast<QStyleOption *>(&button);
    // The rectangle stays 2 pixels inside the 40x20 image on each side, covering x 2 to 37 and y 2
    // to 17, so a frame along its edge is not cut off.
    option->rect = QRect(2, 2, 36, 16);
    option->state = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_On;
    option->palette = QApplication::palette();
    style->drawPrimitive(element, option, &painter, nullptr);
    return image;
}

// Disabled text drawn with a palette whose Light colour is pure red.
QImage drawDisabledText(QStyle *style, QPalette::ColorRole role, bool enabled = false)
{
    QImage image(120, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QPalette palette = QApplication::palette();
    // Red occurs neither in the white background nor in the black text, so a red pixel can only
    // come from the shadow, which QStyle draws in the Light colour.
    palette.setColor(QPalette::All, QPalette::Light, Qt::red);
    palette.setColor(QPalette::All, role, Qt::black);
    QFont font = painter.font();
    font.setPixelSize(20);
    painter.setFont(font);
    style->drawItemText(&painter, image.rect(), Qt::AlignCenter, palette, enabled, QStringLiteral("Disabled"),
                        role);
    return image;
}

// Looks for nearly pure red. White fails on green and blue, black fails on red, and an even blend
// of red and white, about (255, 128, 128), does not count either.
bool hasRed(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    }
    return false;
}

} // namespace

class tst_WidgetStyles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void nothingChangesBeforeInit();
    void itemViewStyleDropsOnlyTheFocusFrame();
    void itemViewStyleFollowsItsWidgetOut();
    void aStyleReplacedAfterInitIsNotUsed();
    void noEtchStyleOnlyOnWindows8();
    void noEtchDropsTheShadowOfDisabledTextOnly_data();
    void noEtchDropsTheShadowOfDisabledTextOnly();

private:
    // Shared by all tests, so a flag set in one stays set for the next; tests that depend on it
    // set it themselves.
    FakePlatform m_platform;
};

void tst_WidgetStyles::initTestCase()
{
    // The style that etches disabled text, as the Windows styles do.
    QStyle *windows = QStyleFactory::create(QStringLiteral("Windows"));
    QVERIFY(windows);
    QApplication::setStyle(windows);
}

void tst_WidgetStyles::cleanup()
{
    // Runs after a failed test too, because QVERIFY and QCOMPARE only return from the test
    // function.
    Framework::uninit();
}

void tst_WidgetStyles::nothingChangesBeforeInit()
{
    QTreeView view;
    QStyle *before = view.style();
    QVERIFY(!Framework::customizeWidgetStyle(&view));
    QCOMPARE(view.style(), before);
    // With the flag on, only the absent init() can be why the style stays the same.
    m_platform.windows8 = true;
    Framework::customStyleNoEtchWin8(&view);
    QCOMPARE(view.style(), before);
}

void tst_WidgetStyles::itemViewStyleDropsOnlyTheFocusFrame()
{
    Framework::init(0, 0, nullptr);
    QTreeView view;
    QVERIFY(!Framework::customizeWidgetStyle(nullptr));
    QVERIFY(Framework::customizeWidgetStyle(&view));
    auto *proxy = qobject_cast<QProxyStyle *>(view.style());
    QVERIFY(proxy);
    QVERIFY(proxy != QApplication::style());
    // A fresh instance of the platform style, not the application's own object.
    QCOMPARE(proxy->baseStyle()->name(), QApplication::style()->name());
    // QProxyStyle takes ownership of its base style, so wrapping the application's object would
    // delete it together with the view's proxy.
    QVERIFY(proxy->baseStyle() != QApplication::style());

    QStyle *platform = QApplication::style();
    const QImage native = drawPrimitive(platform, QStyle::PE_FrameFocusRect, QStyleOption::SO_FocusRect);
    QImage blank(40, 20, QImage::Format_ARGB32);
    blank.fill(Qt::white);
    // Without this the next comparison would also pass for a platform style that draws no focus
    // frame at all.
    QVERIFY(native != blank);
    QCOMPARE(drawPrimitive(proxy, QStyle::PE_FrameFocusRect, QStyleOption::SO_FocusRect), blank);
    QCOMPARE(drawPrimitive(proxy, QStyle::PE_IndicatorCheckBox, QStyleOption::SO_Button),
             drawPrimitive(platform, QStyle::PE_IndicatorCheckBox, QStyleOption::SO_Button));

    // Every call gives the widget a style of its own.
    QTreeView other;
    QVERIFY(Framework::customizeWidgetStyle(&other));
    QVERIFY(other.style() != view.style());
}

void tst_WidgetStyles::itemViewStyleFollowsItsWidgetOut()
{
    Framework::init(0, 0, nullptr);
    auto *view = new QTreeView;
    QVERIFY(Framework::customizeWidgetStyle(view));
    QPointer<QStyle> style = view->style();
    QVERIFY(style);
    delete view;
    // Waits in the event loop, so a deletion that is only queued when the view goes also counts.
    QTRY_VERIFY(!style);
}

void tst_WidgetStyles::aStyleReplacedAfterInitIsNotUsed()
{
    // With a sheet set before init() the style found is a sheet style, which taking the
    // sheet off (as a skin switch does) deletes.
    qApp->setStyleSheet(QStringLiteral("QTreeView { border: 1px solid red; }"));
    Framework::init(0, 0, nullptr);
    QPointer<QStyle> found = QApplication::style();
    qApp->setStyleSheet(QString());
    QVERIFY(!found);
    QTreeView view;
    QVERIFY(Framework::customizeWidgetStyle(&view));
    auto *proxy = qobject_cast<QProxyStyle *>(view.style());
    QVERIFY(proxy);
    QCOMPARE(proxy->baseStyle()->name(), QApplication::style()->name());
    m_platform.windows8 = true;
    QLabel label;
    Framework::customStyleNoEtchWin8(&label);
    QVERIFY(label.style() != QApplication::style());
    m_platform.windows8 = false;
}

void tst_WidgetStyles::noEtchStyleOnlyOnWindows8()
{
    m_platform.windows8 = false;
    Framework::init(0, 0, nullptr);
    QLabel label;
    QStyle *before = label.style();
    Framework::customStyleNoEtchWin8(&label);
    QCOMPARE(label.style(), before);
    Framework::uninit();

    m_platform.windows8 = true;
    Framework::init(0, 0, nullptr);
    Framework::customStyleNoEtchWin8(&label);
    QVERIFY(label.style() != before);
    QLabel second;
    Framework::customStyleNoEtchWin8(&second);
    // One shared style.
    QCOMPARE(second.style(), label.style());
    // Nothing to compare here: the call only has to return.
    Framework::customStyleNoEtchWin8(nullptr);
    m_platform.windows8 = false;
}

void tst_WidgetStyles::noEtchDropsTheShadowOfDisabledTextOnly_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("shadowDropped");
    QTest::newRow("disabled WindowText") << int(QPalette::WindowText) << false << true;
    QTest::newRow("disabled Text") << int(QPalette::Text) << false << true;
    QTest::newRow("disabled ButtonText") << int(QPalette::ButtonText) << false << true;
    QTest::newRow("disabled BrightText: as before") << int(QPalette::BrightText) << false << false;
    QTest::newRow("enabled WindowText: as before") << int(QPalette::WindowText) << true << false;
}

void tst_WidgetStyles::noEtchDropsTheShadowOfDisabledTextOnly()
{
    QFETCH(int, role);
    QFETCH(bool, enabled);
    QFETCH(bool, shadowDropped);
    m_platform.windows8 = true;
    Framework::init(0, 0, nullptr);
    QLabel label;
    Framework::customStyleNoEtchWin8(&label);
    // Reset before the checks, since a failing one leaves the function at once.
    m_platform.windows8 = false;
    QStyle *noEtch = label.style();
    const auto colorRole = QPalette::ColorRole(role);
    const QImage native = drawDisabledText(QApplication::style(), colorRole, enabled);
    const QImage drawn = drawDisabledText(noEtch, colorRole, enabled);
    if (shadowDropped) {
        // The native drawing must show the shadow, or its absence from the other image would prove
        // nothing.
        QVERIFY(hasRed(native));
        QVERIFY(!hasRed(drawn));
        QVERIFY(drawn != QImage(drawn.size(), drawn.format()));
    } else {
        QCOMPARE(drawn, native);
    }
}

QTEST_MAIN(tst_WidgetStyles)
#include "tst_widgetstyles.moc"
