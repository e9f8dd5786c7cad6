// A human's chain of blows: a press during an attack's "CONCATENATE" frames queues the next blow of the
// chain; without presses the first blow ends in idle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/levels/runtime/PlayerManager.h"

namespace {

using BS = zot::InputState::ButtonState;

class Combo : public test::CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        UseChainHero();
        Build();
        ASSERT_TRUE(quab->commander->isHuman());
    }
    // Runs until the hero stands again; the names of the attacks performed, in order.
    std::vector<std::string> Run(bool pressDuringAttacks) {
        std::vector<std::string> seen;
        Source(quab).attack0 = BS::DOWN;
        Step(1);
        for (int frame = 0; frame < 300; ++frame) {
            if (pressDuringAttacks && frame % 2 == 0) Source(quab).attack0 = BS::DOWN;
            Step(1);
            auto* s = dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState());
            zot::CharacterAttack* a = s ? s->currentAttack() : nullptr;
            if (a && a->isRunning() && (seen.empty() || seen.back() != a->gameObject()->name()))
                seen.push_back(a->gameObject()->name());
            if (!s && frame > 2) break;
        }
        return seen;
    }
};

TEST_F(Combo, PressesOnTheConcatenateFramesChainTheThreeBlows) {
    EXPECT_EQ(Run(true), (std::vector<std::string>{"Punch1", "Punch2", "Punch3"}));
    EXPECT_TRUE(Idle(quab));
    EXPECT_FALSE(quab->interactions->attackInputsDownToConcatenate);
}

// The chain window stays open to the last frame of the blow; a press in the very frame the blow hands over
// to idle comes too late and must not leave a follow-up queued for whatever attack comes next.
TEST_F(Combo, APressInTheFrameTheBlowEndsQueuesNothing) {
    Source(quab).attack0 = BS::DOWN;
    Step(1);
    auto* drawer = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(quab->drawer.Get());
    ASSERT_NE(drawer, nullptr);
    bool pressed = false;
    for (int frame = 0; frame < 300 && !pressed; ++frame) {
        auto* s = dynamic_cast<zot::CharacterState_ATTACK0*>(quab->currentState());
        ASSERT_NE(s, nullptr) << "the blow ended before the press, frame " << frame;
        zot::CharacterAttack* a = s->currentAttack();
        const auto& pending = drawer->pendingEvents();
        // Its clip has run out: this frame's update ends the blow.
        if (a && a->isRunning() && !drawer->IsAnimationPlaying(a->GetAnimation())) {
            ASSERT_NE(std::find(pending.begin(), pending.end(), "CONCATENATE"), pending.end());
            Source(quab).attack0 = BS::DOWN;
            pressed = true;
        }
        Step(1);
    }
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(Idle(quab));
    EXPECT_FALSE(quab->interactions->attackInputsDownToConcatenate);
    // The press still counts as pressed during the attack, which lets a held button start the next one.
    EXPECT_TRUE(quab->interactions->attackInputsDownFromPreviousState);
}

TEST_F(Combo, WithoutAFollowUpTheFirstBlowEndsInIdle) {
    EXPECT_EQ(Run(false), (std::vector<std::string>{"Punch1"}));
    EXPECT_TRUE(Idle(quab));
}

}  // namespace
