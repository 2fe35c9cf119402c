# Test registration shared by every folder. Tests never touch the user's real configuration:
# each runs with its own XDG folders under the build tree, headless, in the C.UTF-8 locale.
set(KRONVEL_TEST_HOME ${CMAKE_BINARY_DIR}/test-home)
file(MAKE_DIRECTORY ${KRONVEL_TEST_HOME}/runtime ${KRONVEL_TEST_HOME}/config ${KRONVEL_TEST_HOME}/data)
file(CHMOD ${KRONVEL_TEST_HOME}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(KRONVEL_TEST_ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR=${KRONVEL_TEST_HOME}/runtime
    XDG_CONFIG_HOME=${KRONVEL_TEST_HOME}/config
    XDG_DATA_HOME=${KRONVEL_TEST_HOME}/data
    LANG=C.UTF-8
    LC_ALL=C.UTF-8)

# kronvel_add_test(NAME SOURCES src... LIBS lib...)
# One executable per test program, registered with CTest under its own name.
function(kronvel_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${KRONVEL_TEST_ENVIRONMENT}" TIMEOUT 600)
endfunction()

# Every *_test.cpp in a folder becomes a GoogleTest program linked against the given libraries.
function(kronvel_add_gtests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    kronvel_add_test(${stem} SOURCES ${source} LIBS ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  endforeach()
endfunction()

# Every *_qtest.cpp in a folder becomes a QtTest program (offscreen) linked against the given
# libraries.
function(kronvel_add_qtests folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_qtest.cpp)
  foreach(source ${sources})
    get_filename_component(stem ${source} NAME_WE)
    kronvel_add_test(${stem} SOURCES ${source} LIBS ${ARGN} Qt6::Test)
  endforeach()
endfunction()
