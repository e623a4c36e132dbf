#ifndef FRAMEWORK_RESOURCEMGR_P_H
#define FRAMEWORK_RESOURCEMGR_P_H

#include <QString>
#include <QStringList>

#include <QList>

class QTranslator;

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
};

#endif
