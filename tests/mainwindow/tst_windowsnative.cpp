// What the library takes from Windows itself, through the real windows of Qt's
// windows platform: device notifications (WM_DEVICECHANGE) reaching the main window,
// the maximised frameless window kept to the work area (WM_GETMINMAXINFO), the single
// instance's named mutex and shared segment between real processes, the resolution.
#include "appfixture.h"

#include <Framework.h>
#include <ZrMainWindow.h>
#include <ZrProductInfo.h>
#include <ZrSingleInstance.h>

#include "platform_p.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <windows.h>
// dbt.h needs the types of windows.h.
#include <dbt.h>

#include <cstdio>
#include <cstring>

namespace {

const char secondStart[] = "--second-start";

// A later start of the same product, in a process of its own: prints whether it may
// run. The product is the one the suite lays out beside the executable.
int runSecondStart(int argc, char **argv)
{
    QApplication app(argc, argv);
    QFile product(QCoreApplication::applicationDirPath() + QStringLiteral("/product/product.xml"));
    if (!product.open(QIODevice::ReadOnly))
        return 2;
    ZrProductInfo::instance()->parseProductInfoContent(QString::fromUtf8(product.readAll()));
    std::printf("runnable %d\n", ZrSingleInstance::instance()->isAppRunnabled() ? 1 : 0);
    std::fflush(stdout);
    return 0;
}

QByteArray startAgain()
{
    QProcess second;
    second.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(secondStart)});
    // This process's windows keep answering meanwhile: bringing one to the front
    // sends it messages, which a blocked wait would leave unanswered.
    QDeadlineTimer deadline(30000);
    while (second.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(20);
    if (second.state() != QProcess::NotRunning) {
        second.kill();
        second.waitForFinished();
        return "did not end";
    }
    return second.readAllStandardOutput().trimmed();
}

bool onWindowsPlatform()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

} // namespace

class tst_WindowsNative : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        if (!onWindowsPlatform())
            QSKIP("needs the real windows of Qt's windows platform (the suite's _windows run)");
        TestApplication::layOut();
        TestApplication::init();
    }

    void cleanup()
    {
        ZrSingleInstance::release();
        QSettings().clear();
        Framework::uninit();
        TestApplication::removeProduct();
    }

    void removedMediaAndArrivedDevicesReachTheMainWindow()
    {
        ZrMainWindow host;
        QVERIFY(host.setContentWindow(new QLabel(QStringLiteral("content")), true));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy removed(&host, &ZrMainWindow::DVDMoveComplete);
        QSignalSpy arrived(&host, &ZrMainWindow::DeviecArriveal);
        const auto hwnd = reinterpret_cast<HWND>(host.winId());

        // The disc left drive D: (bit 3), as the system tells every top-level window.
        DEV_BROADCAST_VOLUME volume = {};
        volume.dbcv_size = sizeof volume;
        volume.dbcv_devicetype = DBT_DEVTYP_VOLUME;
        volume.dbcv_unitmask = 1u << 3;
        volume.dbcv_flags = DBTF_MEDIA;
        SendMessageW(hwnd, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&volume));
        QCOMPARE(removed.size(), 1);
        QCOMPARE(removed.at(0).at(0).toUInt(), 1u << 3);

        // A volume that is no medium (a USB stick pulled) is not a disc leaving.
        volume.dbcv_flags = 0;
        SendMessageW(hwnd, WM_DEVICECHANGE, DBT_DEVICEREMOVECOMPLETE, reinterpret_cast<LPARAM>(&volume));
        QCOMPARE(removed.size(), 1);

        SendMessageW(hwnd, WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&volume));
        QCOMPARE(arrived.size(), 1);
    }

    void aMaximisedMainWindowKeepsToTheWorkArea()
    {
        ZrMainWindow host;
        QVERIFY(host.setContentWindow(new QLabel(QStringLiteral("content")), true));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        RECT workArea = {};
        QVERIFY(SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0));
        host.showMaximized();
        QTRY_VERIFY(host.isMaximized());
        RECT window = {};
        QTRY_VERIFY(GetWindowRect(reinterpret_cast<HWND>(host.winId()), &window)
                    && window.left == workArea.left && window.top == workArea.top
                    && window.right == workArea.right && window.bottom == workArea.bottom);
    }

    void aSecondStartRaisesThePublishedWindowUntilTheFirstEnds()
    {
        ZrSingleInstance *guard = ZrSingleInstance::instance();
        QVERIFY(guard->isAppRunnabled());
        ZrMainWindow host;
        QVERIFY(host.setContentWindow(new QLabel(QStringLiteral("content")), true));
        host.showMinimized();
        QTRY_VERIFY(IsIconic(reinterpret_cast<HWND>(host.winId())));
        guard->setTopLevelWidget(&host);

        // The named mutex is taken: the second start may not run, and it brings the
        // window the shared segment names back.
        QCOMPARE(startAgain(), QByteArray("runnable 0"));
        QTRY_VERIFY(!IsIconic(reinterpret_cast<HWND>(host.winId())));
        QTRY_VERIFY(!host.isMinimized());

        // Once the first instance lets go, a start is first again.
        ZrSingleInstance::release();
        QCOMPARE(startAgain(), QByteArray("runnable 1"));
    }

    void theResolutionIsTheToolkitsAtTheSystemsScale()
    {
        // Qt scales by the device pixel ratio already; the library takes the logical
        // resolution, which at 100 % is the system's own LOGPIXELSX.
        const HDC screen = GetDC(nullptr);
        const int systemDpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
        QCOMPARE(ZrPrivate::platform().logicalDpiX(),
                 qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX()));
        if (qFuzzyCompare(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.0))
            QCOMPARE(ZrPrivate::platform().logicalDpiX(), systemDpi);
    }
};

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], secondStart) == 0)
        return runSecondStart(argc, argv);
    QApplication app(argc, argv);
    tst_WindowsNative suite;
    return QTest::qExec(&suite, argc, argv);
}

#include "tst_windowsnative.moc"
