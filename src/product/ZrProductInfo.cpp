#include "ZrProductInfo.h"

#include "ZrResourceMgr.h"
#include "diagnostics_p.h"
#include "singleton_p.h"
#include "xmlreader_p.h"

#include <QDomDocument>
#include <QMap>

using namespace ZrPrivate;

namespace {

// What one Language element of the product document holds. The enabled flags are read apart from
// the texts, so a manual can have a link and still be switched off.
struct LanguageEntry
{
    QString name;
    QString description;
    QString homePage;
    QString productUrl;
    QString salesEMail;
    QString supportUrl;
    QString supportEMail;
    QString onlineManual;
    QString localeManual;
    bool onlineManualEnabled = false;
    bool localeManualEnabled = false;
};

// Empty parts are dropped: "en::de:" gives en and de, and an empty text gives an empty list rather
// than one empty name.
QStringList splitList(const QString &text)
{
    return text.split(QLatin1Char(':'), Qt::SkipEmptyParts, Qt::CaseSensitive);
}

// The fallback is for a missing child only; a child that is present keeps its own text, even an
// empty one.
QString textOr(const QDomElement &section, const QString &tag, const QString &whenAbsent)
{
    return Xml::hasChild(section, tag) ? Xml::childText(section, tag) : whenAbsent;
}

// A parameter given without a value is an empty text, which unlike a parameter
// given nowhere is not null.
QString attributeText(const QDomElement &element, const QString &name)
{
    const QString value = element.attribute(name);
    return value.isNull() ? QStringLiteral("") : value;
}

// The text must read as the number 1: "1" is on, while "2" is off, and so is "true", for which
// toInt() gives 0.
bool isFlagOn(const QString &value)
{
    return !value.isEmpty() && value.toInt() == 1;
}

} // namespace

class ZrProductInfoPrivate
{
public:
    // Null for a code without an entry. The pointer leads into the map, so use it at once and do
    // not keep it across a parse.
    const LanguageEntry *entry(const QString &code) const
    {
        const auto it = languages.constFind(code);
        return it == languages.constEnd() ? nullptr : &it.value();
    }
    // The language is asked for on each call, so a switch shows in the next getter without parsing
    // again.
    const LanguageEntry *currentEntry() const { return entry(ZrResourceMgr::instance()->currentLanguage()); }
    const LanguageEntry *localeEntry() const { return entry(localeType); }

    // Entry C's field (trimmed) when C carries a product link, else entry L's.
    QString linkedField(QString LanguageEntry::*field, bool trim) const
    {
        auto take = [&](const LanguageEntry *e) { return trim ? (e->*field).trimmed() : e->*field; };
        QString result;
        // Without a product link the current entry is passed over as a whole, even if it has the
        // field asked for.
        if (const LanguageEntry *c = currentEntry(); c && !c->productUrl.isEmpty())
            result = take(c);
        // Also reached when the linked entry leaves this field empty. With trim set, a field of
        // blanks counts as empty.
        if (result.isEmpty()) {
            if (const LanguageEntry *l = localeEntry())
                result = take(l);
        }
        return result;
    }

    // Entry C's field, falling back to entry L's when empty.
    QString plainField(QString LanguageEntry::*field, bool trim) const
    {
        auto take = [&](const LanguageEntry *e) { return trim ? (e->*field).trimmed() : e->*field; };
        QString result;
        if (const LanguageEntry *c = currentEntry())
            result = take(c);
        if (result.isEmpty()) {
            if (const LanguageEntry *l = localeEntry())
                result = take(l);
        }
        return result;
    }

    bool packageSubItem = false;
    bool freeProgram = false;
    bool affiliateMarker = false;
    QString customBrand;
    QString companyTitle;
    QString companyFullName;
    QString brand;
    int foundYear = 0;
    int toYear = 0;
    QString defaultSkin;
    QString defaultLanguage;
    QStringList allowedSkins;
    QStringList allowedLanguages;
    QString programName;
    QString programVersion;
    QString nativeName;
    QString nativeDescription;
    bool package = false;
    QString productId;
    bool se = false;
    QString localeType;
    QString version;
    QString packageUrl;
    QString packagePurchaseUrl;
    QString purchaseUrl;
    QString regNowPurchaseUrl;
    QString regNowPurchaseUrl2;
    QString avangatePurchaseUrl;
    QString updateUrl;
    QStringList updateKeys;
    QString affiliateType;
    QString affiliatePurchaseCode;
    QString userDefinedPurchaseUrl;
    QString customVersion;
    QMap<QString, LanguageEntry> languages;
    QMap<QString, QMap<QString, QString>> languageParams;
    QMap<QString, QString> generalParams;
};

ZrProductInfo::ZrProductInfo(QObject *parent)
    : QObject(parent)
    , d(new ZrProductInfoPrivate)
{
}

ZrProductInfo::~ZrProductInfo() = default;

ZrProductInfo *ZrProductInfo::instance()
{
    return ZrPrivate::Singleton<ZrProductInfo>::instance([] { return new ZrProductInfo(nullptr); });
}

void ZrProductInfo::release()
{
    ZrPrivate::Singleton<ZrProductInfo>::release();
}

bool ZrProductInfo::parseProductInfoContent(const QString &content)
{
    QDomDocument document;
    const bool ok = Xml::parse(content, document);
    if (ok) {
        const QDomElement root = document.documentElement();

        const QDomElement company = root.elementsByTagName(QStringLiteral("Company")).item(0).toElement();
        d->companyTitle = Xml::childText(company, QStringLiteral("Title"));
        d->companyFullName = Xml::childText(company, QStringLiteral("FullName"));
        d->brand = Xml::childText(company, QStringLiteral("Brand"));
        d->foundYear = Xml::childText(company, QStringLiteral("FoundYear")).toInt();
        d->toYear = Xml::childText(company, QStringLiteral("ToYear")).toInt();
        d->defaultSkin = textOr(company, QStringLiteral("DefaultSkin"), QStringLiteral("en"));
        d->defaultLanguage = Xml::childText(company, QStringLiteral("DefaultLanguage"));
        d->allowedSkins = splitList(Xml::childText(company, QStringLiteral("AllowedSkins")));
        d->allowedLanguages = splitList(Xml::childText(company, QStringLiteral("AllowedLanguages")));

        const QDomElement program = root.elementsByTagName(QStringLiteral("Program")).item(0).toElement();
        d->programName = Xml::childText(program, QStringLiteral("Name"));
        d->freeProgram = Xml::childText(program, QStringLiteral("Free")).toInt() == 1;
        d->programVersion = Xml::childText(program, QStringLiteral("Version"));

        const QDomElement product = root.elementsByTagName(QStringLiteral("Product")).item(0).toElement();
        d->nativeName = Xml::childText(product, QStringLiteral("Name"));
        d->nativeDescription = Xml::childText(product, QStringLiteral("Description"));
        d->package = Xml::childText(product, QStringLiteral("Package")) == QLatin1String("package");
        d->productId = Xml::childText(product, QStringLiteral("ProductID"));
        d->se = Xml::childText(product, QStringLiteral("SE")) == QLatin1String("1");
        d->localeType = textOr(product, QStringLiteral("LocaleType"), QStringLiteral("en"));
        d->version = Xml::childText(product, QStringLiteral("Version"));
        d->purchaseUrl = Xml::childText(product, QStringLiteral("PurchaseUrl"));
        d->regNowPurchaseUrl = Xml::childText(product, QStringLiteral("RegNowPurchaseUrl"));
        d->regNowPurchaseUrl2 = Xml::childText(product, QStringLiteral("RegNowPurchaseUrl2"));
        d->avangatePurchaseUrl = Xml::childText(product, QStringLiteral("AvangatePurchaseUrl"));
        d->updateUrl = Xml::childText(product, QStringLiteral("UpdateUrl"));
        d->updateKeys.clear();
        for (QDomElement key = product.firstChildElement(QStringLiteral("UpdateKey")); !key.isNull();
             key = key.nextSiblingElement(QStringLiteral("UpdateKey"))) {
            const QString text = key.text().trimmed();
            if (!text.isEmpty())
                d->updateKeys.append(text);
        }

        for (QDomElement language = product.firstChildElement(QStringLiteral("Language")); !language.isNull();
             language = language.nextSiblingElement(QStringLiteral("Language"))) {
            LanguageEntry entry;
            entry.name = Xml::childText(language, QStringLiteral("Name"));
            entry.description = Xml::childText(language, QStringLiteral("Description"));
            entry.homePage = Xml::childText(language, QStringLiteral("HomePage"));
            entry.productUrl = Xml::childText(language, QStringLiteral("ProductUrl"));
            entry.salesEMail = Xml::childText(language, QStringLiteral("SalesEMail"));
            entry.supportUrl = Xml::childText(language, QStringLiteral("SupportUrl"));
            entry.supportEMail = Xml::childText(language, QStringLiteral("SupportEMail"));
            entry.onlineManual = Xml::childText(language, QStringLiteral("OnlineManual"));
            entry.onlineManualEnabled
                = Xml::childAttribute(language, QStringLiteral("OnlineManual"), QStringLiteral("enable")).toInt() != 0;
            entry.localeManual = Xml::childText(language, QStringLiteral("LocaleManual"));
            entry.localeManualEnabled
                = Xml::childAttribute(language, QStringLiteral("LocaleManual"), QStringLiteral("enable")).toInt() != 0;
            d->languages.insert(language.attribute(QStringLiteral("lang")), entry);
        }
    }
    writeDiagnosticCopy(QStringLiteral("product.xml"), content);
    return ok;
}

bool ZrProductInfo::parseProductExtendInfoContent(const QString &content)
{
    QDomDocument document;
    const bool ok = Xml::parse(content, document);
    if (ok) {
        const QDomElement root = document.documentElement();
        // Takes direct children only, so reading the root does not pick up parameters inside a
        // Language element. A repeated name keeps its last value.
        auto readParams = [](const QDomElement &parent, QMap<QString, QString> &into) {
            for (QDomElement param = parent.firstChildElement(QStringLiteral("Param")); !param.isNull();
                 param = param.nextSiblingElement(QStringLiteral("Param")))
                into.insert(attributeText(param, QStringLiteral("name")), attributeText(param, QStringLiteral("value")));
        };
        readParams(root, d->generalParams);
        for (QDomElement language = root.firstChildElement(QStringLiteral("Language")); !language.isNull();
             language = language.nextSiblingElement(QStringLiteral("Language"))) {
            QMap<QString, QString> params;
            readParams(language, params);
            // Replaces the whole map: two Language elements with the same lang do not merge their
            // parameters.
            d->languageParams.insert(language.attribute(QStringLiteral("lang")), params);
        }
    }
    writeDiagnosticCopy(QStringLiteral("product_extend.xml"), content);
    return ok;
}

bool ZrProductInfo::parseAffiliateInfoContent(const QString &content)
{
    QDomDocument document;
    if (!Xml::parse(content, document))
        return false;
    const QDomElement root = document.documentElement();
    // Each setting is a child element with a value attribute. Trimming here lets purchaseUrl()
    // compare the affiliate type exactly.
    auto value = [&root](const char *tag) {
        return Xml::childAttribute(root, QLatin1String(tag), QStringLiteral("value")).trimmed();
    };
    d->affiliateType = value("affiliate_type");
    d->affiliatePurchaseCode = value("purchase_code");
    d->userDefinedPurchaseUrl = value("userdef_purchase_url");
    d->customVersion = value("custom_version");
    return true;
}

// A plain case-sensitive text search, not an XML parse. A text without the mark leaves the flag as
// it was.
bool ZrProductInfo::parseAffiliateInfoExtContent(const QString &content)
{
    if (content.contains(QLatin1String("Is_this_file_affiliate=1")))
        d->affiliateMarker = true;
    return true;
}

// A brand from setCustomBrandName() replaces the title, and likewise the full name and brand
// below.
QString ZrProductInfo::companyTitle() const
{
    return d->customBrand.isEmpty() ? d->companyTitle : d->customBrand;
}

QString ZrProductInfo::companyFullName() const
{
    return d->customBrand.isEmpty() ? d->companyFullName : d->customBrand;
}

QString ZrProductInfo::brand() const
{
    return d->customBrand.isEmpty() ? d->brand : d->customBrand;
}

// Equal years collapse to one: 2008 and 2008 give "2008", while 2008 and 2015 give "2008-2015".
QString ZrProductInfo::foundToYear() const
{
    if (d->foundYear == d->toYear)
        return QStringLiteral("%1").arg(d->foundYear);
    return QStringLiteral("%1-%2").arg(d->foundYear).arg(d->toYear);
}

QString ZrProductInfo::programName() const { return d->programName; }
QString ZrProductInfo::programVersion() const { return d->programVersion; }
bool ZrProductInfo::freeProgram() const { return d->freeProgram; }
QString ZrProductInfo::productNativeName() const { return d->nativeName; }
QString ZrProductInfo::nativeDescription() const { return d->nativeDescription; }
bool ZrProductInfo::isPackage() const { return d->package; }
QString ZrProductInfo::productID() const { return d->productId; }
bool ZrProductInfo::isSe() const { return d->se; }
QString ZrProductInfo::localeType() const { return d->localeType; }

QString ZrProductInfo::productVersion() const
{
    return d->customVersion.isEmpty() ? d->version : d->customVersion;
}

QString ZrProductInfo::updateUrl() const { return d->updateUrl.trimmed(); }
QStringList ZrProductInfo::updateKeys() const { return d->updateKeys; }
QString ZrProductInfo::regNowPurchaseUrl() const { return d->regNowPurchaseUrl.trimmed(); }
QString ZrProductInfo::regNowPurchaseUrl2() const { return d->regNowPurchaseUrl2.trimmed(); }

QString ZrProductInfo::defaultSkin() const
{
    const ZrResourceMgr *resources = ZrResourceMgr::instance();
    return resources->isSkinInstalled(d->defaultSkin) ? d->defaultSkin : resources->preferedSkin();
}

// The local language comes before the configured one: with both de and en installed, local de
// beats configured en.
QString ZrProductInfo::defaultLanguage() const
{
    const ZrResourceMgr *resources = ZrResourceMgr::instance();
    const QString local = resources->localLanguage();
    if (resources->isLanguageInstalled(local))
        return local;
    if (resources->isLanguageInstalled(d->defaultLanguage))
        return d->defaultLanguage;
    return resources->preferedLanguage();
}

QStringList ZrProductInfo::allowedSkins() const { return d->allowedSkins; }
QStringList ZrProductInfo::allowedLanguages() const { return d->allowedLanguages; }

// An empty name falls back too, and to the native name rather than the entry of localeType.
QString ZrProductInfo::productName() const
{
    if (const LanguageEntry *c = d->currentEntry(); c && !c->name.isEmpty())
        return c->name;
    return productNativeName();
}

QString ZrProductInfo::description() const
{
    // An entry for the current language settles it, even with an empty description.
    if (const LanguageEntry *c = d->currentEntry())
        return c->description;
    return nativeDescription();
}

// The page links are trimmed because blanks around the XML text would end up in the address; mail
// addresses and the manual file are returned as stored.
QString ZrProductInfo::productUrl() const { return d->plainField(&LanguageEntry::productUrl, true); }
QString ZrProductInfo::homePage() const { return d->linkedField(&LanguageEntry::homePage, true); }
QString ZrProductInfo::supportUrl() const { return d->linkedField(&LanguageEntry::supportUrl, true); }
QString ZrProductInfo::salesEMail() const { return d->linkedField(&LanguageEntry::salesEMail, false); }
QString ZrProductInfo::supportEMail() const { return d->linkedField(&LanguageEntry::supportEMail, false); }
QString ZrProductInfo::manualUrl() const { return d->plainField(&LanguageEntry::onlineManual, true); }
QString ZrProductInfo::manualFile() const { return d->plainField(&LanguageEntry::localeManual, false); }

// Asks the current language's entry alone. manualUrl() can fall back to localeType's entry, so it
// may return a link while this is false.
bool ZrProductInfo::isOnlineManual() const
{
    const LanguageEntry *c = d->currentEntry();
    return c && c->onlineManualEnabled;
}

bool ZrProductInfo::isLocaleManual() const
{
    const LanguageEntry *c = d->currentEntry();
    return c && c->localeManualEnabled;
}

// The current language's parameter hides the general one of the same name, even when its value is
// empty. A name found in neither gives a null string, which isFlagOn() reads as off.
QString ZrProductInfo::extendParam(const QString &name) const
{
    const QString current = ZrResourceMgr::instance()->currentLanguage();
    const auto language = d->languageParams.constFind(current);
    if (language != d->languageParams.constEnd()) {
        const auto value = language->constFind(name);
        if (value != language->constEnd())
            return value.value();
    }
    return d->generalParams.value(name);
}

// Such a flag can differ by language: with a general value of 1 and 0 under de, it is off while de
// is current.
bool ZrProductInfo::isSupportAutoUpdate() const { return isFlagOn(extendParam(QStringLiteral("isSupportAutoUpdate"))); }
bool ZrProductInfo::isShowPurchaseUIs() const { return isFlagOn(extendParam(QStringLiteral("isShowPurchaseUIs"))); }

bool ZrProductInfo::filterProductResources() const
{
    return isFlagOn(extendParam(QStringLiteral("isFilterProductResources")));
}

bool ZrProductInfo::isAffiliate() const
{
    return d->affiliateMarker || !d->affiliatePurchaseCode.trimmed().isEmpty() || !d->affiliateType.trimmed().isEmpty();
}

QString ZrProductInfo::affiliateID() const { return d->affiliatePurchaseCode; }

// A user-defined link wins, affiliate or not. Otherwise the type picks the base link and the code
// is appended: type regnow, base "buy?a=" and code 77 give "buy?a=77".
QString ZrProductInfo::purchaseUrl() const
{
    if (!d->userDefinedPurchaseUrl.isEmpty())
        return d->userDefinedPurchaseUrl.trimmed();
    if (!isAffiliate())
        return d->purchaseUrl;
    const QString code = d->affiliatePurchaseCode.trimmed();
    if (d->affiliateType == QLatin1String("regnow"))
        return d->regNowPurchaseUrl + code;
    // No type counts as regnow_2. With the affiliate mark alone the code is empty as well, so the
    // base link comes back unchanged.
    if (d->affiliateType.isEmpty() || d->affiliateType == QLatin1String("regnow_2"))
        return d->regNowPurchaseUrl2 + code;
    if (d->affiliateType == QLatin1String("avangate"))
        return d->avangatePurchaseUrl + code;
    // An unknown type gets the ordinary link, without the code.
    return d->purchaseUrl;
}

// This call alone makes isPackageSubItem() true, even with empty links; isPackage() comes from the
// product document instead.
void ZrProductInfo::setPackageInfo(const QString &strPackageUrl, const QString &strPackagePurchaseUrl)
{
    d->packageUrl = strPackageUrl;
    d->packagePurchaseUrl = strPackagePurchaseUrl;
    d->packageSubItem = true;
}

QString ZrProductInfo::packageUrl() const { return d->packageUrl.trimmed(); }
QString ZrProductInfo::packagePurchaseUrl() const { return d->packagePurchaseUrl.trimmed(); }
bool ZrProductInfo::isPackageSubItem() const { return d->packageSubItem; }

// An empty name is refused and leaves an earlier brand in force, so a brand can be replaced but
// not removed.
bool ZrProductInfo::setCustomBrandName(const QString &strBrandName)
{
    if (strBrandName.isEmpty())
        return false;
    d->customBrand = strBrandName;
    return true;
}
