/*
 * Pairs CoInitializeEx with CoUninitialize by counting the calls that COM accepted.
 */
#include "comapartment_p.h"

#include "win32api_p.h"

#include <objbase.h>

namespace ZrPrivate {
namespace Win32 {

long ComApartment::initialize()
{
    const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (takesReference(result))
        ++m_pending;
    return result;
}

void ComApartment::uninitialize()
{
    // A surplus call, or one after a refused initialize(), ends here and leaves COM untouched.
    if (m_pending == 0)
        return;
    --m_pending;
    CoUninitialize();
}

bool ComApartment::takesReference(long result)
{
    return SUCCEEDED(result);
}

} // namespace Win32
} // namespace ZrPrivate
