// The drawn flights of the throw games' items: a human's straight low throw, a computer's lob onto its
// aim point at the difficulty's pace, and the item breaking at the end of either.
#include <gtest/gtest.h>

#include <memory>

#include "game/characters/CharacterInteractions.h"
#include "game/items/ItemsLevel.h"
#include "game/minigames/level/throwbattle/ThrowBattle_Item.h"
#include "game/save/Options.h"

namespace {

using eng::Vec3;
using zot::ThrowBattle_Item;

// Checks thrown items by flying them for real: an item is put into a hero's hand, thrown, then
// stepped frame by frame until it is gone, and the flight's length, peak and end are compared with
// worked numbers. Each test needs the floor and heroes built in SetUp, and an item must be held
// before its throw counts.
class ThrowBattleItems : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    static void SetDifficulty(int d) {
        zot::Options* o = zot::Options::instance();
        if (!o->difficultyLevel)
            o->difficultyLevel = std::make_unique<zot::OptionsEnum_DIFFICULTYLEVEL>("EASY,MEDIUM,HARD", d);
        o->difficultyLevel->valueInt = d;
    }
    // An item in `hero`'s hand, standing at `at`.
    template <class T>
    T* Held(zot::Character* hero, const Vec3& at) {
        hero->transform()->SetPosition({at.x, 0, at.z});
        T* item = Make<T>("Fruit", at);
        Step();
        item->SetPickable(hero);
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(hero->interactions->PutInHand(item));
        // Set again after the grip, so that the flight starts exactly at `at` and the expected
        // distances hold.
        item->transform()->SetPosition(at);
        return item;
    }
    // Frames until the item is gone, the highest point on the way and the last place seen.
    struct Flight {
        int frames = 0;
        float top = -1e9f;
        Vec3 last;
    };
    template <class T>
    Flight Follow(T* item, int limit) {
        eng::Ref<T> ref = item;
        Flight f;
        // The limit ends the loop for an item that never breaks; the frame count then misses the
        // expected one.
        while (ref.Get() && !ref->_destroyed && f.frames < limit) {
            // Read before the step, so the last place can lie one frame short of the end: 40 units
            // in 100 frames is 0.4 a frame, within the 0.5 allowed.
            f.last = ref->GetPosition();
            f.top = std::max(f.top, f.last.y);
            Step();
            ++f.frames;
        }
        return f;
    }
};

TEST_F(ThrowBattleItems, AHumanThrowFliesFortyUnitsLowAndEndsOnTheGround) {
    quab->SetCommander<zot::CharacterCommander_PLAYER>();
    auto* item = Held<ThrowBattle_Item>(quab, {-20, 2, 0});
    item->Throw({10, 5, 0});
    EXPECT_FLOAT_EQ(item->speed, 0.6f);
    const Vec3 dir = item->direction;
    test::ExpectVec3(dir, Vec3{10, 5, 0} / Vec3{10, 5, 0}.Length(), 1e-5f);
    const Flight f = Follow(item, 300);
    EXPECT_NEAR(f.frames, 100, 3) << "1 / 0.6 s at 60 frames a second";
    // Following the direction's upward part for 40 units would climb about 18, so this bound also
    // shows that the height of the aim is not flown.
    EXPECT_LE(f.top, 2.0f + 1.0f + 1e-3f) << "the arc adds at most a unit";
    // The direction's x is 10 / 11.18 = 0.894, so the item ends near -20 + 35.8 = 15.8.
    EXPECT_NEAR(f.last.x, -20 + 40 * dir.x, 0.5f);
    EXPECT_NEAR(f.last.y, 0.0f, 0.1f) << "down on the ground whatever height it left from";
}

TEST_F(ThrowBattleItems, AComputerThrowLobsShortOfItsAimAtTheDifficultysPace) {
    struct Case {
        int difficulty;
        int frames;
    };
    // 2.5, 1.43 and 1 seconds at 60 frames a second.
    for (const Case c : {Case{0, 150}, Case{1, 86}, Case{2, 60}}) {
        SetDifficulty(c.difficulty);
        auto* item = Held<ThrowBattle_Item>(orvanel, {0, 1, 0});
        item->target = {10, 0, 2};
        item->Throw({5, 0, 0});
        const Flight f = Follow(item, 400);
        EXPECT_NEAR(f.frames, c.frames, 2) << "difficulty " << c.difficulty;
        EXPECT_GT(f.top, 3.5f) << "a high lob";
        // Three units before the target's x of 10, against the throw's direction, while the depth
        // of 2 is met in full.
        test::ExpectVec3(f.last, Vec3{7, 0, 2}, 0.3f);
    }
}

TEST_F(ThrowBattleItems, AnItemNobodyHoldsIsNotThrown) {
    auto* item = Make<ThrowBattle_Item>("Fruit", {0, 1, 0});
    Step();
    item->Throw({1, 0, 0});
    Step(5);
    EXPECT_FALSE(item->_destroyed);
    EXPECT_FALSE(item->_isThrow);
}

// The same hero's plain item lobs in the computer test; this type covers the human's 40 units in
// 100 frames instead, with no target set.
TEST_F(ThrowBattleItems, ThePlayersItemAlwaysFliesStraight) {
    auto* item = Held<zot::ThrowBattle_ItemPlayer>(orvanel, {0, 1, 0});
    item->Throw({-1, 0, 0});
    const Flight f = Follow(item, 300);
    EXPECT_NEAR(f.frames, 100, 3);
    EXPECT_NEAR(f.last.x, -40.0f, 0.5f);
}

}  // namespace
