#include "demowindow.h"

#include "identitypage.h"
#include "updatepage.h"
#include "settingspage.h"
#include "appearancepage.h"

#include <ZrProductInfo.h>

#include <QTabWidget>
#include <QVBoxLayout>

DemoWindow::DemoWindow(QWidget *parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("demoWindow"));
    setWindowTitle(ZrProductInfo::instance()->productName());
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    addPage(new IdentityPage, tr("Product"));
    addPage(new UpdatePage, tr("Updates"));
    addPage(new SettingsPage, tr("Settings"));
    addPage(new AppearancePage, tr("Appearance"));
    resize(760, 620);
}

void DemoWindow::addPage(QWidget *page, const QString &title)
{
    m_tabs->addTab(page, title);
}
