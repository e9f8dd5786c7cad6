# Run after each build of a test executable (see TestShards.cmake): lists its tests and writes the ctest
# entries that run them. Input: -D TEST_CONFIG=<file> written by zot_add_test_shards.
cmake_minimum_required(VERSION 3.25)
include(${TEST_CONFIG})

# A stale list would run the new executable with old filters; better no list and a NOT_BUILT entry.
file(REMOVE ${TEST_CTEST_FILE})

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${TEST_ENVIRONMENT} ${TEST_EXECUTABLE} --gtest_list_tests
  WORKING_DIRECTORY ${TEST_WORKING_DIRECTORY}
  TIMEOUT 120
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${result}):\n${output}${errors}")
endif()

# The listing is `Suite.` lines, each followed by `  Test` lines; parameterised and typed tests add
# `Prefix/Suite/0.` names and `# GetParam() = ...` comments. Characters that mean something to a CMake
# list never appear in a name, so they go before the text is split into lines.
foreach(c ";" "[" "]" "\\")
  string(REPLACE "${c}" " " output "${output}")
endforeach()
string(REPLACE "\n" ";" lines "${output}")
# Disabled tests are listed but never run, so they are left out of the entries.
set(disabled "^DISABLED_|/DISABLED_")
set(suites "")
set(suite "")
set(total 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.( +#.*)?$")
    set(suite ${CMAKE_MATCH_1})
    set(tests_${suite} "")
  elseif(NOT suite STREQUAL "" AND line MATCHES "^  ([A-Za-z0-9_/]+)( +#.*)?$")
    set(test ${CMAKE_MATCH_1})
    if(NOT suite MATCHES "${disabled}" AND NOT test MATCHES "${disabled}")
      if(NOT suite IN_LIST suites)
        list(APPEND suites ${suite})
      endif()
      list(APPEND tests_${suite} ${test})
      math(EXPR total "${total} + 1")
    endif()
  endif()
endforeach()
if(total EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no tests:\n${output}")
endif()

set(script "")
# One entry: `filter` selects `expected` tests, which the test program checks (a broken filter fails).
macro(add_entry name filter expected labels)
  string(APPEND script
    "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==]"
    " [==[--zot_expected_tests=${expected}]==])\n"
    "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIRECTORY}]==]"
    " ENVIRONMENT [==[${TEST_ENVIRONMENT}]==] LABELS [==[${labels};${TEST_TARGET}]==]")
  set(entry_cost ${TEST_COST})
  if(NOT "${TEST_FIRST}" STREQUAL "" AND "${name}" MATCHES "${TEST_FIRST}")
    math(EXPR entry_cost "${TEST_COST} + 1000")
  endif()
  if(entry_cost)
    string(APPEND script " COST ${entry_cost}")
  endif()
  if(TEST_TIMEOUT)
    string(APPEND script " TIMEOUT ${TEST_TIMEOUT}")
  endif()
  if(TEST_EACH)
    # A shard would read as skipped as soon as one of its tests skips; a single test may.
    string(APPEND script " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
  endif()
  string(APPEND script ")\n")
endmacro()

# A level played through by the driver in process runs for minutes: each test of a suite whose name ends
# in "Playthrough" is an entry of its own, started before the short ones, so that the runs spread over the
# test processes instead of queueing one after another in a shard.
if(NOT TEST_EACH)
  set(short_suites "")
  foreach(suite IN LISTS suites)
    if(suite MATCHES "Playthrough$")
      set(TEST_EACH ON)
      set(plain_cost ${TEST_COST})
      set(TEST_COST 1000)
      foreach(test IN LISTS tests_${suite})
        add_entry("${suite}.${test}" "${suite}.${test}" 1 "${suite}")
        math(EXPR total "${total} - 1")
      endforeach()
      set(TEST_EACH "")
      set(TEST_COST ${plain_cost})
    else()
      list(APPEND short_suites ${suite})
    endif()
  endforeach()
  set(suites ${short_suites})
endif()

if(TEST_EACH)
  foreach(suite IN LISTS suites)
    foreach(test IN LISTS tests_${suite})
      add_entry("${suite}.${test}" "${suite}.${test}" 1 "${suite}")
    endforeach()
  endforeach()
elseif(total GREATER 0)
  list(LENGTH suites suite_count)
  math(EXPR shard_count "(${total} + ${TEST_SHARD_SIZE} - 1) / ${TEST_SHARD_SIZE}")
  if(shard_count GREATER suite_count)
    set(shard_count ${suite_count})
  endif()
  math(EXPR last_shard "${shard_count} - 1")
  foreach(i RANGE ${last_shard})
    set(load_${i} 0)
  endforeach()
  # Largest suites first, each into the shard with the fewest tests so far: shards come out within a
  # suite's size of one another.
  set(by_size "")
  foreach(suite IN LISTS suites)
    list(LENGTH tests_${suite} n)
    string(LENGTH "${n}" digits)
    math(EXPR width "8 - ${digits}")
    string(REPEAT "0" ${width} pad)
    list(APPEND by_size "${pad}${n}|${suite}")
  endforeach()
  list(SORT by_size ORDER DESCENDING)
  foreach(entry IN LISTS by_size)
    string(REGEX MATCH "^0*([0-9]+)\\|(.*)$" _ "${entry}")
    set(n ${CMAKE_MATCH_1})
    set(suite ${CMAKE_MATCH_2})
    set(best 0)
    foreach(i RANGE ${last_shard})
      if(load_${i} LESS load_${best})
        set(best ${i})
      endif()
    endforeach()
    math(EXPR load_${best} "${load_${best}} + ${n}")
    set(shard_of_${suite} ${best})
  endforeach()
  # Within a shard the suites keep the program's own order.
  foreach(i RANGE ${last_shard})
    set(filter "")
    set(labels "")
    foreach(suite IN LISTS suites)
      if(shard_of_${suite} EQUAL i)
        if(NOT filter STREQUAL "")
          string(APPEND filter ":")
        endif()
        string(APPEND filter "${suite}.*")
        list(APPEND labels ${suite})
      endif()
    endforeach()
    if(shard_count EQUAL 1)
      set(name ${TEST_TARGET})
    else()
      math(EXPR number "${i} + 1")
      set(name "${TEST_TARGET}.${number}of${shard_count}")
    endif()
    add_entry("${name}" "${filter}" ${load_${i}} "${labels}")
  endforeach()
endif()

file(WRITE ${TEST_CTEST_FILE} "${script}")
