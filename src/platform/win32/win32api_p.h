#ifndef FRAMEWORK_WIN32_WIN32API_P_H
#define FRAMEWORK_WIN32_WIN32API_P_H

// The one place the core includes <windows.h>: without NOMINMAX its min/max macros
// break std::min and Qt headers in the adapter, and the lean variant keeps the
// socket and RPC headers out.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#endif
