# Builds one probe target of the build folder and expects it to compile, or, given MISSING, to
# fail because the compiler cannot find that header.
#   cmake -DBUILD_DIR=<build folder> -DTARGET=<probe> [-DMISSING=<header>] -P BuildProbe.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT MISSING)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TARGET} should compile:\n${output}")
  endif()
  return()
endif()
string(FIND "${output}" "${MISSING}: No such file" gcc_says)
string(FIND "${output}" "'${MISSING}' file not found" clang_says)
if(status EQUAL 0 OR (gcc_says EQUAL -1 AND clang_says EQUAL -1))
  message(FATAL_ERROR "${TARGET} should fail for want of ${MISSING} (status ${status}):\n${output}")
endif()
