// Breakables that let out what they hold, power-ups and their revert, the banana peel, the cherry's
// countdown and the acid cherry's pool, and the item generator.
#include <gtest/gtest.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Effects.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/fx/FlashDestroyer.h"
#include "game/items/ItemsLevel.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/consumables/ConsumableItem_BANANA.h"
#include "game/items/pickables/AcidCherry.h"
#include "game/items/pickables/GroundDestroyer.h"
#include "game/items/pickables/ItemGenerator.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/pools/PoolManager.h"

namespace {

using eng::Vec3;
using zot::PickableItem;

class Pickups : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    eng::GameObject* FromTemplate(const char* path, const Vec3& at) {
        auto t = eng::Resources::Load<eng::Template>(path);
        return t ? eng::Instantiate(t, at, eng::Quat::identity()) : nullptr;
    }
};

// The crate has 3 hit points. The first blow leaves 1, under the threshold of 1.5, so the damaged
// look comes on while the loot stays hidden; the second leaves 0 and breaks it.
TEST_F(Pickups, ABrokenCrateScattersItsSplintersAndLetsOutItsItem) {
    eng::GameObject* go = FromTemplate("Items/Crate", {10, 0, 0});
    ASSERT_TRUE(go);
    auto* crate = go->GetComponent<zot::BreakableItem>();
    ASSERT_TRUE(crate);
    Step();
    eng::Ref<eng::GameObject> ref = go;
    // Looked up while the crate still stands. Loot and splinter are read again after it is gone,
    // which works because breaking takes them out from under it; go and crate must not be touched
    // past that point.
    eng::GameObject* damaged = go->transform()->Find("Drawer/Damaged")->gameObject();
    eng::GameObject* loot = go->transform()->Find("Loot")->gameObject();
    eng::GameObject* splinter = go->transform()->Find("Fragments/Splinter1")->gameObject();

    crate->ApplyDamage(2.0f, {1, 0, 0}, orvanel);
    EXPECT_TRUE(damaged->activeSelf()) << "below its threshold of 1.5";
    EXPECT_FALSE(loot->activeSelf());
    crate->ApplyDamage(1.0f, {1, 0, 0}, orvanel);
    Step();
    EXPECT_FALSE(ref) << "its 3 hit points are gone";
    ASSERT_TRUE(loot->activeInHierarchy());
    auto* box = loot->GetComponent<PickableItem>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->state, PickableItem::STATE::DEFAULT);
    EXPECT_NEAR(box->GetPosition().x, 10.0f, 0.5f);
    EXPECT_TRUE(splinter->activeInHierarchy());
    EXPECT_TRUE(splinter->GetComponent<zot::FlashDestroyer>()) << "no splinter stays: each blinks away";
    EXPECT_EQ(zot::LevelManager::instance()->pickablesManager()->GetAllPickables().size(), 1u);
}

// Food that is gone from reach by the time the hand closes leaves the hero with nothing to eat: he stands
// again instead of waiting in the grab.
TEST_F(Pickups, AGrabThatMissesItsFoodEndsInTheIdle) {
    // Both heroes go through this in one level, so each round destroys its food and steps a frame,
    // or the second would start with the first one's apple still there.
    for (zot::Character* hero : {quab, orvanel}) {
        SCOPED_TRACE(hero == quab ? "heavy hero" : "agile hero");
        auto* food = Make<zot::ConsumableItem>("Apple", hero->GetPosition() + Vec3{0.5f, 0, 0});
        Step();
        food->SetPickable(hero);
        auto* grab =
            dynamic_cast<zot::CharacterState_GRAB*>(hero->stateMachine->ChangeState<zot::CharacterState_GRAB>());
        ASSERT_NE(grab, nullptr);
        grab->SetItem(food);
        food->state = PickableItem::STATE::DEFAULT;  // taken out of reach before the hand closes
        bool idle = false;
        // Waits up to 2 s at 60 frames a second and stops at the first idle frame.
        for (int i = 0; i < 120 && !idle; ++i) {
            Step();
            idle = dynamic_cast<zot::CharacterState_IDLE*>(hero->currentState()) != nullptr;
        }
        EXPECT_TRUE(idle);
        EXPECT_TRUE(hero->interactions->AreAllHandsFree());
        eng::Destroy(food->gameObject());
        Step();
    }
}

TEST_F(Pickups, HitPointsStopAtTheClampAndOnlyTheHeavyHeroCounts) {
    eng::GameObject* go = eng::GameObject::Create("Pane");
    auto* pane = go->AddComponent<zot::BreakableItem>();
    pane->hp = 5.0f;
    pane->clampHP = 2.0f;
    pane->ApplyDamage(10.0f, {}, orvanel);
    EXPECT_FLOAT_EQ(pane->hp, 2.0f);
    pane->onlyQuab = true;
    // The 10 of damage above stopped at the clamp of 2. Left there, the clamp would keep 2 whoever
    // struck, and the check of onlyQuab would show nothing. At -1 it is out of the way: orvanel's
    // blow is refused, and quab's takes 2 to 1.
    pane->clampHP = -1.0f;
    pane->ApplyDamage(1.0f, {}, orvanel);
    EXPECT_FLOAT_EQ(pane->hp, 2.0f);
    pane->ApplyDamage(1.0f, {}, quab);
    EXPECT_FLOAT_EQ(pane->hp, 1.0f);
}

// Each power-up goes through the same round: put in reserve, used, checked while it runs and
// checked again after its time. The cases share one set of stats and follow one another without a
// reset.
TEST_F(Pickups, PowerupsChangeTheStatsAndPutThemBack) {
    zot::CharacterStats* s = orvanel->stats.Get();
    s->walkSpeed = 5.0f;
    s->runSpeed = 10.0f;
    s->strength = 7.0f;
    s->health = 40.0f;
    s->maxHealth = 100.0f;
    struct Case {
        std::shared_ptr<zot::Powerup> p;
        std::function<void()> during, after;
    };
    const Case cases[] = {
        {std::make_shared<zot::Powerup_Speed>(),
         [&] {
             EXPECT_FLOAT_EQ(s->walkSpeed, 7.0f);
             EXPECT_FLOAT_EQ(s->runSpeed, 12.0f);
             EXPECT_TRUE(s->hasPowerupSpeed);
             EXPECT_FLOAT_EQ(orvanel->attacks->extraSpeed, 1.0f);
         },
         [&] {
             EXPECT_FLOAT_EQ(s->walkSpeed, 5.0f);
             EXPECT_FLOAT_EQ(s->runSpeed, 10.0f);
             EXPECT_FALSE(s->hasPowerupSpeed);
             EXPECT_FLOAT_EQ(orvanel->attacks->extraSpeed, 0.0f);
         }},
        {std::make_shared<zot::Powerup_Strength>(), [&] { EXPECT_FLOAT_EQ(s->strength, 25.0f); },
         [&] { EXPECT_FLOAT_EQ(s->strength, 7.0f); }},
        {std::make_shared<zot::Powerup_SuperHealth>(),
         [&] {
             EXPECT_FLOAT_EQ(s->health, 100.0f);
             EXPECT_TRUE(s->isInvulnerable());
             // Health lost during the effect is not carried over: the revert goes back to the 40
             // from before the use, not to 70.
             s->health = 70.0f;  // whatever happens meanwhile
         },
         [&] {
             EXPECT_FLOAT_EQ(s->health, 40.0f);
             EXPECT_FALSE(s->isInvulnerable());
         }},
    };
    zot::CharacterPowerupManager& m = s->powerups();
    for (const Case& c : cases) {
        m.Add(c.p);
        EXPECT_EQ(m.powerup(), c.p.get());
        // Use moves the power-up out of the reserve, so powerup() is null from here on while
        // powerupApplied() holds it until it ends.
        m.Use();
        EXPECT_EQ(m.powerup(), nullptr);
        EXPECT_FLOAT_EQ(c.p->Percentage(), 0.0f);
        c.during();
        Step(360, 1.0f / 30.0f);  // 12 s of engine time, 15.6 s of game time
        EXPECT_TRUE(c.p->IsActive());
        // These 4 s bring it to 16 s of engine time, 20.8 s at the game's pace of 1.3. The
        // power-up has to end between 15.6 and 20.8 s of game time, so a new duration or pace
        // calls for new frame counts.
        Step(120, 1.0f / 30.0f);
        EXPECT_FALSE(c.p->IsActive()) << c.p->Name();
        EXPECT_GE(c.p->Percentage(), 1.0f);
        c.after();
        EXPECT_EQ(m.powerupApplied(), nullptr) << "forgotten once it ended";
    }
}

TEST_F(Pickups, ASecondPowerupEndsTheRunningOne) {
    zot::CharacterStats* s = quab->stats.Get();
    s->strength = 7.0f;
    zot::CharacterPowerupManager& m = s->powerups();
    auto first = std::make_shared<zot::Powerup_Strength>();
    m.Add(first);
    m.Use();
    ASSERT_FLOAT_EQ(s->strength, 25.0f);
    // Add alone ends the running power-up and puts its values back, before the new one is used:
    // strength falls from 25 to 7 with no frame stepped, and the speed one waits in reserve.
    m.Add(std::make_shared<zot::Powerup_Speed>());
    EXPECT_FALSE(first->IsActive());
    EXPECT_FLOAT_EQ(s->strength, 7.0f);
    EXPECT_NE(m.powerup(), nullptr);
}

TEST_F(Pickups, APeelTripsOnlyTheFirstWalker) {
    auto* peel = Make<zot::ConsumableItem_BANANA>("Peel", {10, 0, 0});
    // A banana in the CONSUMED state acts as the peel, so nobody has to eat it first. The
    // collisions below are reported by hand, so where the characters stand does not decide who
    // trips.
    peel->consumableState = zot::ConsumableItem::CONSUMABLE_STATE::CONSUMED;
    zot::Character* first = Thug({10, 0, -0.5f});
    zot::Character* second = Thug({10, 0, 0.5f});
    zot::Character* idle = Thug({-10, 0, 0});
    Step(2);
    // Those who must stay on their feet come first. A trip starts a wait of 5 s, and checked
    // within it they would stay up for that reason alone.
    idle->currentState()->inputState().moveVector = {};
    peel->OnCollisionWithCharacter(idle);
    EXPECT_FALSE(dynamic_cast<zot::CharacterState_HITTED*>(idle->currentState())) << "standing still";
    peel->OnCollisionWithCharacter(orvanel);
    EXPECT_FALSE(dynamic_cast<zot::CharacterState_HITTED*>(orvanel->currentState())) << "heroes never trip";
    // Both walk alike, so only the wait tells them apart. No frame is stepped before the
    // collisions, so nothing can change the movement set here.
    for (zot::Character* c : {first, second}) c->currentState()->inputState().moveVector = {1, 0, 0};
    peel->OnCollisionWithCharacter(first);
    peel->OnCollisionWithCharacter(second);
    EXPECT_TRUE(dynamic_cast<zot::CharacterState_HITTED*>(first->currentState()));
    EXPECT_FALSE(dynamic_cast<zot::CharacterState_HITTED*>(second->currentState())) << "5 s before the next trip";
}

TEST_F(Pickups, APeelBlinksAfterFiveSecondsAndGoesAfterSix) {
    auto* peel = Make<zot::ConsumableItem_BANANA>("Peel", {10, 0, 0});
    peel->consumableState = zot::ConsumableItem::CONSUMABLE_STATE::CONSUMED;
    eng::Ref<PickableItem> ref = peel;
    // The steps add up to 290, 310 and 380 frames, or 4.83, 5.17 and 6.33 s: just before the
    // blinking, just after it starts, and after the peel is gone. These are engine seconds; the
    // game's faster pace does not shorten them.
    Step(290);
    EXPECT_FALSE(peel->_willDestroy);
    Step(20);
    EXPECT_TRUE(peel->_willDestroy);
    EXPECT_FALSE(peel->IsPickableBy(orvanel));
    Step(70);
    EXPECT_FALSE(ref);
}

TEST_F(Pickups, TheCherryCountdownStandsStillWhilePaused) {
    // With timerEnabled, Explode only starts the countdown, and the blast comes when it runs out.
    auto* cherry =
        Make<zot::ExplosiveCherry>("Cherry", {10, 0, 0}, [](zot::ExplosiveCherry& c) { c.timerEnabled = true; });
    eng::Ref<PickableItem> ref = cherry;
    zot::Character* thug = Thug({11, 0, 0});
    Step(2);
    const float hp = thug->stats->health;
    cherry->Explode();
    EXPECT_EQ(cherry->state, PickableItem::STATE::EXPLODING);
    // Without the pause, play time comes to 2 s here, 2.83 s after the next 50 frames and 3.17 s
    // after the last 20, so the 3 s run out between the final two checks. Had the pause counted,
    // the cherry would have burst during it.
    Step(120);  // 2 s
    level.game->Pause();
    Step(180);  // 3 s paused
    EXPECT_TRUE(ref);
    level.game->Resume();
    Step(50);
    EXPECT_TRUE(ref);
    Step(20);
    EXPECT_FALSE(ref) << "3 s of play in all";
    EXPECT_LT(thug->stats->health, hp);
    cherry = nullptr;
}

// The heavy hero is the first player's, so that the acid drains him.
class AcidPools : public Pickups {
protected:
    // Calls the SetUp of ItemsLevel and not that of Pickups, which would Build straight away: the
    // join has to come before Build.
    void SetUp() override {
        ItemsLevel::SetUp();
        zot::PlayerManager::Join(0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
        BuildFloor();
        Build();
    }
    // An acid cherry right where `at` is, going off at once.
    void GoOff(const Vec3& at) { Make<zot::AcidCherry>("AcidCherry", at)->Explode(); }
    // Every acid pool the cherries' pool has made.
    static std::vector<eng::Ref<zot::AcidCherrySplash>> Pools() {
        // The list is empty until the pool manager has an entry for splashes, and front() must not
        // be called on it then. The result is a copy, so it has to be asked for again after each
        // cherry.
        const auto& items = zot::PoolManager::instance()->GetPool<zot::AcidCherrySplash>().poolItems;
        return items.empty() ? std::vector<eng::Ref<zot::AcidCherrySplash>>{} : items.front()->instances;
    }
};

TEST_F(AcidPools, ACherryLeavesAPoolThatDrainsThePlayerForItsTimeAndGoesBackForTheNext) {
    const Vec3 spot{10, 0, 0};
    quab->transform()->SetPosition(spot);
    zot::Character* thug = Thug(spot + Vec3{0.5f, 0, 0});
    Step(2);
    const float hp = quab->stats->health;
    const float thugHp = thug->stats->health;
    GoOff(spot);
    ASSERT_EQ(Pools().size(), 1u) << "the pool comes from the pool manager";
    // This pointer stays good past the pool's end, because the pool is switched off and kept, not
    // destroyed. Finding the same address after the second cherry proves the reuse.
    zot::AcidCherrySplash* pool = Pools()[0].Get();
    ASSERT_TRUE(pool);
    EXPECT_TRUE(pool->gameObject()->activeSelf());
    test::ExpectVec3(pool->GetPosition(), spot);
    Step(3);
    EXPECT_FLOAT_EQ(quab->stats->health, hp - 5) << "5 at once";
    // Now 213 frames, 3.55 s, have passed since the cherry went off: hits at 0, 1, 2 and 3 s make
    // 20. The 30 frames further down reach 4.05 s, where the pool has ended without a fifth hit.
    Step(60 * 3 + 30);
    EXPECT_FLOAT_EQ(quab->stats->health, hp - 20) << "and 5 a second while less than 4 s have passed";
    EXPECT_FLOAT_EQ(thug->stats->health, thugHp) << "an enemy in the acid loses nothing";
    auto* drawer = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(quab->drawer.Get());
    ASSERT_TRUE(drawer);
    EXPECT_FALSE(drawer->_timedPowerupFX.empty()) << "the acid shows on the hero";
    Step(30);
    EXPECT_FALSE(pool->gameObject()->activeSelf()) << "back in its pool after 4 s";
    EXPECT_FLOAT_EQ(quab->stats->health, hp - 20);

    // Laid 1 to the side, to show that the reused pool moves to its new cherry, yet near enough to
    // reach quab, who has not moved. Its clock starts afresh, so another 5 goes at once and makes
    // 25.
    GoOff(spot + Vec3{1, 0, 0});
    ASSERT_EQ(Pools().size(), 1u) << "the next cherry lays the same pool again";
    EXPECT_EQ(Pools()[0].Get(), pool);
    EXPECT_TRUE(pool->gameObject()->activeSelf());
    test::ExpectVec3(pool->GetPosition(), spot + Vec3{1, 0, 0});
    Step(3);
    EXPECT_FLOAT_EQ(quab->stats->health, hp - 25) << "the hero still stands in it";
}

TEST_F(Pickups, TheGeneratorRefillsInTheNextFrame) {
    PickableItem* a = Make("AmmoA", {5, 0, 0});
    PickableItem* b = Make("AmmoB", {8, 0, 0});
    auto* gen = eng::GameObject::Create("Generator")->AddComponent<zot::ItemGenerator>();
    gen->items = {a->gameObject(), b->gameObject()};
    Step();
    // Moved to 30 before it is destroyed, while the replacement is expected at 5: the starting
    // place counts, not the last one.
    a->transform()->SetPosition({30, 0, 0});
    a->Destroy();
    b->Destroy();
    Step();
    // One frame leaves the slot empty and the next fills it. Slots keep their index, so items[0]
    // is an AmmoA again. The objects behind a and b are gone, so from here on only the slots are
    // read.
    EXPECT_FALSE(gen->items[0]);
    Step();
    ASSERT_TRUE(gen->items[0] && gen->items[1]);
    EXPECT_EQ(gen->items[0]->name(), "AmmoA");
    EXPECT_EQ(gen->items[1]->name(), "AmmoB");
    test::ExpectVec3(gen->items[0]->transform()->position(), {5, 0, 0});
    test::ExpectVec3(gen->items[1]->transform()->position(), {8, 0, 0});
    EXPECT_TRUE(gen->items[0]->activeSelf());
    // Switched off, the object is still alive, so its slot is not empty and nothing new is made.
    gen->items[1]->SetActive(false);
    Step(2);
    EXPECT_FALSE(gen->items[1]->activeSelf()) << "only a destroyed one is replaced";
}

}  // namespace

namespace {

// Every consumable the level's drop rules can name loads as an item that can be eaten, and the other
// item templates load as what they are, without a complaint.
TEST_F(Pickups, EveryDropAndItemTemplateLoadsAsItsItem) {
    // The names come from the manager's own lists, so a drop added there is covered without a
    // change here. A name in two lists is simply loaded twice.
    zot::PickablesManager* pm = lm->pickablesManager();
    std::vector<std::string> names;
    for (const auto* list : {&pm->hpItems_standard, &pm->hpItems_big, &pm->manaItems_standard, &pm->manaItems_big})
        names.insert(names.end(), list->begin(), list->end());
    float x = -30.0f;
    for (const std::string& n : names) {
        eng::GameObject* go = FromTemplate(("Items/" + n).c_str(), {x += 1.0f, 0, 8});
        ASSERT_TRUE(go) << n;
        auto* food = go->GetComponent<zot::ConsumableItem>();
        ASSERT_TRUE(food) << n;
        EXPECT_FALSE(food->statsModifiersOnPick.empty()) << n;
        EXPECT_TRUE(food->drawer) << n;
    }
    struct Case {
        const char* path;
        const char* cls;
    };
    for (const Case c : {Case{"Items/Box", "PickableItem"}, Case{"Items/Stick", "PickableItem"},
                         Case{"Items/Barrel", "PickableItem"}, Case{"Items/Banana", "ConsumableItem_BANANA"},
                         Case{"Items/Puffin", "ConsumableItem_PUFFIN"}, Case{"Items/AcidCherry", "AcidCherry"},
                         Case{"Items/ExplosiveCherry", "ExplosiveCherry"}, Case{"Items/Crate", "BreakableItem"}}) {
        eng::GameObject* go = FromTemplate(c.path, {x += 1.5f, 0, 8});
        ASSERT_TRUE(go) << c.path;
        bool found = false;
        for (const auto& comp : go->components()) found = found || eng::Registry::IsA(*comp, c.cls);
        EXPECT_TRUE(found) << c.path;
    }
    Step(2);
}

TEST_F(Pickups, AGroundDestroyerTakesItemsAndLeavesCharacters) {
    eng::GameObject* pit = eng::GameObject::Create("Pit");
    pit->transform()->SetPosition({20, 0, 0});
    auto* body = pit->AddComponent<eng::RigidBody>();
    // Kinematic, so that the pit keeps its place instead of falling; the collider is a trigger, so
    // that things can enter it instead of being pushed out.
    body->SetKinematic(true);
    auto* area = pit->AddComponent<eng::BoxCollider>();
    area->SetTrigger(true);
    // The box spans x from 18 to 22. The thug stands in it from the start, while the item waits
    // outside at 10 and is moved in later, so that its end comes from the pit.
    area->SetSize({4, 4, 4});
    pit->AddComponent<zot::GroundDestroyer>();
    PickableItem* box = Make("Box", {10, 0, 0});
    eng::Ref<PickableItem> ref = box;
    zot::Character* thug = Thug({20, 0, 0});
    Step(2);
    box->transform()->SetPosition({20, 0.5f, 0});
    Step(2);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(thug->gameObject()->activeSelf());
}

TEST_F(Pickups, HitsShakesAndThrowsSetOffTheirParticles) {
    auto* pane = eng::GameObject::Create("Pane")->AddComponent<zot::BreakableItem>();
    pane->hp = 5.0f;
    auto* burst = eng::GameObject::Create("Burst")->AddComponent<eng::ParticleSystem>();
    // With no steady emission and nothing alive at the start, the 7 particles counted below are
    // those the hit lets out. No frame passes in between, so none has had time to die.
    burst->emission.rateOverTime = 0.0f;
    burst->Stop(true);
    pane->particlesHit = {burst};
    pane->ApplyDamage(1.0f, {}, quab);
    EXPECT_EQ(burst->particleCount(), 7);
    EXPECT_TRUE(burst->isPlaying());

    PickableItem* box = Make("Box", {10, 0, 0});
    auto* shake = eng::GameObject::Create("Dust", box->transform())->AddComponent<eng::ParticleSystem>();
    auto* trail = eng::GameObject::Create("Trail", box->transform())->AddComponent<eng::ParticleSystem>();
    // Both are stopped first, so one found playing was started by the call just before the check.
    // Shake has to leave the trail alone, since that belongs to the throw.
    shake->Stop(true);
    trail->Stop(true);
    box->shakeParticle = shake;
    box->throwParticle = trail;
    box->Shake(Vec3{0.2f, 0, 0});
    EXPECT_TRUE(shake->isPlaying());
    EXPECT_FALSE(trail->isPlaying());
    box->Throw({10, 0, 0});
    EXPECT_TRUE(trail->isPlaying());

    // The effects items create by name.
    for (const char* path : {"FXs/BaseBallItemTrail", "FXs/AlienTelekineticParticle"}) {
        eng::GameObject* fx = FromTemplate(path, {0, 0, 0});
        ASSERT_TRUE(fx) << path;
        EXPECT_TRUE(fx->GetComponent<eng::ParticleSystem>()) << path;
    }
}

}  // namespace
