// The partner's crank script: it walks to the crank the other hero is not at, and there turns it only
// while the other hero's crank is turning.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/DelegateLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/devices/CrankItem.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_AI_CrankElevator.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_Cranks.h"

namespace {

using eng::Vec3;
using BS = zot::InputState::ButtonState;

class TheaterCrankScript : public test::DelegateLevel {
protected:
    // A crank at x whose point is a unit to its left.
    static zot::CrankItem* Crank(const char* name, float x) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({x, 0, 0});
        go->AddComponent<eng::BoxCollider>();
        auto* c = go->AddComponent<zot::CrankItem>();
        c->interactionPoints.emplace_back(Marker({x - 1, 0, 0}, "Point")->transform());
        return c;
    }
};

TEST_F(TheaterCrankScript, ThePartnerTakesTheOtherCrankAndTurnsItInTimeWithTheHero) {
    zot::CrankItem* l = Crank("CrankL", -6);
    zot::CrankItem* r = Crank("CrankR", 6);
    auto* cranks = eng::GameObject::Create("Cranks")->AddComponent<zot::LVL08_THEATER_Cranks>();
    cranks->crankL = l;
    cranks->crankR = r;
    cranks->SetEnabled(false);  // the stage itself is not under test
    struct Case {
        const char* what;
        zot::CrankItem* heroAt;  // the crank the other hero has at hand
        bool heroTurning;
        Vec3 partnerAt;
        float stickX;  // sign of the walk
        bool grab;
    };
    const Case cases[] = {
        {"the hero at no crank: nothing to do", nullptr, false, {0, 0, 0}, 0, false},
        {"the hero at the left crank: to the right one", l, false, {0, 0, 0}, 1, false},
        {"the hero at the right crank: to the left one", r, false, {0, 0, 0}, -1, false},
        {"there, the hero idle: waits", l, false, {5, 0, 0}, 0, false},
        {"there, the hero turning: turns too", l, true, {5, 0, 0}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* d = Make<zot::LVL08_THEATER_AI_CrankElevator>();
        d->cranks = cranks;
        quab->interactions->SetNearInteractiveItem(c.heroAt);
        if (c.heroTurning) c.heroAt->BeginCharacterInteraction(quab);
        Place(orvanel, c.partnerAt);
        Step();
        zot::AIContext& ctx = Ctx(orvanel);
        EXPECT_FALSE(d->ProcessAI(ctx));
        const float x = ctx.inputState.moveVector.x;
        EXPECT_EQ((x > 0.1f) - (x < -0.1f), static_cast<int>(c.stickX));
        EXPECT_EQ(ctx.inputState.grab == BS::DOWN, c.grab);
        if (c.partnerAt.x == 5) {
            EXPECT_GT(orvanel->direction().x, 0.5f) << "facing the crank";
        }
        if (c.heroTurning) c.heroAt->ForceEndInteraction();
        eng::Destroy(d->gameObject());
        Step();
    }
}

}  // namespace
