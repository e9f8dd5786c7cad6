/*
 * Gives the build's ZOT_TESTS_SOURCE_DIR as a path, or the relative "tests" when undefined.
 */
#include "support/TestPaths.h"

#ifndef ZOT_TESTS_SOURCE_DIR
#define ZOT_TESTS_SOURCE_DIR "tests"
#endif

namespace testpaths {

std::filesystem::path SourceDir() { return ZOT_TESTS_SOURCE_DIR; }

}  // namespace testpaths
