#ifndef ZRPRODUCTINFO_H
#define ZRPRODUCTINFO_H

#include "framework_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class ZrProductInfoPrivate;

/**
 * Who the running product is: company, program and product names, version, links
 * and e-mail addresses per language, allowed and default skins and languages,
 * extended parameters (feature switches) and the purchase link.
 *
 * Filled at start-up from product.xml (or product.info), product_extend.xml,
 * affiliate.xml and aff.ini; language-dependent accessors follow
 * ZrResourceMgr::currentLanguage() at the moment they are called.
 */
class FRAMEWORK_EXPORT ZrProductInfo : public QObject
{
    Q_OBJECT

public:
    static ZrProductInfo *instance();
    static void release();

    /// Parses a product description. False, changing nothing, when it is not XML.
    bool parseProductInfoContent(const QString &content);
    /// Parses product_extend.xml. False, changing nothing, when it is not XML.
    bool parseProductExtendInfoContent(const QString &content);
    /// Parses affiliate.xml. False, changing nothing, when it is not XML.
    bool parseAffiliateInfoContent(const QString &content);
    /// Sets the affiliate marker when content holds "Is_this_file_affiliate=1"; always true.
    bool parseAffiliateInfoExtContent(const QString &content);

    QString companyTitle() const;
    QString companyFullName() const;
    QString brand() const;
    /// "2008" when both years are equal, else "2008-2013".
    QString foundToYear() const;
    QString programName() const;
    QString programVersion() const;
    bool freeProgram() const;
    QString productNativeName() const;
    QString nativeDescription() const;
    bool isPackage() const;
    QString productID() const;
    bool isSe() const;
    QString localeType() const;
    /// The affiliate's custom version when one was given, else Product/Version.
    QString productVersion() const;
    QString updateUrl() const;
    /// The maker's Ed25519 public keys for update answers (each the base64 of the raw
    /// 32-byte key, from the product's UpdateKey elements; several while keys are
    /// rotated). With any key, only answers signed by one of them are accepted.
    QStringList updateKeys() const;
    QString regNowPurchaseUrl() const;
    QString regNowPurchaseUrl2() const;
    /// The configured default skin when installed, else the first installed skin.
    QString defaultSkin() const;
    /// The system language, the configured default or the fallback, whichever is installed first.
    QString defaultLanguage() const;
    QStringList allowedSkins() const;
    QStringList allowedLanguages() const;

    // Texts and links of the current language, falling back to the locale type's block.
    QString productName() const;
    QString description() const;
    QString productUrl() const;
    QString homePage() const;
    QString supportUrl() const;
    QString salesEMail() const;
    QString supportEMail() const;
    QString manualUrl() const;
    QString manualFile() const;
    bool isOnlineManual() const;
    bool isLocaleManual() const;

    /// A parameter of product_extend.xml, current language first; null when given nowhere.
    QString extendParam(const QString &name) const;
    bool isSupportAutoUpdate() const;
    bool isShowPurchaseUIs() const;
    bool filterProductResources() const;

    bool isAffiliate() const;
    QString affiliateID() const;
    /// The purchase link to open, resolved from the affiliate data.
    QString purchaseUrl() const;
    void setPackageInfo(const QString &strPackageUrl, const QString &strPackagePurchaseUrl);
    QString packageUrl() const;
    QString packagePurchaseUrl() const;
    bool isPackageSubItem() const;
    /// Re-brands the three company names; false and no change for an empty name.
    bool setCustomBrandName(const QString &strBrandName);

    ~ZrProductInfo() override;

private:
    explicit ZrProductInfo(QObject *parent);
    Q_DISABLE_COPY(ZrProductInfo)

    std::unique_ptr<ZrProductInfoPrivate> const d;
};

#endif
