// The decorative lift: each step lasts its clip on the pausable clock, and a reset stops a running
// sequence and hides every part.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/levels/cutscenes/CutsceneElevator.h"
#include "tests/game/GameLevel.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::CutsceneElevator;

class CutsceneElevatorTest : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
        eng::GameObject* go = eng::GameObject::Create("Elevator");
        go->SetActive(false);
        lift = go->AddComponent<CutsceneElevator>();
        // 12 frames at 24 a second: half a second each step.
        const std::vector<test::ClipSpec> cabin{{"up", 12}, {"down", 12}}, doors{{"open", 12}, {"close", 12}};
        lift->elevator = test::AnimatorWithClips(eng::GameObject::Create("Cabin", go->transform()), cabin, 24.0f);
        lift->doorL = test::AnimatorWithClips(eng::GameObject::Create("DoorL", go->transform()), doors, 24.0f);
        lift->doorR = test::AnimatorWithClips(eng::GameObject::Create("DoorR", go->transform()), doors, 24.0f);
        lift->raise = "up";
        lift->descend = "down";
        lift->openDoorL = lift->openDoorR = "open";
        lift->closeDoorL = lift->closeDoorR = "close";
        inside = eng::GameObject::Create("Inside", go->transform());
        lift->elevatorSprites.emplace_back(inside->AddComponent<eng::ToolkitSprite>());
        root = go;
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // Which parts show: cabin, doors, interior.
    std::string Shown() const {
        std::string out;
        out += lift->elevator->gameObject()->activeSelf() ? "C" : "-";
        out += lift->doorL->gameObject()->activeSelf() && lift->doorR->gameObject()->activeSelf() ? "D" : "-";
        out += inside->activeSelf() ? "I" : "-";
        return out;
    }
    test::GameLevel level;
    eng::GameObject* root = nullptr;
    eng::GameObject* inside = nullptr;
    CutsceneElevator* lift = nullptr;
};

TEST_F(CutsceneElevatorTest, AutoPlayGoesRoundStepByStepEachAsLongAsItsClip) {
    lift->autoPlay = true;
    root->SetActive(true);
    Step(1);
    // Rise 0..0.5 s, open 0.5..1, close 1..1.5, descend 1.5..2, then round again.
    struct Case {
        float at;
        const char* shown;
        const char* cabinClip;
    };
    float now = 1.0f / 60.0f;
    for (const Case c : {Case{0.45f, "C--", "up"}, Case{0.55f, "-DI", "up"}, Case{0.95f, "-DI", "up"},
                         Case{1.05f, "-DI", "up"}, Case{1.55f, "C--", "down"}, Case{2.05f, "C--", "up"}}) {
        Seconds(c.at - now);
        now = c.at;
        EXPECT_EQ(Shown(), c.shown) << c.at;
        EXPECT_EQ(lift->elevator->currentClip()->name, c.cabinClip) << c.at;
    }
    EXPECT_EQ(lift->doorL->currentClip()->name, "close");
    EXPECT_FALSE(lift->elevator->playAutomatically);
}

TEST_F(CutsceneElevatorTest, APauseLengthensTheStepAndAResetStopsTheSequence) {
    root->SetActive(true);
    Step(1);
    EXPECT_EQ(Shown(), "---") << "hidden after the reset at start";
    lift->ElevatorOpenUp();
    Seconds(0.25f);
    level.game->Pause();
    Seconds(1.0f);
    level.game->Resume();
    Seconds(0.2f);
    EXPECT_EQ(Shown(), "C--") << "the pause does not count";
    Seconds(0.1f);
    EXPECT_EQ(Shown(), "-DI");
    Seconds(1.0f);
    EXPECT_EQ(Shown(), "-DI") << "without autoPlay it stays open";

    lift->ElevatorCloseDown();
    Seconds(0.7f);
    EXPECT_EQ(Shown(), "C--") << "descending";
    lift->ResetElevator();
    EXPECT_EQ(Shown(), "---");
    Seconds(1.0f);
    EXPECT_EQ(Shown(), "---") << "the stopped sequence does not come back";
    lift->ElevatorOpenUp();
    Step(1);
    EXPECT_EQ(Shown(), "C--");
    EXPECT_EQ(lift->elevator->currentClip()->name, "up") << "a new open starts from the rise";
}

}  // namespace
