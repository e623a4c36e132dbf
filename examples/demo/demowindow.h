#ifndef DEMO_DEMOWINDOW_H
#define DEMO_DEMOWINDOW_H

#include <QWidget>

class QTabWidget;

// The demo's main window: one page per area of the library.
class DemoWindow : public QWidget
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

    void addPage(QWidget *page, const QString &title);

private:
    QTabWidget *m_tabs;
};

#endif
