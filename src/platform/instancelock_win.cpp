#include "instancelock_win_p.h"

#include "win32/namedmutex_p.h"
#include "win32/windowactivation_p.h"

#include <QSharedMemory>
#include <QWidget>

#include <cstdint>
#include <cstring>

namespace ZrPrivate {

namespace {

constexpr qsizetype segmentSize = 64;

// The segment holds a 32-bit window handle, as the 32-bit builds have always
// written it; window handles carry only 32 significant bits on 64-bit Windows too,
// and widen by sign extension.
HWND windowFromRecord(quint32 value)
{
    return reinterpret_cast<HWND>(static_cast<std::intptr_t>(static_cast<std::int32_t>(value)));
}

class WinInstanceLock final : public InstanceLock
{
public:
    explicit WinInstanceLock(const QString &name)
        : m_segment(name)
    {
        if (m_segment.create(int(segmentSize), QSharedMemory::ReadWrite)) {
            m_ownsSegment = true;
            if (m_segment.lock()) {
                std::memset(m_segment.data(), 0, segmentSize);
                m_segment.unlock();
            }
        } else if (m_segment.error() == QSharedMemory::AlreadyExists) {
            m_segment.attach(QSharedMemory::ReadOnly); // a failure reads as handle 0
        } else {
            m_first = false; // e.g. a key the system refuses: no detection possible
            return;
        }

        m_mutex = std::make_unique<Win32::NamedMutex>(name.toStdWString());
        if (!m_mutex->alreadyExisted())
            return; // the first instance keeps the mutex for its whole life

        m_mutex.reset(); // closes the handle at once
        m_first = false;
        quint32 handle = 0;
        if (m_segment.isAttached() && m_segment.lock()) {
            std::memcpy(&handle, m_segment.constData(), sizeof handle);
            m_segment.unlock();
        }
        if (handle != 0)
            Win32::bringWindowToFront(windowFromRecord(handle));
    }

    bool isFirst() const override { return m_first; }

    bool publishWindow(QWidget *window) override
    {
        if (!m_ownsSegment)
            return true; // remembered, but only the segment's creator writes into it
        if (!m_segment.lock())
            return false;
        const quint32 handle = window ? quint32(quintptr(window->window()->winId())) : 0;
        std::memcpy(m_segment.data(), &handle, sizeof handle);
        m_segment.unlock();
        return true;
    }

private:
    QSharedMemory m_segment;
    std::unique_ptr<Win32::NamedMutex> m_mutex;
    bool m_ownsSegment = false;
    bool m_first = true;
};

} // namespace

std::unique_ptr<InstanceLock> acquireWindowsInstanceLock(const QString &name)
{
    return std::make_unique<WinInstanceLock>(name);
}

} // namespace ZrPrivate
