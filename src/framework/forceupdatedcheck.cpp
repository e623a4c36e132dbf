#include "Framework.h"

#include "ZrSettings.h"
#include "safeurl_p.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QUrl>

bool Framework::forceUpdatedCheck(bool (*callback)())
{
    if (!ZrSettings::instance()->isRealForceAppUpdate())
        return true;
    if (callback) {
        callback();
        return false;
    }
    QMessageBox::warning(nullptr, QCoreApplication::translate("Framework_String", "Update"),
                         QCoreApplication::translate(
                             "Framework_String", "You have to update this program to go on using it."),
                         QMessageBox::Ok, QMessageBox::NoButton);
    // The link was stored from the update server's answer: web links only.
    ZrPrivate::openWebUrl(QUrl(ZrSettings::instance()->appDownloadUrl()));
    return false;
}
