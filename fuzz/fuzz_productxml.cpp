// product.xml: the product description, as installed beside the executable.
#include "fuzzsupport.h"

#include <ZrProductInfo.h>

// Runs once, ahead of all inputs, so that they share one application setup.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    return 0;
}

// The getters run only after a successful parse, and their results are dropped: the run is there
// to execute them. release() follows in both cases.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ZrProductInfo *product = ZrProductInfo::instance();
    if (product->parseProductInfoContent(Fuzz::text(data, size))) {
        (void)product->productNativeName();
        (void)product->allowedSkins();
        (void)product->allowedLanguages();
        (void)product->homePage();
        (void)product->productName();
        (void)product->manualUrl();
        (void)product->purchaseUrl();
    }
    ZrProductInfo::release();
    return 0;
}
