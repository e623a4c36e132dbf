#ifndef DEMO_DEMOWINDOW_H
#define DEMO_DEMOWINDOW_H

#include <ZrMainWindowBase.h>

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QScrollArea;
class QTabWidget;

// The demo's main window: a frameless main window of the family with the standard
// File, Tools and Help menus in the extended title bar, one page per area of the
// library, and the two other kinds of main window a menu away.
class DemoWindow : public ZrMainWindowBase
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

    /// Adds a tab for the page of object name `name`, whose title is `title` (an
    /// untranslated text of the context "DemoWindow", marked with QT_TR_NOOP) in the
    /// current language. `make` builds the page inside the parent it is given, the
    /// first time its tab is shown or the page is asked for: in the skin and the
    /// language of that moment.
    void addPage(const QString &name, const char *title, const std::function<QWidget *(QWidget *)> &make);
    /// The page of object name `name`, built now if it was not yet; null if there is none.
    QWidget *page(const QString &name);
    /// Makes the page of object name `name`, or the page holding a widget of that name,
    /// the current one. Returns false, and changes nothing, when there is none.
    bool showPage(const QString &name);

public Q_SLOTS:
    /// Opens the framed sample dialog: modal, or beside the window without blocking.
    void openSampleDialog(bool modal = true);
    /// A ZrMainWindow hosting a QMainWindow, and a ZrNativeMainWindow.
    void openHostedWindow();
    void openNativeWindow();
    /// Grows the window, as far as its screen allows, until the tab titles and every
    /// page fit without scrolling sideways.
    void fitToTexts();
    void on_skinChanged(const QString &strSkinName) override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    struct Page
    {
        QScrollArea *scroll;
        QString name;
        const char *title;
        std::function<QWidget *(QWidget *)> make;
    };

    QWidget *buildPage(int index);
    QMenuBar *createMenuBar();
    void retranslateDemo();
    void updateLogo();

    QTabWidget *m_tabs;
    QList<Page> m_pages;
    QMenu *m_buttonMenu = nullptr;
    QMenu *m_windowsMenu = nullptr;
    QAction *m_dialogAction = nullptr;
    QAction *m_hostedAction = nullptr;
    QAction *m_nativeAction = nullptr;
    QAction *m_aboutQtAction = nullptr;
    QAction *m_buttonDialogAction = nullptr;
    QAction *m_buttonExitAction = nullptr;
    QPointer<QWidget> m_hosted;
    QPointer<QWidget> m_native;
};

#endif
