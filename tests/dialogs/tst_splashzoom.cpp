// The splash in a process running at 144 dpi (zoom factor 1.5).
#include "ZrSplashScreen.h"

#include "ZrResourceMgr.h"
#include "fakeplatform.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <memory>

class tst_SplashZoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_platform = std::make_unique<FakePlatform>();
        // With the usual base of 96 dpi this gives 144 / 96 = 1.5, confirmed below before a splash
        // is built.
        m_platform->dpi = 144;
        QCOMPARE(ZrResourceMgr::getZoomDPI(), 1.5);
    }
    void cleanupTestCase()
    {
        QFile::remove(layoutPath());
        ZrResourceMgr::release();
        m_platform.reset();
    }

    void theDesignSizeIsRoundedAndTheLinesStay()
    {
        // A layout file left by an earlier run would change the sizes. Without one, 513 x 288
        // becomes 769.5 x 432, while the label keeps its unscaled rectangle.
        QFile::remove(layoutPath());
        ZrSplashScreen splash;
        QCOMPARE(splash.size(), QSize(770, 432)); // 769.5 rounds up
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblMessage"))->geometry(),
                 QRect(20, 250, 250, 16));
    }

    void theLayoutFileIsScaledAndTruncated()
    {
        QFile file(layoutPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<s><l><Width>400</Width><Height>300</Height>"
                   "<Message x=\"3\" y=\"5\" width=\"7\" height=\"9\"/></l></s>");
        // Closing flushes the text to disk before the splash is constructed.
        file.close();
        ZrSplashScreen splash;
        const QRect screen = splash.screen()->geometry();
        // QRect::right() is left + width - 1, so a screen starting at 0 and 1920 wide gives (0 +
        // 1919) / 2 = 959.
        const int cx = (screen.left() + screen.right()) / 2;
        const int cy = (screen.top() + screen.bottom()) / 2;
        QCOMPARE(splash.geometry(), QRect(cx - 300, cy - 225, 600, 450));
        // Halves are cut off here: 3, 5, 7 and 9 scale to 4.5, 7.5, 10.5 and 13.5.
        QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lblMessage"))->geometry(), QRect(4, 7, 10, 13));
    }

private:
    static QString layoutPath()
    {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/splashscreen.xml");
    }

    std::unique_ptr<FakePlatform> m_platform;
};

QTEST_MAIN(tst_SplashZoom)
#include "tst_splashzoom.moc"
