# Builds the skin and language packages of an application: compiled Qt resource
# files (.rcc) that the application ships beside its executable, as
#   skin/<Name>.rcc       mounted at ":/skin/<Name>" while the skin is current
#   language/<code>.rcc   mounted at ":/language"; every "*_<code>.qm" at its root is loaded
#
# framework_add_resource_package(<target>
#     DESTINATION <file.rcc>
#     [FOLDER <dir>]          the package root: every file below <dir>, at its path relative to <dir>
#     [FILES <files...>]      more files at the package root, under their own names
#                             (compiled translations, nested skin packages, ...)
#     [ENTRIES <path>=<file>...] more files at a path of their own inside the package
#     [DEPENDS <targets...>]) targets that produce some of the FILES
#
# <target> is a custom target, built by default, that runs Qt's rcc.
function(framework_add_resource_package target)
    cmake_parse_arguments(arg "" "DESTINATION;FOLDER" "FILES;ENTRIES;DEPENDS" ${ARGN})
    if(NOT arg_DESTINATION)
        message(FATAL_ERROR "framework_add_resource_package(${target}): DESTINATION is required")
    endif()
    if(NOT arg_FOLDER AND NOT arg_FILES AND NOT arg_ENTRIES)
        message(FATAL_ERROR "framework_add_resource_package(${target}): give a FOLDER, FILES or ENTRIES")
    endif()

    set(entries "")
    if(arg_FOLDER)
        get_filename_component(folder "${arg_FOLDER}" ABSOLUTE)
        file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS LIST_DIRECTORIES false RELATIVE "${folder}" "${folder}/*")
        list(SORT folder_files)
        foreach(file IN LISTS folder_files)
            string(APPEND entries "    <file alias=\"${file}\">${folder}/${file}</file>\n")
        endforeach()
    endif()
    foreach(file IN LISTS arg_FILES)
        get_filename_component(path "${file}" ABSOLUTE)
        get_filename_component(name "${file}" NAME)
        string(APPEND entries "    <file alias=\"${name}\">${path}</file>\n")
    endforeach()
    foreach(entry IN LISTS arg_ENTRIES)
        if(NOT entry MATCHES "^([^=]+)=(.+)$")
            message(FATAL_ERROR "framework_add_resource_package(${target}): ENTRIES take <path>=<file>, not ${entry}")
        endif()
        get_filename_component(path "${CMAKE_MATCH_2}" ABSOLUTE)
        string(APPEND entries "    <file alias=\"${CMAKE_MATCH_1}\">${path}</file>\n")
    endforeach()

    # Written only when it changes, so that re-configuring does not rebuild the package.
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/.packages/${target}.qrc")
    file(CONFIGURE OUTPUT "${qrc}"
        CONTENT "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n${entries}</qresource>\n</RCC>\n"
        @ONLY)
    get_filename_component(destination "${arg_DESTINATION}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    get_filename_component(destination_dir "${destination}" DIRECTORY)
    file(MAKE_DIRECTORY "${destination_dir}") # rcc does not create it
    qt_add_binary_resources(${target} "${qrc}" DESTINATION "${destination}")
    if(arg_DEPENDS)
        add_dependencies(${target} ${arg_DEPENDS})
    endif()
endfunction()
