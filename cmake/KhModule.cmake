# kh_module(<target> DIRS <dir>... [EXCLUDE <file>...] [DEPS <target>...] [OBJECT])
# A static library (or with OBJECT, a set of object files) of every .cpp file below the given
# folders, which belong to one layer. The list is globbed so a new
# file needs no edit here; CONFIGURE_DEPENDS makes the build notice added and removed files.
function(kh_module target)
  cmake_parse_arguments(ARG "OBJECT" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    list(APPEND sources ${found})
  endforeach()
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${ex})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_BINARY_DIR}/kh_empty_${target}.cpp)
    file(WRITE ${stub} "// ${target} has no sources yet\n")
    set(sources ${stub})
  endif()
  if(ARG_OBJECT)
    add_library(${target} OBJECT ${sources})
  else()
    add_library(${target} STATIC ${sources})
  endif()
  # The sources see their own layer and the ones below it (cmake/KhLayers.cmake).
  list(GET ARG_DIRS 0 first)
  kh_layer_of(${first} layer)
  kh_layer_include_root(${layer} root exceptions_root)
  target_include_directories(${target} PUBLIC ${root} PRIVATE ${exceptions_root})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# kh_test(<target> DIRS <dir>... DEPS <target>...)
# One GoogleTest binary for a layer's tests, registered with CTest. Tests run headless.
function(kh_test target)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  # Test files are always compiled in batches (a unity build): GoogleTest's templates are then
  # instantiated once a batch rather than once a file.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  # Test files are compiled for quick building, the code under test keeps the build's own flags:
  # optimising GoogleTest's assertion macros and writing their full debug information costs about
  # ten times the compile time of the rest for no gain (line tables still name file and line).
  if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Release)$")
    target_compile_options(${target} PRIVATE -O1 -g1)
  endif()
  # Under the sanitizers the code under test carries both; the test files themselves carry only the
  # address checks, since the undefined-behaviour checks on GoogleTest's macros double their
  # compile time.
  if(KH_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
  endif()
  # GoogleTest and the standard headers every test file uses, parsed once per test binary.
  target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/test_pch.h)
  # Through a precompiled header g++ 12 loses track of the standard library being system code and
  # reports its known false array-bounds and string-overflow warnings for strings built in tests.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-array-bounds -Wno-stringop-overflow)
  endif()
  target_compile_definitions(${target} PRIVATE
    KH_SOURCE_DIR="${CMAKE_SOURCE_DIR}" KH_BINARY_DIR="${CMAKE_BINARY_DIR}")
  set(environment
    "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;MESA_SHADER_CACHE_DIR=${CMAKE_BINARY_DIR}/mesa-cache;KH_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
  if(KH_TEST_PER_SUITE)
    kh_add_test_suites(${target} "${environment}")
  else()
    gtest_discover_tests(${target}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
  endif()
endfunction()

# kh_add_test_suites(<target> <environment>)
# One CTest test a GoogleTest suite of the binary, named "<suite>.*" and running that suite's tests
# in one process (with KH_TEST_PER_SUITE): a run then starts a process a suite rather than a test,
# and under the sanitizers starting and ending a process costs a third of a short test's time. The
# suites are listed when ctest starts (cmake/kh_test_suites.cmake.in), from the binary as it is then.
function(kh_add_test_suites target environment)
  set(KH_SUITES_BINARY "$<TARGET_FILE:${target}>")
  set(KH_SUITES_TARGET "${target}")
  set(KH_SUITES_FOLDER "${CMAKE_CURRENT_BINARY_DIR}")
  set(KH_SUITES_ENVIRONMENT "${environment}")
  set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  configure_file(${CMAKE_SOURCE_DIR}/cmake/kh_test_suites.cmake.in "${script}.in" @ONLY)
  file(GENERATE OUTPUT "${script}" INPUT "${script}.in")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
