/*
 * Checks that the message box's icon and the about box's picture area grow with the screen
 * resolution. The resolution comes from an environment variable and is put into the fake platform
 * before the scale factor is first asked for; the tests then derive their expected sizes from the
 * same number. At the end the resource manager is released before the platform goes.
 */
#include "fakeplatform.h"

#include <ZrAboutDlg.h>
#include <ZrMessageBox.h>
#include <ZrResourceMgr.h>

#include <QLabel>
#include <QTest>

#include <memory>

// Run once per screen resolution (FRAMEWORK_TEST_DPI): the scale factor is measured
// once per process.
class tst_DialogZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_platform = std::make_unique<FakePlatform>();
        // An unset or unreadable variable gives 0, which the next check rejects.
        m_platform->dpi = qEnvironmentVariableIntValue("FRAMEWORK_TEST_DPI");
        QVERIFY(m_platform->dpi > 0);
        // 96 dpi is a factor of 1; 120 dpi gives 120 / 96 = 1.25.
        QCOMPARE(ZrResourceMgr::getZoomDPI(), m_platform->dpi / 96.0);
    }
    void cleanupTestCase()
    {
        ZrResourceMgr::release();
        m_platform.reset();
    }

    void messageBoxIconFollowsTheZoom_data();
    void messageBoxIconFollowsTheZoom();
    void aboutPictureAreaFollowsTheZoom();

private:
    // A pointer, so that initTestCase() decides when the platform exists and cleanupTestCase() can
    // end it after the manager.
    std::unique_ptr<FakePlatform> m_platform;
};

void tst_DialogZoom::messageBoxIconFollowsTheZoom_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Information") << int(ZrMessageBox::Information);
    QTest::newRow("Critical") << int(ZrMessageBox::Critical);
}

void tst_DialogZoom::messageBoxIconFollowsTheZoom()
{
    QFETCH(int, kind);
    // 32 at 96 dpi, 40 at 120 (1.25), 48 at 144 (1.5).
    const int side = m_platform->dpi / 3;
    ZrMessageBox box;
    box.setIcon(ZrMessageBox::Icon(kind));
    const QPixmap shown = box.findChild<QLabel *>(QStringLiteral("labelicon"))->pixmap();
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(side, side));
    // A small picture of one size only is scaled up to the box's size.
    QPixmap small(16, 16);
    small.fill(Qt::green);
    // This overload takes a picture instead of a kind, and replaces the kind's icon set above.
    box.setIcon(QIcon(small));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("labelicon"))->pixmap().size(), QSize(side, side));
}

void tst_DialogZoom::aboutPictureAreaFollowsTheZoom()
{
    const double zoom = m_platform->dpi / 96.0;
    // The cast drops the fraction: at 120 dpi the height is 1.25 * 138 = 172.5, so 172, and the
    // width is 595.
    const QSize expected(int(zoom * 476), int(zoom * 138));
    ZrAboutDlg dialog;
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("lblAboutImage"));
    QCOMPARE(picture->minimumSize(), expected);
    QCOMPARE(picture->maximumSize(), expected);
    if (m_platform->dpi == 120)
        QCOMPARE(expected, QSize(595, 172));
}

QTEST_MAIN(tst_DialogZoom)
#include "tst_dialogzoom.moc"
