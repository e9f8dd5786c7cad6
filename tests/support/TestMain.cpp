// Entry point of every test executable: headless SDL, quiet console log, and the tests' own scenes and
// templates (tests/content) laid over the game's content.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/ContentPath.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
#ifdef ZOT_TEST_FIXTURE_CONTENT_DIR
    eng::ContentPath::SetOverlays({ZOT_TEST_FIXTURE_CONTENT_DIR});
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
