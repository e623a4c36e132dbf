#include "demowindow.h"

#include "identitypage.h"
#include "updatepage.h"
#include "settingspage.h"
#include "appearancepage.h"
#include "clientframe.h"
#include "sampledialog.h"
#include "windowspage.h"
#include "filespage.h"
#include "pickerspage.h"

#include <ZrProductInfo.h>

#include <ZrResourceMgr.h>
#include <ZrWidgetFrame.h>
#include <ZrWinTitleBarEx.h>

#include <QApplication>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

DemoWindow::DemoWindow(QWidget *parent)
    : ZrWidgetBase(parent, Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_tabs(new QTabWidget)
{
    setObjectName(QStringLiteral("demoWindow"));
    setWindowTitle(ZrProductInfo::instance()->productName());
    QWidget *content = createClientFrame(this, QStringLiteral("zrWidgetExClient"), QMargins(10, 8, 10, 10));
    content->layout()->addWidget(m_tabs);
    addPage(new IdentityPage, tr("Product"));
    addPage(new UpdatePage, tr("Updates"));
    addPage(new SettingsPage, tr("Settings"));
    addPage(new AppearancePage, tr("Appearance"));
    addPage(new WindowsPage(this), tr("Windows"));
    addPage(new FilesPage, tr("Files"));
    addPage(new PickersPage, tr("Pickers"));

    postCreateDerivedWidget(true, true, createMenuBar());
    m_buttonMenu = new QMenu(this);
    m_buttonMenu->addAction(tr("Framed dialog..."), this, [this] { openSampleDialog(true); });
    m_buttonMenu->addSeparator();
    m_buttonMenu->addAction(tr("Exit"), this, &QWidget::close);
    menuBtnSetMenu(m_buttonMenu);
    updateLogo();
    resize(760, 620);
}

QMenuBar *DemoWindow::createMenuBar()
{
    auto *menuBar = new QMenuBar(this);
    QMenu *file = menuBar->addMenu(tr("&File"));
    file->addAction(tr("Framed &dialog..."), this, [this] { openSampleDialog(true); });
    file->addSeparator();
    file->addAction(tr("E&xit"), this, &QWidget::close);
    QMenu *help = menuBar->addMenu(tr("&Help"));
    help->addAction(tr("About &Qt"), qApp, &QApplication::aboutQt);
    return menuBar;
}

// The extended title bar shows the skin's large product icon when the skin asks for it.
void DemoWindow::updateLogo()
{
    if (auto *bar = qobject_cast<ZrWinTitleBarEx *>(widgetFrame()->titleBar()))
        bar->setLargeIcon(ZrResourceMgr::applicationLargeIconPath());
}

void DemoWindow::on_skinChanged(const QString &strSkinName)
{
    ZrWidgetBase::on_skinChanged(strSkinName);
    updateLogo();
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

void DemoWindow::addPage(QWidget *page, const QString &title)
{
    // Long pages scroll, so that the window fits small screens.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    // The skin paints the page, not the scroll area's fill.
    scroll->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    m_tabs->addTab(scroll, title);
}
