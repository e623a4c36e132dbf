#ifndef FRAMEWORK_SAFEURL_P_H
#define FRAMEWORK_SAFEURL_P_H

class QUrl;

namespace ZrPrivate {

// Whether a link from outside the product's own files (the update server's download
// link, a link in its release notes) may be opened: http and https only.
bool isWebUrl(const QUrl &url);

// Opens `url` with the system's handler when isWebUrl(); ignores it otherwise.
// True when it was handed on.
bool openWebUrl(const QUrl &url);

} // namespace ZrPrivate

#endif
