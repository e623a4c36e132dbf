// The title bar's system menu under a real X server and window manager: the
// commands must really change the window, as the window manager sees it.
// Run through scripts/run-with-openbox.sh.

#include "ZrWinTitleBar.h"

#include "flagwindow.h"
#include "xpointer.h"

#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

// Frameless, so the window manager draws no title bar of its own, while the other hints still mark
// the window as one with a menu and all three buttons.
constexpr int allButtons = Qt::FramelessWindowHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
    | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// The window is a member by value and the Qt parent of the bar and layout, so its destructor
// deletes both; `bar` is only a borrowed pointer.
struct Framed
{
    Framed()
        : window(allButtons)
    {
        bar = new ZrWinTitleBar(&window);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(bar);
        // The stretch takes the spare height, which keeps the bar at the top edge.
        layout->addStretch();
        window.setWindowTitle(QStringLiteral("Title bar under openbox"));
        window.setGeometry(200, 150, 400, 250);
        bar->attachWindow(&window);
    }

    // False when the window does not become active in time. The keyboard test depends on this,
    // since typed keys go to the window that has the focus.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    FlagWindow window;
    ZrWinTitleBar *bar = nullptr;
};

// Opens the system menu with a right click on the caption and clicks `entry`.
// Returns whether the entry was there and enabled.
bool choose(Framed &framed, const QString &entry)
{
    // Captured by reference below, so the menu has to run its own event loop inside the
    // mouseRelease call: the timer then fires while this frame is still alive, and the result is
    // ready when the call returns.
    bool clicked = false;
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, entry, &clicked] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // The popup is not up yet; the next tick, 10 ms later, looks again.
        if (!menu)
            return;
        // Stopped before the click, because the chosen action may run events and the timer would
        // fire again. deleteLater, because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        for (QAction *action : menu->actions()) {
            if (action->text() == entry && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                clicked = true;
            }
        }
        // Without this the open menu would keep its event loop running and the release below would
        // not return.
        if (!clicked)
            menu->close();
    });
    timer->start();
    // QTest hands the event straight to the bar, whatever child lies at that point. No press comes
    // before it.
    QTest::mouseRelease(framed.bar, Qt::RightButton, {}, QPoint(framed.bar->width() / 2, 5));
    return clicked;
}

} // namespace

class tst_XTitleBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A skip here skips every test in the class.
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server with a window manager (scripts/run-with-openbox.sh)");
    }

    void maximizeRestoreAndMinimizeChangeTheWindow()
    {
        Framed framed;
        QVERIFY(framed.show());
        // Both rectangles are read before the first command, as the later comparisons need the
        // untouched state.
        const QRect normal = framed.window.geometry();
        const QRect workArea = framed.window.screen()->availableGeometry();

        QVERIFY(choose(framed, QStringLiteral("Maximize")));
        QTRY_VERIFY(framed.window.isMaximized());
        // Exact equality works because a frameless window has no decoration to subtract. The retry
        // is needed because the new geometry arrives from the server as an event.
        QTRY_COMPARE(framed.window.geometry(), workArea);
        QTRY_VERIFY(framed.bar->findChild<QToolButton *>(QStringLiteral("btnRestore"))->isVisible());

        // Maximised, Move and Size are greyed: choosing them finds nothing to click.
        QVERIFY(!choose(framed, QStringLiteral("Move")));
        QVERIFY(choose(framed, QStringLiteral("Restore")));
        QTRY_VERIFY(!framed.window.isMaximized());
        QTRY_COMPARE(framed.window.geometry(), normal);

        QVERIFY(choose(framed, QStringLiteral("Minimize")));
        QTRY_VERIFY(framed.window.isMinimized());
        framed.window.showNormal();
        QTRY_VERIFY(!framed.window.isMinimized());
    }

    // The window lives on the stack, so closing may hide it but must not delete it.
    void closeClosesTheWindow()
    {
        Framed framed;
        QVERIFY(framed.show());
        QVERIFY(choose(framed, QStringLiteral("Close")));
        QTRY_VERIFY(!framed.window.isVisible());
    }

    void moveAndSizeHandOverToTheWindowManagersKeyboardMode()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("xdotool is not installed");
        Framed framed;
        QVERIFY(framed.show());
        const QRect before = framed.window.geometry();

        // During the grab the window manager reads the keys itself, so they must come through the
        // X server; QTest key events would reach only the toolkit.
        QVERIFY(choose(framed, QStringLiteral("Move")));
        QTest::qWait(300); // the window manager takes its grab
        QVERIFY(typeKeys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                          QStringLiteral("Return")}));
        // Only the direction is checked, as the distance per key press is the window manager's
        // choice.
        QTRY_VERIFY(framed.window.x() > before.x());
        QTRY_VERIFY(framed.window.y() > before.y());
        QCOMPARE(framed.window.size(), before.size());

        const QRect moved = framed.window.geometry();
        QVERIFY(choose(framed, QStringLiteral("Size")));
        QTest::qWait(300);
        QVERIFY(typeKeys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Return")}));
        QTRY_VERIFY(framed.window.width() > moved.width());

        // Escape gives the window back where it was.
        const QRect sized = framed.window.geometry();
        QVERIFY(choose(framed, QStringLiteral("Move")));
        QTest::qWait(300);
        QVERIFY(typeKeys({QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Escape")}));
        // The retry below passes at once if the geometry has not changed yet, so the keys need
        // time to take effect first.
        QTest::qWait(300);
        QTRY_COMPARE(framed.window.geometry(), sized);

        // The window takes input again afterwards: the grab is over.
        QVERIFY(choose(framed, QStringLiteral("Maximize")));
        QTRY_VERIFY(framed.window.isMaximized());
    }
};

QTEST_MAIN(tst_XTitleBar)
#include "tst_x_titlebar.moc"
