// The frameless main window under a real X server and window manager (Xvfb and
// openbox through scripts/run-with-openbox.sh, a 1280 x 800 screen whose work area
// ends 40 pixels above the bottom). The pointer is driven with xdotool.
#include "appfixture.h"
#include "xpointer.h"

#include <ZrMainWindowBase.h>
#include <ZrWinTitleBar.h>
#include <ZrWinTitleBarEx.h>

#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// Stacks a client frame, holding a label of at least 300 x 200 pixels, in a layout without
// margins, so the frame fills the window. The tests create one window each on the stack, which
// destroys its child widgets with it.
class MainWindow : public ZrMainWindowBase
{
    Q_OBJECT

public:
    MainWindow()
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrMainWindowClient"));
        outer->addWidget(client);
        auto *inner = new QVBoxLayout(client);
        inner->setContentsMargins(0, 0, 0, 0);
        auto *content = new QLabel(QStringLiteral("content"), client);
        content->setMinimumSize(300, 200);
        inner->addWidget(content);
        bar = new QMenuBar(this);
        appendStandardMenus(bar);
        // The bar goes to the base class last, once its standard menus are in it. From then on it
        // sits under the extended title bar, which the menu test checks before clicking.
        postCreateDerivedMainWindow(true, true, bar);
    }
    // Created as a child of the window, so it is not deleted here. The menu test reads it to turn
    // an action's place into screen coordinates.
    QMenuBar *bar;
};

} // namespace

class tst_XMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in this slot skips the whole test class, so nothing below runs without a real X
        // server.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs the xcb platform (run through scripts/run-with-openbox.sh)");
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        // The height is 800 - 40 = 760. The maximise test compares with the same rectangle, so a
        // differently set up screen stops the run here first.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 760));
        TestApplication::layOut();
        TestApplication::init();
    }

    void cleanupTestCase()
    {
        QSettings().clear();
        Framework::uninit();
        TestApplication::removeProduct();
    }

    // A failing check returns from the test at once, perhaps in the middle of a drag. Releasing
    // button 1 after each test keeps it from staying pressed into the next one.
    void cleanup() { xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}); }

    void maximisesIntoTheWorkAreaAndRestores()
    {
        MainWindow window;
        window.setGeometry(100, 100, 500, 350);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        // The window manager answers in its own time, so state and geometry are polled instead of
        // compared once.
        QTRY_COMPARE(window.frameGeometry(), QRect(0, 0, 1280, 760));
        QVERIFY(window.mask().isEmpty());
        window.showNormal();
        QTRY_VERIFY(!window.isMaximized());
        QTRY_COMPARE(window.size(), QSize(500, 350));
    }

    void movesByItsTitleBarAndResizesFromAnEdge()
    {
        MainWindow window;
        window.setGeometry(200, 150, 500, 350);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTest::qWait(200);
        auto *title = window.findChild<QWidget *>(QStringLiteral("lblAppTitle"));
        QVERIFY(title);
        const QPoint start = window.pos();
        const QPoint grip = title->mapToGlobal(title->rect().center());
        QVERIFY(dragPointer(grip, grip + QPoint(120, 80)));
        // Waits until most of the 120 pixels are covered before reading the position. The result
        // may then differ from the pointer's path by 25 pixels each way.
        QTRY_VERIFY(window.pos().x() > start.x() + 90);
        const QPoint moved = window.pos() - start;
        QVERIFY2(qAbs(moved.x() - 120) <= 25 && qAbs(moved.y() - 80) <= 25,
                 qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));

        // The grip is the last pixel column inside the window, x = 499 at a width of 500. Dragging
        // it 80 pixels to the right should give 580, within 20.
        const QPoint edge = window.mapToGlobal(QPoint(window.width() - 1, window.height() / 2));
        QVERIFY(dragPointer(edge, edge + QPoint(80, 0)));
        QTRY_VERIFY(window.width() > 540);
        QVERIFY2(qAbs(window.width() - 580) <= 20, qPrintable(QString::number(window.width())));
    }

    void menusOpenFromTheTitleBarsMenuRow()
    {
        MainWindow window;
        window.setGeometry(200, 150, 500, 350);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QTest::qWait(200);
        QVERIFY(window.titleBarEx()->isAncestorOf(window.bar));
        QAction *help = window.menuHelp()->menuAction();
        // actionGeometry() is relative to the menu bar, while the pointer moves in screen
        // coordinates, hence the mapping through the bar.
        const QPoint at = window.bar->mapToGlobal(window.bar->actionGeometry(help).center());
        QVERIFY(pointerTo(at));
        QTest::qWait(100);
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QTRY_VERIFY(window.menuHelp()->isVisible());
        // Below the menu row, not over the title.
        QVERIFY(window.menuHelp()->geometry().top() >= window.bar->mapToGlobal(QPoint(0, 0)).y());
        // An open popup menu holds the input grab, so it is closed before the window goes away.
        window.menuHelp()->close();
    }
};

QTEST_MAIN(tst_XMainWindow)
#include "tst_x_mainwindow.moc"
