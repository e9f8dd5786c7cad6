// The training hall's pieces: a hatch lowers and raises its dummy, the first dummy shakes, glows and
// bursts, a range target slides out and back for ever, and the shower scene gets the enemies up or walks
// them off aching.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "engine/render/Material.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"
#include "game/enemies/waves/EnemiesCantDieHere.h"
#include "game/enemies/waves/EnemiesCantDieScript.h"
#include "game/levels/setpieces/cia/LVL04DummiesScript.h"
#include "game/levels/setpieces/cia/LVL04EnemiesCantDieScript.h"
#include "game/levels/setpieces/cia/LVL04EnemiesOnShower.h"
#include "game/levels/setpieces/cia/LVL04FirerangeTargetScript.h"
#include "tests/game/HeroesLevel.h"
#include "tests/game/RandomPin.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::LVL04DummiesScript;

// Seconds of play at the fixture's sixty frames a second.
int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

class Dummies : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::GameObject* go = eng::GameObject::Create("DUMMIES");
        go->SetActive(false);
        d = go->AddComponent<LVL04DummiesScript>();
        auto mark = [](const char* name, const eng::Vec3& p) {
            eng::GameObject* o = eng::GameObject::Create(name);
            o->transform()->SetPosition(p);
            return o;
        };
        d->Hatch1 = mark("Hatch1", {4, 3, 0})->transform();  // wherever the scene left it
        d->upHatch1 = mark("Up1", {1, 0, 0})->transform();
        d->downHatch1 = mark("Down1", {1, -1, 0})->transform();
        d->Dummy1Back = mark("Back1", {});
        d->Dummy1 = mark("Dummy1", {1, 1, 0});
        d->Dummy1Shadow = mark("Shadow1", {});
        d->BreakableDummy1 = mark("Breakable1", {});
        d->brokenPieces = mark("Pieces", {});
        d->brokenPieces->SetActive(false);
        go->SetActive(true);
        Step();
    }
    bool On(const eng::Ref<eng::GameObject>& o) const { return o->activeSelf(); }
    LVL04DummiesScript* d = nullptr;
};

TEST_F(Dummies, TheHatchStartsClosedWithItsDummiesHidden) {
    test::ExpectVec3(d->Hatch1->position(), {1, 0, 0});
    EXPECT_FALSE(On(d->Dummy1Back) || On(d->Dummy1) || On(d->Dummy1Shadow) || On(d->BreakableDummy1));
    d->SpawnDummy2();  // the second hatch has no parts here: nothing happens
    Step();
}

// The plain dummy pops up in a second; the breakable one comes up as slowly as the hatch went down.
TEST_F(Dummies, ARiseLowersTheHatchShowsTheBackThenTheDummy) {
    struct Case {
        bool breakable;
        float closeTime;
    };
    for (const Case c : {Case{false, 1.0f}, Case{true, 2.0f}}) {
        SCOPED_TRACE(c.breakable ? "breakable" : "plain");
        d->Dummy1->SetActive(true);  // a dummy left up from before goes down with the hatch
        c.breakable ? d->SpawnBreakableDummy1() : d->SpawnDummy1();
        EXPECT_FALSE(On(d->Dummy1));
        Step(Frames(1.0f));
        EXPECT_NEAR(d->Hatch1->position().y, -0.75f, 0.02f);  // half the time along the default ease
        Step(Frames(0.95f));
        test::ExpectVec3(d->Hatch1->position(), {1, -1, 0}, 0.01f);
        EXPECT_FALSE(On(d->Dummy1Back));
        Step(Frames(0.15f));
        EXPECT_TRUE(On(d->Dummy1Back));
        EXPECT_GT(d->Hatch1->position().y, -1.0f);  // on its way up again
        Step(Frames(c.closeTime - 0.3f));
        EXPECT_TRUE(On(d->Dummy1Back));
        EXPECT_FALSE(On(d->Dummy1) || On(d->BreakableDummy1));
        Step(Frames(0.25f));
        test::ExpectVec3(d->Hatch1->position(), {1, 0, 0});
        EXPECT_FALSE(On(d->Dummy1Back));
        EXPECT_EQ(On(d->Dummy1), !c.breakable);
        EXPECT_EQ(On(d->BreakableDummy1), c.breakable);
        d->BreakableDummy1->SetActive(false);
    }
}

// With the default five-second glow: a short shake, the glow along its curve, the second shake from
// 4.1 s while the glow still runs, and the burst at 6.1 s.
TEST_F(Dummies, TheExplosionShakesGlowsShakesAgainAndBursts) {
    d->explodeMaterial = eng::Material::Create("Particles/Additive");
    d->alphaCurve = eng::Curve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    const eng::Vec3 rest{1, 1, 0};
    d->ExplodeDummy();
    EXPECT_TRUE(On(d->Dummy1) && On(d->Dummy1Shadow));
    bool shook = false;
    for (int i = 0; i < Frames(0.4f); ++i) {
        Step();
        shook |= (d->Dummy1->transform()->position() - rest).Length() > 1e-4f;
    }
    EXPECT_TRUE(shook);
    Step(Frames(0.2f));
    test::ExpectVec3(d->Dummy1->transform()->position(), rest);  // the first shake ends where it began
    Step(Frames(2.0f));  // 2.6 s: half the glow's time, which is three quarters along the default ease
    EXPECT_NEAR(d->explodeMaterial->GetColor("_TintColor").a, 0.75f, 0.03f);
    EXPECT_FLOAT_EQ(d->explodeMaterial->GetColor("_TintColor").r, 0.5f);
    Step(Frames(1.45f));  // 4.05 s
    test::ExpectVec3(d->Dummy1->transform()->position(), rest);
    Step(Frames(0.15f));  // 4.2 s
    EXPECT_GT((d->Dummy1->transform()->position() - rest).Length(), 1e-4f);
    EXPECT_LT(d->explodeMaterial->GetColor("_TintColor").a, 0.99f);  // the glow is not over yet
    Step(Frames(1.7f));                                              // 5.9 s
    EXPECT_FALSE(On(d->brokenPieces));
    EXPECT_TRUE(On(d->Dummy1));
    Step(Frames(0.3f));  // 6.2 s
    EXPECT_TRUE(On(d->brokenPieces));
    EXPECT_FALSE(On(d->Dummy1) || On(d->Dummy1Shadow));
    EXPECT_FLOAT_EQ(d->explodeMaterial->GetColor("_TintColor").a, 1.0f);
}

TEST_F(Dummies, TheRedLightTogglesBetweenItsTwoClips) {
    eng::GameObject* go = eng::GameObject::Create("RedLight");
    eng::SpriteAnimator* anim =
        test::AnimatorWithClips(go, {{"red-light", 2, eng::ClipWrapMode::Loop}, {"red-light-off", 2}});
    d->redlight = anim;
    d->ToggleRedLight();
    EXPECT_TRUE(anim->IsPlaying("red-light"));
    d->ToggleRedLight();
    EXPECT_TRUE(anim->IsPlaying("red-light-off"));
    d->ToggleRedLight();
    EXPECT_TRUE(anim->IsPlaying("red-light"));
}

// First cycle: a random start delay below five seconds, then five or six seconds at the start, two out,
// three there in all, two back; later cycles start at once.
class RangeTarget : public test::EngineFixture {};

TEST_F(RangeTarget, SlidesOutAndBackInAnEndlessCycle) {
    eng::GameObject* start = eng::GameObject::Create("Start");
    start->transform()->SetPosition({0, 0, 0});
    eng::GameObject* end = eng::GameObject::Create("End");
    end->transform()->SetPosition({0, 2, 0});
    eng::GameObject* go = eng::GameObject::Create("Target");
    go->transform()->SetPosition({9, 9, 9});
    auto* t = go->AddComponent<zot::LVL04FirerangeTargetScript>();
    t->startTarget = start->transform();
    t->endTarget = end->transform();
    float delay = 0.0f;
    test::PinNextWhere([&](eng::Rng& r) {
        delay = r.Float(0.0f, zot::LVL04FirerangeTargetScript::START_RANGE);
        return delay > 1.0f && delay < 4.0f && r.Int(5, 7) == 6;
    });
    Step();
    auto y = [&] { return go->transform()->position().y; };
    EXPECT_FLOAT_EQ(go->transform()->position().x, 0.0f);
    Step(Frames(delay + 5.9f));
    EXPECT_FLOAT_EQ(y(), 0.0f);
    Step(Frames(1.0f));  // on its way out
    EXPECT_GT(y(), 0.5f);
    EXPECT_LT(y(), 1.9f);
    Step(Frames(2.0f));  // delay + 8.9: out
    EXPECT_FLOAT_EQ(y(), 2.0f);
    Step(Frames(2.0f));  // delay + 10.9: nearly back
    EXPECT_LT(y(), 0.1f);
    // The next cycle waits five or six seconds with no start delay.
    test::PinNextInt(5, 7, 5);
    Step(Frames(0.2f));
    Step(Frames(4.7f));
    EXPECT_FLOAT_EQ(y(), 0.0f);
    Step(Frames(1.2f));
    EXPECT_GT(y(), 0.0f);
}

class Shower : public test::HeroesLevel {
protected:
    zot::Character* Enemy(const eng::Vec3& p, zot::Character::Faction faction = zot::Character::Faction::EVIL) {
        zot::Character* c = Spawn("Characters/ENEMY_BASE", p);
        if (c) c->faction = faction;
        return c;
    }
    static void Kill(zot::Character* c) {
        c->stats->health = 0;
        c->stateMachine->ChangeState<zot::CharacterState_DEAD_ENEMY>();
    }
    static std::string Clip(zot::Character* c) {
        const eng::SpriteClip* clip = c->drawer ? c->drawer->GetCurrentClip() : nullptr;
        return clip ? clip->name : "";
    }
    zot::LVL04EnemiesOnShower* MakeShower() {
        return eng::GameObject::Create("SHOWER")->AddComponent<zot::LVL04EnemiesOnShower>();
    }
};

// Bodies kept on the ground stay in the scene; one lying at a marker's depth blinks out however far
// along it lies, the rest get up dazed one after another, whatever their faction; the heroes are left be.
TEST_F(Shower, StandUpBlinksOutBodiesAtAMarkerAndGetsTheOthersUp) {
    Build();
    eng::GameObject* zone = eng::GameObject::Create("CantDieHere");
    zone->transform()->SetPosition({0, 0, 0});
    zone->AddComponent<zot::EnemiesCantDieHere>()->radius = 1.0f;
    zot::Character* kept = Enemy({8, 0, 2});
    zot::Character* atDepth = Enemy({40, 0, 0.1f});
    zot::Character* bystander = Enemy({5, 0, -2}, zot::Character::Faction::NEUTRAL);
    auto* keep = eng::GameObject::Create("KEEP")->AddComponent<zot::LVL04EnemiesCantDieScript>();
    keep->enemies = {kept, atDepth};
    Step(2);
    ASSERT_FALSE(kept->destroyOnDeath);
    Kill(kept);
    Kill(atDepth);
    Step();
    ASSERT_FALSE(kept->enabled());  // a kept body: switched off, still there

    zot::LVL04EnemiesOnShower* shower = MakeShower();
    shower->Stanup();
    auto flash = [](zot::Character* c) { return dynamic_cast<zot::CharacterState_DEAD_ENEMY*>(c->currentState()); };
    ASSERT_TRUE(flash(kept) && flash(atDepth));
    EXPECT_TRUE(flash(atDepth)->isFlashing());
    EXPECT_FALSE(flash(kept)->isFlashing());
    Step(Frames(3.2f));
    EXPECT_EQ(Clip(kept), "standUp");
    Step(Frames(0.6f));
    EXPECT_EQ(Clip(kept), "idle_stunned");
    Step(Frames(12.0f));
    EXPECT_EQ(Clip(bystander), "idle_stunned");
    EXPECT_NE(Clip(quab), "idle_stunned");
    EXPECT_NE(Clip(orvanel), "idle_stunned");
}

// The shower ends a stand-up at once and walks everyone but the heroes off to the left, aching.
TEST_F(Shower, TheShowerCutsAStandUpShortAndWalksEveryoneButTheHeroesLeft) {
    Build();
    zot::Character* thug = Enemy({5, 0, 0});
    zot::Character* neutral = Enemy({7, 0, 1}, zot::Character::Faction::NEUTRAL);
    Step(2);
    zot::LVL04EnemiesOnShower* shower = MakeShower();
    shower->Stanup();
    Step(Frames(1.0f));
    shower->OnShower();
    const float quabX = quab->GetPosition().x;
    for (int i = 0; i < Frames(6.0f); ++i) {
        Step();
        ASSERT_NE(Clip(thug), "standUp");
        ASSERT_NE(Clip(thug), "idle_stunned");
    }
    for (zot::Character* c : {thug, neutral}) {
        EXPECT_NE(dynamic_cast<zot::CharacterState_CUTSCENE*>(c->currentState()), nullptr);
        EXPECT_EQ(Clip(c), "walk_aching");
    }
    EXPECT_LT(thug->GetPosition().x, 4.0f);
    EXPECT_LT(neutral->GetPosition().x, 6.0f);
    EXPECT_EQ(dynamic_cast<zot::CharacterState_CUTSCENE*>(quab->currentState()), nullptr);
    EXPECT_FLOAT_EQ(quab->GetPosition().x, quabX);
    EXPECT_EQ(shower->_enemies.size(), 2u);
}

}  // namespace
