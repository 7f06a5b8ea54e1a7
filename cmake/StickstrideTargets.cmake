# One library per source folder, one test binary per library.

# stickstride_library(<name> SOURCES ... [DEPS ...])
# A library sees its own folder and the folders of what it links, nothing else, so an include of
# a folder it may not use fails to compile (tools/check_layers says which folders those are).
function(stickstride_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  stickstride_include_root(${name})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# Gives <target> an include root of its own in the build folder holding one symbolic link, to the
# current source folder by its path under src/ (include/game_track/game/track -> src/game/track),
# or under the project's root for a folder outside src/ (a sample). The root is PUBLIC, so CMake
# hands it on through PUBLIC links and to no one else.
function(stickstride_include_root target)
  set(folder_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(base ${PROJECT_SOURCE_DIR}/src)
  cmake_path(IS_PREFIX base "${folder_dir}" NORMALIZE under_src)
  if(NOT under_src)
    set(base ${PROJECT_SOURCE_DIR})
  endif()
  cmake_path(RELATIVE_PATH folder_dir BASE_DIRECTORY "${base}" OUTPUT_VARIABLE folder)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${folder_dir} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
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
  # The HTTP client loads its module from the test program's own folder (tests/CMakeLists.txt).
  set_property(GLOBAL APPEND PROPERTY STICKSTRIDE_TEST_DIRS ${CMAKE_CURRENT_BINARY_DIR})
  set_property(GLOBAL APPEND PROPERTY STICKSTRIDE_TESTS ${name})
  # Discovery at test time keeps the build from running sanitized binaries. (One variable only:
  # a list here would be split into property names on its way to CTest.)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "STICKSTRIDE_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()
