// The standing and moving states driven by a pad the test holds, frame by frame: idle to walk, walking
// back at half speed, running, release back to idle, the one-unit step limit, end points, the block that
// wins over the first step; the spawn walk and jump with their callbacks; the inert and minigame states.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "CharacterFixture.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_EMPTY.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/states/CharacterState_SPAWN.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/core/Game.h"
#include "game/levels/logic/LMinigame.h"
#include "support/ScriptedPad.h"

namespace {

using BS = zot::InputState::ButtonState;
using test::CharacterLevel;
using zot::Character;

// A pad the test writes before every frame; the commander resets it after each hand-over.
using test::Pad;

class IdleWalk : public CharacterLevel {
protected:
    Character* Make(const std::string& templ, const eng::Vec3& at = {}) {
        Character* c = Spawn(templ, at);
        if (!c) return nullptr;
        Step(1);
        // After the commander made its own source: the computer's empty commander replaces any.
        pads[c] = test::PlugPad(c);
        return c;
    }
    // Holds the stick (and the look and run) for a number of frames.
    void Hold(Character* c, eng::Vec3 move, eng::Vec3 look, BS run = BS::OFF, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            zot::InputState& s = pads[c]->state();
            s.moveVector = move;
            s.lookVector = look;
            s.run = run;
            Step(1);
        }
    }
    template <class T>
    static T* Is(Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
    static std::string Clip(Character* c) {
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(c->drawer.Get());
        const eng::SpriteClip* clip = d ? d->GetCurrentClip() : nullptr;
        return clip && d->mainAnimator()->isPlaying() ? clip->name : std::string("-");
    }
    static float PerFrame(float speed) { return speed * (1.0f / 60.0f) * zot::Game::timeMul; }

    std::map<Character*, Pad*> pads;
};

TEST_F(IdleWalk, AHumanHeroWalksWalksBackRunsAndStandsAgain) {
    Character* hero = Make("Characters/DRAWER_QUAB");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(Is<zot::CharacterState_IDLE>(hero), nullptr);
    EXPECT_EQ(Clip(hero), "quab_idle");
    EXPECT_TRUE(hero->stats->firstIdle);

    const eng::Vec3 right{1, 0, 0}, left{-1, 0, 0};
    Hold(hero, right, right);
    ASSERT_NE(Is<zot::CharacterState_WALK>(hero), nullptr) << "any stick leaves idle";

    float x = hero->GetPosition().x;
    Hold(hero, right, right);
    EXPECT_EQ(Clip(hero), "quab_walk");
    EXPECT_NEAR(hero->GetPosition().x - x, PerFrame(6), 1e-4f);

    // Moving against the facing: the backward clip at half speed.
    x = hero->GetPosition().x;
    Hold(hero, left, right);
    EXPECT_EQ(Clip(hero), "quab_walkback");
    EXPECT_NEAR(hero->GetPosition().x - x, -PerFrame(3), 1e-4f);
    EXPECT_FLOAT_EQ(hero->direction().x, 1.0f);

    // Run held: this frame still walks, from the next the run clip and speed.
    x = hero->GetPosition().x;
    Hold(hero, right, right, BS::PRESSING);
    EXPECT_EQ(Clip(hero), "quab_walk");
    EXPECT_NEAR(hero->GetPosition().x - x, PerFrame(6), 1e-4f);
    x = hero->GetPosition().x;
    Hold(hero, right, right, BS::PRESSING);
    EXPECT_EQ(Clip(hero), "quab_run");
    EXPECT_NEAR(hero->GetPosition().x - x, PerFrame(10), 1e-4f);
    // Running never halves, even against the facing.
    x = hero->GetPosition().x;
    Hold(hero, left, right, BS::PRESSING);
    EXPECT_NEAR(hero->GetPosition().x - x, -PerFrame(10), 1e-4f);
    // Run let go: back to walking with the clip of the direction.
    Hold(hero, left, right);
    EXPECT_EQ(Is<zot::CharacterState_WALK>(hero)->walkState(), zot::CharacterState_WALK::STATE::WALK);
    EXPECT_EQ(Clip(hero), "quab_walkback");

    // Turning round mirrors the sprites.
    Hold(hero, left, left, BS::OFF, 2);
    EXPECT_EQ(Clip(hero), "quab_walk");
    EXPECT_TRUE(hero->drawer->_flipped());
    EXPECT_TRUE(dynamic_cast<zot::CharacterDrawer_DEFAULT*>(hero->drawer.Get())->GetMainSprite()->flipX());

    Hold(hero, {}, {});
    ASSERT_NE(Is<zot::CharacterState_IDLE>(hero), nullptr) << "stick released";
    EXPECT_EQ(Clip(hero), "quab_idle");
}

TEST_F(IdleWalk, StickThresholdsStepLimitAndRunNeedingMoreSpeed) {
    Character* hero = Make("Characters/DRAWER_ORVANEL");
    ASSERT_NE(hero, nullptr);
    Hold(hero, {0.0005f, 0, 0}, {});
    ASSERT_NE(Is<zot::CharacterState_WALK>(hero), nullptr) << "any length above 0 leaves idle";
    Hold(hero, {0.001f, 0, 0}, {});
    EXPECT_NE(Is<zot::CharacterState_IDLE>(hero), nullptr) << "0.001 counts as released while walking";

    Hold(hero, {1, 0, 0}, {1, 0, 0});
    // A long frame still moves at most one unit.
    const float x = hero->GetPosition().x;
    pads[hero]->state().moveVector = {1, 0, 0};
    Step(1, 0.3f);
    EXPECT_NEAR(hero->GetPosition().x - x, 1.0f, 1e-4f);

    // Without a run faster than the walk, the run button does nothing.
    hero->stats->runSpeed = hero->stats->walkSpeed;
    Hold(hero, {1, 0, 0}, {1, 0, 0}, BS::PRESSING, 3);
    EXPECT_EQ(Is<zot::CharacterState_WALK>(hero)->walkState(), zot::CharacterState_WALK::STATE::WALK);
    EXPECT_EQ(Clip(hero), "orvanel_walk");
}

TEST_F(IdleWalk, EndPointStopsTheWalkAndZeroMeansNone) {
    Character* hero = Make("Characters/DRAWER_QUAB", {0, 0, 0});
    ASSERT_NE(hero, nullptr);
    Hold(hero, {1, 0, 0}, {1, 0, 0});
    auto* walk = Is<zot::CharacterState_WALK>(hero);
    ASSERT_NE(walk, nullptr);
    walk->SetEndPoint({0.3f, 0, 0});
    Hold(hero, {1, 0, 0}, {1, 0, 0}, BS::OFF, 10);
    EXPECT_NEAR(hero->GetPosition().x, 0.3f, 1e-5f);
    walk = Is<zot::CharacterState_WALK>(hero);
    ASSERT_NE(walk, nullptr);
    walk->SetEndPoint({2, 0, 0});
    EXPECT_EQ(walk->ApplyEndPoint({0.4f, 0, 0}), (eng::Vec3{0.4f, 0, 0})) << "a point short of it passes";
    EXPECT_EQ(walk->ApplyEndPoint({-5, 0, 0}), (eng::Vec3{2, 0, 0})) << "distance counts, not the side";
    walk->SetEndPoint({});
    EXPECT_EQ(walk->ApplyEndPoint({9, 0, 0}), (eng::Vec3{9, 0, 0}));
}

TEST_F(IdleWalk, ABlockPressedAsTheStickStartsMovingWins) {
    Character* hero = Make("Characters/DRAWER_QUAB");
    ASSERT_NE(hero, nullptr);
    pads[hero]->state().block = BS::DOWN;
    Hold(hero, {1, 0, 0}, {1, 0, 0});
    EXPECT_NE(Is<zot::CharacterState_BLOCK>(hero), nullptr);
}

class SpawnWalk : public IdleWalk {
protected:
    eng::Transform* Point(const eng::Vec3& p) {
        eng::GameObject* go = eng::GameObject::Create("SpawnPoint");
        go->transform()->SetPosition(p);
        return go->transform();
    }
};

TEST_F(SpawnWalk, MoveToWalksThroughThePointsAndCallsBackEveryFrameUntilMovedOn) {
    Character* enemy = Make("Characters/DRAWER_ENEMY");
    ASSERT_NE(enemy, nullptr);
    auto* spawn = enemy->stateMachine->ChangeState<zot::CharacterState_SPAWN>();
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(enemy->stats->targetTypeForOtherAIs, zot::CharacterStats::TARGET_TYPE::TO_AVOID);
    std::vector<Character*> calls;
    spawn->MoveTo(
        {Point({1, 0, 0}), Point({1, 0, -1})}, [&](Character* c) { calls.push_back(c); }, "enemy_walk");
    EXPECT_EQ(Clip(enemy), "enemy_walk");
    EXPECT_EQ(enemy->drawer->GetAnimationClipName(zot::CharacterAnimation::WALK, ""), "enemy_walk");
    EXPECT_FLOAT_EQ(spawn->FilterAttackDamage(nullptr, 30.0f), 0.0f);

    // 5 units a second of engine time: the first point after 12 frames.
    pads[enemy]->state().attack0 = BS::DOWN;
    Step(6);
    EXPECT_NEAR(enemy->GetPosition().x, 0.5f, 1e-3f);
    EXPECT_EQ(spawn->inputState().attack0, BS::OFF) << "input is ignored";
    int frames = 6;
    while (calls.empty() && frames < 120) {
        Step(1);
        ++frames;
    }
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], enemy);
    EXPECT_NEAR(frames, 24, 3);
    EXPECT_LT(eng::Vec3::Distance(enemy->GetPosition(), {1, 0, -1}), 0.1f) << "a point counts as reached within 0.1";
    Step(2);
    EXPECT_EQ(calls.size(), 3u) << "asked again every frame";

    Is<zot::CharacterState_SPAWN>(enemy)->MoveTo({}, &zot::CharacterState_SPAWN::MoveToCallbackToIdle, "enemy_walk");
    Step(1);
    EXPECT_NE(Is<zot::CharacterState_IDLE>(enemy), nullptr);
    EXPECT_EQ(enemy->stats->targetTypeForOtherAIs, zot::CharacterStats::TARGET_TYPE::TO_ATTACK);
}

TEST_F(SpawnWalk, APointCloserThanATenthIsDroppedInTheSameFrame) {
    Character* enemy = Make("Characters/DRAWER_ENEMY");
    ASSERT_NE(enemy, nullptr);
    auto* spawn = enemy->stateMachine->ChangeState<zot::CharacterState_SPAWN>();
    int calls = 0;
    spawn->MoveTo(
        {Point({0.05f, 0, 0})}, [&](Character*) { ++calls; }, "enemy_walk");
    Step(1);
    EXPECT_EQ(spawn->targetsLeft(), 0u);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SpawnWalk, JumpToIsFourTimesFasterAndNotesTheClipsHit) {
    Character* enemy = Make("Characters/DRAWER_ENEMY");
    ASSERT_NE(enemy, nullptr);
    auto* spawn = enemy->stateMachine->ChangeState<zot::CharacterState_SPAWN>();
    int landed = 0;
    spawn->JumpTo(
        {Point({8, 0, 0})}, [&](Character*) { ++landed; }, "enemy_spawn_jump");
    EXPECT_EQ(enemy->drawer->GetAnimationClipName(zot::CharacterAnimation::CUSTOM, ""), "enemy_spawn_jump");
    EXPECT_FLOAT_EQ(spawn->spawnMoveSpeed(), 20.0f);
    EXPECT_FALSE(spawn->triggerHit);
    Step(6);
    EXPECT_NEAR(enemy->GetPosition().x, 2.0f, 1e-3f);
    // "HIT" is on frame 4 of a 12 fps clip on the game clock: about 16 frames in.
    Step(30);
    EXPECT_TRUE(spawn->triggerHit);
    EXPECT_FALSE(enemy->drawer->HasEvent("HIT")) << "the spawn took it";
    // 8 units at 20 a second: landed after 24 frames, and called back every frame since.
    EXPECT_LT(std::abs(enemy->GetPosition().x - 8.0f), 0.1f);
    EXPECT_NEAR(landed, 36 - 24, 2);
}

// A level minigame node stand-in: it records what the heroes send.
class MinigameSpy : public zot::LMinigame {
public:
    void ProcessInput(Character* c, zot::InputState& input) override {
        who = c;
        attack0 = input.attack0;
    }
    Character* who = nullptr;
    BS attack0 = BS::OFF;
};

TEST_F(IdleWalk, MinigameAndEmptyStatesTakeNoInputOfTheirOwn) {
    Character* hero = Make("Characters/DRAWER_QUAB");
    ASSERT_NE(hero, nullptr);
    auto* mg = hero->stateMachine->ChangeState<zot::CharacterState_MINIGAME>();
    ASSERT_NE(mg, nullptr);
    pads[hero]->state().attack0 = BS::DOWN;
    Step(1);
    EXPECT_EQ(mg->inputState().attack0, BS::OFF) << "no minigame: the input is dropped";

    auto* spy = eng::GameObject::Create("LMinigame")->AddComponent<MinigameSpy>();
    mg->minigame = spy;
    pads[hero]->state().attack0 = BS::DOWN;
    Step(1);
    EXPECT_EQ(spy->who, hero);
    EXPECT_EQ(spy->attack0, BS::DOWN);
    EXPECT_NE(Is<zot::CharacterState_MINIGAME>(hero), nullptr);

    auto* empty = hero->stateMachine->ChangeState("CharacterState_EMPTY");
    ASSERT_NE(dynamic_cast<zot::CharacterState_EMPTY*>(empty), nullptr);
    pads[hero]->state().attack0 = BS::DOWN;
    Hold(hero, {1, 0, 0}, {1, 0, 0}, BS::OFF, 3);
    EXPECT_EQ(hero->currentState(), empty);
    EXPECT_EQ(empty->inputState().attack0, BS::OFF);
    EXPECT_NEAR(hero->GetPosition().x, 0.0f, 1e-6f);
}

TEST_F(IdleWalk, TheFirstIdleDesyncOnlyRestartsAClipThatIsStillAnIdle) {
    Character* hero = Make("Characters/DRAWER_QUAB");
    ASSERT_NE(hero, nullptr);
    Character* other = Make("Characters/DRAWER_ORVANEL", {3, 0, 0});
    ASSERT_NE(other, nullptr);
    other->drawer->PlayAnimation(zot::CharacterAnimation::RUN, 0, 0);
    Step(70);  // past the longest desync wait
    EXPECT_EQ(Clip(hero), "quab_idle");
    EXPECT_EQ(Clip(other), "orvanel_run") << "a clip that is no idle any more is left alone";
    // The restart happened once, within the first second: the clip is younger than the hero.
    auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(hero->drawer.Get());
    EXPECT_LT(d->mainAnimator()->clipTime(), 71.0f / 60.0f * zot::Game::timeMul);
}

}  // namespace

TEST_F(SpawnWalk, AnEntranceKeepsItsPaceInSlowMotion) {
    Character* enemy = Make("Characters/DRAWER_ENEMY");
    ASSERT_NE(enemy, nullptr);
    auto* spawn = enemy->stateMachine->ChangeState<zot::CharacterState_SPAWN>();
    ASSERT_NE(spawn, nullptr);
    spawn->MoveTo(
        {Point({10, 0, 0})}, [](Character*) {}, "enemy_walk");
    // The game-over screen slows the world to half speed; the entrance still walks 5 units a second.
    eng::Time::SetScale(0.5f);
    Step(30);
    eng::Time::SetScale(1.0f);
    EXPECT_NEAR(enemy->GetPosition().x, 2.5f, 1e-2f);
}
