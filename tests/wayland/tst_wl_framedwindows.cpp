// The framed widget and dialog bases and the main windows as clients of a real
// Wayland compositor (weston inside Xvfb, started by scripts/run-with-weston.sh: a
// 1280 x 800 output with the shell's 32-pixel panel across the top). A Wayland
// client cannot read or set its position, so every position here is what the
// compositor shows: found in a screenshot of its output by a colour only the window
// under test paints.

#include "ZrDialogBase.h"
#include "ZrMainWindow.h"
#include "ZrMainWindowBase.h"
#include "ZrWidgetBase.h"
#include "ZrWidgetFrame.h"
#include "ZrWinTitleBar.h"

#include "compositorscreen.h"
#include "maskimages.h"
#include "presscounter.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

using namespace CompositorScreen;

namespace {

const QColor windowColour(0xe0, 0x10, 0x9f);
const QColor dialogColour(0x12, 0xc8, 0x3a);
const QColor belowColour(0xf0, 0xa0, 0x05);
const QColor menuColour(0x05, 0x7a, 0xf0);
constexpr int panelHeight = 32;

constexpr Qt::WindowFlags allButtons =
    Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// A block of one colour that counts the presses reaching it and lets them through
// to the window, as the content of a title bar does.
class Block : public PressCounter<QWidget>
{
public:
    Block(const QColor &colour, QWidget *parent)
        : PressCounter<QWidget>(parent)
    {
        QPalette palette;
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
        setAutoFillBackground(true);
        setMinimumSize(160, 100);
    }
};

// The client frame every framed window of the library holds its content in.
QVBoxLayout *clientLayout(QWidget *window, const char *clientName)
{
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *client = new QFrame(window);
    client->setObjectName(QLatin1String(clientName));
    outer->addWidget(client);
    auto *inner = new QVBoxLayout(client);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    return inner;
}

class Window : public ZrWidgetBase
{
    Q_OBJECT

public:
    explicit Window(const QColor &colour = windowColour, bool extendedTitleBar = false)
        : ZrWidgetBase(nullptr, allButtons)
    {
        setWindowTitle(QStringLiteral("Framed window on Wayland"));
        block = new Block(colour, this);
        clientLayout(this, "zrWidgetExClient")->addWidget(block);
        postCreateDerivedWidget(true, extendedTitleBar, nullptr);
    }
    QWidget *bar() const { return widgetFrame()->titleBar(); }
    Block *block = nullptr;
};

class Dialog : public ZrDialogBase
{
    Q_OBJECT

public:
    explicit Dialog(QWidget *parent)
        : ZrDialogBase(parent)
    {
        setWindowTitle(QStringLiteral("Framed dialog on Wayland"));
        block = new Block(dialogColour, this);
        block->setMinimumSize(220, 120);
        clientLayout(this, "zrDialogExClient")->addWidget(block);
        postCreateDerivedDialog(true, false, nullptr);
    }
    Block *block = nullptr;
};

// A frameless main window: the extended title bar with the family's menus and an
// application menu "Edit" in its menu row.
class MainWindow : public ZrMainWindowBase
{
    Q_OBJECT

public:
    MainWindow()
    {
        block = new Block(windowColour, this);
        clientLayout(this, "zrMainWindowClient")->addWidget(block);
        bar = new QMenuBar(this);
        QMenu *edit = bar->addMenu(QStringLiteral("Edit"));
        edit->setObjectName(QStringLiteral("menuEdit"));
        edit->addAction(QStringLiteral("Preferences"));
        appendStandardMenus(bar);
        postCreateDerivedMainWindow(true, true, bar);
    }
    Block *block = nullptr;
    QMenuBar *bar = nullptr;
};

// An application's own QMainWindow, hosted by ZrMainWindow.
struct HostedWindow
{
    HostedWindow()
    {
        auto *content = new QMainWindow;
        block = new Block(windowColour, content);
        content->setCentralWidget(block);
        content->setWindowFlags(content->windowFlags() | Qt::WindowMinMaxButtonsHint);
        host.setContentWindow(content, true);
    }
    ZrMainWindow host;
    Block *block = nullptr;
};

// The caption part of whatever title bar a framed window has.
ZrWinTitleBar *captionOf(const QWidget *window)
{
    return window->findChild<ZrWinTitleBar *>();
}

QToolButton *button(const Window &window, const char *name)
{
    return window.bar()->findChild<QToolButton *>(QLatin1String(name));
}

// A point of the caption that is neither a button nor the icon.
QPoint captionPoint(const Window &window)
{
    return QPoint(window.bar()->width() / 3, window.bar()->height() / 2);
}

QMenu *openPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

} // namespace

class tst_WlFramedWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void titleBarDragMovesTheWindow();
    void edgeDragResizesWithinTheSizeLimits_data();
    void edgeDragResizesWithinTheSizeLimits();
    void titleBarMaximisesAndRestores();
    void systemMenuOpensAtTheTitleBarAndItsCommandsWork();
    void maskShapesTheInputRegion();
    void dialogOpensAsTheParentsModalTransient();
    void menuButtonMenuOpensBelowTheButton();
    void mainWindowsMoveMaximiseAndRestore_data();
    void mainWindowsMoveMaximiseAndRestore();
    void mainWindowMenusOpenBelowTheirTitles();

private:
    QRect show(Window &window, const QSize &size = QSize(420, 300));
    QRect place(Window &window, const QRect &at, const QPoint &topLeft);
};

void tst_WlFramedWindows::initTestCase()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("needs a Wayland compositor (run through scripts/run-with-weston.sh)");
    for (const char *tool : {"xdotool", "import"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
    }
    // The system menu and popups get a colour of their own, so that they can be found.
    qApp->setStyleSheet(QStringLiteral("QMenu { background-color: %1; }").arg(menuColour.name()));
    QVERIFY2(!grab().isNull(), "no screenshot of the compositor's output");
}

void tst_WlFramedWindows::init()
{
    parkPointer();
}

void tst_WlFramedWindows::cleanup()
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()
                || std::none_of(QApplication::topLevelWidgets().cbegin(),
                                QApplication::topLevelWidgets().cend(),
                                [](QWidget *w) { return w->isVisible(); }));
}

QRect tst_WlFramedWindows::show(Window &window, const QSize &size)
{
    window.resize(size);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return QRect();
    return findWindow(window.block, window.block->palette().color(QPalette::Window));
}

// Drags the window by its caption until the compositor shows it at `topLeft`, so
// that the drags of a test stay on the screen wherever the compositor placed it.
QRect tst_WlFramedWindows::place(Window &window, const QRect &at, const QPoint &topLeft)
{
    const QColor colour = window.block->palette().color(QPalette::Window);
    QRect now = at;
    for (int attempt = 0; attempt < 3 && !now.isEmpty() && now.topLeft() != topLeft; ++attempt) {
        const QPoint grip = onScreen(now, window.bar(), captionPoint(window));
        dragPointer(grip, grip + topLeft - now.topLeft());
        parkPointer();
        now = findWindow(window.block, colour);
    }
    return now;
}

void tst_WlFramedWindows::titleBarDragMovesTheWindow()
{
    Window window;
    const QRect before = show(window);
    QVERIFY(!before.isEmpty());
    QCOMPARE(before.size(), QSize(420, 300));

    const QPoint grip = onScreen(before, window.bar(), captionPoint(window));
    // Towards the middle, so that the window stays on the screen wherever it started.
    const QPoint by(before.center().x() < 640 ? 150 : -150, before.center().y() < 416 ? 90 : -90);
    QVERIFY(dragPointer(grip, grip + by));
    parkPointer();
    const QRect after = findWindow(window.block, windowColour);
    const QPoint moved = after.topLeft() - before.topLeft();
    QVERIFY2(qAbs(moved.x() - by.x()) <= 4 && qAbs(moved.y() - by.y()) <= 4,
             qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
    QCOMPARE(window.size(), QSize(420, 300));
    QCOMPARE(window.widgetFrame()->dragMode(), ZrWidgetFrame::DragNone);

    // The compositor kept the release; the window takes clicks again afterwards.
    const int presses = window.block->presses;
    QVERIFY(click(onScreen(after, window.block, window.block->rect().center())));
    QTRY_COMPARE(window.block->presses, presses + 1);
    QTRY_COMPARE(window.block->releases, window.block->presses);

    // Hover feedback survives the move: the edge shows its cursor, the middle none.
    QVERIFY(pointerTo(after.topLeft() + QPoint(after.width() - 1, after.height() / 2)));
    QTRY_COMPARE(window.cursor().shape(), Qt::SizeHorCursor);
    QVERIFY(pointerTo(onScreen(after, window.block, window.block->rect().center())));
    QTRY_COMPARE(window.cursor().shape(), Qt::ArrowCursor);
}

void tst_WlFramedWindows::edgeDragResizesWithinTheSizeLimits_data()
{
    QTest::addColumn<QPoint>("edge"); // on a window of 420 x 300
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("right edge: wider") << QPoint(419, 150) << QPoint(80, 0) << QSize(500, 300);
    QTest::newRow("bottom edge: taller") << QPoint(210, 299) << QPoint(0, 60) << QSize(420, 360);
    QTest::newRow("corner: held at the maximum") << QPoint(419, 299) << QPoint(300, 200) << QSize(600, 420);
    QTest::newRow("right edge: held at the minimum")
        << QPoint(419, 150) << QPoint(-300, 0) << QSize(300, 300);
}

void tst_WlFramedWindows::edgeDragResizesWithinTheSizeLimits()
{
    QFETCH(QPoint, edge);
    QFETCH(QPoint, by);
    QFETCH(QSize, expected);

    Window window;
    window.setMinimumSize(300, 220);
    window.setMaximumSize(600, 420);
    const QRect before = place(window, show(window), QPoint(100, 100));
    QCOMPARE(before.topLeft(), QPoint(100, 100));

    const QPoint from = before.topLeft() + edge;
    QVERIFY(dragPointer(from, from + by));
    QTRY_VERIFY2(qAbs(window.width() - expected.width()) <= 2
                     && qAbs(window.height() - expected.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    expected = window.size();
    parkPointer();
    // The compositor shows it at that size, its top-left corner where it was.
    const QRect after = findWindow(window.block, windowColour);
    QCOMPARE(after.topLeft(), before.topLeft());
    QCOMPARE(after.size(), expected);
}

void tst_WlFramedWindows::titleBarMaximisesAndRestores()
{
    Window window;
    const QRect before = show(window);
    QVERIFY(!before.isEmpty());
    // The compositor's work area: the output below the shell's panel.
    const QRect workArea(0, panelHeight, 1280, 800 - panelHeight);

    QToolButton *maximize = button(window, "btnMaximize");
    QVERIFY(maximize->isVisible());
    QVERIFY(click(onScreen(before, maximize, maximize->rect().center())));
    QTRY_VERIFY(window.isMaximized());
    QTRY_COMPARE(window.size(), workArea.size());
    parkPointer();
    QCOMPARE(findWindow(window.block, windowColour), workArea);
    QTRY_VERIFY(button(window, "btnRestore")->isVisible());
    QVERIFY(!maximize->isVisible());

    // Maximised, the frame neither moves nor resizes the window.
    QVERIFY(dragPointer(workArea.topLeft() + captionPoint(window), workArea.topLeft() + QPoint(300, 300)));
    QVERIFY(window.isMaximized());
    QCOMPARE(window.size(), workArea.size());

    QToolButton *restore = button(window, "btnRestore");
    QVERIFY(click(onScreen(workArea, restore, restore->rect().center())));
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), QSize(420, 300));
    parkPointer();
    QVERIFY(!findWindow(window.block, windowColour).isEmpty());

    // A double click on the caption does the same.
    const QRect restored = findWindow(window.block, windowColour);
    QVERIFY(doubleClick(onScreen(restored, window.bar(), captionPoint(window))));
    QTRY_VERIFY(window.isMaximized());
    QTRY_COMPARE(window.size(), workArea.size());
    QVERIFY(doubleClick(workArea.topLeft() + captionPoint(window)));
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), QSize(420, 300));
}

// Clicks `button` at `at`, and once a menu pops up, finds it on the screen (into
// `shown`) and clicks its entry `text`. The menu runs its own event loop, so all of
// that happens from a timer while the click is being delivered. False when no menu
// of that object name opened or it had no such enabled entry.
bool chooseFromPopup(const QPoint &at, int button, const QString &objectName, const QString &text,
                     QRect *shown = nullptr)
{
    bool chosen = false;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        QMenu *menu = openPopup();
        if (!menu)
            return;
        timer.stop();
        if (menu->objectName() != objectName) {
            menu->close();
            return;
        }
        // Out of the menu's way for the screenshot, where no window of the tests lies.
        pointerTo(QPoint(at.x() - 1, 800 - 1));
        QTest::qWait(200);
        const QRect menuAt = findColour(grab(), menuColour);
        if (shown)
            *shown = menuAt;
        for (QAction *action : menu->actions()) {
            if (action->text() == text && action->isEnabled() && !menuAt.isEmpty()) {
                chosen = click(menuAt.topLeft() + menu->actionGeometry(action).center());
                break;
            }
        }
        if (!chosen)
            menu->close();
    });
    timer.start();
    click(at, button);
    if (!QTest::qWaitFor([] { return !openPopup(); }, 5000))
        chosen = false;
    QTest::qWait(100);
    return chosen;
}

// A right click on the caption at `at`, then the system menu's entry `text`.
bool chooseFromSystemMenu(const QPoint &at, const QString &text, QRect *shown = nullptr)
{
    return chooseFromPopup(at, 3, QStringLiteral("zrSystemMenu"), text, shown);
}

void tst_WlFramedWindows::systemMenuOpensAtTheTitleBarAndItsCommandsWork()
{
    Window window;
    window.setMinimumSize(300, 220);
    const QRect at = place(window, show(window), QPoint(100, 100));
    QCOMPARE(at.topLeft(), QPoint(100, 100));

    // A right click on the caption opens the menu where the pointer is, and its
    // commands change the window as the compositor sees it.
    const QPoint pointer = onScreen(at, window.bar(), captionPoint(window));
    QRect shown;
    QVERIFY(chooseFromSystemMenu(pointer, QStringLiteral("Maximize"), &shown));
    QVERIFY2(qAbs(shown.left() - pointer.x()) <= 2 && qAbs(shown.top() - pointer.y()) <= 2,
             qPrintable(QStringLiteral("menu at %1,%2 for a click at %3,%4")
                            .arg(shown.left())
                            .arg(shown.top())
                            .arg(pointer.x())
                            .arg(pointer.y())));
    QTRY_VERIFY(window.isMaximized());
    parkPointer();
    QCOMPARE(findWindow(window.block, windowColour).topLeft(), QPoint(0, panelHeight));

    // Maximised, Move and Size are greyed.
    QVERIFY(!chooseFromSystemMenu(QPoint(0, panelHeight) + captionPoint(window), QStringLiteral("Move")));
    QVERIFY(chooseFromSystemMenu(QPoint(0, panelHeight) + captionPoint(window), QStringLiteral("Restore")));
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), QSize(420, 300));

    // Move: the compositor takes the next press on the window and moves the window
    // with the pointer until the button is released.
    parkPointer();
    const QRect before = findWindow(window.block, windowColour);
    QVERIFY(
        chooseFromSystemMenu(onScreen(before, window.bar(), captionPoint(window)), QStringLiteral("Move")));
    QTRY_COMPARE(window.cursor().shape(), Qt::SizeAllCursor);
    const QPoint inside = onScreen(before, window.block, window.block->rect().center());
    QVERIFY(dragPointer(inside, inside + QPoint(120, 60)));
    parkPointer();
    const QRect moved = findWindow(window.block, windowColour);
    const QPoint by = moved.topLeft() - before.topLeft();
    QVERIFY2(qAbs(by.x() - 120) <= 4 && qAbs(by.y() - 60) <= 4,
             qPrintable(QStringLiteral("moved by %1,%2").arg(by.x()).arg(by.y())));
    QCOMPARE(window.size(), QSize(420, 300));
    QVERIFY(window.cursor().shape() != Qt::SizeAllCursor);

    // Size: the next press resizes the bottom-right corner, within the limits.
    QVERIFY(
        chooseFromSystemMenu(onScreen(moved, window.bar(), captionPoint(window)), QStringLiteral("Size")));
    QTRY_COMPARE(window.cursor().shape(), Qt::SizeFDiagCursor);
    const QPoint grip = onScreen(moved, window.block, window.block->rect().center());
    QVERIFY(dragPointer(grip, grip + QPoint(-200, 40)));
    QTRY_VERIFY2(window.width() == 300 && qAbs(window.height() - 340) <= 2,
                 qPrintable(QStringLiteral("%1 x %2").arg(window.width()).arg(window.height())));
    parkPointer();
    QCOMPARE(findWindow(window.block, windowColour).topLeft(), moved.topLeft());

    // Escape gives the pointer back without a move: the next press is a click again.
    QVERIFY(
        chooseFromSystemMenu(onScreen(moved, window.bar(), captionPoint(window)), QStringLiteral("Move")));
    QTRY_COMPARE(window.cursor().shape(), Qt::SizeAllCursor);
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(window.cursor().shape() != Qt::SizeAllCursor);
    const int presses = window.block->presses;
    QVERIFY(click(onScreen(moved, window.block, window.block->rect().center())));
    QTRY_COMPARE(window.block->presses, presses + 1);
    parkPointer();
    QCOMPARE(findWindow(window.block, windowColour).topLeft(), moved.topLeft());

    QVERIFY(
        chooseFromSystemMenu(onScreen(moved, window.bar(), captionPoint(window)), QStringLiteral("Close")));
    QTRY_VERIFY(!window.isVisible());
}

void tst_WlFramedWindows::maskShapesTheInputRegion()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mask.png"));
    QVERIFY(roundedMaskImage(10).save(path));

    // A maximised window underneath, so that the masked window lies over it
    // wherever the compositor puts it.
    Window below(belowColour);
    below.showMaximized();
    QTRY_VERIFY(below.isMaximized());
    QTRY_COMPARE(below.size(), QSize(1280, 800 - panelHeight));

    Window window;
    window.widgetFrame()->setMaskImage(path);
    window.widgetFrame()->setMaskMargin(QStringLiteral("10,10,10,10"));
    const QRect at = show(window);
    QVERIFY(!at.isEmpty());
    QVERIFY(!window.mask().isEmpty());
    QVERIFY(!window.mask().contains(QPoint(0, 0)));

    // Inside the outline a click reaches the masked window.
    const int presses = window.block->presses;
    QVERIFY(click(onScreen(at, window.block, window.block->rect().center())));
    QTRY_COMPARE(window.block->presses, presses + 1);

    // Maximised, the window is a plain rectangle again: its corner takes the click.
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTRY_COMPARE(window.size(), QSize(1280, 800 - panelHeight));
    QTRY_VERIFY(window.mask().isEmpty());
    QVERIFY(click(QPoint(1, 800 - 2)));
    QTRY_COMPARE(window.block->presses, presses + 2);

    // Restored, a click on a cut-off corner reaches the window below (which then
    // comes to the front).
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_VERIFY(!window.mask().isEmpty());
    parkPointer();
    const QRect restored = findWindow(window.block, windowColour);
    QVERIFY(!restored.isEmpty());
    const int belowPresses = below.block->presses;
    QVERIFY(click(restored.topLeft() + QPoint(1, restored.height() - 2)));
    QTRY_COMPARE(below.block->presses, belowPresses + 1);
    QCOMPARE(window.block->presses, presses + 2);
}

void tst_WlFramedWindows::dialogOpensAsTheParentsModalTransient()
{
    Window parent;
    const QRect parentAt = show(parent, QSize(640, 460));
    QVERIFY(!parentAt.isEmpty());

    Dialog dialog(&parent);
    dialog.adjuestDlgSizeAndShow(&parent);
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.isModal());
    // Where a dialog goes is the compositor's choice: told that it belongs to its
    // parent, a desktop compositor centres it there and keeps it above it.
    QCOMPARE(dialog.windowHandle()->transientParent(), parent.windowHandle());
    parkPointer();
    const QRect dialogAt = findWindow(dialog.block, dialogColour);
    QVERIFY(!dialogAt.isEmpty());
    QCOMPARE(dialogAt.size(), dialog.sizeHint().expandedTo(dialog.minimumSize()));
    QVERIFY(QRect(0, 0, 1280, 800).contains(dialogAt));

    // Modal: a click on the parent does not reach it, one on the dialog does.
    const int parentPresses = parent.block->presses;
    const QPoint onParent = onScreen(parentAt, parent.block, QPoint(5, 5));
    if (!dialogAt.contains(onParent)) {
        QVERIFY(click(onParent));
        QCOMPARE(parent.block->presses, parentPresses);
    }
    QVERIFY(click(onScreen(dialogAt, dialog.block, dialog.block->rect().center())));
    QTRY_COMPARE(dialog.block->presses, 1);

    // Its title bar moves it through the compositor, as a widget's does.
    QWidget *bar = dialog.widgetFrame()->titleBar();
    const QPoint grip = onScreen(dialogAt, bar, QPoint(bar->width() / 3, bar->height() / 2));
    const QPoint by(dialogAt.center().x() < 640 ? 100 : -100, dialogAt.center().y() < 416 ? 60 : -60);
    QVERIFY(dragPointer(grip, grip + by));
    parkPointer();
    const QPoint moved = findWindow(dialog.block, dialogColour).topLeft() - dialogAt.topLeft();
    QVERIFY2(qAbs(moved.x() - by.x()) <= 4 && qAbs(moved.y() - by.y()) <= 4,
             qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
    dialog.close();
}

void tst_WlFramedWindows::menuButtonMenuOpensBelowTheButton()
{
    // The extended title bar's menu button, with an application menu.
    Window window(windowColour, true);
    Block *block = window.block;
    QMenu menu;
    menu.setObjectName(QStringLiteral("appMenu"));
    int triggered = 0;
    connect(menu.addAction(QStringLiteral("Preferences")), &QAction::triggered, this, [&] { ++triggered; });
    QVERIFY(window.menuBtnSetMenu(&menu));
    window.resize(420, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect at = findWindow(block, windowColour);
    QVERIFY(!at.isEmpty());

    auto *menuButton = window.widgetFrame()->titleBar()->findChild<QToolButton *>(QStringLiteral("btnMenu"));
    QVERIFY(menuButton && menuButton->isVisible());
    QRect shown;
    QVERIFY(chooseFromPopup(onScreen(at, menuButton, menuButton->rect().center()), 1,
                            QStringLiteral("appMenu"), QStringLiteral("Preferences"), &shown));
    QCOMPARE(shown.topLeft(), onScreen(at, menuButton, QPoint(0, menuButton->height())));
    QTRY_COMPARE(triggered, 1);
}

void tst_WlFramedWindows::mainWindowsMoveMaximiseAndRestore_data()
{
    QTest::addColumn<bool>("hosted");
    QTest::newRow("frameless main window") << false;
    QTest::newRow("hosted QMainWindow") << true;
}

void tst_WlFramedWindows::mainWindowsMoveMaximiseAndRestore()
{
    QFETCH(bool, hosted);
    std::unique_ptr<MainWindow> frameless;
    std::unique_ptr<HostedWindow> host;
    QWidget *window = nullptr;
    Block *block = nullptr;
    if (hosted) {
        host = std::make_unique<HostedWindow>();
        window = &host->host;
        block = host->block;
    } else {
        frameless = std::make_unique<MainWindow>();
        window = frameless.get();
        block = frameless->block;
    }
    window->resize(560, 400);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect before = findWindow(block, windowColour);
    QVERIFY(!before.isEmpty());
    const QSize size = window->size();

    // The caption moves the window through the compositor.
    ZrWinTitleBar *caption = captionOf(window);
    QVERIFY(caption);
    const QPoint grip = onScreen(before, caption, QPoint(caption->width() / 3, caption->height() / 2));
    const QPoint by(before.center().x() < 640 ? 120 : -120, before.center().y() < 416 ? 70 : -70);
    QVERIFY(dragPointer(grip, grip + by));
    parkPointer();
    const QRect moved = findWindow(block, windowColour);
    QVERIFY2(
        qAbs(moved.x() - before.x() - by.x()) <= 4 && qAbs(moved.y() - before.y() - by.y()) <= 4,
        qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x() - before.x()).arg(moved.y() - before.y())));
    QCOMPARE(window->size(), size);

    // Maximise and restore through the title bar.
    auto *maximize = caption->findChild<QToolButton *>(QStringLiteral("btnMaximize"));
    QVERIFY(maximize && maximize->isVisible());
    QVERIFY(click(onScreen(moved, maximize, maximize->rect().center())));
    QTRY_VERIFY(window->isMaximized());
    QTRY_COMPARE(window->size(), QSize(1280, 800 - panelHeight));
    parkPointer();
    QCOMPARE(findWindow(block, windowColour).topLeft(), QPoint(0, panelHeight));
    auto *restore = caption->findChild<QToolButton *>(QStringLiteral("btnRestore"));
    QTRY_VERIFY(restore->isVisible());
    QVERIFY(
        click(onScreen(QRect(QPoint(0, panelHeight), window->size()), restore, restore->rect().center())));
    QTRY_VERIFY(!window->isMaximized());
    QTRY_COMPARE(window->size(), size);
}

void tst_WlFramedWindows::mainWindowMenusOpenBelowTheirTitles()
{
    MainWindow window;
    window.resize(560, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect at = findWindow(window.block, windowColour);
    QVERIFY(!at.isEmpty());

    // The application's menu in the title bar's menu row, and the family's Help menu.
    for (const QString &name : {QStringLiteral("menuEdit"), QStringLiteral("menuHelp")}) {
        auto *menu = window.bar->findChild<QMenu *>(name);
        QVERIFY2(menu, qPrintable(name));
        const QRect item = window.bar->actionGeometry(menu->menuAction());
        QRect shown;
        // Chooses nothing: the menu is closed once it has been found.
        chooseFromPopup(onScreen(at, window.bar, item.center()), 1, name, QString(), &shown);
        QVERIFY2(!shown.isEmpty(), qPrintable(name));
        QCOMPARE(shown.topLeft(), onScreen(at, window.bar, item.bottomLeft() + QPoint(0, 1)));
    }
}

QTEST_MAIN(tst_WlFramedWindows)
#include "tst_wl_framedwindows.moc"
