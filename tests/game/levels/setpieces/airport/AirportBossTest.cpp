// The airport boss fight in frames: when the bikes and foot enemies are sent, when the sending stops, the
// end condition over the boss and the two lists, and the heroes mounting the parked bikes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAnimator.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/logic/LTrigger.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/airport/LVL_AIRPORT_Motorbike.h"
#include "game/levels/setpieces/airport/MG_AIRPORT_BOSS.h"
#include "game/save/Options.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::MG_AIRPORT_BOSS;
using MS = MG_AIRPORT_BOSS::MinigameState;

class AirportBoss : public test::HeroesLevel {
protected:
    // The fight's item at x 100 with its boss, the boss's bike, the bike template (off, with its rider)
    // at x 90, the parked bikes and the pictures of the heroes on them, and the item after it.
    MG_AIRPORT_BOSS* Make() {
        Build();
        eng::GameObject* go = eng::GameObject::Create("MG_BOSS");
        go->SetActive(false);
        go->transform()->SetPosition({100, 0, 0});
        auto* mg = go->AddComponent<MG_AIRPORT_BOSS>();
        mg->FadeOnExecute = false;
        mg->HideHUD = false;
        mg->GoOnSuccess = "AFTER";
        mg->boss = Thug({130, 0, 4});
        mg->boss_motorbike = eng::GameObject::Create("BossBike")->AddComponent<zot::LVL_AIRPORT_ENEMYFAT_MOTORBIKE>();
        mg->boss_motorbike->waitTimer = 1e9f;  // stands where it is
        mg->boss_motorbike->transform()->SetPosition({140, 0, 0});
        eng::GameObject* bikeTemplate = eng::GameObject::Create("BikeTemplate");
        bikeTemplate->SetActive(false);
        bikeTemplate->transform()->SetPosition({90, 0, 0});
        auto* bike = bikeTemplate->AddComponent<zot::LVL_AIRPORT_ENEMY_MOTORBIKE>();
        zot::Character* rider = Thug({90, 0, 0});
        rider->transform()->SetParent(bikeTemplate->transform());
        rider->gameObject()->SetActive(false);
        bike->biker = rider;
        mg->motorbikeTemplate = bikeTemplate;
        mg->normalEnemyTemplate = eng::TemplateRef("Characters/TEST_Thug");
        mg->quab_enemy_bike = Picture("QuabParked", {104, 0, 0});
        mg->orvanel_enemy_bike = Picture("OrvanelParked", {108, 0, 0});
        mg->quab_biker_drawer = Picture("QuabOnBike", {0, 0, 0});
        mg->orvanel_biker_drawer = Picture("OrvanelOnBike", {0, 0, 0});
        mg->orvanel_biker_animator = mg->orvanel_biker_drawer->GetComponent<eng::SpriteAnimator>();
        mg->quabMotoOffset = {0.5f, 0, 0};
        mg->orvanelMotoOffset = {-0.5f, 0, 0};
        go->SetActive(true);
        auto* after = eng::GameObject::Create("AFTER")->AddComponent<zot::LTrigger>();
        after->GoOnPassX = false;
        return mg;
    }
    zot::CharacterDrawer* Picture(const char* name, eng::Vec3 at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        test::AnimatorWithClips(go, {{"lift", 10}, {"turn", 4}});
        auto* d = go->AddComponent<zot::CharacterDrawer_DEFAULT>();
        d->generateShadow = false;
        return d;
    }
    void Run(int difficulty = 1) {
        zot::Options* o = zot::Options::instance();
        ASSERT_NE(o, nullptr);
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", difficulty);
        o->difficultyLevel->valueInt = difficulty;
        zot::LevelLogic::currentCheckpoint = "MG_BOSS";
        eng::GameObject::Create("_LOGIC")->AddComponent<zot::LevelLogic>();
        Step();
    }
    static void Kill(zot::Character* c) { c->stats->health = 0.0f; }
    std::string CurrentItem() const { return zot::LevelLogic::Instance()->currentLogicItem()->gameObject()->name(); }
};

TEST_F(AirportBoss, OnHardFootEnemiesComeAfterTwoAndAHalfSecondsAndTheFirstBikeAfterFive) {
    MG_AIRPORT_BOSS* mg = Make();
    Run(2);
    ASSERT_EQ(mg->state, MS::RUNNING);
    const float dt = 0.02f;
    float t = dt;
    auto until = [&](float when) {
        while (t < when) {
            Step(1, dt);
            t += dt;
        }
    };
    until(2.55f);
    EXPECT_TRUE(mg->SpawnedEnemiesList.empty());
    until(2.7f);
    ASSERT_EQ(mg->SpawnedEnemiesList.size(), 1u) << "the first foot enemy";
    EXPECT_NEAR(std::abs(mg->SpawnedEnemiesList[0]->transform()->position().x - 100.0f), 25.0f, 0.5f)
        << "25 to one side of the item";
    until(5.05f);
    EXPECT_TRUE(mg->SpawnedMotorbikesTemplate.empty());
    until(5.2f);
    ASSERT_EQ(mg->SpawnedMotorbikesTemplate.size(), 1u) << "the first bike, 0.1 s after its copy is made";
    EXPECT_EQ(mg->SpawnedEnemiesList.size(), 2u) << "its rider counts among the enemies";
    EXPECT_TRUE(mg->SpawnedMotorbikesTemplate[0]->gameObject()->activeSelf());
    EXPECT_FALSE(mg->SpawnedEnemiesList[1]->gameObject()->activeSelf()) << "the rider stays on the bike";
    // The next bike comes 15.5 to 25.5 s after the first: never before, always by then (the first foot
    // enemies have long been sent by that time).
    until(5.1f + 15.4f);
    EXPECT_EQ(mg->SpawnedMotorbikesTemplate.size(), 1u);
    until(5.1f + 25.7f);
    EXPECT_EQ(mg->SpawnedMotorbikesTemplate.size(), 2u);

    // Wrecking the boss's bike stops both senders.
    mg->boss_motorbike->ApplyDamage(20.0f, {});
    Step(1, dt);
    EXPECT_FALSE(mg->isSpawning);
    const std::size_t bikes = mg->SpawnedMotorbikesTemplate.size(), enemies = mg->SpawnedEnemiesList.size();
    Step(60 * 50, dt);
    EXPECT_LE(mg->SpawnedMotorbikesTemplate.size(), bikes);
    EXPECT_LE(mg->SpawnedEnemiesList.size(), enemies);
}

TEST_F(AirportBoss, TheFightEndsOnlyWithTheBossDownAndEverySentEnemyAndBikeGone) {
    struct Case {
        const char* name;
        bool bossDown;
        int deadEnemies, livingEnemies;
        int wreckedBikes, runningBikes;
        int framesToEnd;  // after the fight's first frame; -1: it goes on
    };
    const Case cases[] = {
        {"boss standing", false, 0, 0, 0, 0, -1},
        {"a rider still standing", true, 0, 1, 0, 0, -1},
        {"a bike still running", true, 0, 0, 0, 1, -1},
        {"the dead leave one a frame", true, 3, 0, 2, 0, 2},
        {"nothing left", true, 0, 0, 0, 0, 0},
        // The heavier enemies fall dead with health left: a boss of theirs is down all the same.
        {"a boss dead with health left", true, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MG_AIRPORT_BOSS* mg = Make();
        mg->boss_motorbike->hp = 0.0f;  // nobody new comes: the lists hold only what the case puts in
        std::vector<zot::Character*> sent;
        for (int i = 0; i < c.deadEnemies + c.livingEnemies; ++i)
            sent.push_back(Thug({150.0f + 3.0f * static_cast<float>(i), 0, 4}));
        Step();  // their stats start before anyone is struck down
        for (int i = 0; i < c.deadEnemies; ++i) Kill(sent[static_cast<std::size_t>(i)]);
        for (zot::Character* e : sent) mg->SpawnedEnemiesList.emplace_back(e);
        for (int i = 0; i < c.runningBikes; ++i) {
            auto* b = eng::GameObject::Create("Sent")->AddComponent<zot::LVL_AIRPORT_ENEMY_MOTORBIKE>();
            b->waitTimer = 1e9f;
            mg->SpawnedMotorbikesTemplate.emplace_back(b);
        }
        for (int i = 0; i < c.wreckedBikes; ++i) mg->SpawnedMotorbikesTemplate.emplace_back();  // destroyed
        const int before = CountLogged("Ucciso perché era una nullità");
        if (c.bossDown) {
            if (std::string(c.name) == "a boss dead with health left")
                mg->boss->stateMachine->ChangeState<zot::CharacterState_DEAD>();
            else Kill(mg->boss.Get());
        }
        Run();
        int frames = 0;
        while (mg->state == MS::RUNNING && frames < 120) {
            Step(1, 0.02f);
            ++frames;
        }
        if (c.framesToEnd < 0) {
            EXPECT_EQ(mg->state, MS::RUNNING);
        } else {
            EXPECT_EQ(mg->state, MS::END);
            EXPECT_EQ(frames, c.framesToEnd);
        }
        EXPECT_EQ(CountLogged("Ucciso perché era una nullità") - before, c.wreckedBikes);
        errors.clear();
        ASSERT_TRUE(level.Load());
    }
}

TEST_F(AirportBoss, EachHeroWalksToItsBikeAndMountsAndBothMountedLeaveByTheSuccessExit) {
    MG_AIRPORT_BOSS* mg = Make();
    mg->boss_motorbike->hp = 0.0f;
    Run();
    // Orvanel already stands on his mount point and mounts at once; Quab walks there from 4 units away.
    orvanel->transform()->SetPosition({108 - 0.5f + 0.1f, 0, 0});
    quab->transform()->SetPosition({100, 0, 0});
    Kill(mg->boss.Get());
    Step(1, 0.02f);
    ASSERT_EQ(mg->state, MS::END);
    Step(10, 0.02f);
    auto* orvanelAnim = mg->orvanel_biker_drawer->GetComponent<eng::SpriteAnimator>();
    EXPECT_TRUE(orvanelAnim->IsPlaying("lift")) << "mounted without walking";
    EXPECT_FALSE(mg->quab_biker_drawer->GetComponent<eng::SpriteAnimator>()->IsPlaying("lift"));
    Step(60 * 8, 0.02f);
    EXPECT_LE(std::abs(quab->transform()->position().x - 104.5f), 0.3f) << "Quab walked to his bike";
    EXPECT_TRUE(mg->isQuabReady);
    EXPECT_TRUE(mg->isOrvanelReady);
    EXPECT_FALSE(mg->IsEnabled());
    EXPECT_EQ(CountLogged("orvanel_biker_drawer scale x: "), 1);
    EXPECT_EQ(CountLogged("quab_biker_drawer scale x: "), 1);
    // Both pictures were mirrored from 1 to -1, so both turned.
    EXPECT_TRUE(orvanelAnim->currentClip() && orvanelAnim->currentClip()->name == "turn");
    Step(60, 0.02f);
    EXPECT_EQ(CurrentItem(), "AFTER");
}

// A hero knocked out when the boss goes down is stood up for the ride: he leaves on his bike, and the
// level, with some health, not standing at none.
TEST_F(AirportBoss, AHeroKnockedOutWhenTheFightIsWonRidesOffWithHealth) {
    MG_AIRPORT_BOSS* mg = Make();
    mg->boss_motorbike->hp = 0.0f;
    Run();
    quab->stats->health = 0.0f;
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>(), nullptr);
    Step(30, 0.02f);
    ASSERT_EQ(quab->stats->health, 0.0f) << "he lies there knocked out";
    const float orvanelHealth = orvanel->stats->health;
    Kill(mg->boss.Get());
    Step(1, 0.02f);
    ASSERT_EQ(mg->state, MS::END);
    Step(10, 0.02f);
    EXPECT_EQ(quab->stats->health, 10.0f);
    EXPECT_EQ(orvanel->stats->health, orvanelHealth) << "a hero on his feet keeps his own";
}

}  // namespace
