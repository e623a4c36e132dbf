// affiliate.xml and aff.ini: the affiliate data and the purchase links built from it.
// The first line is aff.ini, the rest affiliate.xml.
#include "fuzzsupport.h"

#include <ZrProductInfo.h>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const qsizetype split = input.indexOf('\n');
    ZrProductInfo *product = ZrProductInfo::instance();
    (void)product->parseProductInfoContent(
        QStringLiteral("<r><Product><PurchaseUrl>https://buy.example/p</PurchaseUrl>"
                       "<RegNowPurchaseUrl>https://regnow.example/a=</RegNowPurchaseUrl></Product></r>"));
    product->parseAffiliateInfoExtContent(QString::fromUtf8(input.left(qMax<qsizetype>(split, 0))));
    product->parseAffiliateInfoContent(QString::fromUtf8(split < 0 ? input : input.mid(split + 1)));
    (void)product->purchaseUrl();
    (void)product->affiliateID();
    (void)product->isAffiliate();
    ZrProductInfo::release();
    return 0;
}
