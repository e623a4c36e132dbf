#ifndef FRAMEWORK_RESOURCEMGR_P_H
#define FRAMEWORK_RESOURCEMGR_P_H

#include "ZrResourceMgr.h"
#include "skincolors_p.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QList>

class QTranslator;

// What a manager has put into the application: packages registered and translators
// installed. They stay after the manager is released, and the next manager takes them
// over, so that its first switch still removes them instead of mixing two skins or
// two languages.
struct ZrInstalledResources
{
    QStringList registeredSkinPackages;
    QStringList registeredLanguagePackages;
    QList<QTranslator *> installedTranslators;
};

class ZrResourceMgrPrivate
{
public:
    QString currentLanguage;
    QStringList installedSkins;
    QStringList installedLanguages;
    QStringList registeredSkinPackages;
    QStringList registeredLanguagePackages;
    QList<QTranslator *> installedTranslators;
    QString productResourceRoot;
    QString productDir;
    QString skinDir;
    QString languageDir;

    ZrResourceMgr::SkinScheme skinScheme = ZrResourceMgr::SkinScheme_Light;
    /// What the current sheet was composed with.
    bool composeDark = false;
    bool appliedDark = false;
    bool hasDarkVariant = false;
    QColor appliedAccent;
    ZrPrivate::SkinColors colors;
    /// The system appearance the manager follows.
    QPointer<QObject> watchedAppearance;

    /// Held between a manager's release and the next one's construction.
    static ZrInstalledResources leftOver;
};

#endif
