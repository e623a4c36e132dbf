#ifndef FRAMEWORK_PACKAGECHECK_P_H
#define FRAMEWORK_PACKAGECHECK_P_H

#include <QByteArrayView>
#include <QString>

namespace ZrPrivate::Package {

/*
 * The structure check every resource package (skin, nested skin package, language,
 * product data) passes before it is registered. The toolkit trusts a package's
 * internal offsets and reads wherever they point, so a corrupted download would crash
 * the application on its first look-up. A package is accepted when:
 *  - it starts with the "qres" header of format version 1, 2 or 3 with known flags;
 *  - its tree, names and data offsets lie inside the file;
 *  - its root is a folder, and every node reached from it lies inside the file and is
 *    reached once (no loops, no shared nodes), with its name and, for a file, its data
 *    inside the file;
 *  - no name is empty, "." or "..", or holds a "/" (paths built from them would loop);
 *  - a compressed file claims no more than zlib or zstd can expand its data to.
 */
bool isWellFormed(QByteArrayView package);

/// Reads the package at path (a file, or one inside a registered package) and checks it.
bool isWellFormedFile(const QString &path);

/// Registers the package at path under root when it is well-formed; false when it is
/// not (it is then left alone, as a missing one) or when the toolkit refuses it.
bool registerChecked(const QString &path, const QString &root);

} // namespace ZrPrivate::Package

#endif
