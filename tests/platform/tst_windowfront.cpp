/*
 * Exercises bringWindowToFront and raiseWindow of the system's WindowSystem on real widgets. The
 * first also shows a hidden window and restores a minimised one, the second leaves the state as it
 * is, and both return false for a null widget. A table gives the starting state and the state
 * expected afterwards.
 */
#include "windowsystem_p.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace ZrPrivate;

// Bringing a window to the front with the system's own platform: what a second start
// asks of the first instance, and the splash screen's hand-over.
class tst_WindowFront : public QObject
{
    Q_OBJECT

    // The offscreen platform raises nothing and says so.
    void expectRaiseWarning()
    {
        // An announced message that does not arrive fails the test, so it is announced only on the
        // platform that prints it, and before the raise.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
    }

private Q_SLOTS:
    void bringingToFrontRestoresAndShows_data();
    void bringingToFrontRestoresAndShows();
    void raisingLeavesTheWindowsState();
    void noWindowIsRefused();
};

void tst_WindowFront::bringingToFrontRestoresAndShows_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<Qt::WindowStates>("after");
    QTest::newRow("minimised comes back normal") << "minimized" << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("minimised from maximised comes back maximised")
        << "maximized-minimized" << Qt::WindowStates(Qt::WindowMaximized);
    // "hidden" has no branch in the test: the window is simply not shown beforehand.
    QTest::newRow("hidden is shown") << "hidden" << Qt::WindowStates(Qt::WindowNoState);
    QTest::newRow("normal stays normal") << "normal" << Qt::WindowStates(Qt::WindowNoState);
}

void tst_WindowFront::bringingToFrontRestoresAndShows()
{
    QFETCH(QString, before);
    QFETCH(Qt::WindowStates, after);
    QWidget window;
    window.resize(300, 200);
    if (before == QLatin1String("minimized")) {
        window.showMinimized();
    } else if (before == QLatin1String("maximized-minimized")) {
        window.showMaximized();
        // Adds the minimised flag and keeps the maximised one, which is how the window remembers
        // what to return to.
        window.setWindowState(window.windowState() | Qt::WindowMinimized);
    } else if (before == QLatin1String("normal")) {
        window.show();
    }
    // Any widget of the window stands for it.
    auto *child = new QWidget(&window);

    expectRaiseWarning();
    QVERIFY(windowSystem().bringWindowToFront(child));
    QVERIFY(window.isVisible());
    // Whether the window became active depends on the platform, so that flag is masked out.
    QCOMPARE(window.windowState() & ~Qt::WindowActive, after);
}

void tst_WindowFront::raisingLeavesTheWindowsState()
{
    QWidget window;
    window.showMinimized();
    expectRaiseWarning();
    QVERIFY(windowSystem().raiseWindow(&window));
    QVERIFY(window.isMinimized());
}

void tst_WindowFront::noWindowIsRefused()
{
    QVERIFY(!windowSystem().bringWindowToFront(nullptr));
    QVERIFY(!windowSystem().raiseWindow(nullptr));
}

QTEST_MAIN(tst_WindowFront)
#include "tst_windowfront.moc"
