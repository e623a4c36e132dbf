#ifndef FRAMEWORK_NETWORKSOURCE_P_H
#define FRAMEWORK_NETWORKSOURCE_P_H

#include <functional>

class QNetworkAccessManager;
class ZrApplicationUpdate;

namespace ZrPrivate {

/*
 * Where `updater` takes its network access manager from when it sends its first
 * request without one set by setNetworkAccessManager(): `source` is asked then, once,
 * so that the network stack is not brought up before the first check. Setting a
 * manager (null included) overrides it; an empty `source` removes it. One updater
 * at a time has a source: the facade's.
 */
void setNetworkAccessManagerSource(const ZrApplicationUpdate *updater,
                                   std::function<QNetworkAccessManager *()> source);

} // namespace ZrPrivate

#endif
