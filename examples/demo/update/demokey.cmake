# cmake -DTOOL=<framework-update-key> -DKEY=<maker.key> -DIN=<product.xml> -DOUT=<product.xml> -P demokey.cmake
#
# The demo maker's key pair for signed update answers, made once per build folder
# (the private key never leaves it), and the demo's product description with the
# public key as its UpdateKey.
if(NOT EXISTS "${KEY}")
    execute_process(COMMAND "${TOOL}" generate "${KEY}" RESULT_VARIABLE failed OUTPUT_QUIET)
    if(failed)
        message(FATAL_ERROR "framework-update-key could not make ${KEY}")
    endif()
endif()
execute_process(COMMAND "${TOOL}" public "${KEY}" OUTPUT_VARIABLE public RESULT_VARIABLE failed
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(failed OR public STREQUAL "")
    message(FATAL_ERROR "${KEY} is not a key of framework-update-key")
endif()
file(READ "${IN}" product)
string(REPLACE "</UpdateUrl>" "</UpdateUrl>\n    <UpdateKey>${public}</UpdateKey>" product "${product}")
file(WRITE "${OUT}.new" "${product}")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
