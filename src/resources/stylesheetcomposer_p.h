#ifndef FRAMEWORK_STYLESHEETCOMPOSER_P_H
#define FRAMEWORK_STYLESHEETCOMPOSER_P_H

#include "skincolors_p.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace ZrPrivate {

/// The name of a folder's dark variant.
extern const QLatin1String darkVariantFolder;

/// The style-sheet files a skin folder may hold, in the order they are concatenated:
/// skin_public*, skin*, skin_project*, each plain, for the platform and for the version.
QStringList styleSheetFileNames(const QString &platform, const QString &version);

/*
 * Replaces every number N written between "{{" and "}}" by N * scale, truncated toward
 * zero. Text between the braces that is not a number counts as 0. Malformed text ends
 * the scan without losing anything: a "}}" with no "{{" before it is ordinary text, and
 * from a "{{" that no "}}" follows the rest of the sheet is kept as it stands.
 */
QString scaleStyleSheet(const QString &sheet, double scale);

/*
 * Points the text of a style-sheet file at the folder that holds it: every ":/" stands
 * for `folder` + "/", and a relative url() reference ("images/x.png", "../x.png") is
 * resolved against `folder`, as browsers resolve references in CSS. Other references
 * stay exactly as they are: a path from "/" or from another resource root (":name/"),
 * and one with a scheme or a drive ("file:///", "data:", "C:/"). Quotes and spaces
 * inside url() are kept; an url( that is never closed leaves the rest of the text with
 * only its ":/" replaced.
 */
QString resolveStyleSheetPaths(const QString &text, const QString &folder);

/*
 * Composes a skin's style sheet from a folder, depth-first: the folder's own files, the
 * packages inside it (registered at the skin's package root and composed from their top
 * folder), its "Framework" folder, then its other sub-folders. Listings are sorted by
 * name so that a skin composes the same on every file system.
 *
 * Each folder may hold a colour file (skin_colors.txt, see SkinColors), read in the
 * same order, so that a later folder's definitions win. A sub-folder "variant-dark"
 * is the folder's dark variant: it is composed, after all other sub-folders, only
 * when the composer composes the dark variant, and skipped otherwise.
 *
 * Every folder is composed at most once per composer: a package that maps itself back
 * into a folder being composed, or a folder link to a parent, would otherwise recurse
 * without end. Folders nested deeper than maximumFolderDepth below the skin's folder
 * (packages counting as a level) contribute nothing.
 */
class StyleSheetComposer
{
public:
    StyleSheetComposer(const QString &platform, const QString &version, const QString &packageRoot,
                       QStringList &registeredPackages);

    /// Far deeper than any skin nests its folders and packages.
    static constexpr int maximumFolderDepth = 32;

    void compose(const QString &folder, QString &sheet);

    /// Composes the dark variant (the "variant-dark" folders) or the light one.
    void setDarkVariant(bool dark) { m_dark = dark; }
    /// The colours the composed folders defined.
    const SkinColors &colors() const { return m_colors; }
    /// Whether a composed folder had a dark variant.
    bool hasDarkVariant() const { return m_hasDarkVariant; }

private:
    void compose(const QString &folder, const QString &key, int depth, QString &sheet);
    bool firstVisit(const QString &key);
    static QString canonicalKey(const QString &folder);

    const QStringList m_fileNames;
    const QString m_packageRoot;
    QStringList &m_registeredPackages;
    QSet<QString> m_composedFolders;
    SkinColors m_colors;
    bool m_dark = false;
    bool m_hasDarkVariant = false;
};

} // namespace ZrPrivate

#endif
