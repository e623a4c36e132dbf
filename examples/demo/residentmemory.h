#ifndef DEMO_RESIDENTMEMORY_H
#define DEMO_RESIDENTMEMORY_H

#include <QFile>

// The process's resident memory in kilobytes, from /proc; 0 where there is none.
// Shared with bench/bench_startup_bare, which reports it the same way.
inline long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

#endif
