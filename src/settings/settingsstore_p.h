#ifndef FRAMEWORK_SETTINGSSTORE_P_H
#define FRAMEWORK_SETTINGSSTORE_P_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace ZrPrivate {

/// The per-user store of the running application (QSettings in its default format
/// and scope), opened for each access and closed again, so that nothing is held in
/// memory between accesses. A key that is absent, or a store that cannot be read,
/// gives an invalid variant; a write that fails is lost without a report.
namespace SettingsStore {

QVariant read(const QString &key);
/// One variant per key, in order, from one look at the store.
QList<QVariant> read(const QStringList &keys);

void write(const QString &key, const QVariant &value);
/// Writes all values in one go: another process sees either none or all of them.
void write(const QList<std::pair<QString, QVariant>> &values);

} // namespace SettingsStore

} // namespace ZrPrivate

#endif
