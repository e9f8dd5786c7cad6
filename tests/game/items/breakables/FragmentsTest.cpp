// Physical set dressing: the rigid body adder, objects that fall and burst on reaching the ground, the
// debris scatterer and the shadows of the pieces it leaves, and the stack of boxes that drops a box at a
// time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/GameLevel.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/FlashDestroyer.h"
#include "game/fx/animation/ShakableShaker.h"
#include "game/items/breakables/BoxesStack.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/breakables/Fragments.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/props/FallingObject.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
using namespace zot;

// Drives the falling, shaking, scattering and stacking props in a loaded level and checks what
// they leave behind. Props are built in code, set up, then triggered by a direct call or by
// stepping the clock. Timed effects are stepped at 0.02 s a frame, so a frame count gives the
// seconds covered. Pieces made by Piece are later counted and removed by name prefix, which lets
// copies be found without holding pointers to them.
class Fragments : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        // A failed load here is fatal, so the test body is not run without a level.
        ASSERT_TRUE(level.Load());
    }
    // The position is the box's centre: a ground at y -0.5 with height 1 has its top at y 0.
    eng::GameObject* Box(const char* name, Vec3 center, Vec3 size, int layer) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(center);
        go->SetLayer(layer);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        return go;
    }
    test::GameLevel level;
};

TEST_F(Fragments, AddRigidBodyFreezesTiltOnlyWhenAsked) {
    for (bool freeze : {false, true}) {
        SCOPED_TRACE(freeze);
        // The batch holds activation back until it ends, so freeze3Drotation is already set when
        // the component starts up.
        eng::World::BeginActivationBatch();
        eng::GameObject* go = eng::GameObject::Create("prop");
        go->AddComponent<AddRigidBody>()->freeze3Drotation = freeze;
        eng::World::EndActivationBatch();
        Step(1);
        eng::RigidBody* body = go->GetComponent<eng::RigidBody>();
        ASSERT_NE(body, nullptr);
        const std::uint32_t tilt = eng::FreezeRotationX | eng::FreezeRotationY;
        // Both tilt bits must match together: with freeze on x and y are both locked, with it off
        // neither is.
        EXPECT_EQ(body->constraints() & tilt, freeze ? tilt : 0u);
        EXPECT_EQ(body->constraints() & eng::FreezeRotationZ, 0u) << "spin about z stays free";
    }
}

TEST_F(Fragments, FallingObjectPassesWallsAndBurstsOnTheGround) {
    const ZotCONSTS::Tables& k = ZotCONSTS::Get();
    Box("ground", {0, -0.5f, 0}, {20, 1, 20}, k.LAYER_GROUND);
    // The ledge spans y 2.9 to 3.1, so a crate starting at 4 meets it before the ground.
    Box("wall", {0, 3, 0}, {20, 0.2f, 20}, k.LAYER_DEFAULT);  // a ledge on the way down, not ground

    eng::World::BeginActivationBatch();
    eng::GameObject* crate = eng::GameObject::Create("crate");
    crate->transform()->SetPosition({0, 4, 0});
    eng::GameObject* bits = eng::GameObject::Create("bits", crate->transform());
    // The pieces start inactive, so finding them active later shows that the burst released them.
    bits->SetActive(false);
    auto* fall = crate->AddComponent<FallingObject>();
    fall->ToActivateOnCollision = {bits};
    eng::World::EndActivationBatch();
    ASSERT_NE(fall->rigidBody(), nullptr);
    EXPECT_NE(crate->GetComponent<eng::SphereCollider>(), nullptr) << "a collider is added when missing";
    EXPECT_FLOAT_EQ(fall->rigidBody()->mass(), 0.1f);

    // The crate and later its pieces are destroyed while the test runs. These references read null
    // after that, where the raw pointers would dangle.
    eng::Ref<eng::GameObject> c(crate), b(bits);
    // 60 frames of 0.02 s give the crate 1.2 s to come down on the ledge.
    Step(60, 0.02f);
    ASSERT_NE(c.Get(), nullptr) << "the ledge is not the ground: it stops the crate but does not burst it";
    EXPECT_FALSE(bits->activeSelf());

    // Moved past the ledge, it lands and releases its pieces under the level manager for 4 s.
    crate->transform()->SetPosition({0, 1.5f, 0});
    // Waits at most 3 s (150 x 0.02) and stops as soon as the crate is gone, so the pieces' 4 s
    // have barely begun when they are checked.
    for (int i = 0; i < 150 && c.Get(); ++i) Step(1, 0.02f);
    EXPECT_EQ(c.Get(), nullptr);
    ASSERT_NE(b.Get(), nullptr);
    EXPECT_TRUE(bits->activeSelf());
    EXPECT_EQ(bits->transform()->parent(), LevelManager::instance()->transform());
    // 210 x 0.02 is 4.2 s, just over the pieces' lifetime.
    Step(210, 0.02f);
    EXPECT_EQ(b.Get(), nullptr);
}

TEST_F(Fragments, ShakableTogglerSwitchesOnlyOnTheFirstShake) {
    eng::GameObject* on = eng::GameObject::Create("on");
    eng::GameObject* off = eng::GameObject::Create("off");
    on->SetActive(false);
    auto* t = eng::GameObject::Create("toggler")->AddComponent<ShakableToggler>();
    // The null entry stands for an object that is missing: the toggler has to pass over it and
    // still switch the others.
    t->objectsToToggle = {{on, true}, {off, false}, {nullptr, true}};
    IShakableItem* item = t;
    item->Shake({1, 0, 0}, false);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Switched off by hand, so that a second toggle would show by turning it on again.
    on->SetActive(false);
    item->Shake({-1, 0, 0}, true);
    EXPECT_FALSE(on->activeSelf()) << "later shakes do nothing";
}

TEST_F(Fragments, ShakableShakerMovesAndSettlesBackEvenWhenShakenAgainMidShake) {
    eng::GameObject* go = eng::GameObject::Create("lamp");
    go->transform()->SetPosition({2, 1, 0});
    auto* s = go->AddComponent<ShakableShaker>();
    s->Shake({}, false);
    Step(5, 0.02f);
    const Vec3 mid = go->transform()->position();
    // The rest position is x 2, z 0, so the sum is above zero if the lamp has moved along either
    // axis.
    EXPECT_GT(std::abs(mid.x - 2.0f) + std::abs(mid.z), 0.0f) << "it moves";
    EXPECT_FLOAT_EQ(mid.y, 1.0f) << "no vertical strength";
    s->Shake({}, false);  // a second hit mid-shake takes over from the rest position
    // 0.6 s is enough for the second shake to end. Had it taken the mid-shake position as its
    // rest, the lamp would settle away from x 2.
    Step(30, 0.02f);
    EXPECT_FALSE(s->tween().IsActive());
    const Vec3 end = go->transform()->position();
    EXPECT_NEAR(end.x, 2.0f, 1e-4f);
    EXPECT_NEAR(end.y, 1.0f, 1e-4f);
    EXPECT_NEAR(end.z, 0.0f, 1e-4f);
}

// A piece of debris: a sprite on it, an item on it as well when asked.
eng::GameObject* Piece(const char* name, bool item) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->AddComponent<eng::ToolkitSprite>()->SetSprite(eng::SpriteCollection::Load("items_props"), 0);
    if (item) go->AddComponent<Item>();
    return go;
}

// Live, active objects of that name or copies of them, blinking away or not.
int CountNamed(const std::string& name, bool blinking) {
    int n = 0;
    eng::World::Walk([&](eng::GameObject* go) {
        // A match at position 0 is a prefix test, so copies with a suffix to their name count too.
        // Objects waiting to be destroyed are still in the world and have to be left out.
        if (go->name().rfind(name, 0) == 0 && !go->IsDestroyPending() && go->activeSelf() &&
            (go->GetComponent<FlashDestroyer>() != nullptr) == blinking)
            ++n;
        return true;
    });
    return n;
}
void DestroyAllNamed(const std::string& name) {
    std::vector<eng::GameObject*> found;
    eng::World::Walk([&](eng::GameObject* go) {
        // Matches are collected first and destroyed after the walk, so the world does not change
        // while it is being walked.
        if (go->name().rfind(name, 0) == 0) found.push_back(go);
        return true;
    });
    for (eng::GameObject* go : found) eng::DestroyImmediate(go);
}

TEST_F(Fragments, AScatterKeepingNothingRemovesItemsThemselvesAndBlinksOrDropsTheRest) {
    struct Case {
        const char* what;
        bool oneshot, immediately;
        bool itemGone, plainGone;  // the listed pieces themselves
        int blinkingPlain;         // blinking copies or pieces named "Plain"
    };
    // With oneshot the listed pieces themselves are used up: the item goes and the plain piece
    // blinks, which counts 1. As templates they stay and a copy blinks instead, again 1. At once
    // means nothing is left to blink, so 0.
    const Case cases[] = {
        {"oneshot", true, false, true, false, 1},
        {"oneshot, at once", true, true, true, true, 0},
        {"templates", false, false, false, false, 1},
        {"templates, at once", false, true, false, false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        eng::GameObject* item = Piece("Item", true);
        eng::GameObject* plain = Piece("Plain", false);
        auto* spawner = eng::GameObject::Create("Spawner")->AddComponent<FragmentSpawner>();
        spawner->RunOnEnable = false;
        spawner->oneshot = k.oneshot;
        spawner->destroyImmediatly = k.immediately;
        spawner->fragments = {item, plain};
        // Called by hand once the options and the list are set. No frame runs before the checks,
        // so a removed piece is still there to be asked whether its destruction is pending.
        spawner->Spawn();
        EXPECT_EQ(item->IsDestroyPending(), k.itemGone);
        EXPECT_EQ(plain->IsDestroyPending(), k.plainGone);
        EXPECT_EQ(CountNamed("Plain", true), k.blinkingPlain);
        EXPECT_EQ(CountNamed("Item", true), 0) << "an item never blinks";
        if (!k.oneshot) {
            EXPECT_FALSE(item->activeSelf());
            EXPECT_FALSE(plain->activeSelf());
            spawner->Spawn();  // the templates stay: the scatter can be repeated
            // The first scatter's copies are still blinking, as no time has passed: 2 x 1 gives 2,
            // and 2 x 0 stays 0 when pieces go at once.
            EXPECT_EQ(CountNamed("Plain", true), 2 * k.blinkingPlain);
        }
        // The cases share one world and count by name, so leftovers would be added to the next
        // case's numbers.
        DestroyAllNamed("Plain");
        DestroyAllNamed("Item");
        eng::DestroyImmediate(spawner->gameObject());
    }
}

TEST_F(Fragments, KeptPiecesGetAShadowMadeForThemOrACustomOneFromTheirOwnSprite) {
    eng::GameObject* item = Piece("Item", true);
    eng::GameObject* plain = Piece("Plain", false);
    eng::GameObject* holder = eng::GameObject::Create("Crate");
    // The plain piece starts under a crate so that the test can see it leave its parent when
    // scattered.
    plain->transform()->SetParent(holder->transform(), false);
    auto* spawner = eng::GameObject::Create("Spawner")->AddComponent<FragmentSpawner>();
    spawner->RunOnEnable = false;
    spawner->rangeFragmentsToKeep = {5, 6};  // more than there are: all stay
    spawner->fragments = {item, plain};
    spawner->Spawn();
    auto* generated = item->GetComponent<FragmentShadow>();
    auto* custom = plain->GetComponent<FragmentShadow>();
    ASSERT_TRUE(generated && custom);
    EXPECT_FALSE(generated->custom());
    EXPECT_TRUE(custom->custom());
    test::ExpectVec3(custom->shadowOffset, {0.2f, 0, 0.1f});
    Step(1);
    ASSERT_NE(custom->shadowTransform(), nullptr);
    EXPECT_EQ(custom->shadowTransform()->gameObject()->name(), "Plain_SHADOW");
    EXPECT_EQ(custom->shadowTransform()->parent(), plain->transform()) << "the custom shadow hangs under its piece";
    EXPECT_EQ(plain->transform()->parent(), nullptr) << "which leaves what it broke out of";
    ASSERT_NE(generated->shadowTransform(), nullptr);
    // The generated shadow sits one level down, inside a holder named after the piece. That holder
    // has no parent, so unlike the custom shadow it does not hang under the piece.
    EXPECT_EQ(generated->shadowTransform()->parent()->gameObject()->name(), "Item_SHADOW");
    EXPECT_EQ(generated->shadowTransform()->parent()->parent(), nullptr);
}

TEST_F(Fragments, ACustomShadowLiesOnTheGroundUnderItsPieceAndFadesAsThePieceRises) {
    Box("Ground", {0, -0.5f, 0}, {40, 1, 40}, ZotCONSTS::Get().LAYER_GROUND);
    ASSERT_NE(LevelManager::instance(), nullptr);  // the ground is found through its ray casts
    eng::GameObject* plain = Piece("Plain", false);
    auto* shadow = plain->AddComponent<FragmentShadow>();
    shadow->AddCustomShadow({0.1f, 0, 0.1f}, plain->GetComponent<eng::ToolkitSprite>());
    struct Case {
        float height, alpha;
    };
    // The fade is not even: the first 2 units of height take 0.05 off the alpha, the next one
    // takes the remaining 0.1.
    const Case cases[] = {{0.0f, 0.15f}, {2.0f, 0.1f}, {3.0f, 0.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.height);
        plain->transform()->SetPosition({3, k.height, 1});
        Step(1);
        ASSERT_NE(shadow->shadowTransform(), nullptr);
        // The offset is added to the piece's x and z (3 + 0.1, 1 + 0.1), while y stays at the
        // ground's top, 0, whatever the height.
        test::ExpectVec3(shadow->shadowTransform()->position(), {3.1f, 0, 1.1f});
        EXPECT_NEAR(shadow->alpha(), k.alpha, 1e-4f);
        EXPECT_NEAR(shadow->shadow()->color().a, k.alpha, 1e-4f);
    }
}

TEST_F(Fragments, AStackTakesNoHitWhileItDropsAndTellsOnceWhenItsLastBoxBreaks) {
    auto box = [&](const char* name, float y) {
        eng::GameObject* go = Box(name, {5, y, 0}, {1, 1, 1}, ZotCONSTS::Get().LAYER_BREAKABLEITEM);
        auto* b = go->AddComponent<BreakableItem>();
        b->hp = 10.0f;
        return b;
    };
    BreakableItem* bottom = box("Bottom", 0.5f);
    BreakableItem* top = box("Top", 1.5f);
    eng::GameObject* stackGo = eng::GameObject::Create("Stack");
    auto* stack = stackGo->AddComponent<BoxesStack>();
    // The front of the list takes the hits, so the bottom box has to come first.
    stack->stackFIFO = {bottom->gameObject(), top->gameObject()};
    int told = 0;
    stack->NoMoreBreakables.Add([&] { ++told; });
    // 10 - 4 leaves the bottom box 6 hp. It still stands, so nothing has to drop.
    stack->ApplyDamage(4, {}, nullptr);
    EXPECT_FLOAT_EQ(bottom->hp, 6.0f);
    EXPECT_TRUE(stack->fallComplete());
    // 20 is more than the 6 left, so the bottom box breaks. The top one becomes first at once,
    // before it has landed.
    stack->ApplyDamage(20, {}, nullptr);
    EXPECT_FALSE(stack->fallComplete()) << "the top box is dropping";
    EXPECT_EQ(stack->GetFirstBreakablItem(), top);
    stack->ApplyDamage(20, {}, nullptr);
    EXPECT_FLOAT_EQ(top->hp, 10.0f) << "a hit while it drops is lost";
    // 0.8 s lets the drop finish. The stack was created without a position, so the box comes down
    // from y 1.5 to 0.
    Step(40, 0.02f);
    EXPECT_TRUE(stack->fallComplete());
    EXPECT_NEAR(top->transform()->position().y, 0.0f, 1e-3f) << "down to the stack's own height";
    stack->ApplyDamage(20, {}, nullptr);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(stack->enabled());
    EXPECT_EQ(stack->GetFirstBreakablItem(), nullptr);
    // A hit on the empty stack must not announce its end a second time.
    stack->ApplyDamage(20, {}, nullptr);
    EXPECT_EQ(told, 1);
}

}  // namespace
