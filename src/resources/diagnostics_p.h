#ifndef FRAMEWORK_DIAGNOSTICS_P_H
#define FRAMEWORK_DIAGNOSTICS_P_H

#include <QByteArray>
#include <QString>

namespace ZrPrivate {

/// Writes text (UTF-8) to fileName in the diagnostic folder, only when that folder
/// exists. Failures are ignored: diagnostics never change what the library does.
void writeDiagnosticCopy(const QString &fileName, const QString &content);
/// The same for bytes, written as they are (a server's answer in its own encoding).
void writeDiagnosticCopy(const QString &fileName, const QByteArray &bytes);

} // namespace ZrPrivate

#endif
