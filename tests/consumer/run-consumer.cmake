# cmake -P script: (with FRAMEWORK_SOURCE_DIR) configure and build the library as a
# static library first; then install into a fresh prefix, configure the consumer
# against the install (checking that Framework::Framework is a CONSUMER_LIBRARY_TYPE),
# build it with the documentation's examples (FRAMEWORK_DOCS_ROOT), run its programs.
set(prefix "${CONSUMER_WORK_DIR}/prefix")
set(build "${CONSUMER_WORK_DIR}/build")
file(REMOVE_RECURSE "${CONSUMER_WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}")
    endif()
endfunction()

if(DEFINED FRAMEWORK_SOURCE_DIR)
    run(${CMAKE_COMMAND} -S "${FRAMEWORK_SOURCE_DIR}" -B "${FRAMEWORK_BUILD_DIR}" -G "${CMAKE_GENERATOR}"
        -DCMAKE_BUILD_TYPE=Release -DFRAMEWORK_BUILD_SHARED=OFF
        -DFRAMEWORK_BUILD_TESTS=OFF -DFRAMEWORK_BUILD_DEMO=OFF -DFRAMEWORK_BUILD_BENCH=OFF
        "-DFRAMEWORK_PRODUCT_FILE_KEY=${FRAMEWORK_PRODUCT_FILE_KEY}")
    run(${CMAKE_COMMAND} --build "${FRAMEWORK_BUILD_DIR}" --parallel 4)
endif()

run(${CMAKE_COMMAND} --install "${FRAMEWORK_BUILD_DIR}" --prefix "${prefix}")
run(${CMAKE_COMMAND} -S "${CONSUMER_SOURCE_DIR}" -B "${build}" -G "${CMAKE_GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_BUILD_TYPE=Release
    "-DCONSUMER_LIBRARY_TYPE=${CONSUMER_LIBRARY_TYPE}" "-DFRAMEWORK_DOCS_ROOT=${FRAMEWORK_DOCS_ROOT}")
run(${CMAKE_COMMAND} --build "${build}")
run("${build}/consumer")
run("${build}/myapp")
