# Registers a GoogleTest executable with ctest in a few processes rather than one per test: every start
# of a test program under the sanitizers costs about two seconds, and the first test of a process pays
# for loading the content once. Like gtest_discover_tests, the tests are listed after each build
# (--gtest_list_tests); TestShardsList.cmake then writes the ctest entries:
# - by default the suites are dealt into shards of about SHARD_SIZE tests (a suite is never split), each
#   shard one entry `<target>.<i>of<n>` that runs its suites with --gtest_filter;
# - with EACH_TEST every test is an entry of its own named `Suite.Test`, for tests that each run for long
#   (the app tests start the game); COST makes them start before the short ones.
# - TIMEOUT (seconds) overrides ctest's --timeout for the entries: a whole story level played by the
#   driver is bounded by its frame budget, and under the sanitizers the longest take minutes.
# - FIRST (a regular expression): entries whose names match it cost more still, so that the longest runs
#   of an executable start before its others and the suite does not end waiting on one begun last.
# Every entry carries the names of its suites and of its executable as LABELS, so `ctest -L '^Suite$'`
# runs the entry holding a suite and `ctest --print-labels` lists every suite.
#
#   zot_add_test_shards(<target> [SHARD_SIZE n] [EACH_TEST] [COST c] [TIMEOUT s] [FIRST regex]
#                       [ENVIRONMENT var=value...])
set(ZOT_TEST_SHARDS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/TestShardsList.cmake)

function(zot_add_test_shards target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EACH_TEST" "SHARD_SIZE;COST;TIMEOUT;FIRST" "ENVIRONMENT")
  if(NOT arg_SHARD_SIZE)
    set(arg_SHARD_SIZE 40)
  endif()
  if(NOT arg_COST)
    set(arg_COST 0)
  endif()
  if(NOT arg_TIMEOUT)
    set(arg_TIMEOUT 0)
  endif()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target})
  # The settings go through a file: the environment is a list, which a command line would split.
  file(GENERATE OUTPUT ${base}_shards_config.cmake CONTENT
"set(TEST_TARGET [==[${target}]==])
set(TEST_EXECUTABLE [==[$<TARGET_FILE:${target}>]==])
set(TEST_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(TEST_ENVIRONMENT [==[${arg_ENVIRONMENT}]==])
set(TEST_SHARD_SIZE ${arg_SHARD_SIZE})
set(TEST_EACH ${arg_EACH_TEST})
set(TEST_COST ${arg_COST})
set(TEST_TIMEOUT ${arg_TIMEOUT})
set(TEST_FIRST [==[${arg_FIRST}]==])
set(TEST_CTEST_FILE [==[${base}_shards.cmake]==])
")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D TEST_CONFIG=${base}_shards_config.cmake -P ${ZOT_TEST_SHARDS_SCRIPT}
    BYPRODUCTS ${base}_shards.cmake
    COMMENT "Listing the tests of ${target}"
    VERBATIM)
  # Until the executable is first built there is nothing to list: an entry that fails says so.
  file(WRITE ${base}_shards_include.cmake
"if(EXISTS [==[${base}_shards.cmake]==])
  include([==[${base}_shards.cmake]==])
else()
  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_shards_include.cmake)
endfunction()
