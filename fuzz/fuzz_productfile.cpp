// product.info: an encoded product file, deciphered and then read as product.xml.
#include "fuzzsupport.h"
#include "productfile_p.h"

#include <ZrProductInfo.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = ZrPrivate::ProductFile::decode(Fuzz::bytes(data, size));
    ZrProductInfo *product = ZrProductInfo::instance();
    (void)product->parseProductInfoContent(text);
    ZrProductInfo::release();
    return 0;
}
