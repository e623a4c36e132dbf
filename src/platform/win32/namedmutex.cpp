/*
 * Creates a named mutex and turns the last error into a state, so a second process can tell that
 * the name was already taken. Moves pass the handle on and leave null behind, which keeps one
 * owner.
 */
#include "namedmutex_p.h"

#include <utility>

namespace ZrPrivate {
namespace Win32 {

NamedMutex::NamedMutex(const std::wstring &name)
{
    m_handle = CreateMutexW(nullptr, TRUE, name.c_str());
    // GetLastError is only meaningful right after the call, and only with a handle.
    const DWORD error = GetLastError();
    if (!m_handle)
        m_state = Failed;
    else if (error == ERROR_ALREADY_EXISTS)
        m_state = AlreadyExists;
    else
        m_state = Created;
}

NamedMutex::~NamedMutex()
{
    close();
}

// The source keeps its state value; only its handle becomes null.
NamedMutex::NamedMutex(NamedMutex &&other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr))
    , m_state(other.m_state)
{ }

NamedMutex &NamedMutex::operator=(NamedMutex &&other) noexcept
{
    if (this != &other) {
        close();
        m_handle = std::exchange(other.m_handle, nullptr);
        m_state = other.m_state;
    }
    return *this;
}

void NamedMutex::close()
{
    if (m_handle)
        CloseHandle(std::exchange(m_handle, nullptr));
}

} // namespace Win32
} // namespace ZrPrivate
