# Runs cmake/TestShardsList.cmake over a made-up test listing with the names no test of ours uses yet
# (parameterised and typed suites, comments holding list characters and unbalanced brackets, disabled
# tests, a suite whose name reads as false to CMake, log lines around the listing) and checks the
# entries it writes.
#   cmake -D SCRIPT=<TestShardsList.cmake> -D WORK=<scratch folder> -P TestShardsListTest.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/listing.txt [==[[info] registered 12 classes.
A log line that ends in a dot.
Vec3.
  Normalized
  Zero
  DISABLED_Later
Prefix/Param.
  Works/0  # GetParam() = [1, 2; "x\y"]
  Works/1  # GetParam() = ("[", 4, '\\')
Typed/0.  # TypeParam = int
  Adds
Typed/1.  # TypeParam = std::vector<int, std::allocator<int> >
  Adds
DISABLED_Suite.
  Any
Off.
  Case
]==])
file(WRITE ${WORK}/fake_tests "#!/bin/sh\ncat '${WORK}/listing.txt'\n")
file(CHMOD ${WORK}/fake_tests PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

function(list_entries size each out)
  if(NOT DEFINED timeout)
    set(timeout 0)
  endif()
  file(WRITE ${WORK}/config.cmake "set(TEST_TARGET fake_tests)
set(TEST_EXECUTABLE [==[${WORK}/fake_tests]==])
set(TEST_WORKING_DIRECTORY [==[${WORK}]==])
set(TEST_ENVIRONMENT [==[A=1;B=2]==])
set(TEST_SHARD_SIZE ${size})
set(TEST_EACH ${each})
set(TEST_COST 0)
set(TEST_TIMEOUT ${timeout})
set(TEST_FIRST [==[${first}]==])
set(TEST_CTEST_FILE [==[${WORK}/entries.cmake]==])
")
  execute_process(COMMAND ${CMAKE_COMMAND} -D TEST_CONFIG=${WORK}/config.cmake -P ${SCRIPT} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the listing script failed (${result})")
  endif()
  # The entries, as `name|filter|expected|labels` lines.
  file(STRINGS ${WORK}/entries.cmake lines)
  set(found "")
  set(names "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^add_test\\(\\[==\\[([^]]*)\\]==\\] \\[==\\[[^]]*\\]==\\] \\[==\\[--gtest_filter=([^]]*)\\]==\\] \\[==\\[--zot_expected_tests=([0-9]+)")
      set(name ${CMAKE_MATCH_1})
      set(entry_${name} "${CMAKE_MATCH_1}|${CMAKE_MATCH_2}|${CMAKE_MATCH_3}")
      list(APPEND names ${name})
    elseif(line MATCHES "^set_tests_properties\\(\\[==\\[([^]]*)\\]==\\].* ENVIRONMENT \\[==\\[A=1;B=2\\]==\\] LABELS \\[==\\[([^]]*)\\]==\\]")
      string(REPLACE ";" "," labels "${CMAKE_MATCH_2}")
      string(APPEND found "${entry_${CMAKE_MATCH_1}}|${labels}\n")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(expect what got want)
  if(NOT got STREQUAL want)
    message(FATAL_ERROR "${what}: got\n${got}want\n${want}")
  endif()
endfunction()

# Seven tests in five suites, two a shard: the largest suites spread first, a suite never split.
list_entries(2 "" got)
expect("shards of two" "${got}" "fake_tests.1of4|Vec3.*|2|Vec3,fake_tests
fake_tests.2of4|Prefix/Param.*|2|Prefix/Param,fake_tests
fake_tests.3of4|Typed/1.*:Off.*|2|Typed/1,Off,fake_tests
fake_tests.4of4|Typed/0.*|1|Typed/0,fake_tests
")
# One shard keeps the program's own order and takes the executable's name.
list_entries(40 "" got)
expect("one shard" "${got}" "fake_tests|Vec3.*:Prefix/Param.*:Typed/0.*:Typed/1.*:Off.*|7|Vec3,Prefix/Param,Typed/0,Typed/1,Off,fake_tests
")
list_entries(40 TRUE got)
expect("an entry per test" "${got}" "Vec3.Normalized|Vec3.Normalized|1|Vec3,fake_tests
Vec3.Zero|Vec3.Zero|1|Vec3,fake_tests
Prefix/Param.Works/0|Prefix/Param.Works/0|1|Prefix/Param,fake_tests
Prefix/Param.Works/1|Prefix/Param.Works/1|1|Prefix/Param,fake_tests
Typed/0.Adds|Typed/0.Adds|1|Typed/0,fake_tests
Typed/1.Adds|Typed/1.Adds|1|Typed/1,fake_tests
Off.Case|Off.Case|1|Off,fake_tests
")

# No limit of its own unless one is given; given, every entry carries it.
file(STRINGS ${WORK}/entries.cmake with_limit REGEX " TIMEOUT ")
expect("no limit by default" "${with_limit}" "")
set(timeout 900)
list_entries(40 TRUE got)
unset(timeout)
file(STRINGS ${WORK}/entries.cmake properties REGEX "^set_tests_properties")
file(STRINGS ${WORK}/entries.cmake with_limit REGEX "^set_tests_properties.* TIMEOUT 900[ )]")
expect("a limit on every entry" "${with_limit}" "${properties}")

# A level played through in process: each test of a suite named "...Playthrough" is an entry of its own,
# started early, beside the shards of the other suites; a program of such suites alone has no shard.
file(WRITE ${WORK}/listing.txt [==[Vec3.
  Zero
Seeds/LevelPlaythrough.
  Plays/seed1  # GetParam() = 1
  Plays/seed2  # GetParam() = 2
]==])
list_entries(40 "" got)
expect("playthrough runs apart" "${got}" "Seeds/LevelPlaythrough.Plays/seed1|Seeds/LevelPlaythrough.Plays/seed1|1|Seeds/LevelPlaythrough,fake_tests
Seeds/LevelPlaythrough.Plays/seed2|Seeds/LevelPlaythrough.Plays/seed2|1|Seeds/LevelPlaythrough,fake_tests
fake_tests|Vec3.*|1|Vec3,fake_tests
")
file(STRINGS ${WORK}/entries.cmake early REGEX "^set_tests_properties.* COST 1000")
list(LENGTH early early_count)
expect("the runs start early" "${early_count}" "2")
file(WRITE ${WORK}/listing.txt [==[Seeds/LevelPlaythrough.
  Plays/seed1
]==])
list_entries(40 "" got)
expect("no empty shard" "${got}" "Seeds/LevelPlaythrough.Plays/seed1|Seeds/LevelPlaythrough.Plays/seed1|1|Seeds/LevelPlaythrough,fake_tests
")

# Entries named by FIRST cost more, so they start first.
file(WRITE ${WORK}/listing.txt [==[Vec3.
  One
  Zero
]==])
set(first "^Vec3[.]Zero$")
list_entries(40 TRUE got)
unset(first)
file(STRINGS ${WORK}/entries.cmake costly REGEX " COST 1000")
list(LENGTH costly costly_count)
expect("one entry starts first" "${costly_count}" "1")
string(FIND "${costly}" "[==[Vec3.Zero]==]" at)
if(at LESS 0)
  message(FATAL_ERROR "the entry that starts first is not Vec3.Zero: ${costly}")
endif()

# A program that lists nothing, or fails to list, breaks the build rather than passing with no test run.
foreach(body "echo nothing here" "exit 3")
  file(WRITE ${WORK}/fake_tests "#!/bin/sh\n${body}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -D TEST_CONFIG=${WORK}/config.cmake -P ${SCRIPT}
                  RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
  if(result EQUAL 0 OR EXISTS ${WORK}/entries.cmake)
    message(FATAL_ERROR "a program whose listing is `${body}` gave entries")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
message(STATUS "the listing script writes the expected entries")
