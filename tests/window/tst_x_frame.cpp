// Framed windows under a real X server and window manager (run through
// scripts/run-with-openbox.sh, whose openbox leaves a work area of 1280 x 760 on a
// 1280 x 800 screen). The pointer is driven with xdotool, so the window manager
// sees real button presses and motion.

#include "ZrWidgetBase.h"
#include "ZrWidgetFrame.h"
#include "maskimages.h"
#include "presscounter.h"
#include "xpointer.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace {

// Counts the mouse events that reach it while letting presses through to the window.
class Probe : public PressCounter<QLabel>
{
public:
    explicit Probe(QWidget *parent)
        : PressCounter<QLabel>(QStringLiteral("drag me"), parent)
    { }
};

class XWindow : public ZrWidgetBase
{
    Q_OBJECT

public:
    XWindow()
        : ZrWidgetBase(nullptr, Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    {
        auto *outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        auto *client = new QFrame(this);
        client->setObjectName(QStringLiteral("zrWidgetExClient"));
        outer->addWidget(client);
        auto *inner = new QVBoxLayout(client);
        inner->setContentsMargins(0, 0, 0, 0);
        inner->setSpacing(0);
        probe = new Probe(client);
        probe->setMinimumSize(200, 150);
        inner->addWidget(probe);
        postCreateDerivedWidget(true, false, nullptr);
    }
    Probe *probe = nullptr;
};

// The window's bounding shape as the X server holds it.
QRegion xShape(WId window, bool *shaped)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return QRegion();
    int boundingShaped = 0, xb, yb, clipShaped = 0, xc, yc;
    unsigned wb, hb, wc, hc;
    XShapeQueryExtents(display, Window(window), &boundingShaped, &xb, &yb, &wb, &hb, &clipShaped, &xc, &yc,
                       &wc, &hc);
    *shaped = boundingShaped != 0;
    int count = 0, ordering = 0;
    XRectangle *rects = XShapeGetRectangles(display, Window(window), ShapeBounding, &count, &ordering);
    QRegion region;
    for (int i = 0; i < count; ++i)
        region |= QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    if (rects)
        XFree(rects);
    XCloseDisplay(display);
    return region;
}

QString writeMaskImage(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("mask.png"));
    return roundedMaskImage(8).save(path) ? path : QString();
}

} // namespace

class tst_XFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void maximizingKeepsTheWindowInTheWorkArea();
    void draggingTheWindowHandsTheMoveToTheWindowManager();
    void draggingAnEdgeHandsTheResizeToTheWindowManager();
    void maskIsTheWindowsRealShape();

private:
    void showAt(XWindow &window, const QRect &geometry);
};

void tst_XFrame::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs the xcb platform (run through scripts/run-with-openbox.sh)");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The fixture: openbox's margins leave the bottom 40 pixels out of the work area.
    QCOMPARE(screen->geometry(), QRect(0, 0, 1280, 800));
    QCOMPARE(screen->availableGeometry(), QRect(0, 0, 1280, 760));
}

void tst_XFrame::cleanup()
{
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
}

void tst_XFrame::showAt(XWindow &window, const QRect &geometry)
{
    window.setGeometry(geometry);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QTest::qWait(200);
}

void tst_XFrame::maximizingKeepsTheWindowInTheWorkArea()
{
    XWindow window;
    showAt(window, QRect(100, 100, 400, 300));
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    const QRect area = window.screen()->availableGeometry();
    QTRY_COMPARE(window.frameGeometry(), area);
    QVERIFY(area.contains(window.frameGeometry()));

    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_COMPARE(window.size(), QSize(400, 300));
}

void tst_XFrame::draggingTheWindowHandsTheMoveToTheWindowManager()
{
    XWindow window;
    showAt(window, QRect(200, 150, 400, 300));
    const QPoint start = window.pos();
    const QPoint grip = window.probe->mapToGlobal(window.probe->rect().center());
    QVERIFY(window.childAt(window.mapFromGlobal(grip)) == window.probe);

    QVERIFY(dragPointer(grip, grip + QPoint(120, 90)));
    // The window manager moved it by the pointer's way, to the pixel.
    QTRY_VERIFY(window.pos().x() > start.x() + 90);
    QTest::qWait(200);
    const QPoint moved = window.pos() - start;
    QVERIFY2(qAbs(moved.x() - 120) <= 1 && qAbs(moved.y() - 90) <= 1,
             qPrintable(QStringLiteral("moved by %1,%2").arg(moved.x()).arg(moved.y())));
    QCOMPARE(window.size(), QSize(400, 300));
    // The release the window manager kept reached the widget that had the press, once.
    QCOMPARE(window.probe->presses, 1);
    QTRY_COMPARE(window.probe->releases, 1);
    QCOMPARE(window.widgetFrame()->dragMode(), ZrWidgetFrame::DragNone);

    // The window takes clicks again afterwards.
    const QPoint again = window.probe->mapToGlobal(window.probe->rect().center());
    QVERIFY(pointerTo(again));
    QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("1")}));
    QTRY_COMPARE(window.probe->presses, 2);
    QTRY_COMPARE(window.probe->releases, 2);

    // Hover feedback survives the move: the edge shows its cursor again.
    QVERIFY(pointerTo(window.mapToGlobal(QPoint(window.width() - 1, window.height() / 2))));
    QTRY_COMPARE(window.cursor().shape(), Qt::SizeHorCursor);
}

void tst_XFrame::draggingAnEdgeHandsTheResizeToTheWindowManager()
{
    XWindow window;
    window.setMinimumSize(300, 200);
    showAt(window, QRect(200, 150, 400, 300));
    const QPoint start = window.pos();
    const QPoint edge = window.mapToGlobal(QPoint(window.width() - 1, window.height() / 2));

    QVERIFY(dragPointer(edge, edge + QPoint(80, 0)));
    QTRY_VERIFY(window.width() > 440);
    QTest::qWait(200);
    QVERIFY2(qAbs(window.width() - 480) <= 1, qPrintable(QString::number(window.width())));
    QCOMPARE(window.height(), 300);
    QCOMPARE(window.pos(), start);

    // The window manager honours the minimum size the frame reports.
    const QPoint edgeNow = window.mapToGlobal(QPoint(window.width() - 1, window.height() / 2));
    QVERIFY(dragPointer(edgeNow, edgeNow - QPoint(400, 0)));
    QTRY_COMPARE(window.width(), 300);
}

void tst_XFrame::maskIsTheWindowsRealShape()
{
    QTemporaryDir dir;
    const QString path = writeMaskImage(dir);
    QVERIFY(!path.isEmpty());
    XWindow window;
    window.widgetFrame()->setMaskImage(path);
    window.widgetFrame()->setMaskMargin(QStringLiteral("8,8,8,8"));
    showAt(window, QRect(150, 150, 360, 240));
    QTRY_VERIFY(!window.mask().isEmpty());

    bool shaped = false;
    QTRY_VERIFY(!xShape(window.winId(), &shaped).isEmpty() && shaped);
    const QRegion shape = xShape(window.winId(), &shaped);
    QVERIFY((shape ^ window.mask()).isEmpty());
    QVERIFY(!shape.contains(QPoint(0, 0)));
    QVERIFY(shape.contains(QPoint(180, 0)));

    // Maximised, the window is a plain rectangle again.
    window.showMaximized();
    QTRY_VERIFY(window.isMaximized());
    QTRY_VERIFY(xShape(window.winId(), &shaped).contains(QPoint(0, 0)));
    window.showNormal();
    QTRY_VERIFY(!window.isMaximized());
    QTRY_VERIFY(!xShape(window.winId(), &shaped).contains(QPoint(0, 0)));
}

QTEST_MAIN(tst_XFrame)
#include "tst_x_frame.moc"
