// The shared presentation helpers and the pooled effects, played frame by frame: flashes at the attacking
// limb placed at the end of the frame, parry flashes, drop shadows of the three sprite kinds, the
// screen-camera mapping, button names, snapping, and the dust, smoke, explosion and spawner effects.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/CameraTestRig.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/ExplosionFX.h"
#include "game/fx/FloorWindFX.h"
#include "game/fx/FootStepFX.h"
#include "game/fx/HitFX.h"
#include "game/fx/ParryFX.h"
#include "game/fx/SpawnerFX.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/pools/PoolManager.h"

namespace {

using test::ExpectVec3;
using zot::CharacterAttack;
using zot::ZotGFXS;

// Shared by the test that destroys its attack and the test of the parry flashes, so both ask for
// the same template.
constexpr const char* kParry = "FXs/ParryFX";

// ---- pure helpers ----

TEST(GFXHelpers, SnapFloorsOntoTheGridAndFrontOffsetPointsUpAndTowardsTheViewer) {
    // The value is scaled by snap, floored and scaled back, so snap counts grid cells per unit
    // rather than giving a cell size. With 20, -0.01 becomes -0.2, floors to -1 and returns as
    // -0.05; with 2, -1.26 becomes -2.52, floors to -3 and returns as -1.5.
    struct Case {
        eng::Vec3 in;
        float snap;
        eng::Vec3 out;
    };
    const Case cases[] = {
        {{-0.01f, 0.01f, 0.049f}, 20, {-0.05f, 0.0f, 0.0f}},  // down, not towards zero
        {{1.26f, -1.26f, 2.0f}, 2, {1.0f, -1.5f, 2.0f}},
        {{0.3f, 0.7f, -0.7f}, 1, {0.0f, 0.0f, -1.0f}},
    };
    for (const Case& c : cases) ExpectVec3(ZotGFXS::Snap(c.in, c.snap), c.out, 1e-6f);

    // The offset is 10 units long, split evenly between up and towards the viewer: 10 / sqrt(2) =
    // 7.0710678 on y and the same amount negative on z.
    ExpectVec3(ZotGFXS::SAFE_FRONT_OFFSET, {0, 7.0710678f, -7.0710678f}, 1e-5f);
    // The offset is added to the point and x stays as it was: y is 2 + 7.071 and z is 3 - 7.071.
    ExpectVec3(ZotGFXS::PutOnFront({1, 2, 3}), {1, 9.0710678f, -4.0710678f}, 1e-5f);
}

TEST(GFXHelpers, ButtonNamesLoseTheLowerCaseFormThenTheCapitalisedOne) {
    // The space before the word goes with it, so no trailing blank is left: "X button Y Button"
    // first becomes "X Y Button", then "X Y".
    const std::pair<const char*, const char*> cases[] = {
        {"A button", "A"},
        {"Left Shoulder Button", "Left Shoulder"},
        {"X button Y Button", "X Y"},      // both forms go
        {"Start BUTTON", "Start BUTTON"},  // exact case only
        {"Back buttons", "Backs"},         // a plain substring, wherever it is
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ZotGFXS::FilterButtonName(in), out) << in;
    // The animation name is built from the filtered name, so "B button" has to lose its suffix
    // before the prefix is put in front.
    EXPECT_EQ(ZotGFXS::GetButtonAnimationName("B button"), "xbONE_B");
}

// ---- flashes of attacks ----

class AttackFlashes : public test::CharacterLevel {
protected:
    // A placeholder hero that stands in the inert state, with one attack under its attack manager.
    CharacterAttack* MakeAttacker() {
        // Returns null when the hero or its attack manager is missing, so callers assert on the
        // result before they use hero or the attack.
        hero = Spawn("Characters/DRAWER_QUAB", {2, 0, 1});
        if (!hero) return nullptr;
        // Set before the first frame is stepped, so the hero enters the inert state from the start
        // and its standing frame gives steady limb points.
        hero->stateMachine->entryState = "CharacterState_EMPTY";
        eng::Transform* manager = hero->transform()->Find("CharacterAttackManager");
        if (!manager) return nullptr;
        // The attack is added before the step, so it has already lived through one frame when a
        // test asks for its flash.
        auto* a = eng::GameObject::Create("Punch", manager)->AddComponent<CharacterAttack>();
        Step(1);
        return a;
    }
    // Looks through the pool's own list instead of calling Get, because pulling an effect would
    // itself bring a copy to life and spoil the checks for "nothing shown". Copies at rest in the
    // pool are inactive and are skipped, as are references whose object is gone. Returns the first
    // live copy, or null when there is none or the template was never asked for.
    static zot::TimePoolable* LiveHitFx() {
        for (const auto* item : zot::PoolManager::instance()->GetPool<zot::TimePoolable>().GetElements())
            if (item->ID == ZotGFXS::HIT_FX_TEMPLATE)
                for (const auto& ref :
                     static_cast<const zot::PoolManager::PoolItem<zot::TimePoolable>*>(item)->instances)
                    if (ref && ref->gameObject()->activeSelf()) return ref.Get();
        return nullptr;
    }
    zot::Character* hero = nullptr;
};

// The request and the flash are separated by a frame: the call itself shows nothing, and the step
// that follows places the effect at the limb point the drawer has by then. The same attack is
// reused for the four limbs, so every pass has to finish with its flash back in the pool.
TEST_F(AttackFlashes, TheFlashAppearsAtTheEndOfTheFrameInFrontOfTheAttackingLimb) {
    CharacterAttack* attack = MakeAttacker();
    ASSERT_NE(attack, nullptr);
    zot::CharacterDrawer* drawer = hero->drawer.Get();
    ASSERT_NE(drawer, nullptr);
    // Each limb's frame point of the standing frame; both hands lands on the right hand.
    const std::pair<CharacterAttack::LIMB, int> limbs[] = {
        {CharacterAttack::LIMB::HAND_R, 0},
        {CharacterAttack::LIMB::HAND_L, 1},
        {CharacterAttack::LIMB::HAND_BOTH, 0},
        {CharacterAttack::LIMB::FOOT_L, 2},
    };
    // Collects one key per limb point. Four limbs are tried, but both hands shares the point of
    // the right hand, so three keys must remain.
    std::set<float> distinct;
    for (const auto& [limb, hand] : limbs) {
        attack->limb = limb;
        EXPECT_EQ(ZotGFXS::HandIndexOf(*attack), hand);
        ZotGFXS::CreateAttackHitFX(attack);
        // This also depends on the previous pass, whose last step must have run long enough for
        // its flash to go to rest.
        EXPECT_EQ(LiveHitFx(), nullptr) << "nothing before the frame is over";
        Step(1);
        zot::TimePoolable* fx = LiveHitFx();
        ASSERT_NE(fx, nullptr);
        eng::Vec3 at;
        // Read after the step, so the drawer's point is the one of the frame in which the flash
        // was placed.
        ASSERT_TRUE(drawer->GetHandPosition(hand, at).has_value());
        ExpectVec3(fx->transform()->position(), ZotGFXS::PutOnFront(at));
        // Folds x and y into one float so that points can be compared in a set. The factor 100
        // keeps a swap of the two coordinates from giving the same key.
        distinct.insert(at.x + 100.0f * at.y);
        EXPECT_FLOAT_EQ(fx->maxTime, 0.1f);
        auto* hit = dynamic_cast<zot::HitFX*>(fx);
        ASSERT_NE(hit, nullptr);
        const eng::SpriteClip* clip = hit->GetComponent<eng::SpriteAnimator>()->currentClip();
        ASSERT_NE(clip, nullptr);
        // rfind with position 0 is a prefix test. The clip is picked at random from several
        // variants, so the full name cannot be fixed here.
        EXPECT_EQ(clip->name.rfind("HitFX", 0), 0u);
        Step(12);  // 0.2 s: the flash is back in its pool
        EXPECT_EQ(LiveHitFx(), nullptr);
    }
    EXPECT_EQ(distinct.size(), 3u) << "three different frame points were used";
}

// Both kinds of flash are requested and the attack is destroyed within the same frame, so the
// pending requests find their attack gone when the frame ends. The empty element list is stricter
// than finding no live flash: even a pull that was given back at once would have left an entry.
TEST_F(AttackFlashes, AnAttackDestroyedBeforeTheEndOfTheFrameShowsNothing) {
    CharacterAttack* attack = MakeAttacker();
    ASSERT_NE(attack, nullptr);
    ZotGFXS::CreateAttackHitFX(attack);
    ZotGFXS::CreateAttackParryFX(attack, kParry);
    eng::DestroyImmediate(attack->gameObject());
    Step(2);
    EXPECT_EQ(LiveHitFx(), nullptr);
    EXPECT_TRUE(zot::PoolManager::instance()->GetPool<zot::TimePoolable>().GetElements().empty())
        << "no pool was even asked";
}

// Two flashes overlap with a known gap of six frames, so one check can find the first ended and
// the second still running. With a life of 0.466 s a flash needs 28 frames to run out.
TEST_F(AttackFlashes, ParryFlashesEachTakeTheirOwnCopySwellAndEndAfterTheirTime) {
    zot::TimePoolable* first = ZotGFXS::CreateParryFX({1, 0, 0}, kParry);
    ASSERT_NE(first, nullptr);
    Step(6);  // 0.1 s
    zot::TimePoolable* second = ZotGFXS::CreateParryFX({3, 0, 0}, kParry);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second) << "the first still lives";
    EXPECT_FLOAT_EQ(second->maxTime, 0.466f);
    ExpectVec3(second->transform()->position(), ZotGFXS::PutOnFront({3, 0, 0}));
    EXPECT_TRUE(second->GetComponent<eng::SpriteAnimator>()->IsPlaying("ParryFX2"));
    EXPECT_NEAR(second->transform()->localScale().x, 1.0f, 1e-4f) << "every use starts at scale 1";

    // The first has now run 30 frames and is past its 0.466 s; the second has run 24 and is still
    // alive, already swollen to one and a half times its size.
    Step(24);  // first: 0.5 s, second: 0.4 s
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_TRUE(second->gameObject()->activeSelf());
    ExpectVec3(second->transform()->localScale(), {1.5f, 1.5f, 1.5f}, 1e-3f);
    // The second reaches 29 frames, about 0.483 s, and is over too.
    Step(5);
    EXPECT_FALSE(second->gameObject()->activeSelf());

    // Both copies are at rest now and the earlier one is handed out again. It had swollen during
    // its first use, so the scale check proves that a reuse resets it.
    zot::TimePoolable* again = ZotGFXS::CreateParryFX({0, 0, 0}, kParry);
    EXPECT_EQ(again, first) << "a rested copy is reused";
    EXPECT_NEAR(again->transform()->localScale().x, 1.0f, 1e-4f);
}

// ---- drop shadows ----

class Shadows : public test::EngineFixture {
protected:
    // The order 9 differs from the static shadow's 3 and the level's 7, so a copied order can be
    // told from an assigned one. The position away from the origin shows that the shadow's offsets
    // are local to the body.
    eng::ToolkitSprite* Body(const char* name, bool animated) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({4, 1, 2});
        auto* s = go->AddComponent<eng::ToolkitSprite>();
        s->SetSprite(eng::SpriteCollection::Load("quab"), 0);
        s->SetSortingOrder(9);
        if (animated) go->AddComponent<eng::SpriteAnimator>()->SetLibrary(eng::AnimationLibrary::Load("quab"));
        return s;
    }
    // Checks what the three sprite kinds have in common: a holder under the original carries the
    // flattening scale and the lift, and the copy below it carries the rotation. An ASSERT here
    // leaves this helper but not the calling test, which goes on with its own checks.
    static void ExpectLaidOut(eng::Renderer* shadow, eng::GameObject* original, float holderZ) {
        eng::Transform* copy = shadow->transform();
        eng::Transform* holder = copy->parent();
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->parent(), original->transform());
        EXPECT_EQ(holder->gameObject()->name(), original->name() + "_ShadowParent");
        EXPECT_EQ(copy->gameObject()->name(), original->name() + "_Shadow");
        ExpectVec3(holder->localPosition(), {0, 0, holderZ});
        ExpectVec3(copy->localPosition(), {0, 0, 0});
        ExpectVec3(holder->localScale(), {1, 1, -0.1f});
        const eng::Quat r = copy->localRotation(), e = zot::ZotCONSTS::Get().SHADOW_LOCAL_ROTATION;
        // A quaternion and its negation are the same rotation, so the absolute dot product is
        // compared with 1 instead of the four components.
        EXPECT_NEAR(std::fabs(r.x * e.x + r.y * e.y + r.z * e.z + r.w * e.w), 1.0f, 1e-5f);
        auto* sprite = dynamic_cast<eng::SpriteRendererBase*>(shadow);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->flipY());
        const eng::Color c = sprite->color();
        EXPECT_FLOAT_EQ(c.a, 0.2f);
        EXPECT_FLOAT_EQ(c.r + c.g + c.b, 0.0f);
        ASSERT_NE(shadow->activeMaterial(), nullptr);
        EXPECT_EQ(shadow->activeMaterial()->shader()->name(), "Zot/ShadowShader");
    }
};

// The cases depend on their order: the animated copy without a level manager has to be made before
// the manager is created, since from then on the manager decides the sorting order.
TEST_F(Shadows, ToolkitSpritesAreCopiedLyingDownDarkAndBehind) {
    // Static form: order 3, the holder stays at the origin.
    eng::ToolkitSprite* still = Body("Crate", false);
    eng::ToolkitSprite* s = ZotGFXS::CreateShadowFromSprite(still);
    ASSERT_NE(s, nullptr);
    ExpectLaidOut(s, still->gameObject(), 0.0f);
    EXPECT_EQ(s->sortingOrder(), 3);
    EXPECT_EQ(s->spriteId(), still->spriteId());
    EXPECT_EQ(s->activeMaterial()->mainTexture(), still->activeMaterial()->mainTexture());
    EXPECT_FLOAT_EQ(s->activeMaterial()->GetFloat("_ZOffset"), -0.5f);
    EXPECT_TRUE(s->ignoreMaterialChange) << "frames of other sheets never turn the shadow back into a body";

    // Animated form without a level manager: the copy keeps the original's order, the holder lifts.
    eng::ToolkitSprite* body = Body("Body", true);
    eng::SpriteAnimator* a = ZotGFXS::CreateShadowFromSprite(body->GetComponent<eng::SpriteAnimator>());
    ASSERT_NE(a, nullptr);
    auto* as = a->GetComponent<eng::ToolkitSprite>();
    ExpectLaidOut(as, body->gameObject(), 0.0666f);
    EXPECT_EQ(as->sortingOrder(), 9);
    EXPECT_EQ(a->library(), body->GetComponent<eng::SpriteAnimator>()->library());
    EXPECT_TRUE(a->Play("quab_walk")) << "the shadow plays the body's clips";

    // With a level manager the order is the level's shadow order.
    auto* lm = eng::GameObject::Create("_LEVEL")->AddComponent<zot::LevelManager>();
    lm->defaultShadowsSortingOrder = 7;
    ASSERT_TRUE(zot::LevelManager::exists());
    eng::ToolkitSprite* other = Body("Other", true);
    eng::SpriteAnimator* b = ZotGFXS::CreateShadowFromSprite(other->GetComponent<eng::SpriteAnimator>());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetComponent<eng::ToolkitSprite>()->sortingOrder(), 7);

    // The cast picks the animator overload; a bare nullptr would fit several of them.
    EXPECT_EQ(ZotGFXS::CreateShadowFromSprite(static_cast<eng::SpriteAnimator*>(nullptr)), nullptr);
    // An animator without a sprite beside it has no picture to copy, so the result is null as
    // well.
    EXPECT_EQ(ZotGFXS::CreateShadowFromSprite(eng::GameObject::Create("Bare")->AddComponent<eng::SpriteAnimator>()),
              nullptr);
}

// The original's order 5 is not carried over: the shadow's renderer stays at 0. The single
// renderer on the copy shows that nothing else of the original was duplicated along with it.
TEST_F(Shadows, APlainSpriteGetsANewRendererWithTheSamePicture) {
    auto* go = eng::GameObject::Create("Sign");
    auto* sign = go->AddComponent<eng::PlainSprite>();
    sign->SetSprite(eng::Sprite::Load("quab/quab_idle_00"));
    ASSERT_TRUE(sign->sprite().valid());
    sign->SetSortingOrder(5);
    eng::MaterialPtr m = eng::Material::Create("Sprite/Default");
    m->SetMainTexture(sign->sprite().collection->texture());
    sign->SetSharedMaterial(m);

    eng::PlainSprite* s = ZotGFXS::CreateShadowFromSprite(sign);
    ASSERT_NE(s, nullptr);
    ExpectLaidOut(s, go, 0.0f);
    EXPECT_EQ(s->sprite().id, sign->sprite().id);
    EXPECT_EQ(s->activeMaterial()->mainTexture(), sign->sprite().collection->texture());
    EXPECT_FALSE(s->activeMaterial()->IsSet("_ZOffset")) << "only the picture is set";
    EXPECT_EQ(s->sortingOrder(), 0);
    EXPECT_EQ(s->gameObject()->GetComponents<eng::Renderer>().size(), 1u);
}

// ---- screen camera ----

class ScreenMapping : public test::EngineFixture {
protected:
    // The base fixture has to be set up before the rig is built, and one frame is stepped before
    // the manager's two cameras are checked.
    void SetUp() override {
        EngineFixture::SetUp();
        rig.Build();
        Step(1);
        ASSERT_NE(rig.manager->gameCamera.Get(), nullptr);
        ASSERT_NE(rig.manager->screenCamera.Get(), nullptr);
    }
    // The world point at viewport x `vx` on the depth row of the handler.
    eng::Vec3 AtViewportX(float vx) const {
        // Samples the viewport x of world x 0 and 1 and solves the straight line through them. If
        // they were 0.5 and 0.6, a wanted 1.3 would give (1.3 - 0.5) / 0.1 = 8. This holds because
        // the viewport x changes linearly along this row.
        const eng::Vec3 a{0, 0, 0}, b{1, 0, 0};
        const float va = rig.manager->WorldToViewportPoint(a).x, vb = rig.manager->WorldToViewportPoint(b).x;
        return {(vx - va) / (vb - va), 0, 0};
    }
    // Repeats the mapping with the clamped x already given: game camera to viewport, viewport back
    // to world through the screen camera, then the fixed depth of -5.
    eng::Vec3 Expected(float vx, const eng::Vec3& from) const {
        eng::Vec3 vp = rig.manager->WorldToViewportPoint(from);
        vp.x = vx;
        eng::Vec3 w = rig.screen->ViewportToWorldPoint(vp);
        w.z = -5.0f;
        return w;
    }
    test::CameraRig rig;
};

// A border of 0.1 narrows the allowed range to 0.1 to 0.9, so 1.3 ends at 0.9 and -0.4 at 0.1. A
// border of 0.7 gives an upper bound of 0.3 below a lower bound of 0.7; applying the lower one
// last yields 0.7, while the other order would yield 0.3.
TEST_F(ScreenMapping, BordersClampTheViewportPointAndNoBordersLeaveItAlone) {
    const eng::Vec3 right = AtViewportX(1.3f);
    ASSERT_NEAR(rig.manager->WorldToViewportPoint(right).x, 1.3f, 1e-3f);
    ExpectVec3(ZotGFXS::GameWorldToScreenCamera(right, 0, 0, false), Expected(1.3f, right), 1e-3f);
    ExpectVec3(ZotGFXS::GameWorldToScreenCamera(right, 0.1f, 0, false), Expected(0.9f, right), 1e-3f);
    const eng::Vec3 left = AtViewportX(-0.4f);
    ExpectVec3(ZotGFXS::GameWorldToScreenCamera(left, 0.1f, 0.1f, false), Expected(0.1f, left), 1e-3f);
    // A border past the middle: the upper bound goes first, then the lower one wins.
    ExpectVec3(ZotGFXS::GameWorldToScreenCamera(left, 0.7f, 0, false), Expected(0.7f, left), 1e-3f);

    // Cleared so that the count covers just the next call, whose last argument turns the logging
    // on.
    infos.clear();
    ZotGFXS::GameWorldToScreenCamera(right, 0.1f, 0, true);
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[0].rfind("gameWorldPosition=", 0), 0u);
    EXPECT_NE(infos[3].find("_tempVector[2]="), std::string::npos);

    auto* label = eng::GameObject::Create("Hint");
    ZotGFXS::PutUnderScreenCamera(label);
    EXPECT_EQ(label->transform()->parent(), rig.screen->transform());
}

// No frame is stepped between switching the shear on and reading the matrix, so the mapping call
// itself must have refreshed the view.
TEST_F(ScreenMapping, TheShearedViewIsRebuiltBeforeMapping) {
    rig.manager->shearView = true;
    ZotGFXS::GameWorldToScreenCamera({1, 0, 2});
    const eng::Mat4 v = rig.gameCam->worldToCameraMatrix();
    EXPECT_FLOAT_EQ(v(0, 0), 2.0f);
    EXPECT_FLOAT_EQ(v(1, 1), 2.0f);
    EXPECT_FLOAT_EQ(v(0, 2), -1.0f);
}

// ---- pooled and placed effects ----

class PlacedEffects : public test::EngineFixture {
protected:
    template <class T>
    T* Pull(const char* path) {
        // The copy comes out of the pool active and stays out until it is pushed back or its time
        // ends. The cast gives null when the template holds another kind of effect.
        auto* p = zot::PoolManager::instance()->Get<zot::TimePoolable>(path);
        return dynamic_cast<T*>(p);
    }
    test::GameLevel level;
};

TEST_F(PlacedEffects, HitFlashesPickAllFourClipsAndDustDriftsOnTheGameClock) {
    ASSERT_TRUE(level.Load());
    std::set<std::string> clips;
    // Pushing the copy back after each look lets the next pull start it afresh and draw a new
    // clip. If the four are equally likely, forty draws miss one about 4 times in 100000.
    for (int i = 0; i < 40; ++i) {
        auto* fx = Pull<zot::HitFX>("FXs/HitFX");
        ASSERT_NE(fx, nullptr);
        clips.insert(fx->GetComponent<eng::SpriteAnimator>()->currentClip()->name);
        fx->PushInPool();
    }
    EXPECT_EQ(clips, (std::set<std::string>{"HitFX0", "HitFX1", "HitFX2", "HitFX3"}));

    auto* smoke = Pull<zot::FloorWindFX>("FXs/FloorWindFX");
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->GetComponent<eng::SpriteAnimator>()->IsPlaying("SmokeFloor1Slow"));

    auto* dust = Pull<zot::FootStepFX>("FXs/FootStepFX_Dust");
    ASSERT_NE(dust, nullptr);
    const std::string played = dust->GetComponent<eng::SpriteAnimator>()->currentClip()->name;
    EXPECT_TRUE(played == "FootStep1" || played == "FootStep2") << played;
    dust->windVector = {1, 0, -2};
    dust->transform()->SetPosition({0, 0, 0});
    Step(10);
    // The wind is a speed per second of game time, so the ten frames are scaled by the game's time
    // factor; with a factor of 1 the dust would move 0.167 on x and -0.333 on z.
    const float gameTime = 10.0f / 60.0f * zot::Game::timeMul;
    ExpectVec3(dust->transform()->position(), eng::Vec3{1, 0, -2} * gameTime, 1e-4f);
    // Emptied before the copy goes back, so that the next pull gets a copy with nothing to choose
    // from.
    dust->animNames.clear();
    dust->PushInPool();
    EXPECT_NE(Pull<zot::FootStepFX>("FXs/FootStepFX_Dust"), nullptr) << "an empty clip list plays nothing";
}

TEST_F(PlacedEffects, AnExplosionStandsUprightAndSwitchesItselfOffWhenItsClipEnds) {
    auto t = eng::Resources::Load<eng::Template>("FXs/ExplosionFX");
    ASSERT_TRUE(t);
    // The tilt is given on purpose: the effect has to drop it and stand at the identity rotation,
    // whose w is 1.
    eng::GameObject* go = eng::Instantiate(t, {1, 2, 3}, eng::Quat::Euler(30, 40, 50));
    Step(1);
    auto* fx = go->GetComponent<zot::ExplosionFX>();
    ASSERT_NE(fx, nullptr);
    const eng::Quat r = go->transform()->rotation();
    EXPECT_NEAR(r.w, 1.0f, 1e-6f);
    EXPECT_TRUE(fx->animator->IsPlaying("Explosion1"));
    // With the frame stepped above this makes 21 frames, 0.35 s, so the clip is still running; the
    // next 20 bring it to about 0.68 s, past its end.
    Step(20);  // 6 frames at 12 fps: 0.5 s
    EXPECT_TRUE(go->activeSelf());
    Step(20);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(PlacedEffects, TheSpawnerScattersInsideItsBoxAtItsPaceAndStaysIdleWithoutOne) {
    // Fixes the random delays and positions, so the number of spawns is the same on every run.
    eng::Random::Seed(7);
    // It has a template but no box, so any copy it spawned would show up in the pool count below.
    auto* idle = eng::GameObject::Create("Idle")->AddComponent<zot::SpawnerFX>();
    idle->templatePaths = {"FXs/HitFX"};

    auto* go = eng::GameObject::Create("Pond");
    go->transform()->SetPosition({10, 0, 5});
    auto* box = go->AddComponent<eng::BoxCollider>();
    box->SetCenter({0, 1, 0});
    box->SetSize({4, 2, 6});
    box->SetTrigger(true);
    auto* spawner = go->AddComponent<zot::SpawnerFX>();
    spawner->templatePaths = {"FXs/TEST_TimedFX"};
    spawner->freq = {0.25f, 0.5f};
    Step(1);
    // The corners are position plus box centre, minus and plus half the size: on x 10 - 2 and 10 +
    // 2, on y 1 - 1 and 1 + 1, on z 5 - 3 and 5 + 3.
    ExpectVec3(spawner->boxMin(), {8, 0, 2});
    ExpectVec3(spawner->boxMax(), {12, 2, 8});

    auto& pool = zot::PoolManager::instance()->GetPool<zot::TimePoolable>();
    // Counts resting copies as well as live ones, over every template in the pool.
    auto copies = [&] {
        std::size_t n = 0;
        for (const auto* item : pool.GetElements()) n += item->InstanceCount();
        return n;
    };
    EXPECT_EQ(copies(), 1u) << "the first spawn comes at once; the idle spawner asked for nothing";
    // 3 s at one spawn every 0.25 to 0.5 s; each copy lives 0.5 s, so several are reused.
    int spawns = 1;
    // Each frame is inspected right after its step. A live copy whose time is still 0 was spawned
    // in that very frame, so it is counted once and its position is checked before it ages.
    for (int f = 0; f < 180; ++f) {
        Step(1);
        for (const auto* item : pool.GetElements())
            for (const auto& ref : static_cast<const zot::PoolManager::PoolItem<zot::TimePoolable>*>(item)->instances)
                if (ref && ref->gameObject()->activeSelf() && ref->time == 0.0f) {
                    ++spawns;
                    const eng::Vec3 p = ref->transform()->position();
                    EXPECT_TRUE(p.x >= 8 && p.x <= 12 && p.y >= 0 && p.y <= 2 && p.z >= 2 && p.z <= 8);
                }
    }
    // At the slowest pace 3 s hold 6 more spawns, at the fastest 12; with the first one that makes
    // 7 to 13, and the lower bound leaves one spare.
    EXPECT_GE(spawns, 6);
    EXPECT_LE(spawns, 13);

    // Following the object once asked to.
    spawner->updatePosition = true;
    go->transform()->SetPosition({-10, 0, 0});
    // No frame is stepped after the move, so the spawn itself has to recompute the box: -10 - 2 on
    // x and 0 - 3 on z.
    spawner->SpawnOne();
    ExpectVec3(spawner->boxMin(), {-12, 0, -3});
}

}  // namespace
