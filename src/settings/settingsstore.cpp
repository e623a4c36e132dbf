#include "settingsstore_p.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>

namespace ZrPrivate::SettingsStore {

namespace {

// A writer that cannot get the lock within this time writes without it rather than
// losing the value: the lock only narrows a race, QSettings' own locking still
// keeps the file whole.
constexpr int writerLockTimeoutMs = 5000;

QString writerLockName(const QString &storeFile)
{
    return storeFile + QStringLiteral(".writer.lock");
}

QDateTime modificationTime(const QString &storeFile)
{
    const QFileInfo info(storeFile);
    return info.isFile() ? info.lastModified() : QDateTime();
}

// QSettings re-reads the file before merging its own changes only when the file's
// size or its modification time (to the millisecond) differs from what it read last.
// Two versions of the same size stamped within one clock tick look identical to it,
// and the second writer then writes its stale copy over the other process's value.
// Every writer here therefore makes each version's time later than the one before.
void keepModificationTimeRising(const QString &storeFile, const QDateTime &previous)
{
    if (!previous.isValid())
        return;
    const QDateTime current = modificationTime(storeFile);
    if (!current.isValid() || current > previous)
        return;
    QFile file(storeFile);
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(previous.addMSecs(1), QFileDevice::FileModificationTime);
}

// On Windows the native store is the registry. Its "file name" is a registry path
// ("\HKEY_CURRENT_USER\Software\..."), which taken as a file path would name
// folders at the root of the current drive, and creating those succeeds there.
bool isFileStore(const QSettings &settings)
{
#ifdef Q_OS_WIN
    return settings.format() != QSettings::NativeFormat;
#else
    Q_UNUSED(settings)
    return true;
#endif
}

// The toolkit reads a registry value in two steps, its size and then its data: a value
// another process rewrites in between to a longer one comes back as missing, though it
// never was. A value missing from the registry is therefore read again; a value that
// really is missing costs two more reads.
QVariant readValue(const QSettings &settings, const QString &key)
{
    QVariant value = settings.value(key);
#ifdef Q_OS_WIN
    if (!isFileStore(settings)) {
        for (int again = 0; again < 2 && !value.isValid(); ++again)
            value = settings.value(key);
    }
#endif
    return value;
}

} // namespace

QVariant read(const QString &key)
{
    return readValue(QSettings(), key);
}

QList<QVariant> read(const QStringList &keys)
{
    const QSettings settings;
    QList<QVariant> values;
    values.reserve(keys.size());
    for (const QString &key : keys)
        values.append(readValue(settings, key));
    return values;
}

void write(const QString &key, const QVariant &value)
{
    write(QList<std::pair<QString, QVariant>>{{key, value}});
}

void write(const QList<std::pair<QString, QVariant>> &values)
{
    QSettings settings;
    const QString storeFile = settings.fileName();
    // The lock file lives beside the store. A store that is no file (the registry on
    // Windows) has no folder to create and needs neither lock nor time stamps.
    if (!isFileStore(settings) || !QDir().mkpath(QFileInfo(storeFile).absolutePath())) {
        for (const auto &[key, value] : values)
            settings.setValue(key, value);
        return;
    }

    // Serialises the writers of this library across processes, so that the time
    // read below is the time of the version this write replaces.
    QLockFile lock(writerLockName(storeFile));
    lock.tryLock(writerLockTimeoutMs);

    const QDateTime previous = modificationTime(storeFile);
    for (const auto &[key, value] : values)
        settings.setValue(key, value);
    settings.sync();
    keepModificationTimeRising(storeFile, previous);
}

} // namespace ZrPrivate::SettingsStore
