// No button leaves a hero stuck: every action button, pressed standing and walking, ends with the hero
// standing in idle again within a few seconds.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/levels/runtime/PlayerManager.h"

namespace {

using BS = zot::InputState::ButtonState;
using Button = BS zot::InputState::*;

class ActionButtons : public test::HeroesLevel {};

TEST_F(ActionButtons, EveryButtonInIdleAndInWalkReturnsToIdle) {
    // Seat 0 is joined as a human before the level is built. The assert after the build then
    // confirms that the hero has a human commander, since the presses below are written into his
    // input state.
    zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
    Build();
    ASSERT_TRUE(quab->commander->isHuman());
    struct Row {
        const char* name;
        Button button;
    };
    const Row rows[] = {{"attack0", &zot::InputState::attack0}, {"attack1", &zot::InputState::attack1},
                        {"block", &zot::InputState::block},     {"grab", &zot::InputState::grab},
                        {"powerup", &zot::InputState::powerup}, {"run", &zot::InputState::run},
                        {"take", &zot::InputState::take},       {"push", &zot::InputState::push}};
    for (bool walking : {false, true}) {
        for (const Row& r : rows) {
            const std::string what = std::string(r.name) + (walking ? " while walking" : " standing");
            // Each row starts from idle, so a row that got stuck cannot pass its state on to the
            // next.
            quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
            for (int i = 0; walking && i < 5; ++i) {
                Source(quab).moveVector = {1, 0, 0};
                Step(1);
            }
            Source(quab).*(r.button) = BS::DOWN;
            // In the walking pass the press shares its frame with one more move, so it meets a
            // hero still under way after five frames of walking.
            if (walking) Source(quab).moveVector = {1, 0, 0};
            Step(1);
            int frames = 0;
            // The step just before this loop lets the press take effect first; checked any
            // earlier, the hero would still be in idle and the row would prove nothing. The cap of
            // 180 frames turns a stuck state into a failed expectation instead of an endless loop.
            while (!dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()) && frames < 180) {
                Step(1);
                ++frames;
            }
            EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(quab->currentState()), nullptr)
                << what << ": still in " << eng::Registry::TypeName(*quab->currentState());
        }
    }
}

}  // namespace
