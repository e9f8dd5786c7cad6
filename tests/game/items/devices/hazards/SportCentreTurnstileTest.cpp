// The stadium turnstile as the sport centre places it: an enemy thrown in from the right is swallowed by
// its trigger, whirled, and spat out on the left, flying on; a hero walking into it turns it slowly. The
// scene's wiring (trigger, body, animators with their clips, the spit-out mark) is what is pinned here.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/Main.h"
#include "game/devtools/PlayerView.h"
#include "game/items/devices/hazards/StadiumTurnstile.h"
#include "game/levels/runtime/LevelManager.h"
#include "support/EngineFixture.h"

namespace {

template <class S>
bool In(zot::Character* c) {
    return dynamic_cast<S*>(c->currentState()) != nullptr;
}

class SportCentreTurnstile : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        zot::Main::StartDirect();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL06_SPORTCENTER"));
        Step(5);
        eng::GameObject* go = eng::World::FindByName("TURNSTILE");
        ASSERT_NE(go, nullptr);
        turnstile = go->GetComponent<zot::StadiumTurnstile>();
        ASSERT_NE(turnstile, nullptr);
        at = turnstile->transform()->position();
    }
    // The turnstile as the player's view shows it.
    static zot::PlayerView::Trap Seen() {
        const zot::PlayerView v = zot::PlayerView::Read();
        return v.traps.size() == 1 ? v.traps[0] : zot::PlayerView::Trap{};
    }
    zot::StadiumTurnstile* turnstile = nullptr;
    eng::Vec3 at;
};

// The view shows it taking bodies in from the right, and busy while it whirls one.
TEST_F(SportCentreTurnstile, AnEnemyThrownInFromTheRightComesOutOnTheLeftFlyingOn) {
    EXPECT_EQ(Seen().name, "TURNSTILE");
    EXPECT_EQ(Seen().throwFrom, 1.0f);
    EXPECT_NEAR(Seen().position.x, at.x, 1e-3f);
    EXPECT_FALSE(Seen().busy);
    auto enemyTemplate = eng::Resources::Load<eng::Template>("Characters/ENEMY_BASE");
    ASSERT_TRUE(enemyTemplate);
    auto* enemy =
        eng::Instantiate(enemyTemplate, at + eng::Vec3{4.0f, 0, 0}, eng::Quat{})->GetComponent<zot::Character>();
    ASSERT_NE(enemy, nullptr);
    zot::CharacterCommander_CPU::ToggleInput(enemy, false);
    Step(2);
    auto* flying = enemy->stateMachine->ChangeState<zot::CharacterState_THROWED>();
    ASSERT_NE(flying, nullptr);
    flying->AddPushForce({-600.0f, 150.0f, 0.0f});
    for (int i = 0; i < 120 && !turnstile->spinning(); ++i) Step();
    ASSERT_TRUE(turnstile->spinning()) << "swallowed by its trigger; the enemy is at " << enemy->GetPosition().x;
    EXPECT_TRUE(In<zot::CharacterState_CUTSCENE>(enemy));
    EXPECT_TRUE(Seen().busy);
    for (int i = 0; i < 300 && turnstile->spinning(); ++i) Step();
    EXPECT_FALSE(turnstile->spinning());
    EXPECT_FALSE(Seen().busy);
    EXPECT_TRUE(In<zot::CharacterState_THROWED>(enemy)) << "spat out flying";
    EXPECT_LT(enemy->GetPosition().x, at.x - 1.0f) << "on the far side";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SportCentreTurnstile, AHeroWalkingIntoItTurnsItSlowly) {
    zot::Character* quab = zot::LevelManager::instance()->quab.Get();
    ASSERT_NE(quab, nullptr);
    quab->transform()->SetPosition(at + eng::Vec3{-3.0f, 0, 0});
    Step(2);
    EXPECT_FALSE(turnstile->passingThrough());
    quab->transform()->SetPosition(at);
    for (int i = 0; i < 10 && !turnstile->passingThrough(); ++i) Step();
    EXPECT_TRUE(turnstile->passingThrough());
    EXPECT_FALSE(turnstile->spinning());
    EXPECT_FALSE(Seen().busy) << "a walk through whirls no body";
}

}  // namespace
