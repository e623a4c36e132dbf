/*
 * Keeps one process-wide handler; installing another replaces it, and a notification calls it
 * directly in the caller's thread.
 */
#include "settingshooks_p.h"

#include <utility>

namespace ZrPrivate {

namespace {
AutoUpdateChangedHandler &autoUpdateChangedHandler()
{
    // Built on first use, whatever the static initialisation order.
    static AutoUpdateChangedHandler handler;
    return handler;
}
} // namespace

void setAutoUpdateChangedHandler(AutoUpdateChangedHandler handler)
{
    autoUpdateChangedHandler() = std::move(handler);
}

void notifyAutoUpdateChanged(bool enabled)
{
    if (const AutoUpdateChangedHandler &handler = autoUpdateChangedHandler())
        handler(enabled);
}

} // namespace ZrPrivate
