/*
 * Gives the tests program and content paths that macros fix at compile time.
 */
#include "RunGame.h"

namespace apptest {

const char* ZotExecutable() { return ZOT_EXECUTABLE; }
const char* PlaythroughExecutable() { return ZOT_PLAYTHROUGH_EXECUTABLE; }
const char* ContentDir() { return ZOT_TEST_CONTENT_DIR; }

}  // namespace apptest
