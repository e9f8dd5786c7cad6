// The bowling hall's props: the arcade cabinet's reactions over its idle picture (or over nothing at
// all), the pool rack that breaks at its first blow and scatters its balls outwards, and the vending
// machine whose fixed items are certain to come out.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/setpieces/bowling/BowlingHallProps.h"
#include "tests/game/GameLevel.h"
#include "tests/game/RandomPin.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SpriteClips.h"

namespace {

using zot::BreakableItem_Arcade;

// Sets up each prop with known numbers, strikes it through ApplyDamage and looks at what follows:
// the clips shown, the hit points left, where the balls went, how many items came out. The cabinet
// and the rack are filled in while inactive and then activated. Time matters for both, so their
// tests step whole stretches of seconds, while the vending machine is checked by counting items
// before and after its blows.
class BowlingHallProps : public test::EngineFixture {
protected:
    void SetUp() override {
        test::EngineFixture::SetUp();
        ASSERT_TRUE(level.Load());
    }
    // A cabinet of `parts` sprite parts (the first one the main animator), each with the clips named
    // after it, and one plain set for a single part.
    BreakableItem_Arcade* Arcade(const std::vector<std::string>& parts, bool idle) {
        eng::GameObject* go = eng::GameObject::Create("Arcade");
        go->SetActive(false);
        auto* arcade = go->AddComponent<BreakableItem_Arcade>();
        arcade->hp = 100.0f;
        arcade->timeout = 2.0f;
        eng::GameObject* pictures = eng::GameObject::Create("Pictures", go->transform());
        for (const std::string& part : parts) {
            // A single part has plain clips such as "idle"; with several parts the names carry the
            // part, as in "Screen_idle".
            const std::string prefix = parts.size() == 1 ? "" : part + "_";
            auto* a = test::AnimatorWithClips(
                eng::GameObject::Create(part, pictures->transform()),
                {{prefix + "idle", 4, eng::ClipWrapMode::Loop}, {prefix + "tilt", 4, eng::ClipWrapMode::Loop}});
            // Only the first part is handed over; the list of animators is left for the cabinet to
            // fill, and the test checks its length.
            if (!arcade->animator) arcade->animator = a;
        }
        // Given without a part's prefix even when there are several parts: the cabinet has to find
        // "Screen_tilt" and "Stick_tilt" from "tilt" itself.
        arcade->animations = {"tilt"};
        if (idle) arcade->idleAnimations = {"idle"};
        go->SetActive(true);
        Step(1);
        return arcade;
    }
    static std::string Clip(const BreakableItem_Arcade* a, std::size_t part) {
        // A stopped or hidden part reads as an empty name, which is the expected rest state of a
        // cabinet without idle clips. The playing test comes first, so the clip is read only while
        // one plays.
        const eng::SpriteAnimator* anim = a->animators[part].Get();
        return anim->isPlaying() && anim->gameObject()->activeSelf() ? anim->currentClip()->name : "";
    }
    static int Items(const char* name) {
        int n = 0;
        for (zot::PickableItem* p : eng::World::FindAll<zot::PickableItem>())
            n += p->gameObject()->name().rfind(name, 0) == 0;
        return n;
    }
    void Seconds(float s) { Step(static_cast<int>(s * 60.0f + 0.5f)); }
    test::GameLevel level;
};

TEST_F(BowlingHallProps, ACabinetReactsForItsTimeOverItsIdlePictureOrOverNothing) {
    struct Case {
        std::vector<std::string> parts;
        bool idle;
        std::string atRest, reacting;  // the first part's clip
    };
    for (const Case& c :
         {Case{{"Screen"}, true, "idle", "tilt"}, Case{{"Screen", "Stick"}, true, "Screen_idle", "Screen_tilt"},
          Case{{"Screen", "Stick"}, false, "", "Screen_tilt"}}) {
        BreakableItem_Arcade* a = Arcade(c.parts, c.idle);
        ASSERT_EQ(a->animators.size(), c.parts.size());
        EXPECT_EQ(Clip(a, 0), c.atRest);
        a->ApplyDamage(1, {}, nullptr);
        // No frame is stepped after the blow, so the reaction has to start within the call itself.
        EXPECT_EQ(Clip(a, 0), c.reacting);
        if (c.parts.size() > 1) {
            EXPECT_EQ(Clip(a, 1), "Stick_tilt") << "every part plays its own clip";
        }
        Seconds(1.0f);
        a->ApplyDamage(1, {}, nullptr);  // during the reaction: no new time-out
        // Now 2.1 s after the first hit, just past the 2 s time-out. Had the second hit restarted
        // it, the reaction would last until 3 s and still show here.
        Seconds(1.1f);
        EXPECT_EQ(Clip(a, 0), c.atRest) << "back at rest when the first reaction's time is up";
        EXPECT_EQ(a->hp, 98.0f) << "both hits counted";
        eng::Destroy(a->gameObject());
        Step(1);
    }
}

TEST_F(BowlingHallProps, TheRackBreaksAtItsFirstBlowAndItsBallsFlyAwayFromItsCentre) {
    eng::GameObject* go = eng::GameObject::Create("PoolRack");
    go->SetActive(false);
    go->transform()->SetPosition({10, 0, 5});
    auto* rack = go->AddComponent<zot::BreakableItem_PoolTriangle>();
    rack->hp = 100.0f;
    // One unit to the left of, to the right of and beyond the rack's centre at (10, 0, 5), so each
    // ball has a clear way outwards.
    for (const eng::Vec3 at : {eng::Vec3{9, 0, 5}, eng::Vec3{11, 0, 5}, eng::Vec3{10, 0, 6}}) {
        auto t = eng::Resources::Load<eng::Template>("Items/Apple");
        eng::GameObject* ball = eng::Instantiate(t, at, eng::Quat{}, go->transform());
        rack->pickableItemsToRelease.emplace_back(ball->GetComponent<zot::PickableItem>());
    }
    go->SetActive(true);
    Step(2);
    // Shaking takes effect at once, so the flag is read without a step; 0.3 s later it must be
    // over.
    rack->ToggleOnShake();
    EXPECT_FALSE(rack->pickableItemsToRelease[0]->canBePicked) << "not while shaking";
    Seconds(0.3f);
    EXPECT_TRUE(rack->pickableItemsToRelease[0]->canBePicked);

    // Copied before the blow, since the rack and its own list are gone by the time the balls are
    // examined, though the balls were its children.
    const std::vector<eng::Ref<zot::PickableItem>> balls = rack->pickableItemsToRelease;
    // A Ref reads as null once its object is destroyed; the plain pointer could not be compared
    // that way.
    const eng::Ref<eng::GameObject> rackObject(go);
    // A hundredth of a point against 100 hit points: the damage alone could not break the rack.
    rack->ApplyDamage(0.01f, {}, nullptr);
    Seconds(0.2f);
    EXPECT_EQ(rackObject, nullptr) << "broken by the slightest blow";
    // The outward direction of each ball, in the order they were created above.
    const float dx[] = {-1, 1, 0}, dz[] = {0, 0, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        zot::PickableItem* ball = balls[i].Get();
        ASSERT_NE(ball, nullptr);
        const eng::Vec3 p = ball->transform()->position();
        const eng::Vec3 start{10 + dx[i], 0, 5 + dz[i]};
        // Projects the movement on the outward direction, leaving height out. Ball 0 starts at x =
        // 9, so at 8.5 it scores (8.5 - 9) * -1 = 0.5; a ball going sideways scores nothing and
        // one going inwards falls below zero.
        EXPECT_GT((p.x - start.x) * dx[i] + (p.z - start.z) * dz[i], 0.1f) << "ball " << i << " flies outwards";
    }
}

TEST_F(BowlingHallProps, TheVendingMachinesFixedItemsAreCertainToComeOut) {
    struct Case {
        int items, fixed;
        int apples;  // the fixed item
    };
    // Of 3 items with 1 fixed, one apple and two sticks are due; with none fixed, three sticks;
    // with both of 2 fixed, no stick at all.
    for (const Case c : {Case{3, 1, 1}, Case{3, 0, 0}, Case{2, 2, 2}}) {
        eng::GameObject* go = eng::GameObject::Create("Vending");
        auto* m = go->AddComponent<zot::BreakableItem_VendingMachine>();
        m->hp = 100.0f;
        m->maxSpawnablePickables = c.items;
        m->fixedPickables = c.fixed;
        m->spawnablePickables = {eng::TemplateRef("Items/Stick")};
        m->fixedSpawnablePickables = {eng::TemplateRef("Items/Apple")};
        Step(1);
        // Counted before the blows, as the items of earlier cases are not removed and would
        // otherwise be added in.
        const int apples = Items("Apple"), sticks = Items("Stick");
        // One blow more than there are items: the last must bring out nothing.
        for (int hit = 0; hit < c.items + 1; ++hit) {
            // The coin always says "the other list": the fixed items must come out all the same.
            test::PinNextWhere([](eng::Rng& r) { return r.Float(0.0f, 1.0f) > 0.5f; });
            m->ApplyDamage(1, {}, nullptr);
        }
        Step(1);
        EXPECT_EQ(Items("Apple") - apples, c.apples) << c.items << "/" << c.fixed;
        EXPECT_EQ(Items("Stick") - sticks, c.items - c.apples) << "and no more once empty";
        eng::Destroy(go);
    }
}

}  // namespace
