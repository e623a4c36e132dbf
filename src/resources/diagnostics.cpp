/*
 * Saves diagnostic copies in the manager's test output folder, overwriting a file of the same
 * name; the text overload encodes to UTF-8 and leaves the file work to the byte overload.
 */
#include "diagnostics_p.h"

#include "ZrResourceMgr.h"

#include <QFile>
#include <QFileInfo>

namespace ZrPrivate {

void writeDiagnosticCopy(const QString &fileName, const QString &content)
{
    writeDiagnosticCopy(fileName, content.toUtf8());
}

void writeDiagnosticCopy(const QString &fileName, const QByteArray &bytes)
{
    const QString folder = ZrResourceMgr::instance()->testOutputDir();
    if (!QFileInfo(folder).isDir())
        return;
    QFile file(folder + QLatin1Char('/') + fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        file.write(bytes);
}

} // namespace ZrPrivate
