/*
 * Tests the frame that lets a frameless window be moved and resized, in two layers. The first
 * tests mainly call the geometry functions with plain numbers: hit zones, margin texts, drag
 * results, cursor limits and the fit into the work area. The later ones attach a ZrWidgetFrame to
 * a real window, send mouse and key events and read back the window's geometry, its cursor and the
 * frame's drag mode. FramedWindow holds the set-up that many of these share; the window has to be
 * attached, shown and exposed before the first event.
 */
#include "ZrWidgetFrame.h"
#include "ZrWinTitleBar.h"
#include "ZrWinTitleBarEx.h"
#include "framegeometry_p.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

using namespace ZrPrivate;

namespace {

// The maximize hint matters here: without it the frame answers DragMove at the edges, and no
// resize could be tested.
constexpr Qt::WindowFlags resizableFlags =
    Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// A shown, frameless window with a frame attached and its title bar out of the way,
// so that every press lands on the window itself.
struct FramedWindow
{
    // The order counts. The flags come first because setWindowFlags hides a window that is already
    // shown, and the title bar can be hidden only after attaching, since titleBar() is null until
    // then.
    explicit FramedWindow(Qt::WindowFlags flags = resizableFlags,
                          const QRect &geometry = QRect(100, 100, 300, 200))
    {
        window.setWindowFlags(flags);
        frame = new ZrWidgetFrame(&window);
        frame->attachWindow(&window, false, nullptr);
        frame->titleBar()->hide();
        window.setGeometry(geometry);
        window.show();
        // QVERIFY returns from the function it stands in and cannot fail a test from a
        // constructor, so the result is kept for the test to check with QVERIFY(w.ok).
        ok = QTest::qWaitForWindowExposed(&window);
    }

    // Both points are in window coordinates as they are before the press. The target is turned
    // into a global point first, because the mapping changes once the window moves.
    void drag(const QPoint &from, const QPoint &to)
    {
        // The release comes where the last move was, wherever the window went since.
        const QPoint global = window.mapToGlobal(to);
        QTest::mousePress(&window, Qt::LeftButton, {}, from);
        QTest::mouseMove(&window, to);
        // For a move from (150, 100) to (180, 130) the global point is (280, 230). The window then
        // stands at (130, 130), so the release is sent at (150, 100).
        QTest::mouseRelease(&window, Qt::LeftButton, {}, window.mapFromGlobal(global));
    }

    QWidget window;
    // Owned by the window as its child, so it needs no delete here.
    ZrWidgetFrame *frame = nullptr;
    bool ok = false;
};

// Takes the sides in the order of the margin texts, top, right, bottom, left, and assigns them by
// name, so the tests do not depend on the order of the fields.
FrameMargins margins(int top, int right, int bottom, int left)
{
    FrameMargins m;
    m.top = top;
    m.right = right;
    m.bottom = bottom;
    m.left = left;
    return m;
}

} // namespace

// QTest runs the private slots in the order they are declared here, and calls a slot ending in
// _data first to get the rows for the test of that name.
class tst_WidgetFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, when the locals of the test are gone. A window left
    // over would show up here rather than disturb the next test.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void hitTestFindsTheZones_data();
    void hitTestFindsTheZones();
    void framesWithoutTheMaximizeHintOrResizingOnlyMove_data();
    void framesWithoutTheMaximizeHintOrResizingOnlyMove();
    void marginsRoundTripAndIgnoreIncompleteTexts_data();
    void marginsRoundTripAndIgnoreIncompleteTexts();
    void dragRulesGiveTheGeometry_data();
    void dragRulesGiveTheGeometry();
    void cursorIsHeldInsideTheWorkArea_data();
    void cursorIsHeldInsideTheWorkArea();
    void workAreaFitKeepsGeometryInside_data();
    void workAreaFitKeepsGeometryInside();

    void constructionLeavesTheFrameInvisible();
    void attachingCreatesTheTitleBarOnce();
    void attachingTheExtendedBarPlacesTheMenuBar();
    void marginPropertiesAreSetFromAStyleSheet();
    void pressesStartDragsOnlyWithTheLeftButtonInside();
    void dragsMoveAndResizeTheWindow_data();
    void dragsMoveAndResizeTheWindow();
    void pressWithoutMoveStillReachesTheWindow();
    void resizeZonesWinOverChildren_data();
    void resizeZonesWinOverChildren();
    void keyboardDragMovesAndSizes_data();
    void keyboardDragMovesAndSizes();
    void hoverShowsTheZoneCursor_data();
    void hoverShowsTheZoneCursor();
    void cursorPollFollowsThePointer();
    void maximizedWindowIgnoresTheMouse();
    void maximizingTakesBackTheResizeCursor_data();
    void maximizingTakesBackTheResizeCursor();
};

// An edge is hit when the distance to its first or last pixel is at most the margin, inside or
// outside; two edges hit at once make a corner. In a size of 100 the right and bottom edges are at
// 99, not 100.
void tst_WidgetFrame::hitTestFindsTheZones_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<FrameMargins>("reach");
    QTest::addColumn<ZrWidgetFrame::DragMode>("mode");

    const QSize s(100, 100);
    const FrameMargins two = margins(2, 2, 2, 2);
    QTest::newRow("origin is the top-left corner") << s << QPoint(0, 0) << two << ZrWidgetFrame::DragTopLeft;
    QTest::newRow("two pixels in is still the corner")
        << s << QPoint(2, 2) << two << ZrWidgetFrame::DragTopLeft;
    QTest::newRow("outside by the margin is still the corner")
        << s << QPoint(-2, -2) << two << ZrWidgetFrame::DragTopLeft;
    // The distance is 3 on both axes and the reach is 2, so no edge is hit and the point, being
    // inside, moves the window.
    QTest::newRow("three pixels in is the window") << s << QPoint(3, 3) << two << ZrWidgetFrame::DragMove;
    QTest::newRow("left edge at mid height") << s << QPoint(1, 50) << two << ZrWidgetFrame::DragLeft;
    QTest::newRow("centre moves") << s << QPoint(50, 50) << two << ZrWidgetFrame::DragMove;
    QTest::newRow("top edge") << s << QPoint(50, 1) << two << ZrWidgetFrame::DragTop;
    QTest::newRow("right edge is the last column") << s << QPoint(99, 50) << two << ZrWidgetFrame::DragRight;
    QTest::newRow("right edge reaches out") << s << QPoint(101, 50) << two << ZrWidgetFrame::DragRight;
    QTest::newRow("bottom edge") << s << QPoint(50, 98) << two << ZrWidgetFrame::DragBottom;
    QTest::newRow("top-right corner") << s << QPoint(98, 1) << two << ZrWidgetFrame::DragTopRight;
    QTest::newRow("bottom-left corner") << s << QPoint(0, 99) << two << ZrWidgetFrame::DragBottomLeft;
    QTest::newRow("bottom-right corner") << s << QPoint(99, 99) << two << ZrWidgetFrame::DragBottomRight;
    // 103 is 4 pixels past the last column, 99. Outside the window there is nothing to move, so
    // the answer is DragNone and not DragMove.
    QTest::newRow("beyond the reach is nothing") << s << QPoint(103, 50) << two << ZrWidgetFrame::DragNone;
    QTest::newRow("far outside is nothing") << s << QPoint(-50, -50) << two << ZrWidgetFrame::DragNone;
    // Here the sides differ, which shows a mixed-up order: left reaches 6, so x = 6 still hits;
    // bottom reaches 5, and 99 - 94 = 5 hits too; top reaches only 3, so y = 4 does not.
    QTest::newRow("wide left margin") << s << QPoint(6, 50) << margins(3, 4, 5, 6) << ZrWidgetFrame::DragLeft;
    QTest::newRow("wide bottom margin")
        << s << QPoint(50, 94) << margins(3, 4, 5, 6) << ZrWidgetFrame::DragBottom;
    QTest::newRow("narrow top margin")
        << s << QPoint(50, 4) << margins(3, 4, 5, 6) << ZrWidgetFrame::DragMove;
    // The test is "at most", so a margin of 0 leaves a zone one pixel wide.
    QTest::newRow("zero margins still hit the edge pixel")
        << s << QPoint(0, 50) << margins(0, 0, 0, 0) << ZrWidgetFrame::DragLeft;
}

void tst_WidgetFrame::hitTestFindsTheZones()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QFETCH(FrameMargins, reach);
    QFETCH(ZrWidgetFrame::DragMode, mode);
    QCOMPARE(frameHitTest(size, pos, reach, true), mode);
}

// A frame that may not resize does not lose its border zones: they move the window like the rest
// of it.
void tst_WidgetFrame::framesWithoutTheMaximizeHintOrResizingOnlyMove_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("resizeEnabled");
    QTest::addColumn<ZrWidgetFrame::DragMode>("edgeMode");

    QTest::newRow("maximize hint and resizing: edges resize")
        << int(resizableFlags) << true << ZrWidgetFrame::DragLeft;
    QTest::newRow("no maximize hint: edges move")
        << int(Qt::Window | Qt::FramelessWindowHint | Qt::WindowCloseButtonHint) << true
        << ZrWidgetFrame::DragMove;
    QTest::newRow("resizing switched off: edges move")
        << int(resizableFlags) << false << ZrWidgetFrame::DragMove;
}

void tst_WidgetFrame::framesWithoutTheMaximizeHintOrResizingOnlyMove()
{
    QFETCH(int, flags);
    QFETCH(bool, resizeEnabled);
    QFETCH(ZrWidgetFrame::DragMode, edgeMode);
    QWidget window(nullptr, Qt::WindowFlags(flags));
    window.resize(100, 100);
    // Declared after the window, the frame is destroyed first and leaves its parent's list of
    // children. The other way round the window would delete an object that lives on the stack.
    ZrWidgetFrame frame(&window);
    frame.attachWindow(&window, false, nullptr);
    frame.setResizeWidgetFrame(resizeEnabled);
    // The default margin is 2, so x = 1 lies in the left zone whenever resizing is allowed. The
    // window need not be shown for a hit test.
    QCOMPARE(frame.hitTest(QPoint(1, 50)), edgeMode);
    QCOMPARE(frame.hitTest(QPoint(50, 50)), ZrWidgetFrame::DragMove);
    QCOMPARE(frame.hitTest(QPoint(300, 50)), ZrWidgetFrame::DragNone);
}

void tst_WidgetFrame::marginsRoundTripAndIgnoreIncompleteTexts_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Both properties follow the same text rules and differ only in their initial value, which is
    // what a refused text has to leave in place.
    for (const QByteArray property : {QByteArray("frameResizeMargin"), QByteArray("maskMargin")}) {
        const QString initial =
            property == "frameResizeMargin" ? QStringLiteral("2,2,2,2") : QStringLiteral("0,-1,-1,0");
        QTest::newRow(property + ": four numbers round trip")
            << property << QStringLiteral("3,4,5,6") << QStringLiteral("3,4,5,6");
        QTest::newRow(property + ": three numbers change nothing")
            << property << QStringLiteral("3,4,5") << initial;
        QTest::newRow(property + ": five numbers change nothing")
            << property << QStringLiteral("1,2,3,4,5") << initial;
        QTest::newRow(property + ": empty text is ignored") << property << QString() << initial;
        // A text is refused for the wrong number of parts, not for a part that cannot be read: "x"
        // and the empty part become 0, and the blank before 8 does no harm.
        QTest::newRow(property + ": parts that are not numbers count as 0")
            << property << QStringLiteral("x,,7, 8") << QStringLiteral("0,0,7,8");
    }
}

void tst_WidgetFrame::marginsRoundTripAndIgnoreIncompleteTexts()
{
    QFETCH(QByteArray, property);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ZrWidgetFrame frame(nullptr);
    // setProperty reports that the property exists and takes a string, so it is true for refused
    // texts as well; the next line shows whether the value changed.
    QVERIFY(frame.setProperty(property.constData(), text));
    QCOMPARE(frame.property(property.constData()).toString(), expected);

    FrameMargins m = margins(1, 1, 1, 1);
    // The result tells whether the margins changed, not whether the text was well formed:
    // "1,1,1,1" is valid but equals what m already holds, so the answer is false.
    QCOMPARE(parseFrameMargins(QStringLiteral("1,1,1,1"), m), false);
    QVERIFY(parseFrameMargins(QStringLiteral("3,4,5,6"), m));
    QCOMPARE(m, margins(3, 4, 5, 6));
}

void tst_WidgetFrame::dragRulesGiveTheGeometry_data()
{
    QTest::addColumn<ZrWidgetFrame::DragMode>("mode");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QRect>("geometry");

    // The window is 200 x 100 at (100, 100), pressed at (103, 103), limits 50 x 40 to 300 x 160.
    QTest::newRow("right edge follows dx")
        << ZrWidgetFrame::DragRight << QPoint(123, 103) << QRect(100, 100, 220, 100);
    // The pointer went 403 - 103 = 300 to the right, which asks for a width of 500; the maximum of
    // 300 holds, and the left edge stays at 100.
    QTest::newRow("right edge stops at the maximum")
        << ZrWidgetFrame::DragRight << QPoint(403, 103) << QRect(100, 100, 300, 100);
    QTest::newRow("right edge stops at the minimum")
        << ZrWidgetFrame::DragRight << QPoint(-300, 103) << QRect(100, 100, 50, 100);
    QTest::newRow("bottom edge follows dy")
        << ZrWidgetFrame::DragBottom << QPoint(103, 133) << QRect(100, 100, 200, 130);
    QTest::newRow("bottom-right follows both")
        << ZrWidgetFrame::DragBottomRight << QPoint(113, 93) << QRect(100, 100, 210, 90);
    QTest::newRow("left edge keeps the right edge")
        << ZrWidgetFrame::DragLeft << QPoint(83, 103) << QRect(80, 100, 220, 100);
    // The right edge is fixed at 100 + 200 = 300. The pointer moved 187 to the right, which would
    // leave a width of 13; the minimum of 50 applies and x becomes 300 - 50 = 250. Limiting the
    // width without recomputing x would push the window along.
    QTest::newRow("left edge past the minimum holds the minimum")
        << ZrWidgetFrame::DragLeft << QPoint(290, 103) << QRect(250, 100, 50, 100);
    QTest::newRow("left edge past the maximum holds the maximum")
        << ZrWidgetFrame::DragLeft << QPoint(-100, 103) << QRect(0, 100, 300, 100);
    QTest::newRow("top edge keeps the bottom edge")
        << ZrWidgetFrame::DragTop << QPoint(103, 113) << QRect(100, 110, 200, 90);
    QTest::newRow("top edge past the minimum holds the minimum")
        << ZrWidgetFrame::DragTop << QPoint(103, 190) << QRect(100, 160, 200, 40);
    // The bottom edge is fixed at 200. Moving up by 203 asks for a height of 303; it is cut to
    // 160, and y becomes 200 - 160 = 40.
    QTest::newRow("top edge past the maximum holds the maximum")
        << ZrWidgetFrame::DragTop << QPoint(103, -100) << QRect(100, 40, 200, 160);
    QTest::newRow("top-right: top rule and right width")
        << ZrWidgetFrame::DragTopRight << QPoint(133, 83) << QRect(100, 80, 230, 120);
    QTest::newRow("bottom-left: left rule and bottom height")
        << ZrWidgetFrame::DragBottomLeft << QPoint(93, 123) << QRect(90, 100, 210, 120);
    // Each axis is limited on its own: the width reaches its maximum, 300, so x is 0, while the
    // height reaches its minimum, 40, so y is 160. The corner at (300, 200) does not move.
    QTest::newRow("top-left keeps the bottom-right corner at both limits")
        << ZrWidgetFrame::DragTopLeft << QPoint(-500, 290) << QRect(0, 160, 300, 40);
}

void tst_WidgetFrame::dragRulesGiveTheGeometry()
{
    QFETCH(ZrWidgetFrame::DragMode, mode);
    QFETCH(QPoint, pos);
    QFETCH(QRect, geometry);
    // The press is 3 pixels in from the window's corner on both axes. The rules work on the
    // pointer's distance from the press, so the window does not jump to the pointer.
    const FrameDragStart start{QPoint(103, 103), QPoint(100, 100), QSize(200, 100)};
    QCOMPARE(frameDragGeometry(mode, start, pos, QSize(50, 40), QSize(300, 160)), geometry);
    // A move keeps the grip under the pointer: (150, 90) less the offset (3, 3) gives (147, 87).
    // No size limit plays a part.
    QCOMPARE(frameMovePosition(start, QPoint(150, 90)), QPoint(147, 87));
}

// A resize is held in the work area wherever the pointer goes. A move is held only while the
// pointer is on this screen, so that a window can still be carried over to another one.
void tst_WidgetFrame::cursorIsHeldInsideTheWorkArea_data()
{
    QTest::addColumn<ZrWidgetFrame::DragMode>("mode");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QPoint>("held");

    // Screen 0,0 1000x800 with a task bar below y = 760; a second screen to the right.
    QTest::newRow("resize into the task bar is held above it")
        << ZrWidgetFrame::DragBottom << QPoint(500, 790) << QPoint(500, 759);
    QTest::newRow("resize onto the other screen is held at the edge")
        << ZrWidgetFrame::DragRight << QPoint(1200, 300) << QPoint(999, 300);
    QTest::newRow("move into the task bar is held above it")
        << ZrWidgetFrame::DragMove << QPoint(500, 790) << QPoint(500, 759);
    // x = 1200 is outside the screen, so the point passes unchanged, even though y = 790 would be
    // held on the first screen.
    QTest::newRow("move onto the other screen passes")
        << ZrWidgetFrame::DragMove << QPoint(1200, 790) << QPoint(1200, 790);
    QTest::newRow("inside the work area nothing changes")
        << ZrWidgetFrame::DragLeft << QPoint(10, 10) << QPoint(10, 10);
}

void tst_WidgetFrame::cursorIsHeldInsideTheWorkArea()
{
    QFETCH(ZrWidgetFrame::DragMode, mode);
    QFETCH(QPoint, pos);
    QFETCH(QPoint, held);
    QCOMPARE(clampDragCursor(mode, pos, QRect(0, 0, 1000, 800), QRect(0, 0, 1000, 760)), held);
}

// A window that fits is only moved; one larger than the area is also shrunk.
void tst_WidgetFrame::workAreaFitKeepsGeometryInside_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QRect>("fitted");

    const QRect area(0, 30, 1280, 730);
    QTest::newRow("the whole screen shrinks to the work area") << QRect(0, 0, 1280, 800) << area;
    QTest::newRow("a window inside stays") << QRect(10, 40, 300, 200) << QRect(10, 40, 300, 200);
    // The area ends at 30 + 730 = 760, so a height of 200 puts the top at 560. The size and x stay
    // as they were.
    QTest::newRow("a window below the bottom moves up")
        << QRect(100, 700, 300, 200) << QRect(100, 560, 300, 200);
}

void tst_WidgetFrame::workAreaFitKeepsGeometryInside()
{
    QFETCH(QRect, geometry);
    QFETCH(QRect, fitted);
    QCOMPARE(fitIntoWorkArea(geometry, QRect(0, 30, 1280, 730)), fitted);
    // An empty work area counts as unknown and leaves the geometry alone, rather than shrinking
    // the window to nothing.
    QCOMPARE(fitIntoWorkArea(geometry, QRect()), geometry);
}

void tst_WidgetFrame::constructionLeavesTheFrameInvisible()
{
    QWidget window;
    ZrWidgetFrame frame(&window);
    // The frame is a plain child widget without any area: it neither covers the window's content
    // nor opens a window of its own.
    QCOMPARE(frame.geometry(), QRect(0, 0, 0, 0));
    QCOMPARE(frame.windowFlags() & Qt::WindowType_Mask, Qt::Widget);
    QCOMPARE(frame.titleBar(), nullptr);
    QCOMPARE(frame.dragMode(), ZrWidgetFrame::DragNone);
    QCOMPARE(frame.resizeWidgetFrame(), true);
    QCOMPARE(frame.maskImage(), QString());
    QPixmap target;
    // Without a mask image there is nothing to render, which is reported as false, and the region
    // is empty.
    QCOMPARE(frame.renderMask(target, QSize(10, 10)), false);
    QVERIFY(frame.maskRegion(QSize(10, 10)).isEmpty());
}

// Attaching works once per frame. A null window is refused without using up that one chance, while
// a later call for another window is refused and keeps the first title bar.
void tst_WidgetFrame::attachingCreatesTheTitleBarOnce()
{
    QWidget window(nullptr, resizableFlags);
    QVERIFY(!window.hasMouseTracking());
    ZrWidgetFrame frame(&window);
    QCOMPARE(frame.attachWindow(nullptr, false, nullptr), false);
    QVERIFY(frame.attachWindow(&window, false, nullptr));
    auto *bar = qobject_cast<ZrWinTitleBar *>(frame.titleBar());
    QVERIFY(bar);
    QCOMPARE(bar->parentWidget(), &window);
    QCOMPARE(bar->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(bar->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(frame.attachedWindow(), &window);
    // Without mouse tracking a widget gets move events only while a button is down, and the cursor
    // could not change on hovering an edge.
    QVERIFY(window.hasMouseTracking());

    QWidget other;
    QCOMPARE(frame.attachWindow(&other, true, nullptr), false);
    QCOMPARE(frame.titleBar(), bar);
    QCOMPARE(window.findChildren<ZrWinTitleBar *>().size(), 1);
}

void tst_WidgetFrame::attachingTheExtendedBarPlacesTheMenuBar()
{
    QWidget window(nullptr, resizableFlags);
    auto *menuBar = new QMenuBar(&window);
    menuBar->addMenu(QStringLiteral("File"));
    ZrWidgetFrame frame(&window);
    QVERIFY(frame.attachWindow(&window, true, menuBar));
    auto *bar = qobject_cast<ZrWinTitleBarEx *>(frame.titleBar());
    QVERIFY(bar);
    // Attaching takes the menu bar out of the window and puts it inside the title bar, at whatever
    // depth.
    QVERIFY(bar->isAncestorOf(menuBar));
}

void tst_WidgetFrame::marginPropertiesAreSetFromAStyleSheet()
{
    QWidget window;
    auto *frame = new ZrWidgetFrame(&window);
    // The quotes make the four numbers with their commas one string value for the property.
    window.setStyleSheet(
        QStringLiteral("ZrWidgetFrame { qproperty-frameResizeMargin: \"5,6,7,8\";"
                       " qproperty-maskMargin: \"4,4,4,4\"; qproperty-resizeWidgetFrame: false; }"));
    // qproperty values are applied when a widget is polished. This window is not shown, so
    // polishing has to be asked for.
    frame->ensurePolished();
    QCOMPARE(frame->frameResizeMargin(), QStringLiteral("5,6,7,8"));
    QCOMPARE(frame->maskMargin(), QStringLiteral("4,4,4,4"));
    QCOMPARE(frame->resizeWidgetFrame(), false);
}

void tst_WidgetFrame::pressesStartDragsOnlyWithTheLeftButtonInside()
{
    FramedWindow w;
    QVERIFY(w.ok);
    QTest::mousePress(&w.window, Qt::RightButton, {}, QPoint(150, 100));
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragNone);
    QTest::mouseRelease(&w.window, Qt::RightButton, {}, QPoint(150, 100));

    QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragMove);
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragNone);

    // The last column is 299 and the margin 2, so x = 298 lies in the right zone.
    QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(298, 100));
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragRight);
    QCOMPARE(w.window.cursor().shape(), Qt::SizeHorCursor);
    QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(298, 100));
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragNone);
    // The release ends the drag; the cursor is checked after the next move, when the pointer is
    // back over the centre.
    QTest::mouseMove(&w.window, QPoint(150, 100));
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
}

void tst_WidgetFrame::dragsMoveAndResizeTheWindow_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("geometry");

    // The window is 300 x 200 at (100, 100) with a minimum of 120 x 80 and a maximum of 400 x 300.
    QTest::newRow("move by the centre") << QPoint(150, 100) << QPoint(180, 130) << QRect(130, 130, 300, 200);
    QTest::newRow("right edge") << QPoint(299, 100) << QPoint(339, 100) << QRect(100, 100, 340, 200);
    QTest::newRow("bottom edge up to the maximum")
        << QPoint(150, 199) << QPoint(150, 399) << QRect(100, 100, 300, 300);
    QTest::newRow("left edge") << QPoint(0, 100) << QPoint(-50, 100) << QRect(50, 100, 350, 200);
    // The right edge is at 100 + 300 = 400. Dragging by 250 would leave a width of 50, so the
    // minimum of 120 applies and x is 400 - 120 = 280.
    QTest::newRow("left edge past the minimum keeps the right edge")
        << QPoint(0, 100) << QPoint(250, 100) << QRect(280, 100, 120, 200);
    QTest::newRow("top edge past the minimum keeps the bottom edge")
        << QPoint(150, 0) << QPoint(150, 190) << QRect(100, 220, 300, 80);
    QTest::newRow("top-left corner") << QPoint(1, 1) << QPoint(-9, -19) << QRect(90, 80, 310, 220);
    // The pointer goes far beyond the limits, and the maximum size of 400 x 300 decides the
    // result.
    QTest::newRow("bottom-right corner held in the screen")
        << QPoint(299, 199) << QPoint(2000, 2000) << QRect(100, 100, 400, 300);
}

void tst_WidgetFrame::dragsMoveAndResizeTheWindow()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QRect, geometry);
    FramedWindow w;
    QVERIFY(w.ok);
    w.window.setMinimumSize(120, 80);
    w.window.setMaximumSize(400, 300);
    QCOMPARE(w.window.geometry(), QRect(100, 100, 300, 200));
    w.drag(from, to);
    // The window system may apply a geometry later, so the comparison is retried until it holds or
    // times out.
    QTRY_COMPARE(w.window.geometry(), geometry);
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragNone);
}

void tst_WidgetFrame::resizeZonesWinOverChildren_data()
{
    // A button covering the whole window: every press lands on it.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("clicks");
    QTest::newRow("top-left corner, 2 px in")
        << QPoint(2, 2) << QPoint(-18, -8) << QRect(80, 90, 320, 210) << 0;
    QTest::newRow("right edge") << QPoint(298, 100) << QPoint(318, 100) << QRect(100, 100, 320, 200) << 0;
    // 299 - 296 = 3 and 199 - 196 = 3, just within the margin of 3 that the test sets; the default
    // of 2 would give this press to the button.
    QTest::newRow("bottom-right corner, 3 px in")
        << QPoint(296, 196) << QPoint(306, 226) << QRect(100, 100, 310, 230) << 0;
    QTest::newRow("left edge") << QPoint(0, 100) << QPoint(30, 100) << QRect(130, 100, 270, 200) << 0;
    QTest::newRow("inside: the button's own")
        << QPoint(150, 100) << QPoint(150, 100) << QRect(100, 100, 300, 200) << 1;
}

// The events are sent to the button, not the window, so the frame has to take a press in a resize
// zone before the child acts on it. Clicks are counted to show who got it.
void tst_WidgetFrame::resizeZonesWinOverChildren()
{
    QFETCH(QPoint, press);
    QFETCH(QPoint, to);
    QFETCH(QRect, geometry);
    QFETCH(int, clicks);
    FramedWindow w;
    QVERIFY(w.ok);
    w.frame->setFrameResizeMargin(QStringLiteral("3,3,3,3"));
    auto *button = new QPushButton(&w.window);
    button->setGeometry(w.window.rect());
    button->show();
    int clicked = 0;
    connect(button, &QPushButton::clicked, this, [&clicked] { ++clicked; });
    // The button starts at the window's origin, so one point serves both. The global position is
    // fixed before the drag, because the button moves along with the window.
    const QPoint global = w.window.mapToGlobal(to);
    QTest::mousePress(button, Qt::LeftButton, {}, press);
    QTest::mouseMove(button, to);
    QTest::mouseRelease(button, Qt::LeftButton, {}, button->mapFromGlobal(global));
    QTRY_COMPARE(w.window.geometry(), geometry);
    QCOMPARE(clicked, clicks);
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragNone);
}

// An arrow key steps 10 pixels, or 1 with Ctrl. Return and Enter end the drag where it is; Escape
// ends it and puts the old geometry back.
void tst_WidgetFrame::keyboardDragMovesAndSizes_data()
{
    QTest::addColumn<ZrWidgetFrame::DragMode>("mode");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QRect>("geometry");
    using F = ZrWidgetFrame;
    QTest::newRow("move: arrows, Return")
        << F::DragMove << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
        << QRect(120, 110, 300, 200);
    QTest::newRow("move: Ctrl steps a pixel")
        << F::DragMove << QList<int>{int(Qt::ControlModifier) | Qt::Key_Left, Qt::Key_Enter}
        << QRect(99, 100, 300, 200);
    QTest::newRow("move: Escape restores")
        << F::DragMove << QList<int>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Escape} << QRect(100, 100, 300, 200);
    QTest::newRow("size: arrows move the right and bottom edges")
        << F::DragBottomRight << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}
        << QRect(100, 100, 310, 220);
    // The test sets a minimum width of 280: the steps give 290, then 280, and the third changes
    // nothing.
    QTest::newRow("size: held at the minimum")
        << F::DragBottomRight << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Return}
        << QRect(100, 100, 280, 200);
    QTest::newRow("size: Escape restores")
        << F::DragBottomRight << QList<int>{Qt::Key_Right, Qt::Key_Escape} << QRect(100, 100, 300, 200);
}

void tst_WidgetFrame::keyboardDragMovesAndSizes()
{
    QFETCH(ZrWidgetFrame::DragMode, mode);
    QFETCH(QList<int>, keys);
    QFETCH(QRect, geometry);
    FramedWindow w;
    QVERIFY(w.ok);
    w.window.setMinimumSize(280, 150);
    auto *button = new QPushButton(QStringLiteral("focus"), &w.window);
    button->setGeometry(50, 50, 100, 30);
    button->show();
    button->setFocus();
    int clicked = 0;
    connect(button, &QPushButton::clicked, this, [&clicked] { ++clicked; });
    w.frame->startKeyboardDrag(mode);
    QCOMPARE(w.frame->keyboardDrag(), mode);
    // The keys go to the focused button, as they would from a real keyboard, so the frame has to
    // catch them before it does.
    for (int key : keys)
        QTest::keyClick(button, Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(w.frame->keyboardDrag(), ZrWidgetFrame::DragNone);
    QCOMPARE(w.window.geometry(), geometry);
    // The keys moved the window and nothing else: the focused button was not pressed.
    QCOMPARE(clicked, 0);
    QVERIFY(w.window.cursor().shape() == Qt::ArrowCursor);

    // A click ends it where it is, and is not the button's.
    w.frame->startKeyboardDrag(mode);
    QTest::keyClick(button, Qt::Key_Right);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(w.frame->keyboardDrag(), ZrWidgetFrame::DragNone);
    // One step to the right shifts the right edge by 10 in both modes: a move carries the whole
    // window, a resize widens it. That lets one check serve each row.
    QCOMPARE(w.window.geometry().right(), geometry.right() + 10);
    QCOMPARE(clicked, 0);
}

void tst_WidgetFrame::pressWithoutMoveStillReachesTheWindow()
{
    // A click on the caption must stay a click: no geometry change, press and
    // release both seen by the window's own handlers.
    struct ClickWindow : QWidget
    {
        // The counters show that the frame passes on a press and release without movement instead
        // of swallowing them.
        int presses = 0, releases = 0;
        void mousePressEvent(QMouseEvent *) override { ++presses; }
        void mouseReleaseEvent(QMouseEvent *) override { ++releases; }
    } window;
    window.setWindowFlags(resizableFlags);
    ZrWidgetFrame frame(&window);
    frame.attachWindow(&window, false, nullptr);
    frame.titleBar()->hide();
    window.setGeometry(100, 100, 300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(150, 100));
    QCOMPARE(window.presses, 1);
    QCOMPARE(window.releases, 1);
    QCOMPARE(window.geometry(), QRect(100, 100, 300, 200));
}

void tst_WidgetFrame::hoverShowsTheZoneCursor_data()
{
    QTest::addColumn<QPoint>("pos");
    // Kept as int because -1, for no cursor of its own, is not a Qt::CursorShape.
    QTest::addColumn<int>("shape");

    QTest::newRow("left edge") << QPoint(0, 100) << int(Qt::SizeHorCursor);
    QTest::newRow("right edge") << QPoint(299, 100) << int(Qt::SizeHorCursor);
    QTest::newRow("top edge") << QPoint(150, 1) << int(Qt::SizeVerCursor);
    QTest::newRow("bottom edge") << QPoint(150, 199) << int(Qt::SizeVerCursor);
    // (QTest takes a null point for the widget's centre.)
    QTest::newRow("top-left corner") << QPoint(1, 1) << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right corner") << QPoint(299, 199) << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right corner") << QPoint(299, 0) << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left corner") << QPoint(0, 199) << int(Qt::SizeBDiagCursor);
    QTest::newRow("centre leaves the cursor unset") << QPoint(150, 100) << -1;
}

void tst_WidgetFrame::hoverShowsTheZoneCursor()
{
    QFETCH(QPoint, pos);
    QFETCH(int, shape);
    FramedWindow w;
    QVERIFY(w.ok);
    // Starting at the centre makes the second move a real change of position, from outside the
    // zones into one.
    QTest::mouseMove(&w.window, QPoint(150, 100));
    QTest::mouseMove(&w.window, pos);
    // An unset cursor is the window's default arrow.
    QCOMPARE(int(w.window.cursor().shape()), shape < 0 ? int(Qt::ArrowCursor) : shape);
}

void tst_WidgetFrame::cursorPollFollowsThePointer()
{
    FramedWindow w;
    QVERIFY(w.ok);
    QCursor::setPos(w.window.screen(), w.window.mapToGlobal(QPoint(0, 100)));
    // Called directly, so the result does not depend on when the poll next runs. It goes by where
    // the pointer is, not by a mouse event.
    w.frame->detectAndSetMouseDragmode();
    QCOMPARE(w.window.cursor().shape(), Qt::SizeHorCursor);
    QCursor::setPos(w.window.screen(), w.window.mapToGlobal(QPoint(150, 100)));
    w.frame->detectAndSetMouseDragmode();
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);

    // Once the pointer has entered, the poll corrects the cursor by itself.
    QEvent enter(QEvent::Enter);
    // The poll starts with an Enter event, sent by hand here. From then on only the event loop has
    // to run, which QTRY_COMPARE sees to while it waits.
    QCoreApplication::sendEvent(&w.window, &enter);
    QCursor::setPos(w.window.screen(), w.window.mapToGlobal(QPoint(150, 199)));
    QTRY_COMPARE(w.window.cursor().shape(), Qt::SizeVerCursor);
}

void tst_WidgetFrame::maximizedWindowIgnoresTheMouse()
{
    FramedWindow w;
    QVERIFY(w.ok);
    w.window.showMaximized();
    QTRY_VERIFY(w.window.isMaximized());
    // The state and the final geometry may arrive separately. Taking the reference too early would
    // make the comparison at the end fail for the wrong reason.
    QTRY_COMPARE(w.window.geometry(), w.window.screen()->availableGeometry());
    const QRect maximized = w.window.geometry();
    QTest::mouseMove(&w.window, QPoint(0, 100));
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
    // The same press at the centre would move a normal window; here no drag may start and the
    // geometry must stay.
    w.drag(QPoint(150, 100), QPoint(250, 200));
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragNone);
    QCOMPARE(w.window.geometry(), maximized);
}

void tst_WidgetFrame::maximizingTakesBackTheResizeCursor_data()
{
    QTest::addColumn<bool>("dragging");
    QTest::newRow("hovering an edge") << false;
    QTest::newRow("in the middle of a resize") << true;
}

void tst_WidgetFrame::maximizingTakesBackTheResizeCursor()
{
    QFETCH(bool, dragging);
    FramedWindow w;
    QVERIFY(w.ok);
    QTest::mouseMove(&w.window, QPoint(150, 100));
    // The last column of a window 300 wide, which shows the horizontal resize cursor before
    // anything is pressed.
    QTest::mouseMove(&w.window, QPoint(299, 100));
    if (dragging)
        QTest::mousePress(&w.window, Qt::LeftButton, {}, QPoint(299, 100));
    QCOMPARE(w.window.cursor().shape(), Qt::SizeHorCursor);
    // As the maximise button or the keyboard does it, with the pointer left at the edge.
    w.window.showMaximized();
    QTRY_VERIFY(w.window.isMaximized());
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
    // Maximizing also ends a running drag, although the button is still down; otherwise the next
    // move would resize the maximised window.
    QCOMPARE(w.frame->dragMode(), ZrWidgetFrame::DragNone);
    // The press still gets its release, so that no button is left down for the tests that follow.
    if (dragging)
        QTest::mouseRelease(&w.window, Qt::LeftButton, {}, QPoint(299, 100));
    // The poll leaves a maximised window alone; the cursor stays the default.
    w.frame->detectAndSetMouseDragmode();
    QCOMPARE(w.window.cursor().shape(), Qt::ArrowCursor);
}

// The Q_OBJECT class is defined in a .cpp file, so the output of moc has to be included after it.
QTEST_MAIN(tst_WidgetFrame)
#include "tst_widgetframe.moc"
