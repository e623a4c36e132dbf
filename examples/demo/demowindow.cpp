#include "demowindow.h"

#include "appearancepage.h"
#include "clientframe.h"
#include "demomainwindows.h"
#include "dialogspage.h"
#include "filespage.h"
#include "gallerypage.h"
#include "identitypage.h"
#include "pickerspage.h"
#include "sampledialog.h"
#include "settingspage.h"
#include "updatepage.h"
#include "windowspage.h"

#include <ZrResourceMgr.h>
#include <ZrWinTitleBarEx.h>

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QLayout>
#include <QTimer>
#include <QTabBar>
#include <QStyle>
#include <QScreen>
#include <QVBoxLayout>

DemoWindow::DemoWindow(QWidget *parent)
    : ZrMainWindowBase(parent)
    , m_tabs(new QTabWidget)
{
    setObjectName(QStringLiteral("demoWindow"));
    QWidget *content = createClientFrame(this, QStringLiteral("zrMainWindowClient"), QMargins(10, 8, 10, 10));
    content->layout()->addWidget(m_tabs);

    // The pages, one line each.
    addPage([](QWidget *parent) { return new IdentityPage(parent); }, QT_TR_NOOP("Product"));
    addPage([](QWidget *parent) { return new UpdatePage(parent); }, QT_TR_NOOP("Updates"));
    addPage([](QWidget *parent) { return new SettingsPage(parent); }, QT_TR_NOOP("Settings"));
    addPage([](QWidget *parent) { return new AppearancePage(parent); }, QT_TR_NOOP("Appearance"));
    addPage([this](QWidget *parent) { return new WindowsPage(this, parent); }, QT_TR_NOOP("Windows"));
    addPage([](QWidget *parent) { return new DialogsPage(parent); }, QT_TR_NOOP("Dialogs"));
    addPage([](QWidget *parent) { return new PickersPage(parent); }, QT_TR_NOOP("Pickers"));
    addPage([](QWidget *parent) { return new FilesPage(parent); }, QT_TR_NOOP("Files"));
    addPage([](QWidget *parent) { return new GalleryPage(parent); }, QT_TR_NOOP("Widgets"));

    QMenuBar *bar = createMenuBar();
    // File > Exit, Tools > Skin and Language, Help with the product's links,
    // Update... and About..., around the demo's own menus.
    appendStandardMenus(bar);
    m_aboutQtAction = menuHelp()->addAction(QString(), qApp, &QApplication::aboutQt);
    postCreateDerivedMainWindow(true, true, bar);

    m_buttonMenu = new QMenu(this);
    m_buttonDialogAction = m_buttonMenu->addAction(QString(), this, [this] { openSampleDialog(true); });
    m_buttonMenu->addSeparator();
    m_buttonExitAction = m_buttonMenu->addAction(QString(), this, &QWidget::close);
    menuBtnSetMenu(m_buttonMenu);
    updateLogo();
    retranslateDemo();
    resize(780, 640);
    fitToTexts();
}

// Longer languages (German) and larger skins need more room than English: the window
// grows, as far as the screen allows, until every tab's title shows without scroll
// arrows and no page needs scrolling sideways. It never shrinks on its own.
void DemoWindow::fitToTexts()
{
    if (QLayout *own = layout())
        own->activate();
    const int around = width() - m_tabs->width();
    int needed = m_tabs->tabBar()->sizeHint().width() + 4;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (const auto &page : std::as_const(m_pages)) {
        if (auto *scroll = qobject_cast<QScrollArea *>(page.first); scroll && scroll->widget())
            needed = qMax(needed, scroll->widget()->minimumSizeHint().width() + scrollBar + 8);
    }
    const QRect available = screen() ? screen()->availableGeometry() : QRect();
    int wanted = needed + around;
    if (available.isValid())
        wanted = qMin(wanted, available.width());
    if (wanted <= width())
        return;
    resize(wanted, height());
    // Still on the screen, as far as it goes.
    if (available.isValid() && x() + width() > available.right() + 1)
        move(qMax(available.left(), available.right() + 1 - width()), y());
}

QMenuBar *DemoWindow::createMenuBar()
{
    auto *menuBar = new QMenuBar(this);
    // Named as the framework looks for it: the standard Exit joins this File menu.
    QMenu *file = menuBar->addMenu(QString());
    file->setObjectName(QStringLiteral("menuFile"));
    m_dialogAction = file->addAction(QString(), this, [this] { openSampleDialog(true); });
    m_windowsMenu = menuBar->addMenu(QString());
    m_windowsMenu->setObjectName(QStringLiteral("menuWindows"));
    m_hostedAction = m_windowsMenu->addAction(QString(), this, &DemoWindow::openHostedWindow);
    m_nativeAction = m_windowsMenu->addAction(QString(), this, &DemoWindow::openNativeWindow);
    return menuBar;
}

void DemoWindow::retranslateDemo()
{
    for (const auto &page : std::as_const(m_pages))
        m_tabs->setTabText(m_tabs->indexOf(page.first), tr(page.second));
    m_dialogAction->setText(tr("Framed &dialog..."));
    m_windowsMenu->setTitle(tr("&Windows"));
    m_hostedAction->setText(tr("&Hosted main window..."));
    m_nativeAction->setText(tr("&Native-frame window..."));
    m_aboutQtAction->setText(tr("About &Qt"));
    m_buttonDialogAction->setText(tr("Framed dialog..."));
    m_buttonExitAction->setText(tr("Exit"));
}

void DemoWindow::changeEvent(QEvent *event)
{
    // The framework retranslates its menus and the title first.
    ZrMainWindowBase::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && m_buttonMenu) {
        retranslateDemo();
        // Once every page has its new texts.
        QTimer::singleShot(0, this, &DemoWindow::fitToTexts);
    }
}

void DemoWindow::closeEvent(QCloseEvent *event)
{
    saveWindowPos();
    for (QWidget *window : {m_hosted.data(), m_native.data()}) {
        if (window)
            window->close();
    }
    ZrMainWindowBase::closeEvent(event);
}

// The extended title bar shows the skin's large product icon when the skin asks for it.
void DemoWindow::updateLogo()
{
    setLargeIcon(ZrResourceMgr::applicationLargeIconPath());
}

void DemoWindow::on_skinChanged(const QString &strSkinName)
{
    ZrMainWindowBase::on_skinChanged(strSkinName);
    updateLogo();
    QTimer::singleShot(0, this, &DemoWindow::fitToTexts);
}

void DemoWindow::openSampleDialog(bool modal)
{
    if (modal) {
        SampleDialog dialog(this);
        dialog.exec();
        return;
    }
    // Without a parent, so that the window manager places it where asked rather
    // than over this window as it does with transient dialogs.
    auto *dialog = new SampleDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &QObject::destroyed, dialog, &QWidget::close);
    dialog->adjustSize();
    dialog->move(geometry().right() + 24, y() + 80);
    dialog->show();
}

void DemoWindow::openHostedWindow()
{
    if (!m_hosted) {
        m_hosted = createHostedMainWindow();
        m_hosted->move(pos() + QPoint(60, 60));
    }
    m_hosted->show();
    m_hosted->raise();
}

void DemoWindow::openNativeWindow()
{
    if (!m_native) {
        m_native = createNativeMainWindow();
        m_native->move(pos() + QPoint(80, 80));
    }
    m_native->show();
    m_native->raise();
}

void DemoWindow::addPage(const std::function<QWidget *(QWidget *)> &make, const char *title)
{
    // Long pages scroll, so that the window fits small screens. The scroll area is in
    // its tab, and the page is made in it, before the page fills up: every move of a
    // built page into another parent passes the style, fonts and palettes down all its
    // widgets again.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The skin paints the page, not the scroll area's fill.
    scroll->viewport()->setAutoFillBackground(false);
    m_tabs->addTab(scroll, tr(title));
    QWidget *page = make(scroll->viewport());
    page->setAutoFillBackground(false);
    scroll->setWidget(page);
    m_pages.append({scroll, title});
}
