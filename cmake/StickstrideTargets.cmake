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
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE STICKSTRIDE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # Tests run through a wrapper that runs a test again only when the leak checker's own tracer
  # crashed at exit (seen now and then in GL tests and their child programs; no leak involved).
  set_target_properties(${name} PROPERTIES
    CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/rerun_after_leak_checker_crash.sh)
  # Discovery at test time keeps the build from running sanitized binaries.
  # The software GL driver's worker and shader-cache threads are switched off
  # in tests: the leak checker's stop-the-world pass at exit can crash on
  # threads the driver is still tearing down.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT
      "STICKSTRIDE_ASSETS=${PROJECT_SOURCE_DIR}/assets;LP_NUM_THREADS=0;MESA_SHADER_CACHE_DISABLE=true")
endfunction()
