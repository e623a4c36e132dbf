#ifndef DEMO_DEMOWINDOW_H
#define DEMO_DEMOWINDOW_H

#include <ZrWidgetBase.h>

class QMenu;
class QMenuBar;
class QTabWidget;

// The demo's main window: one page per area of the library, framed by the
// framework (extended title bar with a menu bar, menu button and the skin's logo).
class DemoWindow : public ZrWidgetBase
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

    void addPage(QWidget *page, const QString &title);

public Q_SLOTS:
    /// Opens the framed sample dialog: modal, or beside the window without blocking.
    void openSampleDialog(bool modal = true);
    void on_skinChanged(const QString &strSkinName) override;

private:
    QMenuBar *createMenuBar();
    void updateLogo();

    QTabWidget *m_tabs;
    QMenu *m_buttonMenu = nullptr;
};

#endif
