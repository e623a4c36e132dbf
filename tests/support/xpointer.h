#ifndef FRAMEWORK_TESTS_XPOINTER_H
#define FRAMEWORK_TESTS_XPOINTER_H

// The pointer of an X display driven with xdotool, so that the window manager sees
// real button presses and motion (the X suites run under scripts/run-with-openbox.sh).

#include <QPoint>
#include <QProcess>
#include <QStringList>
#include <QTest>

inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

inline bool pointerTo(const QPoint &global)
{
    return xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

// Presses at `from`, moves in steps to `to` and releases there, giving the event
// loop time between the steps as a user's hand would.
inline bool dragPointer(const QPoint &from, const QPoint &to)
{
    if (!pointerTo(from))
        return false;
    QTest::qWait(100);
    if (!xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}))
        return false;
    QTest::qWait(100);
    // A window system takes a drag over on the first motion after the press and
    // follows the pointer from there: a first step of two pixels keeps the lag small.
    const QPoint nudge((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    if (!pointerTo(from + nudge * 2))
        return false;
    QTest::qWait(100);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        if (!pointerTo(from + (to - from) * i / steps))
            return false;
        QTest::qWait(60);
    }
    QTest::qWait(100);
    const bool released = xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QTest::qWait(200);
    return released;
}

#endif
