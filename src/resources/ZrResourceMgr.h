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
 * It also switches the look and the language at run time. A skin is a package
 * skin/<Name>.rcc (mounted at ":/skin/<Name>") or a folder skin/<Name>; its style
 * sheet is composed from the fixed file names of every folder, depth-first, with
 * ":/" standing for the folder of the file and {{N}} for N pixels at 96 dpi. A
 * language is a package language/<code>.rcc (mounted at ":/language") or a folder
 * language/<code> holding translation files "*_<code>.qm".
 *
 * A skin may name its colours in skin_colors.txt files beside its sheets and use them
 * as {{color:NAME}}; the system's accent colour, when it gives one, is "accent". A
 * skin may have a dark variant (folders named "variant-dark"); the skin scheme picks
 * the light one, the dark one, or the one the system's colour scheme asks for, and
 * then follows the system's changes as they happen.
 *
 * All paths use "/" as the separator. Nothing here reports an error: missing files
 * and folders give the documented fallbacks.
 */
class FRAMEWORK_EXPORT ZrResourceMgr : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentSkin READ currentSkin WRITE setCurrentSkin NOTIFY skinChanged)
    Q_PROPERTY(QString currentLanguage READ currentLanguage WRITE setCurrentLanguage NOTIFY languageChanged)
    Q_PROPERTY(SkinScheme skinScheme READ skinScheme WRITE setSkinScheme NOTIFY skinSchemeChanged)

public:
    /// Which variant of a skin is applied.
    enum SkinScheme {
        SkinScheme_Light, ///< the light one (a skin's only one when it has no dark variant)
        SkinScheme_Dark, ///< the dark variant, where the skin has one
        SkinScheme_FollowSystem, ///< the one the system's colour scheme asks for, following its changes
    };
    Q_ENUM(SkinScheme)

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

    /// Drops the installed skins the product does not allow (when it filters at all).
    void filterUnallowedSkins();
    /// The skin's display name: its translation in the context "ZrResourceMgr", else itself.
    QString nativeSkinName(const QString &name) const;
    /// Applies an installed skin to the whole application and emits skinChanged();
    /// a name that is not installed changes nothing.
    void setCurrentSkin(const QString &name);
    /// The user's choice of variant (SkinScheme_Light until set).
    SkinScheme skinScheme() const;
    /// Chooses the variant; re-applies the current skin when that changes the variant
    /// applied, and emits skinSchemeChanged() when the choice changes.
    void setSkinScheme(SkinScheme scheme);
    /// Whether the applied sheet is the dark variant of the current skin.
    bool isDarkVariantApplied() const;
    /// Whether the current skin has a dark variant (known once it is applied).
    bool currentSkinHasDarkVariant() const;

    /// The screen's horizontal resolution divided by stdDPI, measured once per process.
    static double getZoomDPI();

    /// Drops the installed languages the product does not allow (when it filters at all).
    void filterUnallowedLanguages();
    /// Replaces the installed translators by those of an installed language (one for
    /// every "*_<code>.qm" of its package, in name order) and emits languageChanged();
    /// a code that is not installed changes nothing. Translators and packages stay
    /// with the application when the manager is released; the next manager takes
    /// them over.
    void setCurrentLanguage(const QString &code);
    /// The language's name in that language ("Deutsch", "简体中文"), else the toolkit's
    /// English name of it.
    QString nativeLanguageName(const QString &code) const;
    /// `text` translated in the context "Framework_LanguageName_String".
    static QString translateLanguage(const char *text);
    /// The translated English name of an ISO 639-1 or 639-2 code ("de", "deu"), or the
    /// code itself when the table does not know it (comparison is case-sensitive); an
    /// empty string for a null code.
    static QString longLanguage(const char *code);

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
    /// Sent synchronously once the new skin's style sheet is applied.
    void skinChanged(const QString &strSkinName);
    /// Sent synchronously once the new language's translators are installed.
    void languageChanged(const QString &strLangName);
    /// Sent when the user's choice of variant changes.
    void skinSchemeChanged(ZrResourceMgr::SkinScheme scheme);

protected:
    QString platform() const;
    QString versionString() const;
    QString systemVersion() const;

    /// Appends the style sheet composed from `folder` (and everything below it) to `sheet`.
    void makeUpCSS(const QString &folder, QString &sheet);
    /// `sheet` with every number between "{{" and "}}" multiplied by `scale`, truncated
    /// toward zero (text that is not a number counts as 0). Malformed text is kept: a
    /// "}}" with no "{{" before it stays as it is, and so does everything from a "{{"
    /// that no "}}" follows.
    QString fitUserScreen(QString sheet, double scale);

private:
    explicit ZrResourceMgr(QObject *parent);
    Q_DISABLE_COPY(ZrResourceMgr)

    QString skinImagePath(const QString &file, const QString &fallback) const;
    bool wantsDarkVariant() const;
    void watchSystemAppearance();
    void followSystemAppearance();

    std::unique_ptr<ZrResourceMgrPrivate> const d;
    friend class ZrResourceMgrPrivate;
};

#endif
