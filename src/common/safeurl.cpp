/*
 * Passes only valid http and https addresses that name a host to the desktop's handler; other
 * schemes and relative addresses are refused.
 */
#include "safeurl_p.h"

#include <QDesktopServices>
#include <QUrl>

namespace ZrPrivate {

bool isWebUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool openWebUrl(const QUrl &url)
{
    if (!isWebUrl(url))
        return false;
    QDesktopServices::openUrl(url);
    return true;
}

} // namespace ZrPrivate
