#ifndef FRAMEWORK_TESTS_COMPOSITORSCREEN_H
#define FRAMEWORK_TESTS_COMPOSITORSCREEN_H

// The outside view of a compositor running inside Xvfb (scripts/run-with-weston.sh):
// its output fills the X root window, so an X screenshot of the root shows what the
// compositor shows, and xdotool drives the compositor's pointer through the X server.
// A Wayland client cannot read where its windows are; tests find them in the
// screenshot by a colour nothing else on the screen has.

#include "xpointer.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace CompositorScreen {

inline bool click(const QPoint &pos, int button = 1)
{
    if (!pointerTo(pos))
        return false;
    QTest::qWait(100);
    const bool clicked = xdotool({QStringLiteral("click"), QString::number(button)});
    QTest::qWait(150);
    return clicked;
}

inline bool doubleClick(const QPoint &pos)
{
    if (!pointerTo(pos))
        return false;
    QTest::qWait(100);
    const bool clicked = xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                  QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    QTest::qWait(150);
    return clicked;
}

// What the compositor shows now.
inline QImage grab()
{
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(10000) || import.exitCode() != 0)
        return QImage();
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels of exactly `colour` (empty when there are none).
inline QRect findColour(const QImage &image, const QColor &colour)
{
    const QRgb wanted = colour.rgb() | 0xff000000u;
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xff000000u) != wanted)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Where a window is on the compositor's output, found through one of its widgets
// painted in a colour of its own: `marker` sits at `marker->mapTo(window, 0,0)`.
// Waits until the window shows and has stopped moving.
inline QRect findWindow(const QWidget *marker, const QColor &colour)
{
    QRect last;
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QRect found = findColour(grab(), colour);
        // The whole marker must show (the pointer may hide a corner: move it away first).
        if (!found.isEmpty() && found == last && found.size() == marker->size()) {
            const QPoint origin = found.topLeft() - marker->mapTo(marker->window(), QPoint(0, 0));
            return QRect(origin, marker->window()->size());
        }
        last = found;
        QTest::qWait(100);
    }
    return QRect();
}

// Where `local` of `widget` is on the compositor's output, for a window at `window`.
inline QPoint onScreen(const QRect &window, const QWidget *widget, const QPoint &local)
{
    return window.topLeft() + widget->mapTo(widget->window(), local);
}

// Weston's X11 back end moves its pointer by the X pointer's relative motion, so
// the two drift apart when the X pointer is warped before the compositor sees it.
// Pushing both against the top-left corner of the screen brings them together.
inline void syncPointer()
{
    pointerTo(QPoint(1279, 799));
    QTest::qWait(50);
    pointerTo(QPoint(0, 0));
    QTest::qWait(50);
}

// Out of the way of every window the tests show (the panel's empty middle).
inline void parkPointer()
{
    syncPointer();
    pointerTo(QPoint(640, 10));
    QTest::qWait(100);
}

} // namespace CompositorScreen

#endif
