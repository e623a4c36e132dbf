#ifndef DEMO_WINDOWSPAGE_H
#define DEMO_WINDOWSPAGE_H

#include <QWidget>

class DemoWindow;
class QCheckBox;
class QLabel;
class QPushButton;

// Framed windows: opens the framed sample dialog and the other two kinds of main
// window, and plays with the main window's extended window flags.
class WindowsPage : public QWidget
{
    Q_OBJECT

public:
    explicit WindowsPage(DemoWindow *window, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_note;
    QPushButton *m_open;
    QPushButton *m_hosted;
    QPushButton *m_native;
    QCheckBox *m_disableClose;
};

#endif
