# Cross-compiling for 64-bit Windows with Debian's mingw-w64, posix thread model
# (g++-mingw-w64-x86-64-posix). Qt 6 needs std::thread and std::mutex, which the
# default win32 thread model of Debian's x86_64-w64-mingw32-g++ lacks, so Qt for
# Windows and everything linked against it are built with these compilers.
#
#   cmake -S <project> -B <build> -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64-posix.cmake
#
# FRAMEWORK_WINDOWS_PREFIXES (a list, optional): further prefixes that hold Windows
# libraries (Qt, zstd); they join the cross sysroot in the search.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MINGW_TRIPLET x86_64-w64-mingw32)
find_program(CMAKE_C_COMPILER NAMES ${MINGW_TRIPLET}-gcc-posix REQUIRED)
find_program(CMAKE_CXX_COMPILER NAMES ${MINGW_TRIPLET}-g++-posix REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${MINGW_TRIPLET}-windres REQUIRED)

# Headers and libraries come from the cross sysroot and the given prefixes only;
# programs from the host.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FRAMEWORK_WINDOWS_PREFIXES)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET} ${FRAMEWORK_WINDOWS_PREFIXES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
