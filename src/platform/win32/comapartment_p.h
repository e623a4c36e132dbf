#ifndef FRAMEWORK_WIN32_COMAPARTMENT_P_H
#define FRAMEWORK_WIN32_COMAPARTMENT_P_H

namespace ZrPrivate {
namespace Win32 {

/*
 * Joins the calling thread to COM's multithreaded apartment and leaves it again,
 * keeping CoInitializeEx and CoUninitialize balanced. When the toolkit already
 * put the thread into a single-threaded apartment, CoInitializeEx answers
 * RPC_E_CHANGED_MODE without taking a reference; uninitialising then would tear
 * down the toolkit's apartment, so only accepted calls are undone.
 *
 * Both calls must come from the same thread. The destructor leaves COM alone: it
 * may run at process exit on another thread.
 */
class ComApartment
{
public:
    ComApartment() = default;
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;

    /// CoInitializeEx(nullptr, COINIT_MULTITHREADED); returns its HRESULT.
    long initialize();
    /// One CoUninitialize for the latest initialize() that COM accepted, if any is left.
    void uninitialize();

    /// How many accepted initialize() calls are not undone yet.
    int pendingUninitializations() const { return m_pending; }

    /// True for the answers that take a reference on COM (S_OK, S_FALSE).
    static bool takesReference(long result);

private:
    int m_pending = 0;
};

} // namespace Win32
} // namespace ZrPrivate

#endif
