// The drag a window's frame holds ready for its next press (the system menu's Move
// and Size where the window system starts a drag only from a held button). On the
// offscreen platform the window system cannot take the drag, so the frame carries
// it out itself.

#include "ZrWidgetFrame.h"
#include "ZrWinTitleBar.h"

#include "fakeplatform.h"
#include "fakewindowsystem.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace ZrPrivate;

namespace {

// Frameless, so no native decoration competes with the title bar that the frame supplies. The
// window type, system menu and button flags are spelled out so they can be mirrored unchanged in
// the "windowFlags" property.
constexpr Qt::WindowFlags allButtons = Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// A framed window whose content is one button, so that presses land on a child
// that would take them.
struct ArmedWindow
{
    // Builds and shows the window in dependency order: the property is copied from flags already
    // set, and the title bar exists only once the frame does. The layout has no margins, so the
    // button fills everything below the title bar.
    ArmedWindow()
    {
        window.setWindowFlags(allButtons);
        window.setProperty("windowFlags", int(window.windowFlags()));
        frame = new ZrWidgetFrame(&window);
        frame->attachWindow(&window, false, nullptr);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(frame->titleBar());
        button = new QPushButton(QStringLiteral("Press"), &window);
        button->setMinimumSize(200, 120);
        layout->addWidget(button);
        // The expected rectangles in the drag rows are computed from this one, so changing it
        // means changing them too.
        window.setGeometry(100, 100, 300, 200);
        window.show();
        // A failed wait is only recorded here. Each test has to check ok itself before it sends
        // input.
        ok = QTest::qWaitForWindowExposed(&window);
    }

    QPoint buttonCentre() const { return button->rect().center(); }

    // Held by value, so it is destroyed with its child button when the test function returns,
    // before cleanup() looks for leftover windows.
    QWidget window;
    ZrWidgetFrame *frame = nullptr;
    QPushButton *button = nullptr;
    bool ok = false;
};

} // namespace

class tst_ArmedDrag : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every data row, so a leaked top-level window fails the row that left it behind.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void nextPressAnywhereStartsTheDrag_data();
    void nextPressAnywhereStartsTheDrag();
    void escapeAnotherButtonOrDeactivationCancels_data();
    void escapeAnotherButtonOrDeactivationCancels();
    void systemMenuArmsTheFrameWhereMovesNeedAButton_data();
    void systemMenuArmsTheFrameWhereMovesNeedAButton();
};

void tst_ArmedDrag::nextPressAnywhereStartsTheDrag_data()
{
    QTest::addColumn<ZrWidgetFrame::DragMode>("mode");
    QTest::addColumn<Qt::CursorShape>("cursor");
    QTest::addColumn<QRect>("geometry");

    // The pointer travels (40, 30). A move shifts the origin from (100, 100) to (140, 130) and
    // keeps 300x200. A bottom-right resize keeps the origin and grows the size to 340x230.
    QTest::newRow("move") << ZrWidgetFrame::DragMove << Qt::SizeAllCursor << QRect(140, 130, 300, 200);
    QTest::newRow("size from the bottom-right corner")
        << ZrWidgetFrame::DragBottomRight << Qt::SizeFDiagCursor << QRect(100, 100, 340, 230);
}

void tst_ArmedDrag::nextPressAnywhereStartsTheDrag()
{
    QFETCH(ZrWidgetFrame::DragMode, mode);
    QFETCH(Qt::CursorShape, cursor);
    QFETCH(QRect, geometry);

    ArmedWindow armed;
    QVERIFY(armed.ok);
    QSignalSpy clicked(armed.button, &QPushButton::clicked);
    armed.frame->armDrag(mode);
    // Arming only stores the mode and changes the cursor; the drag itself begins with the press
    // below.
    QCOMPARE(armed.frame->armedDrag(), mode);
    QCOMPARE(armed.window.cursor().shape(), cursor);
    // Hover feedback leaves the armed cursor alone.
    armed.frame->detectAndSetMouseDragmode();
    QCOMPARE(armed.window.cursor().shape(), cursor);

    // The press on the button is the frame's: the button is not clicked.
    const QPoint from = armed.buttonCentre();
    // Taken before the press, because the button may travel with the window. After a move, this
    // screen point maps back to the local point from; after a resize it maps to from + (40, 30).
    const QPoint global = armed.button->mapToGlobal(from + QPoint(40, 30));
    QTest::mousePress(armed.button, Qt::LeftButton, {}, from);
    // The press uses up the armed mode and turns it into the running one, which the release then
    // resets to DragNone.
    QCOMPARE(armed.frame->armedDrag(), ZrWidgetFrame::DragNone);
    QCOMPARE(armed.frame->dragMode(), mode);
    QTest::mouseMove(armed.button, from + QPoint(40, 30));
    QTest::mouseRelease(armed.button, Qt::LeftButton, {}, armed.button->mapFromGlobal(global));
    QCOMPARE(armed.window.geometry(), geometry);
    QCOMPARE(armed.frame->dragMode(), ZrWidgetFrame::DragNone);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(armed.window.cursor().shape() != cursor);

    // Once is all: the next press clicks the button again.
    QTest::mouseClick(armed.button, Qt::LeftButton, {}, armed.buttonCentre());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(armed.window.geometry(), geometry);
}

void tst_ArmedDrag::escapeAnotherButtonOrDeactivationCancels_data()
{
    // Each string picks a branch in the test; "none" falls through to the final else, which arms
    // DragNone over the pending move.
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << QStringLiteral("escape");
    QTest::newRow("right button") << QStringLiteral("right");
    QTest::newRow("deactivation") << QStringLiteral("deactivate");
    QTest::newRow("arming nothing") << QStringLiteral("none");
}

void tst_ArmedDrag::escapeAnotherButtonOrDeactivationCancels()
{
    QFETCH(QString, how);

    ArmedWindow armed;
    QVERIFY(armed.ok);
    QSignalSpy clicked(armed.button, &QPushButton::clicked);
    armed.frame->armDrag(ZrWidgetFrame::DragMove);
    if (how == QLatin1String("escape")) {
        QTest::keyClick(armed.button, Qt::Key_Escape);
    } else if (how == QLatin1String("right")) {
        QTest::mouseClick(armed.button, Qt::RightButton, {}, armed.buttonCentre());
    } else if (how == QLatin1String("deactivate")) {
        // Sent straight to the window, so the handler runs before sendEvent returns and no real
        // focus change is needed.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&armed.window, &deactivate);
    } else {
        armed.frame->armDrag(ZrWidgetFrame::DragNone);
    }
    QCOMPARE(armed.frame->armedDrag(), ZrWidgetFrame::DragNone);
    QCOMPARE(armed.window.cursor().shape(), Qt::ArrowCursor);

    const QRect before = armed.window.geometry();
    QTest::mouseClick(armed.button, Qt::LeftButton, {}, armed.buttonCentre());
    // This count shows the cancel worked: a drag still armed would take the press, and the count
    // would stay 0.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(armed.window.geometry(), before);
}

void tst_ArmedDrag::systemMenuArmsTheFrameWhereMovesNeedAButton_data()
{
    QTest::addColumn<bool>("needsButton");
    QTest::addColumn<SystemCommand>("command");
    QTest::addColumn<ZrWidgetFrame::DragMode>("armed");

    // The first four rows need a held button, and only Move and Size may arm there. The last two
    // repeat those commands without that need and expect DragNone.
    QTest::newRow("Wayland: Move arms a move") << true << SystemCommand::Move << ZrWidgetFrame::DragMove;
    QTest::newRow("Wayland: Size arms a corner resize")
        << true << SystemCommand::Size << ZrWidgetFrame::DragBottomRight;
    QTest::newRow("Wayland: Maximize arms nothing")
        << true << SystemCommand::Maximize << ZrWidgetFrame::DragNone;
    QTest::newRow("Wayland: a dismissed menu arms nothing")
        << true << SystemCommand::None << ZrWidgetFrame::DragNone;
    QTest::newRow("keyboard moves: Move arms nothing")
        << false << SystemCommand::Move << ZrWidgetFrame::DragNone;
    QTest::newRow("keyboard moves: Size arms nothing")
        << false << SystemCommand::Size << ZrWidgetFrame::DragNone;
}

void tst_ArmedDrag::systemMenuArmsTheFrameWhereMovesNeedAButton()
{
    QFETCH(bool, needsButton);
    QFETCH(SystemCommand, command);
    QFETCH(ZrWidgetFrame::DragMode, armed);

    FakeWindowSystem fake;
    fake.moveNeedsButton = needsButton;
    fake.systemMenuAnswer = command;
    ArmedWindow window;
    QVERIFY(window.ok);
    auto *bar = qobject_cast<ZrWinTitleBar *>(window.frame->titleBar());
    QTest::mouseClick(bar, Qt::RightButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
    QCOMPARE(fake.systemMenuRuns, 1);
    QCOMPARE(window.frame->armedDrag(), armed);
}

QTEST_MAIN(tst_ArmedDrag)
#include "tst_armeddrag.moc"
