# One library per source folder, one test binary per library.

# stickstride_library(<name> SOURCES ... [DEPS ...])
function(stickstride_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# stickstride_test(<name> SOURCES ... [DEPS ...])
function(stickstride_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT TARGET stickstride_test_environment)
    add_library(stickstride_test_environment OBJECT ${PROJECT_SOURCE_DIR}/tests/TestProcessEnvironment.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE stickstride_test_environment ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE STICKSTRIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Discovery at test time keeps the build from running sanitized binaries. (One variable only:
  # a list here would be split into property names on its way to CTest.)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "STICKSTRIDE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
