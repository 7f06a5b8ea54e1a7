# Runs the layer check on a fixture tree and compares its status and output with the expected ones.
#   cmake -DPYTHON=<python3> -DCHECK=<check_layers.py> -DTREE=<folder holding src/>
#         -DSTATUS=<expected status> [-DEXPECTED=<file with the expected output>] -P CheckTree.cmake
# Without EXPECTED the check must print nothing.
execute_process(COMMAND ${PYTHON} ${CHECK} src
  WORKING_DIRECTORY ${TREE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
set(expected "")
if(DEFINED EXPECTED)
  file(READ ${EXPECTED} expected)
endif()
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "status ${status}, expected ${STATUS}\n${output}${errors}")
endif()
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs\n--- printed:\n${output}--- expected:\n${expected}")
endif()
