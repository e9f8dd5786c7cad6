// Compiled into every game test executable: sets up what the game's start-up
// sets up before any scene loads, once for the whole run.
#include <gtest/gtest.h>

#include "game/fx/ZotShaders.h"

namespace {

class GameEnvironment : public ::testing::Environment {
public:
    void SetUp() override { zot::RegisterShaders(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameEnvironment);

}  // namespace
