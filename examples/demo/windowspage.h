#ifndef DEMO_WINDOWSPAGE_H
#define DEMO_WINDOWSPAGE_H

#include <QWidget>

class DemoWindow;

// Framed windows: opens the framed sample dialog and plays with the main window's
// extended window flags.
class WindowsPage : public QWidget
{
    Q_OBJECT

public:
    explicit WindowsPage(DemoWindow *window);
};

#endif
