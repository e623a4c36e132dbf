#ifndef FRAMEWORK_NETWORKACCESS_P_H
#define FRAMEWORK_NETWORKACCESS_P_H

class QNetworkAccessManager;

namespace ZrPrivate {

/// The facade's network access manager if something has asked for it since init(),
/// else null; unlike Framework::networkAccessManager() it never makes one.
QNetworkAccessManager *existingNetworkAccessManager();

} // namespace ZrPrivate

#endif
