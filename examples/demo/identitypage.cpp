/*
 * Shows the product's identity as a form of labels and values, and supplies the same list to
 * callers that have no window. facts() reads the product and resource singletons and returns the
 * pairs in display order; refresh() turns them into rows. Nothing is cached: the constructor and
 * every language change go through refresh(), which reads all of it again. main() runs
 * Framework::init(), which reads the product files, before either use.
 */
#include "identitypage.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QEvent>
#include <QFormLayout>
#include <QLabel>

namespace {
// An empty list still gives the row a visible value, "(none)"; a list of "A" and "B" gives "A, B".
QString listText(const QStringList &list)
{
    return list.isEmpty() ? IdentityPage::tr("(none)") : list.join(QStringLiteral(", "));
}
} // namespace

IdentityPage::IdentityPage(QWidget *parent)
    : QWidget(parent)
    , m_form(new QFormLayout(this))
{
    // The --page option finds a page by this object name, so a rename changes what the user has to
    // type.
    setObjectName(QStringLiteral("identityPage"));
    refresh();
}

// Static, so that printFacts() can call it without building a page. The labels pass through tr()
// on each call and so come out in the language installed at that moment.
QList<QPair<QString, QString>> IdentityPage::facts()
{
    const ZrProductInfo *product = ZrProductInfo::instance();
    const ZrResourceMgr *resources = ZrResourceMgr::instance();
    return {
        {tr("Product name"), product->productName()},
        {tr("Native name"), product->productNativeName()},
        {tr("Description"), product->description()},
        {tr("Product version"), product->productVersion()},
        {tr("Program"), product->programName() + QLatin1Char(' ') + product->programVersion()},
        {tr("Product ID"), product->productID()},
        {tr("Company"), product->companyFullName()},
        {tr("Brand"), product->brand()},
        {tr("Years"), product->foundToYear()},
        {tr("Home page"), product->homePage()},
        {tr("Product page"), product->productUrl()},
        {tr("Support"), product->supportUrl()},
        {tr("Sales e-mail"), product->salesEMail()},
        {tr("Support e-mail"), product->supportEMail()},
        {tr("Online manual"), product->manualUrl()},
        {tr("Purchase link"), product->purchaseUrl()},
        {tr("Update server"), product->updateUrl()},
        {tr("Allowed skins"), listText(product->allowedSkins())},
        {tr("Installed skins"), listText(resources->installSkins())},
        {tr("Default skin"), product->defaultSkin()},
        {tr("Allowed languages"), listText(product->allowedLanguages())},
        {tr("Installed languages"), listText(resources->installLanguages())},
        {tr("System language"), resources->localLanguage()},
        {tr("Default language"), product->defaultLanguage()},
        {tr("Resource root"), resources->productResourceRoot()},
    };
}

void IdentityPage::refresh()
{
    // removeRow() also deletes the row's widgets, so repeated refreshes leave no old labels
    // behind. The later rows move up, which is why index 0 is removed each time.
    while (m_form->rowCount() > 0)
        m_form->removeRow(0);
    for (const auto &fact : facts()) {
        auto *value = new QLabel(fact.second);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setWordWrap(true);
        m_form->addRow(fact.first + QLatin1Char(':'), value);
    }
}

void IdentityPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refresh();
    QWidget::changeEvent(event);
}
