#include "stylesheetcomposer_p.h"

#include "packagecheck_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QStringView>
#include <QTextStream>

#include <cmath>

namespace ZrPrivate {

namespace {

constexpr QLatin1String frameworkFolder("Framework");

// Reads a style-sheet file as UTF-8; a byte-order mark is dropped rather than
// landing in the middle of the composed sheet, where it would spoil a selector.
bool readStyleSheet(const QString &path, QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::Utf8);
    text = stream.readAll();
    return true;
}

qint64 scaledPixels(int pixels, double scale)
{
    const double value = std::trunc(static_cast<double>(pixels) * scale);
    if (!std::isfinite(value))
        return 0;
    // A scale fed from a broken screen report must not overflow the conversion.
    constexpr double limit = 9.0e15;
    return static_cast<qint64>(qBound(-limit, value, limit));
}

} // namespace

QStringList styleSheetFileNames(const QString &platform, const QString &version)
{
    const QString css = QStringLiteral(".css");
    return {
        QStringLiteral("skin_public") + css,
        QStringLiteral("skin_public") + platform + css,
        QStringLiteral("skin_public") + version + css,
        QStringLiteral("skin") + css,
        QStringLiteral("skin_") + platform + css,
        QStringLiteral("skin_") + version + css,
        QStringLiteral("skin_project") + css,
        QStringLiteral("skin_project") + platform + css,
        QStringLiteral("skin_project") + version + css,
    };
}

QString scaleStyleSheet(const QString &sheet, double scale)
{
    const QLatin1String open("{{");
    const QLatin1String close("}}");
    const QStringView text(sheet);
    QString result;
    result.reserve(sheet.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype begin = text.indexOf(open, from);
        if (begin < 0)
            break;
        const qsizetype end = text.indexOf(close, begin + open.size());
        if (end < 0)
            break;
        result += text.mid(from, begin - from);
        const int pixels = text.mid(begin + open.size(), end - begin - open.size()).toInt();
        result += QString::number(scaledPixels(pixels, scale));
        from = end + close.size();
    }
    result += text.mid(from);
    return result;
}

StyleSheetComposer::StyleSheetComposer(const QString &platform, const QString &version,
                                       const QString &packageRoot, QStringList &registeredPackages)
    : m_fileNames(styleSheetFileNames(platform, version))
    , m_packageRoot(packageRoot)
    , m_registeredPackages(registeredPackages)
{ }

bool StyleSheetComposer::firstVisit(const QString &key)
{
    if (m_composedFolders.contains(key))
        return false;
    m_composedFolders.insert(key);
    return true;
}

QString StyleSheetComposer::canonicalKey(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

void StyleSheetComposer::compose(const QString &folder, QString &sheet)
{
    compose(folder, canonicalKey(folder), 0, sheet);
}

// A sub-folder's key extends its parent's: only a link needs resolving, so that the
// walk costs one look per folder instead of resolving a path of the folder's depth.
void StyleSheetComposer::compose(const QString &folder, const QString &key, int depth, QString &sheet)
{
    if (depth > maximumFolderDepth || !firstVisit(key))
        return;

    const QString folderPrefix = folder + QLatin1Char('/');
    QString text;
    for (const QString &name : m_fileNames) {
        if (!readStyleSheet(folderPrefix + name, text))
            continue; // absent or unreadable: contributes nothing
        text.replace(QLatin1String(":/"), folderPrefix);
        sheet += text;
    }

    const QDir dir(folder);
    const QFileInfoList packages = dir.entryInfoList({QStringLiteral("*.rcc")}, QDir::Files, QDir::Name);
    for (const QFileInfo &package : packages) {
        const QString path = folderPrefix + package.fileName();
        // A package that is not well-formed or fails to register leaves its top folder empty.
        Package::registerChecked(path, m_packageRoot);
        m_registeredPackages.append(path);
        const QString top = m_packageRoot + QLatin1Char('/') + package.baseName();
        compose(top, canonicalKey(top), depth + 1, sheet);
    }

    const QFileInfoList subFolders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    auto composeSubFolder = [&](const QFileInfo &sub) {
        const QString path = folderPrefix + sub.fileName();
        const QString subKey = sub.isSymLink() ? canonicalKey(path) : key + QLatin1Char('/') + sub.fileName();
        compose(path, subKey, depth + 1, sheet);
    };
    for (const QFileInfo &sub : subFolders) {
        if (sub.fileName() == frameworkFolder)
            composeSubFolder(sub);
    }
    for (const QFileInfo &sub : subFolders) {
        if (sub.fileName() != frameworkFolder)
            composeSubFolder(sub);
    }
}

} // namespace ZrPrivate
