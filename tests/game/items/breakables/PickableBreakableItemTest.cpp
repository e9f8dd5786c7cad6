// A pickable that attacks can break while it lies: what its health switches on and off, the chips it
// throws off, the shake of a hit, and the breaks of cutscenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/characters/CharacterInteractions.h"
#include "game/fx/FlashDestroyer.h"
#include "game/items/ItemsLevel.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/items/breakables/Fragments.h"

namespace {

using eng::Vec3;
using zot::PickableBreakableItem;

class BreakablePickables : public test::ItemsLevel {
protected:
    void SetUp() override {
        ItemsLevel::SetUp();
        BuildFloor();
        Build();
    }
    // A vase at (10, 0, 0): a crack shows from 6 health down, its glaze goes from 3 down, and every hit
    // throws off chips from a scatterer left as it comes, which would use up its one chip at once.
    PickableBreakableItem* Vase(float health = 10, float shakeMul = 1) {
        return Make<PickableBreakableItem>("Vase", {10, 0, 0}, [&](PickableBreakableItem& v) {
            v.health = health;
            v.shakeIntensityMul = shakeMul;
            crack = eng::GameObject::Create("Crack", v.transform());
            crack->SetActive(false);
            glaze = eng::GameObject::Create("Glaze", v.transform());
            v.gameObjectsToToggle = {{6, crack, true}, {3, glaze, false}};
            eng::GameObject* chips = eng::GameObject::Create("Chips", v.transform());
            chip = eng::GameObject::Create("Chip", chips->transform());
            chip->AddComponent<eng::ToolkitSprite>()->SetSprite(eng::SpriteCollection::Load("items_props"), 0);
            spawner = chips->AddComponent<zot::FragmentSpawner>();
            spawner->fragments = {chip};
            v.fragmentSpawnerOnHit = {spawner};
        });
    }
    // Chips flying off (blinking away), the scatterer's own chip apart.
    int FlyingChips() const {
        int n = 0;
        eng::World::Walk([&](eng::GameObject* go) {
            if (go != chip && go->name().rfind("Chip", 0) == 0 && !go->IsDestroyPending() && go->activeSelf() &&
                go->GetComponent<zot::FlashDestroyer>())
                ++n;
            return true;
        });
        return n;
    }

    eng::GameObject* crack = nullptr;
    eng::GameObject* glaze = nullptr;
    eng::GameObject* chip = nullptr;
    zot::FragmentSpawner* spawner = nullptr;
};

TEST_F(BreakablePickables, ALyingOneSwitchesWhatItsHealthHasReachedAndThrowsOffChipsOnEveryHit) {
    PickableBreakableItem* vase = Vase();
    Step();
    EXPECT_EQ(vase->gameObject()->layer(), zot::ZotCONSTS::Get().LAYER_BREAKABLEITEM) << "attacks find it lying";
    EXPECT_FALSE(spawner->RunOnEnable);
    EXPECT_FALSE(spawner->oneshot) << "its chip stays a template for the next hits";
    EXPECT_EQ(chip->GetComponent<zot::FlashDestroyer>(), nullptr) << "nothing was scattered on the way in";

    struct Hit {
        float damage, health;
        bool crack, glaze;
    };
    const Hit hits[] = {
        {3, 7, false, true},
        {1, 6, true, true},  // a threshold is reached at its own value
        {2, 4, true, true},
        {1, 3, true, false},
    };
    int thrown = 0;
    for (const Hit& h : hits) {
        SCOPED_TRACE(h.health);
        vase->ApplyDamage(h.damage, {1, 0, 0}, orvanel);
        EXPECT_FLOAT_EQ(vase->health, h.health);
        EXPECT_EQ(crack->activeSelf(), h.crack);
        EXPECT_EQ(glaze->activeSelf(), h.glaze);
        EXPECT_EQ(FlyingChips(), ++thrown);
    }

    eng::Ref<eng::GameObject> ref(vase->gameObject());
    vase->ApplyDamage(3, {1, 0, 0}, orvanel);
    Step();
    EXPECT_EQ(ref.Get(), nullptr) << "broken at 0";
}

TEST_F(BreakablePickables, AHitWhileHeldWearsItButSwitchesAndThrowsOffNothing) {
    PickableBreakableItem* vase = Vase();
    Step();
    vase->SetPickable(orvanel);
    zot::CharacterHand hand(zot::CharacterHand::ID::RIGHT);
    ASSERT_TRUE(vase->TryToPick(orvanel, &hand));
    vase->ApplyDamage(8, {1, 0, 0}, quab);
    EXPECT_FLOAT_EQ(vase->health, 2);
    EXPECT_FALSE(crack->activeSelf());
    EXPECT_TRUE(glaze->activeSelf());
    EXPECT_EQ(FlyingChips(), 0);
}

TEST_F(BreakablePickables, AShakeGoesAlongItsPushOnlyAndSettlesBack) {
    struct Case {
        const char* what;
        float shakeMul;
        bool cutscene;
        float strength;  // along x
    };
    const Case cases[] = {
        {"a hit pushing 0.5 with four times the intensity", 4, false, 2.0f},
        {"the cutscene shake", 4, true, 0.5f},  // its own strength, whatever the intensity
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        PickableBreakableItem* vase = Vase(10, k.shakeMul);
        Step();
        const Vec3 rest = vase->transform()->position();
        if (k.cutscene) vase->ShakeForCS();
        else vase->ApplyDamage(1, {0.5f, 0, 0}, orvanel);
        float widest = 0, offAxis = 0;
        for (int i = 0; i < 30; ++i) {
            Step(1, 0.01f);
            const Vec3 p = vase->transform()->position();
            widest = std::max(widest, std::abs(p.x - rest.x));
            offAxis = std::max({offAxis, std::abs(p.y - rest.y), std::abs(p.z - rest.z)});
        }
        // The first swing goes out between 0.6 and 1 times the strength; later ones fade.
        EXPECT_GE(widest, 0.6f * k.strength - 1e-3f);
        EXPECT_LE(widest, k.strength + 1e-3f);
        EXPECT_FLOAT_EQ(offAxis, 0.0f);
        test::ExpectVec3(vase->transform()->position(), rest);  // at rest after a quarter second
        eng::DestroyImmediate(vase->gameObject());
    }
}

TEST_F(BreakablePickables, ACutsceneBreakTakesUpToAHundredHealthInOneCall) {
    for (float health : {100.0f, 100.5f}) {
        SCOPED_TRACE(health);
        PickableBreakableItem* vase = Vase(health);
        Step();
        eng::Ref<eng::GameObject> ref(vase->gameObject());
        vase->DestroyForCS();
        Step();
        if (health <= 100) {
            EXPECT_EQ(ref.Get(), nullptr);
        } else {
            ASSERT_NE(ref.Get(), nullptr);
            EXPECT_FLOAT_EQ(vase->health, 0.5f);
            eng::DestroyImmediate(vase->gameObject());
        }
    }
}

}  // namespace
