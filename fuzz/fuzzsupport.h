#ifndef FRAMEWORK_FUZZ_FUZZSUPPORT_H
#define FRAMEWORK_FUZZ_FUZZSUPPORT_H

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the input as bytes, text and lines, and one
// application object for the targets that need one.
namespace Fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

inline QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

/// The input's lines; missing lines are empty.
inline QList<QByteArray> lines(const uint8_t *data, size_t size, int count)
{
    QList<QByteArray> parts = bytes(data, size).split('\n');
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

/// A GUI application on the offscreen platform, created once (pixmaps need one).
inline void startApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
}

} // namespace Fuzz

#endif
