# Writes CTEST_FILE with one test per GoogleTest suite of TEST_BINARY: a suite's tests run in one process, so the
# binary's start (long under the sanitizers) is paid once per suite instead of once per test. Run after each link.
execute_process(COMMAND ${TEST_BINARY} --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_BINARY} --gtest_list_tests failed (${status})")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line ends in a dot, before any comment such as "# TypeParam = int"; its tests' lines are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND script "add_test([=[${suite}]=] [=[${TEST_BINARY}]=] [=[--gtest_filter=${suite}.*]=])\n")
  endif()
endforeach()
file(WRITE ${CTEST_FILE} "${script}")
