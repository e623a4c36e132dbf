#ifndef ZRRESOURCEMGR_H
#define ZRRESOURCEMGR_H

#include "framework_export.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class ZrResourceMgrPrivate;

/**
 * Where everything the framework and the application read lies: the folders beside
 * the executable (product, skin, language), the user's data and temporary folders,
 * the product's resource package, the images the standard dialogs show; which skins
 * and languages are installed, and the default choices built on them.
 *
 * All paths use "/" as the separator. Nothing here reports an error: missing files
 * and folders give the documented fallbacks.
 */
class FRAMEWORK_EXPORT ZrResourceMgr : public QObject
{
    Q_OBJECT

public:
    /// The reference screen resolution in dots per inch.
    static const int stdDPI = 96;

    static ZrResourceMgr *instance();
    static void release();

    QStringList installSkins() const;
    QStringList installLanguages() const;
    bool isSkinInstalled(const QString &name) const;
    bool isLanguageInstalled(const QString &code) const;
    QString currentSkin() const;
    QString currentLanguage() const;
    /// The first installed skin, or empty.
    QString preferedSkin() const;
    /// The code of the user's language as the system reports it, installed or not.
    QString localLanguage() const;
    /// A fallback among the installed languages (the only one, the locale type, the first).
    QString preferedLanguage() const;

    QString productDir() const;
    QString skinDir() const;
    QString languageDir() const;
    /// The user's per-application data folder, created when missing.
    QString productDataDir() const;
    /// The system temporary folder, created when missing.
    QString productTempDir() const;
    /// ":/product" when the product's resource package is mounted, else productDir().
    QString productResourceRoot() const;
    /// The folder for diagnostic copies; created only when the diagnostic root exists.
    QString testOutputDir() const;

    static QString applicationIconPath();
    static QString applicationLargeIconPath();
    static QString splashScreenImagePath(const QString &strName);
    QString aboutImagePath() const;
    QString previewInitPictruePath() const;
    QString previewAudioPicturePath() const;
    QString profileFilePath() const;
    QString profileIconsPath() const;
    QString profileUserGroupFilePath() const;
    QString profileRecentUsedGroupFilePath() const;
    QString convertOutputLogPath() const;

    /// The XML text of product.info (deciphered) or product.xml; empty when neither exists.
    QString productInfoContent() const;
    /// The XML text of product_extend.info or product_extend.xml; empty when neither exists.
    QString productExtendInfoContent() const;
    /// The text of product/affiliate.xml beside the executable, or empty.
    QString affiliateInfoContent() const;
    /// The text of aff.ini beside the executable, or empty.
    QString affiliateInfoExtContent() const;

    ~ZrResourceMgr() override;

Q_SIGNALS:
    void skinChanged(const QString &strSkinName);
    void languageChanged(const QString &strLangName);

protected:
    QString platform() const;
    QString versionString() const;
    QString systemVersion() const;

private:
    explicit ZrResourceMgr(QObject *parent);
    Q_DISABLE_COPY(ZrResourceMgr)

    QString skinImagePath(const QString &file, const QString &fallback) const;

    static ZrResourceMgr *m_pInstance;
    static QString m_strCurrentSkin;
    static QString m_strSkinRCRoot;
    static double m_dDPIScale;
    static bool m_bDPIScaleInited;

    std::unique_ptr<ZrResourceMgrPrivate> const d;
    friend class ZrResourceMgrPrivate;
};

#endif
