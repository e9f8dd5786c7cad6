// The military base's set pieces: the escorted character's bar, regeneration and game over, the untying's
// placement of the heroes and its frozen alarm, the jail's pipe and shard, and the banana cart.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/states/GameState_GAMEOVER.h"
#include "game/levels/setpieces/militarybase/CharZivov.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Alarm.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_JailPipe.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_Props.h"
#include "game/levels/setpieces/militarybase/LVL09_MILITARYBASE_UntiePlayers.h"
#include "game/localization/Localization.h"
#include "game/ui/hud/HUDHpBar.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

// Builds the set pieces in code, wires their fields by hand, and checks in frames of a sixtieth of
// a second what a blow, a shard or a death leaves behind. The tests push a value in or call an
// entry point, step the level, then read the component's state and the objects it moves. JailPipe
// extends the fixture with a pipe, shard, button and two door obstacles already wired together.
// Several waits end just before or just after a delay, so a changed step count changes what is
// proved.
class MilitaryBaseSetPieces : public test::CharacterLevel {
protected:
    // Adding a half before the cast rounds to the nearest frame: 0.3 s gives 18 frames even if the
    // float product lands a hair under 18.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    // The sphere is a trigger on a kinematic body, so it reports overlaps without being pushed
    // about by contacts or gravity.
    static eng::GameObject* Trigger(const char* name, const eng::Vec3& at, float radius) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<eng::SphereCollider>();
        s->SetRadius(radius);
        s->SetTrigger(true);
        go->AddComponent<eng::RigidBody>()->SetKinematic(true);
        return go;
    }
};

TEST_F(MilitaryBaseSetPieces, TheEscortedCharacterBlinksWhenLowHealsUpTo25BelowItsMaximumAndItsDeathEndsTheGame) {
    zot::Character* escort = Thug({3, 0, 0});
    eng::GameObject* go = eng::GameObject::Create("Escort");
    auto* z = go->AddComponent<zot::CharZivov>();
    z->character = escort;
    z->hpBar = eng::GameObject::Create("Bar")->AddComponent<zot::HUDHpBar>();
    z->hpBarBorders = eng::GameObject::Create("Borders")->AddComponent<eng::ToolkitSprite>();
    z->hintText = eng::GameObject::Create("Hint")->AddComponent<eng::TextMesh>();
    // The stats are overwritten only after two frames, so that start-up work cannot replace them
    // afterwards.
    Step(2);
    escort->stats->maxHealth = 100.0f;
    escort->stats->health = 20.0f;
    bool red = false, pulsed = false;
    // Blink and pulse come and go, so a single sample could fall in the wrong half. The flags
    // collect over 30 frames and one hit for each is enough.
    for (int i = 0; i < 30; ++i) {
        Step(1);
        red |= z->hpBarBorders->color().g < 0.5f;
        pulsed |= z->hintText->transform()->localScale().x > 17.0f;
    }
    EXPECT_TRUE(red && pulsed) << "in danger: the border blinks red and the hint pulses";
    // The 30 frames above are half a second, hence half the per-second rate on top of the starting
    // 20.
    EXPECT_NEAR(escort->stats->health, 20.0f + 0.5f * zot::CharZivov::kRegeneration, 0.1f);
    // 75 is exactly the cap, 100 minus 25, so a whole second here must add nothing. The border's
    // green returning to 1 shows that the danger signal ends as well.
    escort->stats->health = 75.0f;
    Seconds(1);
    EXPECT_FLOAT_EQ(escort->stats->health, 75.0f) << "no regeneration at 25 below the maximum";
    EXPECT_FLOAT_EQ(z->hpBarBorders->color().g, 1.0f);

    // The two waits bracket the switch: at 2.5 s the text is up but the game state has not
    // changed, at 2.8 s it has.
    escort->stats->health = 0.0f;
    Seconds(2.5f);
    EXPECT_EQ(z->hintText->text(), zot::Localization::GetSentence("GAMEOVER"));
    EXPECT_FALSE(level.game->IsState<zot::GameState_GAMEOVER>());
    Seconds(0.3f);
    EXPECT_TRUE(level.game->IsState<zot::GameState_GAMEOVER>());
}

TEST_F(MilitaryBaseSetPieces, TheUntiedHeroesStandAlongTheTiedOnesFacing) {
    using U = zot::LVL09_MILITARYBASE_UntiePlayers;
    for (const float facing : {1.0f, -1.0f}) {
        eng::Vec3 heavy, agile;
        // Worked through for x 10: facing 1 gives heavy 9.8 and agile 12.68, facing -1 gives 10.2
        // and 7.32. Height and depth pass through unchanged.
        U::SplitPlaces({10, 0, 2}, facing, heavy, agile);
        test::ExpectVec3(heavy, {10 - 0.2f * facing, 0, 2});
        test::ExpectVec3(agile, {heavy.x + 2.88f * facing, 0, 2});
    }
}

TEST_F(MilitaryBaseSetPieces, AfterTheSplitTheAlarmCannotRingAndTheSequenceLeavesTheMusicAlone) {
    auto* alarm = eng::GameObject::Create(zot::LVL09_MILITARYBASE_Alarm::kObjectName)
                      ->AddComponent<zot::LVL09_MILITARYBASE_Alarm>();
    auto* untie = eng::GameObject::Create("Untie")->AddComponent<zot::LVL09_MILITARYBASE_UntiePlayers>();
    // The flag has to be set before AfterSplit runs. It silences the music change, while the alarm
    // is refused all the same.
    untie->_afterCutscene = true;
    untie->AfterSplit();
    Seconds(0.2f);
    EXPECT_EQ(CountLogged("set Music Fase"), 0);
    alarm->TriggerAlarmON(nullptr);
    EXPECT_FALSE(alarm->IsAlarmOn());

    // The log count is cumulative. It was 0 after the first call, so both entries belong to this
    // one.
    untie->_afterCutscene = false;
    untie->AfterSplit();
    Seconds(0.2f);
    EXPECT_EQ(CountLogged("set Music Fase"), 2) << "outside the sequence: phase 1, then 2";
}

class JailPipe : public MilitaryBaseSetPieces {
protected:
    void SetUp() override {
        MilitaryBaseSetPieces::SetUp();
        eng::GameObject* go = eng::GameObject::Create("Pipe");
        // The pipe stays inactive until its fields are filled, so code that runs on activation
        // finds them set. The shard is left inactive, and the tests bring it in through Fall.
        go->SetActive(false);
        go->transform()->SetPosition({0, 0, 0});
        pipe = go->AddComponent<zot::LVL09_MILITARYBASE_JailPipe>();
        pipe->shardFallDelay = 0.1f;
        pipe->_offsetY = 3.0f;
        spot = eng::GameObject::Create("Spot");
        spot->transform()->SetPosition({5, 0, 0});
        pipe->shardsTargetPos = {spot->transform()};
        pipe->button = eng::GameObject::Create("Button")->transform();
        // Along x the button is at -4, the pipe at 0 and the shard's spot at 5, so a shard sent
        // left heads past the pipe towards the button.
        pipe->button->SetPosition({-4, 1, 0});
        pipe->doorObstacle_CLOSE = eng::GameObject::Create("Closed");
        pipe->doorObstacle_OPEN = eng::GameObject::Create("Open");
        pipe->doorObstacle_OPEN->SetActive(false);
        eng::GameObject* s = Trigger("Shard", {5, 3, 0}, 0.3f);
        s->SetActive(false);
        shard = s->AddComponent<zot::LVL09_MILITARYBASE_Shard>();
        shard->pipe = pipe;
        pipe->shard = shard;
        go->SetActive(true);
        Step(1);
    }
    zot::LVL09_MILITARYBASE_JailPipe* pipe = nullptr;
    zot::LVL09_MILITARYBASE_Shard* shard = nullptr;
    eng::GameObject* spot = nullptr;
};

TEST_F(JailPipe, AHeroUsesThePipeOnlyFromOneAndAHalfUnitsToItsSide) {
    zot::Character* hero = Hero({0, 0, 0});
    Step(2);
    struct Case {
        float x, facing;
        bool can;
    };
    // 1.6 and 1.4 bracket the limit of 1.5 on both sides. The last case stands far enough away but
    // faces away from the pipe, so distance alone does not suffice.
    for (const Case c : {Case{-1.6f, 1, true}, Case{-1.4f, 1, false}, Case{1.6f, -1, true}, Case{1.4f, -1, false},
                         Case{1.6f, 1, false}}) {
        hero->transform()->SetPosition({c.x, 0, 0});
        hero->SetDirection({c.facing, 0, 0});
        EXPECT_EQ(pipe->CanInteract(hero), c.can) << c.x << " facing " << c.facing;
    }
}

TEST_F(JailPipe, AShardHitToTheLeftOpensTheCageAndOneHitToTheRightBreaksHarmlessly) {
    zot::Character* thug = Thug({-6, 0, 3});
    Step(2);
    // Cleared by hand so that the test can see the broken shard's sequence set it again.
    pipe->_pipeReady = false;
    shard->Fall({5, 3, 0});
    Step(5);
    shard->ApplyDamage(1, {1, 0, 0}, nullptr);
    EXPECT_EQ(shard->state, zot::LVL09_MILITARYBASE_Shard::ShardState::KICKED);
    // Health is read after the kick, so only the flight back is measured.
    const float hp = thug->stats->health;
    Seconds(1.5f);
    EXPECT_EQ(shard->state, zot::LVL09_MILITARYBASE_Shard::ShardState::BROKEN);
    EXPECT_LT(shard->transform()->position().x, 0.0f) << "flew back to the left";
    EXPECT_FLOAT_EQ(thug->stats->health, hp) << "hurting nobody on the way";
    EXPECT_FALSE(pipe->_pipeReady) << "not before two seconds";
    // The shard broke somewhere within the last 1.5 s, so 2.1 s more is past two seconds from the
    // break, whenever it happened.
    Seconds(2.1f);
    EXPECT_TRUE(pipe->_pipeReady);

    // Dropping the same shard again also shows that Fall brings it back from BROKEN.
    shard->Fall({5, 3, 0});
    Step(5);
    shard->ApplyDamage(1, {-1, 0, 0}, nullptr);
    Seconds(1.5f);
    EXPECT_EQ(shard->state, zot::LVL09_MILITARYBASE_Shard::ShardState::DONE);
    EXPECT_FALSE(pipe->doorObstacle_CLOSE->activeSelf());
    EXPECT_TRUE(pipe->doorObstacle_OPEN->activeSelf());
}

TEST_F(JailPipe, AFallingShardHurtsWhoeverItLandsOnOnce) {
    zot::Character* thug = Thug({5, 0, 0});
    Step(2);
    const float hp = thug->stats->health;
    shard->Fall({5, 3, 0});
    // The wait runs on well after the landing, so a second helping of damage from lasting contact
    // would show up.
    Seconds(1.5f);
    EXPECT_EQ(shard->state, zot::LVL09_MILITARYBASE_Shard::ShardState::BROKEN);
    EXPECT_NEAR(thug->stats->health, hp - shard->damage, 0.5f);
    // The tolerance above would accept no loss at all if the damage were 0.5 or less, so a strict
    // check stands beside it.
    EXPECT_LT(thug->stats->health, hp);
}

TEST_F(MilitaryBaseSetPieces, ACartRollsALengthFromAStillBlowAndBouncesHalfBackOffAnObstacle) {
    eng::GameObject* go = Trigger("Cart", {0, 0.5f, 0}, 0.5f);
    auto* cart = go->AddComponent<zot::LVL09_MILITARYBASE_BananaCart>();
    cart->moveLen = 4.0f;
    Step(2);
    cart->ApplyDamage(1, {1, 0, 0}, nullptr);
    Seconds(0.5f);
    cart->ApplyDamage(1, {-1, 0, 0}, nullptr);  // rolling: ignored
    Seconds(0.6f);
    // After 1.1 s the full 4 units are covered. Had the opposite blow counted, the cart would have
    // ended short of that.
    EXPECT_NEAR(go->transform()->position().x, 4.0f, 0.01f);
    EXPECT_FALSE(cart->_isMoving);

    // Both spheres have radius 0.5, so they touch with the cart's centre at 5.5. Unhindered it
    // would roll from 4 to 8.
    eng::GameObject* wall = Trigger("Wall", {6.5f, 0.5f, 0}, 0.5f);
    wall->SetTag("CartObstacle");
    cart->ApplyDamage(1, {1, 0, 0}, nullptr);
    float furthest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Step(1);
        // The turning point is gone from the final position, so the maximum is kept frame by
        // frame. A stop at 5.5 would end at 3.5, half of moveLen back.
        furthest = std::max(furthest, go->transform()->position().x);
    }
    EXPECT_LT(furthest, 6.0f) << "stopped at the obstacle";
    EXPECT_NEAR(go->transform()->position().x, furthest - 2.0f, 0.2f) << "back half a length";
}

}  // namespace
