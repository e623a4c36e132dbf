#ifndef FRAMEWORK_TESTS_XPOINTER_H
#define FRAMEWORK_TESTS_XPOINTER_H

// The pointer and keyboard of an X display driven with xdotool, so that the window
// manager sees real button presses, motion and keys (the X suites run under
// scripts/run-with-wm.sh).

#include <QByteArray>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

inline bool pointerTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// How a hand drags: the way split into `steps` equal steps, `stepMs` apart. The
// first step is as big as every other (a hand does not creep off the press
// point), so a window that loses a motion ends visibly short.
struct DragPace
{
    int steps = 6;
    int stepMs = 60;
};

// Presses at `from`, moves in steps to `to` and releases there, giving the event
// loop time between the steps as a user's hand would.
inline bool dragPointer(const QPoint &from, const QPoint &to, const DragPace &pace = DragPace())
{
    if (!pointerTo(from))
        return false;
    QTest::qWait(100);
    if (!xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    QTest::qWait(100);
    const int steps = qMax(1, pace.steps);
    for (int i = 1; i <= steps; ++i) {
        if (!pointerTo(from + (to - from) * i / steps))
            return false;
        QTest::qWait(pace.stepMs);
    }
    QTest::qWait(100);
    const bool released = xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(200);
    return released;
}

// Keys typed through the X server, so that a window manager's keyboard grab sees them.
inline bool typeKeys(const QStringList &keys)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"),
                  QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Where the X server has the window: what the user sees, whatever the toolkit believes.
inline QRect serverGeometry(const QWidget &window)
{
    QProcess p;
    p.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window.winId())});
    if (!p.waitForFinished())
        return QRect();
    QRect geometry(-1, -1, 0, 0);
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("X="))
            geometry.moveLeft(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            geometry.moveTop(line.mid(2).toInt());
        else if (line.startsWith("WIDTH="))
            geometry.setWidth(line.mid(6).toInt());
        else if (line.startsWith("HEIGHT="))
            geometry.setHeight(line.mid(7).toInt());
    }
    return geometry;
}

inline QPoint serverPosition(const QWidget &window)
{
    return serverGeometry(window).topLeft();
}

#endif
