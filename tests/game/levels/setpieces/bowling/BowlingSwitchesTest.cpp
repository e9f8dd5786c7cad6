// The bowling hall's scripted pieces: the rotating platform punched down to its side and up into its
// end place, the gatekeeper statues that count two hits and reward the second statue, and the
// henchman door that lets one henchman out at a time.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/platform/Achievements.h"
#include "game/levels/setpieces/bowling/LVL07_BOWLING_EnemySpawner.h"
#include "game/levels/setpieces/bowling/LVL07_BOWLING_Switches.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::LVL07_BOWLING_KeymasterGatekeeper;
using zot::LVL07_BOWLING_RotatingPlatform;

// Builds each piece from bare objects, calls its methods, steps frames, and reads the outcome from
// active flags, playing clips, colours and the spawn list. Part hangs a named child on a piece and
// Seconds turns a wait into frames, so that a check can fall just before or after the expected
// change. The platform and the door are wired while inactive and switched on afterwards, so that
// they wake with their references filled. The statues share a static count, which has to be back
// at zero before another test uses it.
class BowlingSwitches : public test::CharacterLevel {
protected:
    static eng::GameObject* Part(const char* name, eng::GameObject* parent) {
        return eng::GameObject::Create(name, parent->transform());
    }
    // Adding a half before the cast rounds to the nearest frame: 0.9 s gives 54.5, cut to 54
    // steps, even if the float product falls just short of 54.
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    static bool Unlocked(const char* id) {
        // The whole list is searched, so a request for the same id made earlier in the run would
        // match too.
        const auto& all = zot::Achievements::unlockRequests();
        return std::find(all.begin(), all.end(), id) != all.end();
    }
};

TEST_F(BowlingSwitches, ThePlatformIsPunchedDownToItsSideThenUpTowardsTheBlow) {
    struct Case {
        float attackerX;
        const char* clip;
    };
    // The hero's x picks the clip: at 5 the platform must swing right, at -5 left.
    for (const Case c : {Case{5.0f, "punch_right"}, Case{-5.0f, "punch_left"}}) {
        eng::GameObject* go = eng::GameObject::Create("RotatingPlatform");
        go->SetActive(false);
        auto* p = go->AddComponent<LVL07_BOWLING_RotatingPlatform>();
        eng::GameObject* anim = Part("Anim", go);
        p->platformAnimator = test::AnimatorWithClips(anim, {{"punch_down"}, {"punch_left"}, {"punch_right"}});
        p->punchDown = "punch_down";
        p->punchLeft = "punch_left";
        p->punchRight = "punch_right";
        p->targetAnimPos = Part("Target", go)->transform();
        p->targetAnimPos->SetPosition({0, 3, 0});
        p->activatorUp = Part("Up", go);
        p->activatorDown = Part("Down", go);
        p->sidePlatform = Part("Side", go);
        p->endPlatform = Part("End", go);
        p->navMeshObstacle = Part("Obstacle", go);
        // Off from the start, so that finding it on after the punch down shows that the punch
        // switched it.
        p->navMeshObstacle->SetActive(false);
        go->SetActive(true);
        zot::Character* hero = Hero({c.attackerX, 0, 0});
        Step(2);
        EXPECT_TRUE(p->activatorUp->activeSelf());
        EXPECT_FALSE(p->activatorDown->activeSelf() || p->sidePlatform->activeSelf() || p->endPlatform->activeSelf());

        p->PunchDown();
        EXPECT_TRUE(p->platformAnimator->IsPlaying("punch_down"));
        // 54 frames here and 12 more below bracket the swap from the falling animation to the side
        // platform: it must come after 0.9 s and by 1.1 s.
        Seconds(0.9f);
        EXPECT_FALSE(p->sidePlatform->activeSelf()) << "still falling";
        Seconds(0.2f);
        EXPECT_TRUE(p->sidePlatform->activeSelf());
        EXPECT_TRUE(p->activatorDown->activeSelf());
        EXPECT_FALSE(p->activatorUp->activeSelf());
        EXPECT_FALSE(anim->activeSelf());
        EXPECT_TRUE(p->navMeshObstacle->activeSelf());

        p->PunchUp(hero);
        EXPECT_TRUE(anim->activeSelf());
        EXPECT_TRUE(p->platformAnimator->IsPlaying(c.clip)) << c.attackerX;
        EXPECT_NEAR(anim->transform()->position().y, 3.0f, 1e-4f);
        EXPECT_FALSE(p->sidePlatform->activeSelf());
        Seconds(0.6f);
        EXPECT_TRUE(p->endPlatform->activeSelf());
        EXPECT_FALSE(p->activatorDown->activeSelf());
        EXPECT_FALSE(anim->activeSelf());
        EXPECT_TRUE(p->navMeshObstacle->activeSelf()) << "the obstacle stays";
        // Platform and hero both go, with a frame for the removal, so that the second case does
        // not run beside leftovers of the first.
        eng::Destroy(go);
        eng::Destroy(hero->gameObject());
        Step(1);
    }
}

TEST_F(BowlingSwitches, AStatueGlowsOnItsSecondHitAndTheSecondStatueRewards) {
    auto statue = [&](const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name);
        auto* g = go->AddComponent<LVL07_BOWLING_KeymasterGatekeeper>();
        auto* eyes = Part("Eyes", go)->AddComponent<eng::PlainSprite>();
        // Red with zero alpha: the glow may raise only the alpha, which is why the red channel is
        // checked to be still 1 half way through.
        eyes->SetColor(eng::Color(1, 0, 0, 0));
        g->redEyes = eyes;
        g->glowCurve.AddKey(0.0f, 0.0f);
        g->glowCurve.AddKey(1.0f, 1.0f);
        return g;
    };
    LVL07_BOWLING_KeymasterGatekeeper* first = statue("Statue1");
    LVL07_BOWLING_KeymasterGatekeeper* second = statue("Statue2");
    Step(1);
    first->ApplyDamage(1, {}, nullptr);
    Seconds(1.0f);
    EXPECT_EQ(first->redEyes->color().a, 0.0f) << "one hit does nothing";
    first->ApplyDamage(1, {}, nullptr);
    Seconds(1.5f);
    EXPECT_GT(first->redEyes->color().a, 0.1f) << "half way through the glow";
    EXPECT_LT(first->redEyes->color().a, 0.9f);
    EXPECT_EQ(first->redEyes->color().r, 1.0f);
    Seconds(2.0f);
    EXPECT_EQ(first->redEyes->color().a, 1.0f);
    EXPECT_EQ(LVL07_BOWLING_KeymasterGatekeeper::activationCounter, 1);
    EXPECT_FALSE(Unlocked("ACHIEVEMENT_09"));
    // The 4 s wait outlasts the 3.5 s in which the second hit brought the eyes to full, so a
    // repeated activation would have had time to count.
    first->ApplyDamage(1, {}, nullptr);
    Seconds(4.0f);
    EXPECT_EQ(LVL07_BOWLING_KeymasterGatekeeper::activationCounter, 1) << "a third hit does nothing more";

    // Both hits land with no frame between them, so hits must be counted per call and not per
    // frame.
    second->ApplyDamage(1, {}, nullptr);
    second->ApplyDamage(1, {}, nullptr);
    Seconds(3.5f);
    EXPECT_TRUE(Unlocked("ACHIEVEMENT_09"));
    // Only the second statue is destroyed while the first still stands, so the count must drop
    // straight to zero and not merely by one.
    eng::Destroy(second->gameObject());
    Step(1);
    EXPECT_EQ(LVL07_BOWLING_KeymasterGatekeeper::activationCounter, 0) << "the next load counts from nothing";
}

// One henchman at a time: the next comes out only once the last is down for good (inactive); the door
// looks again every 1.666 s.
TEST_F(BowlingSwitches, TheHenchmanDoorLetsOneOutAtATime) {
    eng::GameObject* go = eng::GameObject::Create("HenchmanDoor");
    go->SetActive(false);
    auto* door = go->AddComponent<zot::LVL07_BOWLING_EnemySpawner>();
    door->henchmenPrefabs = {eng::TemplateRef("Characters/TEST_Thug")};
    door->spawnPoint = Part("SpawnPoint", go)->transform();
    door->spawnPoint->SetPosition({4, 0, 0});
    go->SetActive(true);
    // Longer than one 1.666 s interval, so the door has had time for a look while switched off.
    Seconds(3.0f);
    EXPECT_TRUE(door->_henchmens.empty()) << "switched off";
    door->ToggleSpawnEnemy(true);
    Seconds(2.5f);
    ASSERT_EQ(door->_henchmens.size(), 1u);
    zot::Character* h = door->_henchmens[0].Get();
    EXPECT_TRUE(h->stats->isAlwaysPickableOnStun);
    EXPECT_TRUE(h->stats->dontStandUpAfterStun);
    EXPECT_TRUE(h->stats->ignoreStunningRules);
    EXPECT_EQ(h->stats->stunHealthThresholdPercentage, 100.0f);
    EXPECT_NEAR(h->transform()->position().x, 4.0f, 1e-3f);
    // Room for three more looks (3 x 1.666 s is about 5 s), none of which may add a second
    // henchman while the first is active.
    Seconds(6.0f);
    EXPECT_EQ(door->_henchmens.size(), 1u) << "the cap holds";
    h->gameObject()->SetActive(false);
    // 1.7 s covers the longest wait for the next look, and the other 2 s leave the newcomer time
    // to appear.
    Seconds(1.7f + 2.0f);
    ASSERT_EQ(door->_henchmens.size(), 1u);
    EXPECT_NE(door->_henchmens[0].Get(), h) << "a new one came";

    // Switched off first, then the last henchman goes inactive: the door must still drop him from
    // its list, yet bring nobody in his place.
    door->ToggleSpawnEnemy(false);
    door->_henchmens[0]->gameObject()->SetActive(false);
    Seconds(5.0f);
    EXPECT_TRUE(door->_henchmens.empty());
}

}  // namespace
