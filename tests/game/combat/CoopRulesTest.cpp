// The two co-operative moves: the heroes bouncing a lone reeling enemy between them, and two muscled
// enemies hurling a fat one at the heroes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/HeroesLevel.h"
#include "game/camera/CameraManager.h"
#include "game/combat/CombatFixture.h"
#include "game/combat/Director.h"
#include "game/combat/rules/CoopRules.h"
#include "game/core/ZotCONSTS.h"
#include "game/core/platform/Achievements.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/fat/CharacterState_THROWED_FAT.h"
#include "game/enemies/muscled/CharacterState_THROW_MUSCLED.h"
#include "game/heroes/orvanel/attacks/CharacterAttackSelector_ORVANEL.h"
#include "game/heroes/quab/attacks/CharacterAttackSelector_QUAB.h"

namespace {

using zot::Character;
using zot::CharacterAttack;
using HE = zot::CharacterState_HITTED_ENEMY;
using PingPong = zot::QUAB_ORVANEL_PINGPONG;
using FatThrow = zot::TWO_MUSCLED_THROWING_FAT;

// Both heroes facing each other six units apart on a floor, held by empty commanders, with only the
// co-operative rules left on.
class Coop : public test::CombatLevel {
protected:
    // Build is not called here: the heroes are spawned by hand so that the fixture chooses their
    // places, and the LevelManager is then made around them.
    void SetUp() override {
        CombatLevel::SetUp();
        eng::GameObject* floor = eng::GameObject::Create("Floor");
        floor->SetLayer(zot::ZotCONSTS::Get().LAYER_GROUND);
        // The box is 1 high and centred at y = -0.5, so its top lies at y = 0, the height at which
        // the fighters are spawned.
        floor->transform()->SetPosition({0, -0.5f, 0});
        floor->AddComponent<eng::BoxCollider>()->SetSize({80, 1, 20});

        quab = Spawn(quabTemplate, {-3, 0, 0});
        orvanel = Spawn("Characters/HERO_ORVANEL", {3, 0, 0});
        ASSERT_TRUE(quab && orvanel);
        NameLikeTheLevels(quab, orvanel);
        // The bounce sends the enemy back with a "Push" from either hero.
        ASSERT_EQ(AttackNamed(orvanel, "Push")->gameObject()->name(), "Push");
        quab->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        eng::GameObject* go = eng::GameObject::Create("_LEVEL");
        // The object stays inactive until both heroes are assigned, so whatever the manager does
        // on activation already finds them.
        go->SetActive(false);
        lm = go->AddComponent<zot::LevelManager>();
        lm->quab = quab;
        lm->orvanel = orvanel;
        go->SetActive(true);
        Step(2);
        quab->SetDirection({1, 0, 0});
        orvanel->SetDirection({-1, 0, 0});

        zot::Director* director = zot::Director::instance();
        // The director owns the rules; the fixture keeps plain pointers to the two under test and
        // switches the others off, so that no other rule moves the fighters.
        for (const auto& rule : director->rules()) {
            if (auto* p = dynamic_cast<PingPong*>(rule.get())) pingpong = p;
            else if (auto* f = dynamic_cast<FatThrow*>(rule.get())) fatThrow = f;
            else rule->Toggle(false);
        }
        ASSERT_TRUE(pingpong && fatThrow) << "the director made both";
        // A static member outlives the fixture, so a "Push" forced in an earlier test would
        // otherwise carry over into this one.
        zot::CharacterAttackSelector_QUAB::forceNextAttack.clear();
    }

    Character* EnemyAt(const char* templ, const eng::Vec3& at) {
        Character* e = Spawn(std::string("Characters/") + templ, at);
        if (e) e->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        Step(1);
        return e;
    }
    // Lands `attack` on the victim as a hit pass does, without the damage.
    HE* HitBy(Character* victim, CharacterAttack* attack) {
        // The change asks for the general hit state, and the cast checks that the victim really
        // entered the enemy version of it; null means it did not. No frame is stepped, so a caller
        // can test the rule while the reaction is still fresh.
        auto* hit = dynamic_cast<HE*>(victim->stateMachine->ChangeState<zot::CharacterState_HITTED>());
        CharacterAttack::AttackArea area = attack->targetAreas[0];
        if (hit) hit->Initialize(attack, &area);
        return hit;
    }
    static bool Pushed(Character* e) {
        auto* hit = dynamic_cast<HE*>(e->currentState());
        // Being hit is not enough: the current hit must be the push aimed at a target, which is
        // what the bounce rule starts. A plain HitPush does not count.
        return hit && dynamic_cast<HE::HitPushWithTarget*>(hit->currentHit());
    }
    // The list of requests is not reset here, so a test has to compare with a count taken
    // beforehand.
    static int Count(const std::string& achievement) {
        const auto& r = zot::Achievements::unlockRequests();
        return static_cast<int>(std::count(r.begin(), r.end(), achievement));
    }

    Character* quab = nullptr;
    Character* orvanel = nullptr;
    zot::LevelManager* lm = nullptr;
    PingPong* pingpong = nullptr;
    FatThrow* fatThrow = nullptr;
};

TEST_F(Coop, AChainBouncesUpToFiveTimesAndTheFourthUnlocksTheAchievement) {
    Character* e = EnemyAt("ENEMY_BASE", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    // Sturdy enough for the whole chain, and never low enough to be floored.
    e->stats->maxHealth = e->stats->health = 10000.0f;
    const int before = Count(PingPong::ACHIEVEMENT);
    const float quabMul = quab->stats->points.mulFactor();
    // The test strikes this one blow itself; after it, it just steps frames and lets the rule keep
    // the chain going.
    ASSERT_NE(HitBy(e, AttackNamed(quab, "Punch1")), nullptr);
    Step(1);
    EXPECT_TRUE(Pushed(e)) << "sent on to the agile hero";
    EXPECT_EQ(pingpong->nextPG(), orvanel);
    EXPECT_EQ(PingPong::ForcedNextAttack(orvanel), "Push");

    // The peak is recorded because the multiplier drops back to 0 once the chain is spent. The
    // loop stops at the fifth bounce, or after 900 frames if the chain breaks early.
    int most = 0;
    for (int i = 0; i < 900 && most < PingPong::MAX_BOUNCES; ++i) {
        Step(1);
        most = std::max(most, pingpong->multiplierVal());
    }
    EXPECT_EQ(most, PingPong::MAX_BOUNCES);
    // By now the chain has gone past the fourth bounce to the fifth, so exactly one more request
    // also shows that the fifth did not ask again.
    EXPECT_EQ(Count(PingPong::ACHIEVEMENT), before + 1);
    EXPECT_GT(quab->stats->points.mulFactor(), quabMul) << "the hitter's points multiplier grows";
    Step(30);
    EXPECT_LE(pingpong->multiplierVal(), PingPong::MAX_BOUNCES);
    EXPECT_FALSE(Pushed(e)) << "the fifth bounce ends the chain";
    Step(150);
    EXPECT_EQ(pingpong->multiplierVal(), 0) << "a spent chain starts again from nothing";
}

TEST_F(Coop, NoBounceUnlessTheSetUpIsRight) {
    struct Case {
        const char* what;
        eng::Vec3 quabAt, orvanelAt;
        bool facing;     // the heroes face each other
        bool withdrawn;  // a forced "Push" is taken back
    };
    // The heroes stand 3 apart in the first row and 11 in the second; the third keeps 6 along x
    // but puts 1.6 between them in depth. The last row has good places and wrong facing, and there
    // the forced "Push" is expected to stay.
    const Case cases[] = {
        {"too close", {-1.5f, 0, 0}, {1.5f, 0, 0}, true, true},
        {"too far", {-5.5f, 0, 0}, {5.5f, 0, 0}, true, true},
        {"apart in depth", {-3, 0, -0.8f}, {3, 0, 0.8f}, true, true},
        {"backs turned", {-3, 0, 0}, {3, 0, 0}, false, false},
    };
    Character* e = EnemyAt("ENEMY_BASE", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    // With the director running, its own pass could start or withdraw a bounce before the check.
    zot::Director::instance()->ToggleRules(false);  // the checks run by hand below
    for (const Case& k : cases) {
        quab->transform()->SetPosition(k.quabAt);
        orvanel->transform()->SetPosition(k.orvanelAt);
        quab->SetDirection({k.facing ? 1.0f : -1.0f, 0, 0});
        orvanel->SetDirection({k.facing ? -1.0f : 1.0f, 0, 0});
        // Both are set anew in each case, so an empty name afterwards can only be the rule's
        // withdrawal, and a name still there shows that it was left alone.
        zot::CharacterAttackSelector_QUAB::forceNextAttack = "Push";
        zot::CharacterAttackSelector_ORVANEL::forceNextAttack = "Push";
        // A new hit in each case keeps the reaction early, so a refusal comes from the heroes'
        // placing and not from a late reaction.
        ASSERT_NE(HitBy(e, AttackNamed(quab, "Punch1")), nullptr);
        EXPECT_FALSE(pingpong->CheckConditions()) << k.what;
        EXPECT_FALSE(Pushed(e)) << k.what;
        EXPECT_EQ(PingPong::ForcedNextAttack(quab).empty(), k.withdrawn) << k.what;
        EXPECT_EQ(PingPong::ForcedNextAttack(orvanel).empty(), k.withdrawn) << k.what;
        e->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    }
}

TEST_F(Coop, OnlyALoneOrdinaryEnemyEarlyInItsReactionIsBounced) {
    zot::Director::instance()->ToggleRules(false);
    Character* e = EnemyAt("ENEMY_BASE", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    CharacterAttack* punch = AttackNamed(quab, "Punch1");

    // A second enemy between the heroes.
    Character* other = EnemyAt("ENEMY_BASE", {0.5f, 0, 0.5f});
    ASSERT_NE(HitBy(e, punch), nullptr);
    EXPECT_FALSE(pingpong->CheckConditions()) << "two enemies";
    // The step lets the destruction take effect; until then the rule could still count two
    // enemies.
    eng::Destroy(other->gameObject());
    Step(1);

    // A boss.
    const std::uint32_t tags = e->stats->tags;
    // BOSS is added to the bit mask, leaving the other tags as they were. The saved value goes
    // back afterwards, because the same enemy must count as ordinary below.
    e->stats->tags |= static_cast<std::uint32_t>(zot::CharacterStats::TAGS::BOSS);
    ASSERT_NE(HitBy(e, punch), nullptr);
    EXPECT_FALSE(pingpong->CheckConditions()) << "a boss";
    e->stats->tags = tags;

    // Late in an ordinary reaction.
    HE* hit = HitBy(e, punch);
    ASSERT_NE(hit, nullptr);
    while (hit->hitTime() <= 0.4f && e->currentState() == hit) Step(1);
    // Without this the refusal could simply mean that the reaction had ended, instead of having
    // lasted beyond 0.4.
    ASSERT_EQ(e->currentState(), hit) << "still reeling";
    EXPECT_FALSE(pingpong->CheckConditions()) << "reeling for too long";

    // Early in it: bounced towards the agile hero's front slot.
    ASSERT_NE(HitBy(e, punch), nullptr);
    // CheckConditions is more than a question: when it answers true it has also started the push,
    // set the chain timer and forced the next hero's attack. The timer still holds its full value
    // because no frame has run since.
    EXPECT_TRUE(pingpong->CheckConditions());
    EXPECT_TRUE(Pushed(e));
    EXPECT_FLOAT_EQ(pingpong->multiplierTime(), PingPong::CHAIN_TIME);
    EXPECT_EQ(PingPong::ForcedNextAttack(orvanel), "Push");

    // A pushed enemy qualifies at any time; the hit from the agile hero sends it to the heavy one.
    HE* shoved = HitBy(e, AttackNamed(orvanel, "Push"));
    ASSERT_NE(shoved, nullptr);
    ASSERT_NE(dynamic_cast<HE::HitPush*>(shoved->currentHit()), nullptr);
    while (e->currentState() == shoved && shoved->hitTime() <= 0.4f) Step(1);
    // The slide is now past the same 0.4 that ruled out the ordinary reaction, so the true answer
    // below comes from the kind of hit.
    ASSERT_EQ(e->currentState(), shoved) << "still sliding";
    EXPECT_TRUE(pingpong->CheckConditions()) << "a pushed enemy";
    EXPECT_EQ(pingpong->nextPG(), quab);
    EXPECT_EQ(zot::CharacterAttackSelector_QUAB::forceNextAttack, "Push");
}

// A camera looking at the floor from the front, so the enemies near the heroes are on screen.
TEST_F(Coop, ABounceSlidesTheEnemyAlongTheFloorToAHeroOffIt) {
    // The agile hero swinging round a pole has his body well above the floor, and his front slot with it.
    Character* e = EnemyAt("ENEMY_BASE", {0, 0, 0});
    ASSERT_NE(e, nullptr);
    e->stats->maxHealth = e->stats->health = 10000.0f;
    // Moved before the blow, so the rule picks its goal with the hero already at 3.5.
    orvanel->transform()->SetPosition({3, 3.5f, 0});
    ASSERT_NE(HitBy(e, AttackNamed(quab, "Punch1")), nullptr);
    Step(1);
    ASSERT_TRUE(Pushed(e)) << "sent on to the agile hero";
    const float startX = e->GetPosition().x;
    float highest = e->GetPosition().y;
    // The highest point is kept for the whole slide, since the end position alone would miss a
    // rise followed by a fall.
    for (int i = 0; i < 120 && Pushed(e); ++i) {
        Step(1);
        highest = std::max(highest, e->GetPosition().y);
    }
    EXPECT_GT(e->GetPosition().x, startX) << "it slid towards him";
    // A slide aimed at the hero's own height would climb towards 3.5 and pass this limit early on.
    EXPECT_LT(highest, 0.1f) << "and stayed on the floor, where the heroes' blows reach it";
}

// Adds a camera to the two-hero level, because the throwing rule takes its fighters from those on
// screen.
class FatThrowLevel : public Coop {
protected:
    void SetUp() override {
        Coop::SetUp();
        eng::GameObject* cam = eng::GameObject::Create("GameCamera");
        cam->SetTag("GameCamera");
        cam->transform()->SetPosition({0, 0, -50});
        auto* camera = cam->AddComponent<eng::Camera>();
        camera->SetOrthographicSize(12.0f);
        eng::GameObject* go = eng::GameObject::Create("_CAMERA");
        go->AddComponent<zot::CameraManager>()->gameCamera = camera;
        Step(1);
        // Confirms the view before any test runs, so a throw that fails to start is not down to a
        // camera that sees nothing.
        ASSERT_TRUE(zot::CameraManager::existing()->IsInViewPort(eng::Vec3{6, 0, 0}, 0.3f));
    }
    template <class T>
    static T* As(Character* c) {
        return dynamic_cast<T*>(c->currentState());
    }
};

TEST_F(FatThrowLevel, TwoMuscledEnemiesLineUpAndHurlTheFatOneAtTheHeroes) {
    // All three enemies start to the right of both heroes, so "behind" the fat one means a larger
    // x and a throw at the heroes means a falling x.
    Character* fat = EnemyAt("ENEMY_FAT", {8, 0, 0});
    Character* a = EnemyAt("ENEMY_MUSCLED", {12, 0, 3});
    Character* b = EnemyAt("ENEMY_MUSCLED", {13, 0, -3});
    ASSERT_TRUE(fat && a && b);
    zot::CharacterState_THROWED_FAT* thrown = nullptr;
    for (int i = 0; i < 600 && !thrown; ++i) {
        Step(1);
        thrown = As<zot::CharacterState_THROWED_FAT>(fat);
    }
    ASSERT_NE(thrown, nullptr) << "the throw starts once both are in place";
    EXPECT_EQ(fatThrow->GetCharacter(fatThrow->FAT_ALIAS), fat);
    // Checked in the very frame in which the fat one is first seen thrown, so both throwers must
    // have entered their state together with it.
    EXPECT_NE(As<zot::CharacterState_THROW_MUSCLED>(a), nullptr);
    EXPECT_NE(As<zot::CharacterState_THROW_MUSCLED>(b), nullptr);
    EXPECT_GT(a->GetPosition().x, fat->GetPosition().x) << "the throwers stand behind it";
    EXPECT_GT(b->GetPosition().x, fat->GetPosition().x);
    const float startX = fat->GetPosition().x;
    // The throw has a part before the flight, so the test waits for IsFlying and then allows 10
    // frames of travel before comparing with the start.
    for (int i = 0; i < 120 && !thrown->IsFlying(); ++i) Step(1);
    Step(10);
    EXPECT_LT(fat->GetPosition().x, startX) << "it flies towards the heroes";
}

TEST_F(FatThrowLevel, OneMuscledEnemyAloneDoesNothingAndTheNearerFatOneIsTaken) {
    // Both on screen from the same frame: the first pass that sees them takes the nearer.
    Character* far = Spawn("Characters/ENEMY_FAT", {10, 0, 0});
    Character* near = Spawn("Characters/ENEMY_FAT", {6, 0, 0});
    ASSERT_TRUE(far && near);
    for (Character* f : {far, near}) f->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
    Character* a = EnemyAt("ENEMY_MUSCLED", {9, 0, 3});
    ASSERT_NE(a, nullptr);
    // Taken after EnemyAt's own step, so the comparison covers just the 60 frames that follow.
    const eng::Vec3 at = a->GetPosition();
    Step(60);
    EXPECT_EQ(fatThrow->GetCharacter(fatThrow->FAT_ALIAS), near);
    EXPECT_EQ(fatThrow->GetCharacter(fatThrow->MUSCLED_A_ALIAS), a);
    // The roles fill one by one: the fat one and the first thrower are cast, yet the rule stays
    // unready while the second thrower's place is empty.
    EXPECT_EQ(fatThrow->GetCharacter(fatThrow->MUSCLED_B_ALIAS), nullptr);
    EXPECT_FALSE(fatThrow->CheckConditions());
    EXPECT_NEAR((a->GetPosition() - at).Length(), 0.0f, 0.01f) << "no one moves";
    EXPECT_EQ(As<zot::CharacterState_THROWED_FAT>(near), nullptr);
}

}  // namespace
