/*
 * Builds one style sheet out of a tree of skin folders and resource packages. The private
 * compose() recurses: it appends a folder's sheets to the caller's string, passing each file
 * through resolveStyleSheetPaths first, while the folder its references belong to is still known,
 * and gathers colour definitions in m_colors on the same walk. The order of the walk is the order
 * of the text, and so decides which rules can override others. The dark setting is read during the
 * walk, so it must be set before compose(). Scaling the "{{N}}" numbers is a separate pass that
 * the walk does not run.
 */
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

// A namespace-level const has internal linkage by default; the extern declaration in the header is
// what lets other files link to it.
const QLatin1String darkVariantFolder("variant-dark");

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
    // Truncation drops the fraction on both sides of zero: 5 at scale 1.5 gives 7, and -5 gives
    // -7.
    const double value = std::trunc(static_cast<double>(pixels) * scale);
    // Tested before the bound and the cast, since converting a NaN to an integer is undefined.
    if (!std::isfinite(value))
        return 0;
    // A scale fed from a broken screen report must not overflow the conversion.
    constexpr double limit = 9.0e15;
    return static_cast<qint64>(qBound(-limit, value, limit));
}

// A reference that names its own place: a path from the root or from a resource, or
// one that starts with a scheme or a drive letter ("file:", "data:", "C:").
bool isAbsoluteReference(QStringView reference)
{
    // An empty url() counts as absolute so that it stays empty instead of becoming the path of the
    // folder.
    if (reference.isEmpty())
        return true;
    const QChar first = reference.front();
    if (first == QLatin1Char('/') || first == QLatin1Char('\\') || first == QLatin1Char(':'))
        return true;
    if (!first.isLetter() || first.unicode() > 0x7f)
        return false;
    // The first character that cannot belong to a scheme settles it: "images/x.png" stops at "/"
    // and is relative, "C:/x.png" reaches ":" and is absolute.
    for (const QChar c : reference.mid(1)) {
        if (c == QLatin1Char(':'))
            return true;
        const bool schemeCharacter = (c.isLetterOrNumber() && c.unicode() <= 0x7f) || c == QLatin1Char('+')
            || c == QLatin1Char('-') || c == QLatin1Char('.');
        if (!schemeCharacter)
            return false;
    }
    return false;
}

// The next "url(" at or after `from` that starts a function, not the end of a longer name.
qsizetype findUrlFunction(QStringView text, qsizetype from)
{
    const QLatin1String url("url(");
    for (;;) {
        const qsizetype at = text.indexOf(url, from, Qt::CaseInsensitive);
        // Covers two cases: -1 for no match, and 0 for a match at the very start, which has no
        // character before it to check.
        if (at <= 0)
            return at;
        const QChar before = text.at(at - 1);
        if (!before.isLetterOrNumber() && before != QLatin1Char('-') && before != QLatin1Char('_'))
            return at;
        from = at + url.size();
    }
}

} // namespace

// Copies the text piece by piece and rewrites each piece once. With the folder ":/skin",
// url(a.png) becomes url(:/skin/a.png). The result must not be passed in again: its ":/" would be
// replaced a second time.
QString resolveStyleSheetPaths(const QString &text, const QString &folder)
{
    const QString folderPrefix = folder + QLatin1Char('/');
    const QLatin1String resourceRoot(":/");
    const QStringView view(text);
    QString result;
    result.reserve(text.size());
    auto appendText = [&](QStringView part) {
        QString piece = part.toString();
        piece.replace(resourceRoot, folderPrefix);
        result += piece;
    };

    qsizetype from = 0;
    for (;;) {
        const qsizetype function = findUrlFunction(view, from);
        if (function < 0)
            break;
        qsizetype begin = function + 4;
        while (begin < view.size() && view.at(begin).isSpace())
            ++begin;
        // Stays -1 when no closing quote, or for an unquoted reference no ")" or space, is found.
        qsizetype end = -1;
        if (begin < view.size()
            && (view.at(begin) == QLatin1Char('"') || view.at(begin) == QLatin1Char('\''))) {
            const QChar quote = view.at(begin);
            ++begin;
            end = view.indexOf(quote, begin);
        } else {
            for (qsizetype i = begin; i < view.size(); ++i) {
                if (view.at(i) == QLatin1Char(')') || view.at(i).isSpace()) {
                    end = i;
                    break;
                }
            }
        }
        if (end < 0)
            break; // never closed: the rest is plain text
        appendText(view.mid(from, begin - from));
        const QStringView reference = view.mid(begin, end - begin);
        // Has to come before the absolute test, which accepts a leading ":" and would leave ":/"
        // unreplaced.
        if (reference.startsWith(resourceRoot))
            appendText(reference);
        else if (isAbsoluteReference(reference))
            result += reference; // "file:///x" keeps its ":/"
        else
            result += folderPrefix + reference;
        // The closing quote or bracket is not skipped; it is copied as the start of the next
        // piece.
        from = end;
    }
    appendText(view.mid(from));
    return result;
}

QStringList styleSheetFileNames(const QString &platform, const QString &version)
{
    const QString css = QStringLiteral(".css");
    // The platform and version follow "skin_public" and "skin_project" directly, but "skin" after
    // an underscore: for "mac" the names are skin_publicmac.css, skin_mac.css and
    // skin_projectmac.css.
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
        // Only whole numbers convert: at scale 1.5, "{{10}}" gives 15, while "{{12.5}}" and "{{}}"
        // give 0.
        const int pixels = text.mid(begin + open.size(), end - begin - open.size()).toInt();
        result += QString::number(scaledPixels(pixels, scale));
        from = end + close.size();
    }
    result += text.mid(from);
    return result;
}

// Keeps a reference to registeredPackages, so the caller's list must outlive the composer.
StyleSheetComposer::StyleSheetComposer(const QString &platform, const QString &version,
                                       const QString &packageRoot, QStringList &registeredPackages)
    : m_fileNames(styleSheetFileNames(platform, version))
    , m_packageRoot(packageRoot)
    , m_registeredPackages(registeredPackages)
{ }

// Keys are never removed, so a folder reached again by another route is skipped even after its own
// composition has ended.
bool StyleSheetComposer::firstVisit(const QString &key)
{
    if (m_composedFolders.contains(key))
        return false;
    m_composedFolders.insert(key);
    return true;
}

// A path that does not exist has no canonical form, hence the fallback to the cleaned path, which
// keeps such folders from sharing one empty key.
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
    // The depth is tested first so that a folder refused for its depth is not marked as visited
    // and can still be composed through a shorter route.
    if (depth > maximumFolderDepth || !firstVisit(key))
        return;

    const QString folderPrefix = folder + QLatin1Char('/');
    QString text;
    for (const QString &name : m_fileNames) {
        if (!readStyleSheet(folderPrefix + name, text))
            continue; // absent or unreadable: contributes nothing
        sheet += resolveStyleSheetPaths(text, folder);
    }
    if (readStyleSheet(folderPrefix + skinColorFileName, text))
        m_colors.addDefinitions(text);

    const QDir dir(folder);
    const QFileInfoList packages = dir.entryInfoList({QStringLiteral("*.rcc")}, QDir::Files, QDir::Name);
    for (const QFileInfo &package : packages) {
        const QString path = folderPrefix + package.fileName();
        // A package that is not well-formed or fails to register leaves its top folder empty.
        Package::registerChecked(path, m_packageRoot);
        m_registeredPackages.append(path);
        // baseName() ends at the first dot, so "icons.v2.rcc" is composed from the package root's
        // "icons" folder.
        const QString top = m_packageRoot + QLatin1Char('/') + package.baseName();
        // The key is resolved after the registration, because the folder may not exist before it.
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
    // Points into subFolders, which is not changed afterwards, so the pointer stays valid until
    // the end of the method.
    const QFileInfo *darkVariant = nullptr;
    for (const QFileInfo &sub : subFolders) {
        if (sub.fileName() == darkVariantFolder)
            darkVariant = &sub;
        else if (sub.fileName() != frameworkFolder)
            composeSubFolder(sub);
    }
    // The flag is set in a light composition too, so a caller can learn that a dark variant exists
    // without composing it.
    if (darkVariant) {
        m_hasDarkVariant = true;
        if (m_dark)
            composeSubFolder(*darkVariant);
    }
}

} // namespace ZrPrivate
