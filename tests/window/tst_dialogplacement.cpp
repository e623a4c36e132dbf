// Placing a dialog over a reference widget on a desktop of two screens (the
// offscreen platform configured by twoscreens.json: 1000 x 700 and, to its right,
// 800 x 600).

#include "ZrDialogBase.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace {

// With the size fixed, the position is the only part of the geometry left for the placement to
// decide.
class SizedDialog : public ZrDialogBase
{
public:
    SizedDialog(QWidget *parent, const QSize &size)
        : ZrDialogBase(parent)
    {
        // This sets the minimum and the maximum alike, so the dialog keeps the row's size even
        // when it exceeds the screen.
        setFixedSize(size);
    }
};

} // namespace

class tst_DialogPlacement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dialogIsCentredOverTheReference_data();
    void dialogIsCentredOverTheReference();
    void dialogWithoutReferenceIsCentredOnThePrimaryScreen();
};

void tst_DialogPlacement::initTestCase()
{
    // The expected positions below hold only with both screens; if this fails, QTest runs none of
    // the test functions.
    QCOMPARE(QGuiApplication::screens().size(), 2);
}

void tst_DialogPlacement::dialogIsCentredOverTheReference_data()
{
    QTest::addColumn<QRect>("reference");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pos");

    // x = 100 + (400 - 200) / 2 = 200 and y = 100 + (300 - 100) / 2 = 200.
    QTest::newRow("centred over a window on the primary screen")
        << QRect(100, 100, 400, 300) << QSize(200, 100) << QPoint(200, 200);
    QTest::newRow("centred over a window on the secondary screen")
        << QRect(1200, 100, 400, 300) << QSize(200, 100) << QPoint(1300, 200);
    // Plain centring would give (740, 520), and the dialog would end at 1040 and 720, past 1000
    // and 700. It is pushed back to (699, 499), which leaves one free pixel at the right and
    // bottom.
    QTest::newRow("held inside the work area at the right and bottom")
        << QRect(800, 550, 180, 140) << QSize(300, 200) << QPoint(1000 - 1 - 300, 700 - 1 - 200);
    // Centring would give x = 1100 + (300 - 900) / 2 = 800, which is on the primary screen. The
    // dialog must start at the corner of the reference's own screen instead.
    QTest::newRow("larger than the work area: its top-left corner")
        << QRect(1100, 50, 300, 200) << QSize(900, 700) << QPoint(1000, 0);
}

void tst_DialogPlacement::dialogIsCentredOverTheReference()
{
    QFETCH(QRect, reference);
    QFETCH(QSize, size);
    QFETCH(QPoint, pos);
    QWidget window;
    window.setGeometry(reference);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SizedDialog dialog(&window, size);
    dialog.adjuestDlgSizeAndShow(&window);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isModal());
    QCOMPARE(dialog.geometry(), QRect(pos, size));
}

void tst_DialogPlacement::dialogWithoutReferenceIsCentredOnThePrimaryScreen()
{
    SizedDialog dialog(nullptr, QSize(200, 100));
    dialog.adjuestDlgSizeAndShow(nullptr);
    // (1000 - 200) / 2 = 400 and (700 - 100) / 2 = 300.
    QCOMPARE(dialog.geometry(), QRect(400, 300, 200, 100));
}

QTEST_MAIN(tst_DialogPlacement)
#include "tst_dialogplacement.moc"
