# The Qt-free Win32 core of the platform layer, in one list for both of its builds:
# the library on Windows (src/CMakeLists.txt) and the core's own test project,
# cross-built with mingw-w64 and run under Wine (tests/platform/win32).
set(FRAMEWORK_WIN32_CORE_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(FRAMEWORK_WIN32_CORE_SOURCES "")
foreach(file IN ITEMS
        win32api_p.h
        comapartment_p.h
        comapartment.cpp
        devicechange_p.h
        devicechange.cpp
        drives_p.h
        drives.cpp
        instancepipe_p.h
        instancepipe.cpp
        namedmutex_p.h
        namedmutex.cpp
        systeminfo_p.h
        systeminfo.cpp
        systemmenu_p.h
        systemmenu.cpp
        startprogram_p.h
        startprogram.cpp
        windowactivation_p.h
        windowactivation.cpp
        windowsversion_p.h
        windowsversion.cpp
        workarea_p.h
        workarea.cpp)
    list(APPEND FRAMEWORK_WIN32_CORE_SOURCES "${FRAMEWORK_WIN32_CORE_DIR}/${file}")
endforeach()
set(FRAMEWORK_WIN32_CORE_DEFINITIONS UNICODE _UNICODE)
set(FRAMEWORK_WIN32_CORE_LIBRARIES user32 gdi32 ole32 shell32 advapi32)
