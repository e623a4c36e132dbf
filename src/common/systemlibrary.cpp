#include "systemlibrary_p.h"

#include <QLibrary>
#include <QList>
#include <QMutex>

#include <memory>

namespace ZrPrivate {

QLibrary *loadForTheProcess(const QString &name, int version)
{
    auto library = std::make_unique<QLibrary>(name, version);
    if (!library->load())
        return nullptr;
    // Never deleted, and held where it stays reachable: the toolkit drops its own
    // record of a library still loaded when the process ends.
    static QMutex mutex;
    static auto *const kept = new QList<QLibrary *>;
    const QMutexLocker lock(&mutex);
    kept->append(library.get());
    return library.release();
}

} // namespace ZrPrivate
