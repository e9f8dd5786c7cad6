// The level's breakables registry and its double-ray searches against a few boxes: forward first, then
// back from a point ahead for an origin already inside a collider; disabled finds are skipped; child
// colliders on the breakable-item layer lead to their parent's breakable.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterFixture.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/breakables/BoxesStack.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/levels/runtime/BreakablesManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace {

using eng::Vec3;
using zot::BreakableItem;
using zot::BreakablesManager;

// A registered entry that is not a BreakableItem (its position is all the registry can read).
struct OtherBreakable : zot::IBreakableItem, zot::IGameElement {
    explicit OtherBreakable(Vec3 p) : p(p) {}
    Vec3 GetPosition() override { return p; }
    void ApplyDamage(float, const Vec3&, zot::Character*) override {}
    Vec3 p;
};

class BreakablesLevel : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        bm = zot::LevelManager::instance()->breakablesManager();
        layer = zot::ZotCONSTS::Get().LAYER_BREAKABLEITEM;
        ASSERT_GE(layer, 0);
    }

    // A box collider centred at `center`, on `boxLayer`, under `parent` when given.
    eng::GameObject* Box(const char* name, Vec3 center, Vec3 size, int boxLayer, eng::GameObject* parent = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name, parent ? parent->transform() : nullptr);
        go->transform()->SetPosition(center);
        go->SetLayer(boxLayer);
        go->AddComponent<eng::BoxCollider>()->SetSize(size);
        return go;
    }
    template <class T = BreakableItem>
    T* Breakable(const char* name, Vec3 center, Vec3 size = {1, 1, 1}) {
        T* b = Box(name, center, size, layer)->AddComponent<T>();
        if constexpr (std::is_base_of_v<BreakableItem, T>) b->attractAI = true;  // props here draw the AI unless told
        return b;
    }

    BreakablesManager* bm = nullptr;
    int layer = -1;
};

TEST_F(BreakablesLevel, RegistryAndFilters) {
    EXPECT_EQ(zot::LevelManager::instance()->breakablesManager(), bm);
    bm->breakables.clear();  // only what this test places

    BreakableItem* near = Breakable("Near", {1, 0, 0});
    BreakableItem* calm = Breakable("Calm", {2, 0, 0});
    calm->attractAI = false;
    BreakableItem* edge = Breakable("Edge", {3, 0, 0});
    OtherBreakable other({0.5f, 0, 0});
    bm->Add(&other);
    ASSERT_EQ(bm->breakables, (BreakablesManager::BreakableList{near, calm, edge, &other}));

    EXPECT_EQ(&bm->GetAllBreakables(false), &bm->breakables);
    EXPECT_EQ(bm->GetAllBreakables(true), (BreakablesManager::BreakableList{near, edge}));
    // Exactly `radius` away is out.
    EXPECT_EQ(bm->GetAllBreakables({0, 0, 0}, 3.0f, false), (BreakablesManager::BreakableList{near, calm, &other}));
    EXPECT_EQ(bm->GetAllBreakables({0, 0, 0}, 3.0f, true), (BreakablesManager::BreakableList{near}));
    EXPECT_EQ(bm->GetAllBreakables({0, 0, 0}, 3.01f, true), (BreakablesManager::BreakableList{near, edge}));

    // Remove takes the first occurrence only; Add does not check duplicates.
    bm->Add(near);
    bm->Remove(near);
    EXPECT_EQ(bm->breakables, (BreakablesManager::BreakableList{calm, edge, &other, near}));
    bm->Remove(&other);

    // A destroyed breakable leaves the registry.
    eng::DestroyImmediate(edge->gameObject());
    EXPECT_EQ(bm->breakables, (BreakablesManager::BreakableList{calm, near}));
}

TEST_F(BreakablesLevel, DoubleRaySearches) {
    // Each scene sits on its own depth so the rays (along x, one unit above y = 0) do not meet the others.
    BreakableItem* ahead = Breakable("Ahead", {1.5f, 1, 0});
    BreakableItem* around = Breakable("Around", {0, 1, 3});  // holds the ray origin
    BreakableItem* far = Breakable("Far", {3.5f, 1, 6});     // beyond the first ray, within the second
    BreakableItem* off = Breakable("Off", {1.5f, 1, 9});     // disabled, in front of an enabled one
    off->SetEnabled(false);
    BreakableItem* behindOff = Breakable("BehindOff", {4.5f, 1, 9}, {0.6f, 1, 1});
    BreakableItem* behind = Breakable("Behind", {-1.5f, 1, 12});  // behind the facing

    struct Case {
        Vec3 from;
        Vec3 dir;
        BreakableItem* want;
    };
    const Case cases[] = {
        {{0, 0, 0}, {1, 0, 0}, ahead},
        {{0, 0, 0}, {7, 0, 0}, ahead},   // the direction is normalised
        {{0, 0, 3}, {1, 0, 0}, around},  // found by the second ray
        {{0, 0, 6}, {1, 0, 0}, far},
        {{0, 0, 9}, {1, 0, 0}, behindOff},  // disabled first find: the second ray is tried
        {{0, 0, 12}, {1, 0, 0}, nullptr},
        {{0, 0, 12}, {-1, 0, 0}, behind},
        {{0, 0, 0}, {0, 0, 0}, nullptr},  // a zero direction finds nothing
        {{0, 0, 0}, {1e-6f, 0, 0}, nullptr},
        {{0, 5, 0}, {1, 0, 0}, nullptr},  // passes above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.y << "," << c.from.z << " dir " << c.dir.x);
        EXPECT_EQ(bm->GetBreakableItemFromRayCast(c.from, c.dir), c.want);
    }
    // The miss leaves an empty hit record.
    EXPECT_EQ(bm->raycastHit.collider, nullptr);

    // The pickable search only looks 2 ahead on its way back: the far breakable is not even a candidate,
    // and a plain breakable is not a pickable one.
    auto* jar = Breakable<zot::PickableBreakableItem>("Jar", {0, 1, 15});
    EXPECT_EQ(bm->GetPickableBreakableItemFromRayCast({0, 0, 15}, {1, 0, 0}), jar);
    EXPECT_EQ(bm->GetPickableBreakableItemFromRayCast({0, 0, 0}, {1, 0, 0}), nullptr);
    Breakable<zot::PickableBreakableItem>("FarJar", {3.5f, 1, 18});
    EXPECT_EQ(bm->GetPickableBreakableItemFromRayCast({0, 0, 18}, {1, 0, 0}), nullptr);
}

TEST_F(BreakablesLevel, ChildCollidersLeadToTheirParent) {
    eng::GameObject* root = eng::GameObject::Create("Crate");
    root->transform()->SetPosition({1.5f, 1, 0});
    auto* crate = root->AddComponent<BreakableItem>();
    eng::GameObject* onLayer = Box("Lid", {1.5f, 1, 0}, {1, 1, 1}, layer, root);
    eng::GameObject* offLayer = Box("Handle", {1.5f, 1, 3}, {1, 1, 1}, zot::ZotCONSTS::Get().LAYER_DEFAULT, root);

    EXPECT_EQ(bm->GetBreakableItemFromRayCast({0, 0, 0}, {1, 0, 0}), crate);
    EXPECT_EQ(bm->GetBreakableFromObject(onLayer), crate);
    EXPECT_EQ(bm->GetBreakableFromObject(offLayer), nullptr);
    EXPECT_EQ(bm->GetBreakableFromObject(root), crate);
    EXPECT_EQ(bm->GetBreakableFromObject(nullptr), nullptr);
    EXPECT_EQ(bm->GetPickableBreakableFromObject(onLayer), nullptr);
}

TEST_F(BreakablesLevel, ActivatorsByAttack) {
    eng::GameObject* lever = Box("Lever", {1.5f, 1, 0}, {1, 1, 1}, layer);
    auto* activator = lever->AddComponent<zot::ActivatorByAttack>();
    eng::GameObject* inside = Box("Switch", {0, 1, 3}, {1, 1, 1}, layer);
    auto* around = inside->AddComponent<zot::ActivatorByAttack>();

    EXPECT_EQ(bm->GetActivatorByAttackFromRayCast({0, 0, 0}, {3, 0, 0}), activator);
    EXPECT_EQ(bm->GetActivatorByAttackFromRayCast({0, 0, 3}, {1, 0, 0}), around);
    activator->SetEnabled(false);
    EXPECT_EQ(bm->GetActivatorByAttackFromRayCast({0, 0, 0}, {1, 0, 0}), nullptr);
    EXPECT_EQ(bm->GetActivatorByAttackFromRayCast({0, 0, 3}, {0, 0, 0}), nullptr);
    // A breakable is not an activator.
    Breakable("Pot", {1.5f, 1, 6});
    EXPECT_EQ(bm->GetActivatorByAttackFromRayCast({0, 0, 6}, {1, 0, 0}), nullptr);
}

TEST_F(BreakablesLevel, ACrateStackAheadGivesTheBoxThatTakesTheNextHit) {
    // The stack's collider is on a plain layer: this search sees every layer a plain query sees.
    eng::GameObject* stackGo = Box("Stack", {1.5f, 1, 0}, {1, 2, 1}, 0);
    auto* stack = stackGo->AddComponent<zot::BoxesStack>();
    auto* bottom = Breakable("Bottom", {1.5f, 0.5f, 10});
    auto* top = Breakable("Top", {1.5f, 1.5f, 10});
    stack->stackFIFO = {bottom->gameObject(), top->gameObject()};

    EXPECT_EQ(bm->GetBreakableItemFromBoxStack({0, 0, 0}, {1, 0, 0}), bottom);
    EXPECT_EQ(bm->GetBreakableItemFromBoxStack({0, 0, 0}, {-1, 0, 0}), nullptr) << "behind";
    EXPECT_EQ(bm->GetBreakableItemFromBoxStack({-2, 0, 0}, {1, 0, 0}), nullptr) << "beyond 2 units";
    EXPECT_EQ(bm->GetBreakableItemFromBoxStack({0, 0, 0}, {0, 0, 0}), nullptr);
    // A trigger volume between the searcher and the stack (a sound or logic zone) does not hide it.
    eng::GameObject* zone = Box("Zone", {0.6f, 1, 0}, {0.4f, 4, 4}, 0);
    zone->GetComponent<eng::BoxCollider>()->SetTrigger(true);
    EXPECT_EQ(bm->GetBreakableItemFromBoxStack({0, 0, 0}, {1, 0, 0}), bottom);
    stack->SetEnabled(false);
    EXPECT_EQ(bm->GetBreakableItemFromBoxStack({0, 0, 0}, {1, 0, 0}), nullptr) << "an exhausted stack";
}

}  // namespace
