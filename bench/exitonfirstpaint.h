/*
 * An event filter on the measured window catches its first paint event and queues a zero timer,
 * whose callback prints the memory and quits the event loop.
 */
#ifndef BENCH_EXITONFIRSTPAINT_H
#define BENCH_EXITONFIRSTPAINT_H

#include "residentmemory.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

// Ends the program after the first paint of `window`, printing its resident memory
// then ("rss-kb N").
class ExitOnFirstPaint : public QObject
{
public:
    explicit ExitOnFirstPaint(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Further paint events can arrive before the loop ends; m_done keeps them from queuing a
        // second report.
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            // The filter runs before the window handles the event, so the report waits for the
            // next loop pass, after this paint.
            QTimer::singleShot(0, qApp, [] {
                QTextStream(stdout) << "rss-kb " << residentKilobytes() << Qt::endl;
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_done = false;
};

#endif
