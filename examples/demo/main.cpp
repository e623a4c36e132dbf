// The framework's demo application.
//
//   framework-demo            shows the product's identity and every feature in a window
//   framework-demo --print    prints the product's identity (also used when there is no display)

#include "demowindow.h"
#include "identitypage.h"

#include <ZrProductInfo.h>
#include <ZrResourceMgr.h>

#include <QApplication>
#include <QTextStream>

#include <cstring>

namespace {

bool wantsPrint(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--print") == 0)
            return true;
    }
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

void loadProduct()
{
    ZrResourceMgr *resources = ZrResourceMgr::instance();
    ZrProductInfo *product = ZrProductInfo::instance();
    if (const QString text = resources->productInfoContent(); !text.isEmpty())
        product->parseProductInfoContent(text);
    if (const QString text = resources->productExtendInfoContent(); !text.isEmpty())
        product->parseProductExtendInfoContent(text);
    if (const QString text = resources->affiliateInfoContent(); !text.isEmpty())
        product->parseAffiliateInfoContent(text);
    if (const QString text = resources->affiliateInfoExtContent(); !text.isEmpty())
        product->parseAffiliateInfoExtContent(text);
}

int printFacts()
{
    QTextStream out(stdout);
    for (const auto &fact : IdentityPage::facts())
        out << fact.first << ": " << fact.second << '\n';
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool print = wantsPrint(argc, argv);
    if (print)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadProduct();

    int result = 0;
    if (print) {
        result = printFacts();
    } else {
        DemoWindow window;
        window.show();
        result = app.exec();
    }
    ZrProductInfo::release();
    ZrResourceMgr::release();
    return result;
}
