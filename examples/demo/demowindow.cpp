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

#include <Framework.h>
#include <ZrApplicationUpdate.h>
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

    // The pages, one line each. Each is built the first time its tab is shown (or
    // something asks for it): the window shows sooner, and a page built later comes
    // out in the skin and the language of that moment.
    addPage(QStringLiteral("identityPage"), QT_TR_NOOP("Product"),
            [](QWidget *parent) { return new IdentityPage(parent); });
    addPage(QStringLiteral("updatePage"), QT_TR_NOOP("Updates"),
            [](QWidget *parent) { return new UpdatePage(parent); });
    addPage(QStringLiteral("settingsPage"), QT_TR_NOOP("Settings"),
            [](QWidget *parent) { return new SettingsPage(parent); });
    addPage(QStringLiteral("appearancePage"), QT_TR_NOOP("Appearance"),
            [](QWidget *parent) { return new AppearancePage(parent); });
    addPage(QStringLiteral("windowsPage"), QT_TR_NOOP("Windows"),
            [this](QWidget *parent) { return new WindowsPage(this, parent); });
    addPage(QStringLiteral("dialogsPage"), QT_TR_NOOP("Dialogs"),
            [](QWidget *parent) { return new DialogsPage(parent); });
    addPage(QStringLiteral("pickersPage"), QT_TR_NOOP("Pickers"),
            [](QWidget *parent) { return new PickersPage(parent); });
    addPage(QStringLiteral("filesPage"), QT_TR_NOOP("Files"),
            [](QWidget *parent) { return new FilesPage(parent); });
    addPage(QStringLiteral("galleryPage"), QT_TR_NOOP("Widgets"),
            [](QWidget *parent) { return new GalleryPage(parent); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        for (int i = 0; i < m_pages.size(); ++i) {
            if (m_pages.at(i).scroll == m_tabs->widget(index) && !m_pages.at(i).scroll->widget()) {
                buildPage(i);
                // A page shown for the first time may need more room than those before it.
                if (isVisible())
                    fitToTexts();
            }
        }
    });
    // The answer to a check made before the Updates page was first shown (Help >
    // Update..., the automatic check) shows there all the same.
    if (ZrApplicationUpdate *updater = Framework::applicationUpdate()) {
        connect(updater, &ZrApplicationUpdate::appUpdateCheckResult, this,
                [this](bool newVersion, const QString &reason) {
                    const auto built = [this](const QString &name) {
                        for (const Page &entry : std::as_const(m_pages)) {
                            if (entry.name == name)
                                return entry.scroll->widget() != nullptr;
                        }
                        return false;
                    };
                    // Once built, the page follows the answers itself.
                    if (!built(QStringLiteral("updatePage"))) {
                        if (auto *updates = qobject_cast<UpdatePage *>(page(QStringLiteral("updatePage"))))
                            updates->showResult(newVersion, reason);
                    }
                });
    }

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
}

// Longer languages (German) and larger skins need more room than English: the window
// grows, as far as the screen allows, until every tab's title shows without scroll
// arrows and no built page needs scrolling sideways (the current page is built now,
// the others when first shown). It never shrinks on its own.
void DemoWindow::fitToTexts()
{
    if (const int current = m_tabs->currentIndex(); current >= 0)
        buildPage(current);
    if (QLayout *own = layout())
        own->activate();
    const int around = width() - m_tabs->width();
    int needed = m_tabs->tabBar()->sizeHint().width() + 4;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    for (const Page &entry : std::as_const(m_pages)) {
        if (const QWidget *page = entry.scroll->widget())
            needed = qMax(needed, page->minimumSizeHint().width() + scrollBar + 8);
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
    for (const Page &entry : std::as_const(m_pages))
        m_tabs->setTabText(m_tabs->indexOf(entry.scroll), tr(entry.title));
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

void DemoWindow::showEvent(QShowEvent *event)
{
    // The current page, if nothing asked for it before.
    if (const int current = m_tabs->currentIndex(); current >= 0)
        buildPage(current);
    ZrMainWindowBase::showEvent(event);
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

void DemoWindow::addPage(const QString &name, const char *title,
                         const std::function<QWidget *(QWidget *)> &make)
{
    // Long pages scroll, so that the window fits small screens.
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The skin paints the page, not the scroll area's fill.
    scroll->viewport()->setAutoFillBackground(false);
    m_tabs->addTab(scroll, tr(title));
    m_pages.append({scroll, name, title, make});
}

QWidget *DemoWindow::buildPage(int index)
{
    const Page &entry = m_pages.at(index);
    if (QWidget *built = entry.scroll->widget())
        return built;
    // The page is made in the scroll area's viewport, in its tab, before it fills up:
    // every move of a built page into another parent passes the style, fonts and
    // palettes down all its widgets again.
    QWidget *page = entry.make(entry.scroll->viewport());
    page->setAutoFillBackground(false);
    entry.scroll->setWidget(page);
    return page;
}

QWidget *DemoWindow::page(const QString &name)
{
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i).name != name)
            continue;
        const bool wasBuilt = m_pages.at(i).scroll->widget() != nullptr;
        QWidget *built = buildPage(i);
        if (!wasBuilt && isVisible())
            fitToTexts();
        return built;
    }
    return nullptr;
}

bool DemoWindow::showPage(const QString &name)
{
    int found = -1;
    for (int i = 0; i < m_pages.size() && found < 0; ++i) {
        if (m_pages.at(i).name == name)
            found = i;
    }
    // A widget on one of the pages: they are built until one holds it.
    for (int i = 0; i < m_pages.size() && found < 0; ++i) {
        if (buildPage(i)->findChild<QWidget *>(name))
            found = i;
    }
    if (found < 0)
        return false;
    m_tabs->setCurrentWidget(m_pages.at(found).scroll);
    return true;
}
