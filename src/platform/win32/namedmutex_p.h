#ifndef FRAMEWORK_WIN32_NAMEDMUTEX_P_H
#define FRAMEWORK_WIN32_NAMEDMUTEX_P_H

#include "win32api_p.h"

#include <string>

namespace ZrPrivate {
namespace Win32 {

/*
 * A named mutex created initially owned, in the local namespace of the user's logon
 * (the name has no "Global\" or "Local\" prefix). Whether another process created it
 * first is what tells a second instance of an application from the first one.
 *
 * The handle is closed exactly once: by close() or by the destructor, never by both,
 * and never by a moved-from object. A handle value closed twice could by then belong
 * to an unrelated object of the process.
 */
class NamedMutex
{
public:
    enum State {
        Created, ///< this call created the mutex; the handle is held
        AlreadyExists, ///< another holder had it (ERROR_ALREADY_EXISTS); the handle is held too
        Failed, ///< no handle, e.g. a name with a backslash or longer than the system allows
    };

    explicit NamedMutex(const std::wstring &name);
    ~NamedMutex();
    NamedMutex(NamedMutex &&other) noexcept;
    NamedMutex &operator=(NamedMutex &&other) noexcept;
    NamedMutex(const NamedMutex &) = delete;
    NamedMutex &operator=(const NamedMutex &) = delete;

    State state() const { return m_state; }
    bool alreadyExisted() const { return m_state == AlreadyExists; }
    /// The handle while it is held, else null.
    HANDLE handle() const { return m_handle; }
    /// Closes the handle now; later calls and the destructor do nothing.
    void close();

private:
    HANDLE m_handle = nullptr;
    State m_state = Failed;
};

} // namespace Win32
} // namespace ZrPrivate

#endif
