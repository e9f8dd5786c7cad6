// The ring brawler flung off the ropes and the boxer's guard: whom the bounce hits and how it lands, which
// blows a guarding boxer parries, and his counter jab that hands back to the guard.
#include <gtest/gtest.h>

#include <string>

#include "../EnemyFixture.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/core/GameElements.h"
#include "game/enemies/boxer/states/CharacterState_ATTACK0_BOXER.h"
#include "game/enemies/boxer/states/CharacterState_BLOCK_BOXER.h"
#include "game/enemies/ringbrawler/CharacterState_BOUNCE_CADDORO.h"
#include "game/enemies/ringbrawler/CharacterStats_CADDORO.h"

namespace {

using zot::Character;
using zot::CharacterAttack;
using Block = zot::CharacterState_BLOCK_BOXER;

class BounceAndGuard : public test::EnemyLevel {
protected:
    // The name is empty when the drawer has no CUSTOM clip, so a missing clip shows up as a failed
    // comparison instead of a null read.
    std::string CustomClip(Character* c) {
        const eng::SpriteClip* clip = c->drawer->GetClipByCharacterAnimationName("CUSTOM");
        return clip ? clip->name : "";
    }
    // The plain BLOCK state is asked for and the boxer's own is expected back. The result is null
    // when the state he ends up in is of another class, so callers assert on it before use.
    Block* Guard(Character* boxer) {
        boxer->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
        return As<Block>(boxer);
    }
};

// A thrown crate, a slide, the surroundings: item hits as the guard sees them.
struct Damager : zot::IDamagerItem {
    float GetDamageValue() override { return 10.0f; }
    void OnMakeDamage(Character*, float) override {}
};

TEST_F(BounceAndGuard, TheBounceHitsEachEvilCharacterInItsPathOnceAndSparesTheHeroes) {
    struct Case {
        const char* what;
        int enemies;  // standing in the jump's path
        const char* lastClip;
    };
    const Case cases[] = {{"two enemies in the way", 2, "bounce_hit"}, {"nobody in the way", 0, "hitHigh"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        eng::GameObject* target = eng::GameObject::Create("BounceTarget");
        // The target gives the direction, not the landing place: it stands 10 away, and the jump
        // from 0 is expected to come down at 3.666, well short of it.
        target->transform()->SetPosition({10, 0, 0});
        quab->transform()->SetPosition({-8, 0, 0});
        orvanel->transform()->SetPosition({2, 0, 0.5f});  // in the path, but of the other side
        Character* brawler = EnemyOf("ENEMY_CADDORO", {0, 0, 0});
        ASSERT_NE(brawler, nullptr);
        auto* stats = zot::CharacterStats_CADDORO::Get(brawler);
        stats->canBounceOnRing = true;
        stats->bouncOnRingTarget = target->transform();
        std::vector<Character*> thugs;
        // With two enemies they stand at (1.5, 0, 0) and (2.5, 0, -0.3), both between the start at
        // 0 and the landing at 3.666.
        for (int i = 0; i < k.enemies; ++i) thugs.push_back(EnemyOf("ENEMY_BASE", {1.5f + i, 0, -0.3f * i}));
        // Orvanel stays from case to case, so his hits and health are compared with what they were
        // before this bounce, not with fixed numbers.
        const int heroHits = orvanel->stats->hitsQTY;
        const float heroHealth = orvanel->stats->health;
        auto* bounce = brawler->stateMachine->ChangeState<zot::CharacterState_BOUNCE_CADDORO>();
        ASSERT_NE(bounce, nullptr);
        const float brawlerHealth = brawler->stats->health;
        // The class check comes first, so bounce->_state is read only while the bounce is still
        // his current state. The wait stops at ENDING so that the clip is read before he goes back
        // to idle.
        ASSERT_TRUE(StepUntil(
            [&] {
                return As<zot::CharacterState_BOUNCE_CADDORO>(brawler) == nullptr ||
                       bounce->_state == zot::CharacterState_BOUNCE_CADDORO::STATE::ENDING;
            },
            120));
        EXPECT_EQ(CustomClip(brawler), k.lastClip);
        EXPECT_NEAR(brawler->GetPosition().x, 3.666f, 0.05f) << "lands 3.666 towards the target";
        ASSERT_TRUE(StepUntil([&] { return Idle(brawler); }, 120));
        for (Character* t : thugs) EXPECT_EQ(t->stats->hitsQTY, 1) << "each one once";
        EXPECT_EQ(orvanel->stats->hitsQTY, heroHits);
        EXPECT_FLOAT_EQ(orvanel->stats->health, heroHealth);
        EXPECT_FLOAT_EQ(brawler->stats->health, brawlerHealth);
        // Both cases play in the same scene: a thug left standing would be in the path of the next
        // jump, and "nobody in the way" would no longer hold.
        for (Character* t : thugs) eng::DestroyImmediate(t->gameObject());
        eng::DestroyImmediate(brawler->gameObject());
        eng::DestroyImmediate(target);
        Step(1);
    }
}

TEST_F(BounceAndGuard, AGuardParriesFromTheFrontAndLetsThroughWhatBreaksIt) {
    Character* boxer = EnemyOf("ENEMY_BOXER_BASE", {0, 0, 3});
    // The thug stays 1.5 in front of the boxer throughout. Front or back is told by the facings
    // alone: 1 against the boxer's -1 is a blow from the front, -1 against -1 is one in the back.
    Character* thug = EnemyOf("ENEMY_BASE", {-1.5f, 0, 3});
    ASSERT_TRUE(boxer && thug);
    CharacterAttack* punch = thug->attacks->GetByName("Punch");
    ASSERT_NE(punch, nullptr);
    boxer->SetDirection({-1, 0, 0});
    struct Case {
        const char* what;
        float attackerFacing;  // x of the attacker's facing; the boxer faces -x
        bool blockable;
        CharacterAttack::LIMB limb;
        bool passes;
    };
    using L = CharacterAttack::LIMB;
    // The first row is the parried blow. Each later row changes one thing in it, the facing, the
    // blockable flag or the limb, so a failure points to that one rule.
    const Case cases[] = {
        {"a punch from the front", 1, true, L::HAND_R, false},
        {"a punch in the back", -1, true, L::HAND_R, true},
        {"an unblockable blow from the front", 1, false, L::HAND_R, true},
        {"a kick from the front", 1, true, L::FOOT_L, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Block* guard = Guard(boxer);
        ASSERT_NE(guard, nullptr);
        thug->SetDirection({k.attackerFacing, 0, 0});
        punch->isBlockable = k.blockable;
        punch->limb = k.limb;
        // The same attack object serves all the cases. Without the reset, the mark left by the
        // parry in the first case would still be there in the second, which expects none.
        punch->_blocked = false;
        const float through = guard->FilterAttackDamage(punch, 10.0f);
        EXPECT_EQ(through > 0.0f, k.passes);
        EXPECT_EQ(punch->_blocked, !k.passes) << "a parried blow is told it was blocked";
    }
    // Item hits: only the surroundings hurt a guarding boxer.
    Damager item;
    for (auto [type, hurts] : {std::pair{zot::DamagerHitType::SLIDE, false},
                               {zot::DamagerHitType::STANDARD, false},
                               {zot::DamagerHitType::ENVIRONMENTAL, true}}) {
        Block* guard = Guard(boxer);
        ASSERT_NE(guard, nullptr);
        const float health = boxer->stats->health;
        EXPECT_EQ(guard->FilterHitDamage(&item, type) > 0.0f, hurts) << "asked for that type alone";
        guard->ProcessHit(&item, {1, 0, 0}, type);
        EXPECT_EQ(boxer->stats->health < health, hurts) << static_cast<int>(type);
        // The heroes' guards let through the same.
        for (Character* hero : {quab, orvanel}) {
            auto* heroGuard = hero->stateMachine->ChangeState<zot::CharacterState_BLOCK>();
            ASSERT_NE(heroGuard, nullptr);
            EXPECT_NE(std::string(eng::Registry::TypeName(*heroGuard)), "CharacterState_BLOCK") << "his own guard";
            EXPECT_EQ(heroGuard->FilterHitDamage(&item, type), hurts ? 10.0f : 0.0f) << hero->gameObject()->name();
        }
    }
}

TEST_F(BounceAndGuard, AnOpponentWhoStepsCloseIsCounteredAndTheGuardResumesInItsLoop) {
    // Both heroes stand 8 away, too far off to be countered, so the first guard can run out
    // undisturbed.
    quab->transform()->SetPosition({-8, 0, 0});
    orvanel->transform()->SetPosition({8, 0, 0});
    Character* boxer = EnemyOf("ENEMY_BOXER_BASE", {0, 0, 0});
    ASSERT_NE(boxer, nullptr);
    // Alone, the guard runs its second and ends in idle.
    ASSERT_NE(Guard(boxer), nullptr);
    EXPECT_TRUE(StepUntil([&] { return Idle(boxer); }, 240));

    Block* guard = Guard(boxer);
    ASSERT_NE(guard, nullptr);
    ASSERT_TRUE(StepUntil([&] { return guard->arm0._blockTime > 0.7f; }, 240)) << "into the loop, nobody near";
    EXPECT_NE(As<Block>(boxer), nullptr);
    orvanel->transform()->SetPosition({-1.5f, 0, 0});
    Step(1);
    auto* jab = As<zot::CharacterState_ATTACK0_BOXER>(boxer);
    ASSERT_NE(jab, nullptr) << "countered at once";
    ASSERT_NE(boxer->attacks->GetCurrentAttack(), nullptr);
    EXPECT_EQ(boxer->attacks->GetCurrentAttack()->gameObject()->name(), "Jab");
    // He steps away again during the jab, so that the guard that comes back finds nobody near to
    // counter and can be looked at.
    orvanel->transform()->SetPosition({8, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return As<Block>(boxer) != nullptr; }, 240)) << "back to the guard";
    EXPECT_EQ(As<Block>(boxer)->arm0._state, Block::BlockType::STATE::LOOP) << "without the intro";
    // The flag is shared by the whole class, so left set it could make a later guard, even another
    // boxer's, skip its intro.
    EXPECT_FALSE(Block::nextSkipIntro);
}

}  // namespace
