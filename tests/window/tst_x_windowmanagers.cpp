// Framed windows under the window managers people run, each on its own Xvfb
// (scripts/run-with-wm.sh names the one in FRAMEWORK_TEST_WM): moves and resizes
// driven by real pointer events end where the pointer's travel says, to the pixel;
// the resize zones win over every child; a modal dialog is centred on its parent;
// the system menu's Move and Size work from the keyboard; maximising fills the
// work area and restoring gives the geometry back.

#include "ZrDialogBase.h"
#include "ZrWidgetBase.h"
#include "ZrWidgetFrame.h"
#include "ZrWinTitleBar.h"
#include "xpointer.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Content that takes every press it gets, as a hosted main window or an editor
// does: the window itself never sees them.
class Content : public QFrame
{
public:
    explicit Content(QWidget *parent)
        : QFrame(parent)
    {
        // Bounds how far a window can shrink. The shrinking resize case goes from 480 to 440 wide,
        // which stays above 360.
        setMinimumSize(360, 220);
    }
    // Lets a test prove that a press stayed with the frame (count unchanged) or that input reaches
    // the content again (count one higher).
    int presses = 0;

protected:
    // Accepting without calling the base class stops the press here, so it does not travel on to
    // the parents. A resize zone over this widget works only if the frame gets the press first.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->accept();
    }
};

// Nests window, named client frame and Content with no margins or spacing, so the content covers
// the whole client. Qt parents own everything made here; `content` is an output only.
void addClient(QWidget *window, const QString &clientName, QWidget **content)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *client = new QFrame(window);
    client->setObjectName(clientName);
    outer->addWidget(client);
    auto *inner = new QVBoxLayout(client);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    *content = new Content(client);
    inner->addWidget(*content);
}

// The framed main window the tests drive. The client is built first, the frame is then set up by
// postCreateDerivedWidget, and only after that are widgetFrame() and titleBar() used.
class Window : public ZrWidgetBase
{
    Q_OBJECT

public:
    Window()
        : ZrWidgetBase(nullptr,
                       Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    {
        QWidget *widget = nullptr;
        addClient(this, QStringLiteral("zrWidgetExClient"), &widget);
        // Valid because addClient makes nothing but a Content; the output parameter is a plain
        // QWidget so that Dialog can use the same helper.
        content = static_cast<Content *>(widget);
        postCreateDerivedWidget(true, false, nullptr);
        // As the demo's skin has it.
        widgetFrame()->setFrameResizeMargin(QStringLiteral("4,4,4,4"));
        setWindowTitle(QStringLiteral("Framed window"));
        // The title bar needs an icon to show: the top-left resize case expects lblAppIcon under
        // its press.
        QPixmap icon(16, 16);
        icon.fill(Qt::darkCyan);
        setWindowIcon(QIcon(icon));
        // Three signals share one counter, as the resize test only asks whether a button was
        // clicked at all.
        connect(titleBar(), &ZrWinTitleBar::sig_windowClose, this, [this] { ++buttonsClicked; });
        connect(titleBar(), &ZrWinTitleBar::sig_windowMinimize, this, [this] { ++buttonsClicked; });
        connect(titleBar(), &ZrWinTitleBar::sig_windowMaximize, this, [this] { ++buttonsClicked; });
    }
    // The cast is unchecked: it holds only while the frame's bar really is a ZrWinTitleBar.
    ZrWinTitleBar *titleBar() const { return static_cast<ZrWinTitleBar *>(widgetFrame()->titleBar()); }
    Content *content = nullptr;
    int buttonsClicked = 0;
};

// Same construction order as Window: client first, then the frame.
class Dialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit Dialog(QWidget *parent)
        : ZrDialogBase(parent)
    {
        QWidget *content = nullptr;
        addClient(this, QStringLiteral("zrDialogExClient"), &content);
        // Replaces the 360 by 220 minimum set in Content's constructor, which lets the dialog be
        // much lower than the main window.
        content->setMinimumSize(388, 107);
        postCreateDerivedDialog(true, false, nullptr);
        setWindowTitle(QStringLiteral("Framed dialog"));
    }
};

// Empty when the variable is unset. The name goes into the log only; no test behaves differently
// because of it.
QString windowManager()
{
    return qEnvironmentVariable("FRAMEWORK_TEST_WM");
}

// The work area the window manager announces, the whole screen where it announces none.
QRect announcedWorkArea(const QScreen *screen)
{
    // Asks the root window directly, so the expected area does not depend on the toolkit's own
    // reading of it.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-notype"), QStringLiteral("_NET_WORKAREA")});
    // Covers a program that cannot start as well as one that hangs. The empty rectangle then fails
    // the caller's isEmpty() check, instead of passing for a real work area.
    if (!xprop.waitForFinished())
        return QRect();
    const QByteArray out = xprop.readAllStandardOutput();
    const int equals = out.indexOf('=');
    // Without the property xprop prints a message that has no equals sign.
    if (equals < 0)
        return screen->geometry();
    // The property holds four numbers per desktop, and only the first desktop's are used: "= 0,
    // 27, 1280, 773, 0, 27, ..." gives a rectangle at 0,27 of 1280x773. Trimming removes the
    // blanks and the line end before toInt().
    const QList<QByteArray> numbers = out.mid(equals + 1).split(',');
    if (numbers.size() < 4)
        return screen->geometry();
    return QRect(numbers[0].trimmed().toInt(), numbers[1].trimmed().toInt(), numbers[2].trimmed().toInt(),
                 numbers[3].trimmed().toInt());
}

// Compares the four edges, not position and size. A rectangle one pixel further right and one
// wider fails, because its right edge is then two pixels off.
bool near(const QRect &a, const QRect &b)
{
    return qAbs(a.left() - b.left()) <= 1 && qAbs(a.top() - b.top()) <= 1 && qAbs(a.right() - b.right()) <= 1
        && qAbs(a.bottom() - b.bottom()) <= 1;
}

// For failure messages, for example "300,200 480x320".
QString text(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Waits until the server, and the toolkit too unless `serverOnly`, have the window
// where `expected` says, within a pixel. (A window shown moments ago may still be
// at 0,0 for the toolkit: only its first drag or move tells it better.)
bool settlesAt(const QWidget &window, const QRect &expected, QString *seen, bool serverOnly = false)
{
    // Declared outside the loop so that the failure message can show the last reading.
    QRect server;
    // Forty rounds with 50 ms pauses: about two seconds plus the time the server queries take.
    for (int i = 0; i < 40; ++i) {
        server = serverGeometry(window);
        // Server and toolkit have to agree in the same round; a match of one now and the other
        // later does not count.
        if (near(server, expected) && (serverOnly || near(window.geometry(), expected)))
            return true;
        // qWait runs the event loop, which the toolkit needs to take in the server's geometry
        // events. A plain sleep would leave window.geometry() stale.
        QTest::qWait(50);
    }
    *seen = QStringLiteral("server %1, toolkit %2, expected %3")
                .arg(text(server), text(window.geometry()), text(expected));
    return false;
}

// Opens the system menu with a right click on the caption and clicks `entry`.
bool choose(Window &window, const QString &entry)
{
    // The timer's lambda writes to this local, so the menu must open and close within the
    // mouseRelease call below.
    bool clicked = false;
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, entry, &clicked] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        timer->stop();
        timer->deleteLater();
        for (QAction *action : menu->actions()) {
            // The text must match exactly, and a greyed entry counts as not found.
            if (action->text() == entry && action->isEnabled()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                clicked = true;
            }
        }
        // Ends the menu's event loop when there was nothing to click; otherwise mouseRelease would
        // not return.
        if (!clicked)
            menu->close();
    });
    timer->start();
    ZrWinTitleBar *bar = window.titleBar();
    QTest::mouseRelease(bar, Qt::RightButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
    return clicked;
}

} // namespace

class tst_XWindowManagers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void titleBarMovesEndUnderThePointer_data();
    void titleBarMovesEndUnderThePointer();
    void edgesAndCornersResizeByThePointersTravel_data();
    void edgesAndCornersResizeByThePointersTravel();
    void modalDialogIsCentredOnItsParent();
    void menuMoveAndSizeWorkFromTheKeyboard();
    void maximizeFillsTheWorkAreaAndRestores();

private:
    // Kept out of the slots section, so Qt Test does not run it as a test.
    bool show(QWidget &window, const QPoint &at);
};

void tst_XWindowManagers::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server with a window manager (scripts/run-with-wm.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    qInfo("window manager: %s", qPrintable(windowManager()));
}

// Runs after each data row. A drag that failed half way may leave the button down on the server,
// and the next row would then start in the middle of a drag.
void tst_XWindowManagers::cleanup()
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

// Puts the window up at `at`, which is a request the window manager may change. Callers therefore
// read the real position from the server afterwards.
bool tst_XWindowManagers::show(QWidget &window, const QPoint &at)
{
    window.move(at);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    window.activateWindow();
    // Exposure says only that the window is on screen; the pause gives the window manager time to
    // finish placing and activating it.
    QTest::qWait(300);
    return true;
}

// The first two rows travel the same 150,80 in total, once in ten slow steps and once in five fast
// ones, so a loss that depends on pace shows up as a different end position.
void tst_XWindowManagers::titleBarMovesEndUnderThePointer_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QPoint>("step");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("stepMs");
    QTest::newRow("window, ten steps of 15,8, slow") << false << QPoint(15, 8) << 10 << 80;
    QTest::newRow("window, five steps of 30,16, fast") << false << QPoint(30, 16) << 5 << 5;
    QTest::newRow("window, five steps of -10,-12, fast") << false << QPoint(-10, -12) << 5 << 5;
    QTest::newRow("dialog, ten steps of 15,8, fast") << true << QPoint(15, 8) << 10 << 5;
    QTest::newRow("dialog, six steps of -25,20, slow") << true << QPoint(-25, 20) << 6 << 80;
}

void tst_XWindowManagers::titleBarMovesEndUnderThePointer()
{
    QFETCH(bool, dialog);
    QFETCH(QPoint, step);
    QFETCH(int, steps);
    QFETCH(int, stepMs);
    Window main;
    QVERIFY(show(main, QPoint(250, 180)));
    // Declared after `main`, so it is destroyed first; the other way round, the parent would
    // delete an object that lives on the stack. In the window rows it is never shown.
    Dialog box(&main);
    QWidget &moved = dialog ? static_cast<QWidget &>(box) : main;
    if (dialog)
        QVERIFY(show(box, QPoint(660, 400))); // clear of the window's edges, where windows snap

    const QRect start = serverGeometry(moved);
    QString seen;
    // Server only: before the first drag the toolkit may still place the window at 0,0. After the
    // drag the check includes the toolkit as well.
    QVERIFY2(settlesAt(moved, start, &seen, true), qPrintable(seen));
    QWidget *bar = moved.findChild<ZrWidgetFrame *>()->titleBar();
    // Built from the server's top-left plus an offset inside the window, because mapToGlobal would
    // rest on the toolkit's position, which may be wrong at this point.
    const QPoint grip = start.topLeft() + bar->mapTo(&moved, QPoint(bar->width() / 3, bar->height() / 2));
    QVERIFY(dragPointer(grip, grip + step * steps, DragPace{steps, stepMs}));
    QVERIFY2(settlesAt(moved, start.translated(step * steps), &seen), qPrintable(seen));
}

void tst_XWindowManagers::edgesAndCornersResizeByThePointersTravel_data()
{
    // Where the press lands (inside the window's outline, in pixels from its left or
    // right and top or bottom: negative counts from the right or bottom), what lies
    // there, and the way the pointer goes.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QString>("under");
    QTest::addColumn<QPoint>("way");
    QTest::addColumn<QMargins>("grows"); // the edges that follow: 1 for each
    QTest::newRow("top-left corner, over the icon")
        << QPoint(2, 2) << "lblAppIcon" << QPoint(-40, -30) << QMargins(1, 1, 0, 0);
    QTest::newRow("top edge") << QPoint(200, 1) << "" << QPoint(0, -30) << QMargins(0, 1, 0, 0);
    QTest::newRow("top-right corner, over the close button")
        << QPoint(-3, 3) << "btnClose" << QPoint(50, -20) << QMargins(0, 1, 1, 0);
    // The prefix "btn" accepts whichever of the system buttons lies under the point.
    QTest::newRow("top edge, over the system buttons")
        << QPoint(-30, 2) << "btn" << QPoint(0, -25) << QMargins(0, 1, 0, 0);
    QTest::newRow("right edge, over the content")
        << QPoint(-2, 120) << "content" << QPoint(60, 0) << QMargins(0, 0, 1, 0);
    QTest::newRow("bottom-right corner")
        << QPoint(-3, -3) << "content" << QPoint(40, 30) << QMargins(0, 0, 1, 1);
    QTest::newRow("bottom edge") << QPoint(150, -2) << "content" << QPoint(0, 45) << QMargins(0, 0, 0, 1);
    QTest::newRow("bottom-left corner, 4 px in")
        << QPoint(4, -4) << "content" << QPoint(-35, 25) << QMargins(1, 0, 0, 1);
    QTest::newRow("left edge, over the content")
        << QPoint(1, 150) << "content" << QPoint(-50, 0) << QMargins(1, 0, 0, 0);
    // The left edge moves right while the right edge stays, so the width falls from 480 to 440.
    QTest::newRow("left edge, shrinking")
        << QPoint(3, 100) << "content" << QPoint(40, 0) << QMargins(1, 0, 0, 0);
}

void tst_XWindowManagers::edgesAndCornersResizeByThePointersTravel()
{
    QFETCH(QPoint, press);
    QFETCH(QString, under);
    QFETCH(QPoint, way);
    QFETCH(QMargins, grows);
    Window window;
    window.resize(480, 320);
    QVERIFY(show(window, QPoint(300, 200)));
    const QRect start = serverGeometry(window);
    QString seen;
    QVERIFY2(settlesAt(window, start, &seen, true), qPrintable(seen));

    // Mirrors the count at both ends: at width 480, -3 gives 476, three pixels from the last
    // column 479, just as 3 is three pixels from column 0.
    const QPoint local(press.x() < 0 ? window.width() + press.x() - 1 : press.x(),
                       press.y() < 0 ? window.height() + press.y() - 1 : press.y());
    // Makes sure the press really lands over the child the row names; without this a changed
    // layout could leave the row testing bare frame.
    QWidget *child = window.childAt(local);
    QVERIFY(child);
    // Content has no object name, so it is recognised by its pointer.
    const QString name = child == window.content ? QStringLiteral("content") : child->objectName();
    QVERIFY2(name.startsWith(under), qPrintable(name));

    // Ten steps as a hand makes them, the first as big as the rest.
    QVERIFY(dragPointer(start.topLeft() + local, start.topLeft() + local + way, DragPace{10, 30}));
    // Each factor of 0 or 1 holds an edge or lets it follow the pointer. For the top-left row,
    // -40,-30 moves the left and top edges out, so 480x320 at 300,200 becomes 520x350 at 260,170.
    const QRect expected = start.adjusted(grows.left() * way.x(), grows.top() * way.y(),
                                          grows.right() * way.x(), grows.bottom() * way.y());
    QVERIFY2(settlesAt(window, expected, &seen), qPrintable(seen));
    // The press was the frame's: no button clicked, nothing reached the content.
    QCOMPARE(window.buttonsClicked, 0);
    QCOMPARE(window.content->presses, 0);
    // A press that got through to the close or maximise button would show here as well.
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMaximized());
}

void tst_XWindowManagers::modalDialogIsCentredOnItsParent()
{
    Window parent;
    parent.resize(700, 480);
    QVERIFY(show(parent, QPoint(279, 142)));
    QString seen;
    // The toolkit must agree too, because the parent's centre is taken from parent.geometry()
    // below.
    QVERIFY2(settlesAt(parent, serverGeometry(parent), &seen), qPrintable(seen));

    Dialog dialog(&parent);
    // Modal through show() and not exec(), so the test keeps control while the dialog is open.
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect onParent = parent.geometry();
    QRect box;
    // The dialog may be moved after it is exposed, so its centre is polled for about two seconds.
    // One pixel is allowed because centres of odd and even sizes round differently.
    for (int i = 0; i < 40; ++i) {
        box = serverGeometry(dialog);
        if (qAbs(box.center().x() - onParent.center().x()) <= 1
            && qAbs(box.center().y() - onParent.center().y()) <= 1)
            break;
        QTest::qWait(50);
    }
    // The loop ends the same way on success and on time-out, so the condition is tested once more.
    QVERIFY2(qAbs(box.center().x() - onParent.center().x()) <= 1
                 && qAbs(box.center().y() - onParent.center().y()) <= 1,
             qPrintable(QStringLiteral("dialog %1 over parent %2").arg(text(box), text(onParent))));
}

void tst_XWindowManagers::menuMoveAndSizeWorkFromTheKeyboard()
{
    Window window;
    window.resize(420, 280);
    QVERIFY(show(window, QPoint(300, 200)));
    // Exposure is not enough here: the typed keys go to the window that has the focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QRect before = serverGeometry(window);
    QString seen;
    QVERIFY2(settlesAt(window, before, &seen), qPrintable(seen));

    QVERIFY(choose(window, QStringLiteral("Move")));
    QTest::qWait(500); // the window manager's grab, or the frame's own keyboard move
    QVERIFY(typeKeys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Down"),
                      QStringLiteral("Return")}));
    // How far one arrow key moves the window differs between window managers, so only the
    // direction is checked.
    QTRY_VERIFY2(serverGeometry(window).x() > before.x() && serverGeometry(window).y() > before.y(),
                 qPrintable(text(serverGeometry(window))));
    // The condition above may hold after the first keys already. The pause lets the rest, Return
    // included, take effect before `moved` becomes the new baseline.
    QTest::qWait(300);
    const QRect moved = serverGeometry(window);
    QCOMPARE(moved.size(), before.size());
    QVERIFY2(settlesAt(window, moved, &seen), qPrintable(seen));

    QVERIFY(choose(window, QStringLiteral("Size")));
    QTest::qWait(500);
    QVERIFY(typeKeys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Return")}));
    QTRY_VERIFY2(serverGeometry(window).width() > moved.width(), qPrintable(text(serverGeometry(window))));
    QTest::qWait(300);
    const QRect sized = serverGeometry(window);
    // Growing with the Right key must move the right edge only.
    QCOMPARE(sized.topLeft(), moved.topLeft());
    QVERIFY2(settlesAt(window, sized, &seen), qPrintable(seen));

    // Escape gives the window back where it was.
    QVERIFY(choose(window, QStringLiteral("Move")));
    QTest::qWait(500);
    QVERIFY(typeKeys(
        {QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("Up"), QStringLiteral("Escape")}));
    // Without the pause settlesAt could match at once, before the arrow keys had moved anything,
    // and Escape would go untested.
    QTest::qWait(300);
    QVERIFY2(settlesAt(window, sized, &seen), qPrintable(seen));

    // The keyboard is the window's again: a click on the content reaches it.
    const int presses = window.content->presses;
    // mapToGlobal uses the toolkit's position, which the settlesAt call above has just confirmed.
    QVERIFY(pointerTo(window.content->mapToGlobal(window.content->rect().center())));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    // Exactly one more than before: a lost click and a doubled one both fail.
    QTRY_COMPARE(window.content->presses, presses + 1);
}

void tst_XWindowManagers::maximizeFillsTheWorkAreaAndRestores()
{
    Window window;
    window.resize(420, 280);
    QVERIFY(show(window, QPoint(260, 190)));
    const QRect normal = serverGeometry(window);
    QString seen;
    // Full agreement is needed before the button's place is worked out with mapToGlobal.
    QVERIFY2(settlesAt(window, normal, &seen), qPrintable(seen));
    const QRect area = announcedWorkArea(window.screen());
    QVERIFY(!area.isEmpty());

    // Real clicks on the title bar's buttons.
    auto *maximize = window.titleBar()->findChild<QToolButton *>(QStringLiteral("btnMaximize"));
    // findChild gives null when there is no such button, so the pointer is tested before it is
    // used.
    QVERIFY(maximize && maximize->isVisible());
    QVERIFY(pointerTo(maximize->mapToGlobal(maximize->rect().center())));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(window.isMaximized());
    // Also brings the toolkit's position up to date, on which the click on the restore button
    // relies.
    QVERIFY2(settlesAt(window, area, &seen), qPrintable(seen));

    auto *restore = window.titleBar()->findChild<QToolButton *>(QStringLiteral("btnRestore"));
    // The bar shows this button only once it has followed the change of state, so the click has to
    // wait for it.
    QTRY_VERIFY(restore->isVisible());
    QVERIFY(pointerTo(restore->mapToGlobal(restore->rect().center())));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_VERIFY(!window.isMaximized());
    // Back to the geometry read before maximising, within a pixel at each edge.
    QVERIFY2(settlesAt(window, normal, &seen), qPrintable(seen));
}

QTEST_MAIN(tst_XWindowManagers)
#include "tst_x_windowmanagers.moc"
