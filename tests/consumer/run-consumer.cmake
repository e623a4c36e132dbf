# cmake -P script: install into a fresh prefix, configure the consumer against it,
# build it (with the documentation's examples), run its programs.
set(prefix "${CONSUMER_WORK_DIR}/prefix")
set(build "${CONSUMER_WORK_DIR}/build")
file(REMOVE_RECURSE "${CONSUMER_WORK_DIR}")

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "failed (${result}): ${ARGN}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install "${FRAMEWORK_BUILD_DIR}" --prefix "${prefix}")
run(${CMAKE_COMMAND} -S "${CONSUMER_SOURCE_DIR}" -B "${build}" -G "${CMAKE_GENERATOR}"
    "-DCMAKE_PREFIX_PATH=${prefix}" -DCMAKE_BUILD_TYPE=Release "-DFRAMEWORK_DOCS_ROOT=${FRAMEWORK_DOCS_ROOT}")
run(${CMAKE_COMMAND} --build "${build}")
run("${build}/consumer")
run("${build}/myapp")
