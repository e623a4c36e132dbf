// product_extend.xml: the extended parameters, general and per language.
#include "fuzzsupport.h"

#include <ZrProductInfo.h>

// libFuzzer calls this once before the first input, so the application is set up here and not for
// each input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    return 0;
}

// The parameters are read only from input the parser accepts; release() runs either way, before
// the next input asks for the instance.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ZrProductInfo *product = ZrProductInfo::instance();
    if (product->parseProductExtendInfoContent(Fuzz::text(data, size))) {
        (void)product->extendParam(QStringLiteral("isSupportAutoUpdate"));
        (void)product->extendParam(QStringLiteral("timerAutoUpdateCheckInterval"));
        (void)product->filterProductResources();
    }
    ZrProductInfo::release();
    return 0;
}
