#include "diagnostics_p.h"

#include "ZrResourceMgr.h"

#include <QFile>
#include <QFileInfo>

namespace ZrPrivate {

namespace {

void writeCopy(const QString &fileName, const QByteArray &bytes, QIODevice::OpenMode mode)
{
    const QString folder = ZrResourceMgr::instance()->testOutputDir();
    if (!QFileInfo(folder).isDir())
        return;
    QFile file(folder + QLatin1Char('/') + fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | mode))
        file.write(bytes);
}

} // namespace

// Texts get the system's line ends (CRLF on Windows).
void writeDiagnosticCopy(const QString &fileName, const QString &content)
{
    writeCopy(fileName, content.toUtf8(), QIODevice::Text);
}

// Bytes (requests and replies) are copied as they are: a reply's own line ends
// and 8-bit text must reach the copy unchanged.
void writeDiagnosticCopy(const QString &fileName, const QByteArray &bytes)
{
    writeCopy(fileName, bytes, {});
}

} // namespace ZrPrivate
