#ifndef FRAMEWORK_TESTS_FLAGWINDOW_H
#define FRAMEWORK_TESTS_FLAGWINDOW_H

#include <QMouseEvent>
#include <QWidget>

// The smallest window a title bar can follow: it keeps its flags in the dynamic
// properties "windowFlags" and "windowFlagsEx" and announces changes the way the
// framework's window bases do.
class FlagWindow : public QWidget
{
    Q_OBJECT

public:
    explicit FlagWindow(int flags = Qt::FramelessWindowHint | Qt::WindowCloseButtonHint)
    {
        applyFlags(flags);
    }

    void applyFlags(int flags)
    {
        setWindowFlags(Qt::Window | Qt::WindowFlags(flags));
        setProperty("windowFlags", int(windowFlags()));
        Q_EMIT windowFlagsChanged(int(windowFlags()));
    }

    void applyFlagsEx(int flags)
    {
        setProperty("windowFlagsEx", flags);
        Q_EMIT windowFlagsExChanged(flags);
    }

    // Presses and double clicks the title bar let through, as a frame would see them.
    int pressesSeen = 0;
    int doubleClicksSeen = 0;

Q_SIGNALS:
    void windowFlagsChanged(int flag);
    void windowFlagsExChanged(int flag);

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++pressesSeen;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        ++doubleClicksSeen;
        event->accept();
    }
};

#endif
