// The mirror navigation space in a level with both heroes: the mapping between world and mirror, the
// set-up a second after start, the repulsion areas shrinking without opponents and freezing in a
// cutscene, and slot proxies copying their mirror place back onto the slots.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/Nav.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMeshSource.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/levels/runtime/SpacePartitioning.h"

namespace {

using eng::Vec3;
using zot::SpacePartitioning;

// A floor 40 x 20 under the heroes; the mirror space comes from its template (its origin 200 below).
class MirrorLevel : public test::HeroesLevel {
protected:
    void SetUp() override {
        test::HeroesLevel::SetUp();
        auto* floor = eng::GameObject::Create("Floor");
        floor->transform()->SetPosition({0, -0.25f, 0});
        floor->AddComponent<eng::NavMeshSource>()->size = {40, 0.5f, 20};
        Build();
        eng::Nav::InvalidateAll();
        ASSERT_TRUE(eng::Nav::BuildForScene(eng::World::ActiveScene()));
        sp = SpacePartitioning::instance();  // the level manager made it at set-up
        ASSERT_NE(sp, nullptr);
    }

    template <class T>
    static std::vector<T*> All() {
        return eng::World::FindAll<T>();
    }
    zot::SpacePartitioning_RepulsionArea* AreaOf(zot::Character* hero) {
        for (auto* a : All<zot::SpacePartitioning_RepulsionArea>())
            if (a->character.Get() == hero) return a;
        return nullptr;
    }

    SpacePartitioning* sp = nullptr;
};

TEST_F(MirrorLevel, MapsBetweenWorldAndMirror) {
    EXPECT_EQ(SpacePartitioning::instance(), sp);
    test::ExpectVec3(sp->origin(), {0, -200, 0}, 1e-4f);
    sp->wsCenter = {10, 1, 5};
    test::ExpectVec3(sp->GetSPPosition({12, 1, 3}), {2, -200, -2}, 1e-4f);
    // Back to the world at a forced height: x and z undo the mapping, y is the one given.
    test::ExpectVec3(sp->GetWPPosition({2, -200, -2}, 7), {12, 7, 3}, 1e-4f);
}

TEST_F(MirrorLevel, AreasComeASecondLaterAndShrinkWithoutOpponents) {
    Step(30);  // half a second: nothing yet
    EXPECT_TRUE(All<zot::SpacePartitioning_RepulsionArea>().empty());
    Step(40);
    zot::SpacePartitioning_RepulsionArea* area = AreaOf(quab);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(AreaOf(orvanel), nullptr);
    EXPECT_EQ(sp->currentMode, SpacePartitioning::MODE::TWO_SIDE);
    test::ExpectVec3(area->transform()->localScale(), {20, 20, 20}, 1e-4f);
    // It follows the hero's mirror position on the mirror floor.
    Step(2);
    test::ExpectVec3(area->transform()->position(), sp->GetSPPosition(quab->GetPosition()), 0.3f);
    // No opponent within 10 for over a second: a quarter of the radius.
    Step(70);
    EXPECT_FALSE(area->haveIEnemiesInRange);
    test::ExpectVec3(area->transform()->localScale(), {5, 20, 5}, 1e-4f);
}

TEST_F(MirrorLevel, AHeroInACutsceneFreezesItsArea) {
    Step(70);
    zot::SpacePartitioning_RepulsionArea* area = AreaOf(quab);
    ASSERT_NE(area, nullptr);
    Step(2);
    const Vec3 before = area->transform()->position();
    const float checkBefore = area->checkTime;
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_CUTSCENE>(), nullptr);
    quab->transform()->SetPosition(quab->GetPosition() + Vec3{4, 0, 2});
    Step(10);
    test::ExpectVec3(area->transform()->position(), before, 1e-4f);
    EXPECT_FLOAT_EQ(area->checkTime, checkBefore);
}

TEST_F(MirrorLevel, SlotProxyCopiesItsMirrorPlaceBackOntoTheSlot) {
    zot::CharacterSlotsManager* slots = quab->slots.Get();
    ASSERT_NE(slots, nullptr);
    ASSERT_FALSE(slots->GetSlots().empty());
    zot::CharacterSlot* slot = slots->GetSlots().front().Get();
    slot->moveAwayFromPlayers = true;  // proxies move only such slots; the others go back to their layout place
    const Vec3 local = slot->transform()->localPosition();
    zot::SpacePartitioning_Slot* proxy = sp->CreateSlot(slot);
    ASSERT_NE(proxy, nullptr);
    test::ExpectVec3(proxy->initialLocalPosition, local, 1e-5f);
    ASSERT_NE(proxy->agent.Get(), nullptr);
    // Placed on the mirror floor at the slot's mirror position.
    test::ExpectVec3(proxy->transform()->position(), sp->GetSPPosition(slot->GetPosition()), 0.3f);
    // After the lazy period the slot stands where the proxy's mirror place maps back to, on the level's
    // floor at the owner's height, heading for twice the layout offset.
    Step(60);
    const Vec3 mapped = sp->GetWPPosition(proxy->agent->nextPosition(), quab->GetPosition().y);
    Step(1);
    EXPECT_NEAR(slot->GetPosition().y, quab->GetPosition().y, 0.3f);
    Step(120);
    const Vec3 wanted = quab->GetPosition() + local * 2.0f;
    EXPECT_LT(eng::Vec3::Distance(slot->GetPosition(), wanted), 1.0f) << "from " << mapped.x;
    // A hero in a cutscene takes its slots along unchanged: nothing is copied back onto them.
    ASSERT_NE(quab->stateMachine->ChangeState<zot::CharacterState_CUTSCENE>(), nullptr);
    const Vec3 held = slot->GetPosition() - quab->GetPosition();
    quab->transform()->SetPosition(quab->GetPosition() + Vec3{3, 0, 0});
    Step(60);
    test::ExpectVec3(slot->GetPosition() - quab->GetPosition(), held, 1e-4f);
}

TEST_F(MirrorLevel, ProxiesWantingOneSpotArePushedApart) {
    // Quab's front slot and Orvanel's rear slot both want the point between the heroes (twice their
    // layout offsets); without the mirror space both slots would stand on it.
    quab->transform()->SetPosition({-3, 0, 0});
    orvanel->transform()->SetPosition({3, 0, 0});
    auto slotAt = [](zot::Character* hero, float localX) -> zot::CharacterSlot* {
        for (const auto& ref : hero->slots->GetSlots())
            if (ref.Get() && ref->transform()->localPosition().x == localX) return ref.Get();
        return nullptr;
    };
    zot::CharacterSlot* front = slotAt(quab, 1.5f);
    zot::CharacterSlot* rear = slotAt(orvanel, -1.5f);
    ASSERT_TRUE(front && rear);
    ASSERT_NE(sp->CreateSlot(front), nullptr);
    ASSERT_NE(sp->CreateSlot(rear), nullptr);
    Step(300);
    const Vec3 a = front->GetPosition();
    const Vec3 b = rear->GetPosition();
    EXPECT_LT(eng::Vec3::Distance(a, {0, 0, 0}), 1.5f);
    EXPECT_LT(eng::Vec3::Distance(b, {0, 0, 0}), 1.5f);
    EXPECT_GT(eng::Vec3::Distance(a, b), 0.5f) << a.x << "," << a.z << " / " << b.x << "," << b.z;
}

TEST_F(MirrorLevel, InstanceGoesWithItsObject) {
    eng::World::DestroyImmediate(sp->gameObject()->transform()->root()->gameObject());
    EXPECT_EQ(SpacePartitioning::instance(), nullptr);
}

}  // namespace
