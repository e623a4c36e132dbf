# FRAMEWORK_SANITIZE=ON builds every target with AddressSanitizer (LeakSanitizer
# included) and UndefinedBehaviorSanitizer; any report ends the program, so that a
# test run fails on it. scripts/test-sanitizers.sh runs the whole suite so built.
# FRAMEWORK_BUILD_FUZZ=ON (clang only) adds libFuzzer's coverage to the same flags and
# builds the targets in fuzz/.
option(FRAMEWORK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FRAMEWORK_BUILD_FUZZ "Build the libFuzzer targets in fuzz/ (clang only; implies FRAMEWORK_SANITIZE)" OFF)

if(FRAMEWORK_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "FRAMEWORK_BUILD_FUZZ needs clang (for example -DCMAKE_CXX_COMPILER=clang++-14)")
    endif()
    set(FRAMEWORK_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(FRAMEWORK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
