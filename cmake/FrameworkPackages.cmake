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

# framework_add_lupdate_target(<target>
#     TS_FILES <files...>        one .ts file per language, kept with the sources
#     [PLURALS_TS_FILE <file>]   the source language's file: only the plural forms
#     SOURCE_DIRS <dirs...>)     every .cpp and .h file below them is read
#
# A target that extracts the translatable texts of the sources into the .ts files,
# keeping the translations already made. Texts that left the sources stay in the
# files, marked vanished, so that a temporary edit loses no translation; lrelease
# leaves them out. Run it, translate what is new, commit the .ts files.
function(framework_add_lupdate_target target)
    cmake_parse_arguments(arg "" "PLURALS_TS_FILE" "TS_FILES;SOURCE_DIRS" ${ARGN})
    if(NOT arg_TS_FILES OR NOT arg_SOURCE_DIRS)
        message(FATAL_ERROR "framework_add_lupdate_target(${target}): TS_FILES and SOURCE_DIRS are required")
    endif()
    set(patterns "")
    foreach(dir IN LISTS arg_SOURCE_DIRS)
        get_filename_component(dir "${dir}" ABSOLUTE)
        list(APPEND patterns "${dir}/*.cpp" "${dir}/*.h")
    endforeach()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(SORT sources)
    list(JOIN sources "\n" source_lines)
    # A list file keeps the command line short however many sources there are.
    set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}.lst")
    file(CONFIGURE OUTPUT "${list_file}" CONTENT "${source_lines}\n" @ONLY)
    set(options -locations absolute -no-ui-lines)
    set(plurals_command "")
    if(arg_PLURALS_TS_FILE)
        get_filename_component(plurals "${arg_PLURALS_TS_FILE}" ABSOLUTE)
        set(plurals_command COMMAND Qt6::lupdate ${options} -pluralonly "@${list_file}" -ts "${plurals}")
    endif()
    set(ts_files "")
    foreach(ts IN LISTS arg_TS_FILES)
        get_filename_component(ts "${ts}" ABSOLUTE)
        list(APPEND ts_files "${ts}")
    endforeach()
    add_custom_target(${target}
        COMMAND Qt6::lupdate ${options} "@${list_file}" -ts ${ts_files}
        ${plurals_command}
        WORKING_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
        COMMENT "Extracting translatable texts for ${target}"
        VERBATIM)
endfunction()
