#ifndef FRAMEWORK_SYSTEMLIBRARY_P_H
#define FRAMEWORK_SYSTEMLIBRARY_P_H

#include <QString>

QT_BEGIN_NAMESPACE
class QLibrary;
QT_END_NAMESPACE

namespace ZrPrivate {

// Loads the system library `name` of major version `version` (libNAME.so.VERSION on
// Unix, found as the dynamic linker would find it) and keeps it loaded, and its handle
// alive, for the rest of the process: functions looked up in it stay valid. Null
// where it cannot be loaded. Each call loads anew; call it once per library.
QLibrary *loadForTheProcess(const QString &name, int version);

} // namespace ZrPrivate

#endif
