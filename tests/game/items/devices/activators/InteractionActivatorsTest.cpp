// Devices that turn a press into scene events: an activator whose use is the hero's animation, and an area
// whose use ends as it begins, with the table of who may use the area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/HeroesLevel.h"
#include "game/characters/CharacterInteractions.h"
#include "game/items/devices/activators/ActivatorByInteraction.h"
#include "game/items/devices/activators/AreaItem.h"

namespace {

using zot::AreaItem;
using F = zot::Character::Faction;
using CF = AreaItem::CHARACTER_FILTER;

class InteractionActivators : public test::HeroesLevel {};

TEST_F(InteractionActivators, AUseWithoutAnimationBeginsAndEndsAtOnceAndNeverReachesItsFrameEvent) {
    Build();
    auto* a = eng::GameObject::Create("Lever")->AddComponent<zot::ActivatorByInteraction>();
    a->animationEventName = "use";
    std::vector<std::string> seen;
    a->OnBeginInteraction.Add([&] { seen.push_back("begin"); });
    a->OnAnimationEvent.Add([&] { seen.push_back("frame"); });
    a->OnEndInteraction.Add([&] { seen.push_back("end"); });
    a->OnEnd.Add([&](zot::InteractiveItem*) { seen.push_back("OnEnd"); });
    Step();
    a->BeginCharacterInteraction(quab);
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "end", "OnEnd"}));
    EXPECT_FALSE(a->IsInteracting());
    Step(5);
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(InteractionActivators, WhoMayUseAnAreaGoesByHeroFilterThenFactionAndNeutralTakesAnyone) {
    Build();
    zot::Character* thug = Thug({6, 0, 0});
    Step(2);
    thug->faction = F::EVIL;
    auto* area = eng::GameObject::Create("Area")->AddComponent<AreaItem>();
    Step();
    struct Case {
        F faction;
        CF filter;
        bool quab, orvanel, thug;
    };
    const Case cases[] = {
        {F::GOOD, CF::ALL, true, true, false},           {F::EVIL, CF::ALL, false, false, true},
        {F::GOOD, CF::ONLY_QUAB, true, false, false},    {F::GOOD, CF::ONLY_ORVANEL, false, true, false},
        {F::EVIL, CF::ONLY_ORVANEL, false, true, false}, {F::NEUTRAL, CF::ONLY_QUAB, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.faction) * 10 + static_cast<int>(k.filter));
        area->faction = k.faction;
        area->characterFilter = k.filter;
        EXPECT_EQ(area->CanInteract(quab), k.quab);
        EXPECT_EQ(area->CanInteract(orvanel), k.orvanel);
        EXPECT_EQ(area->CanInteract(thug), k.thug);
        EXPECT_FALSE(area->CanInteract(nullptr));
    }
}

// An area's use ends in the call that began it and leaves the area at hand for whoever stands in it, for
// the press after; it lends the partner handling of another device.
TEST_F(InteractionActivators, AnAreasUseEndsInTheCallThatBeganItAndItLendsThePartnerHandling) {
    Build();
    auto* area = eng::GameObject::Create("Area")->AddComponent<AreaItem>();
    auto* other = eng::GameObject::Create("Other")->AddComponent<zot::ActivatorByInteraction>();
    Step();
    int ends = 0;
    area->OnEnd.Add([&](zot::InteractiveItem*) { ++ends; });
    quab->interactions->SetNearInteractiveItem(area);  // as standing in it does
    area->BeginCharacterInteraction(quab);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(area->IsInteracting());
    zot::InteractiveItem* near = nullptr;
    EXPECT_TRUE(quab->interactions->HaveISomeInteractiveItemAround(near));
    EXPECT_EQ(near, area) << "still at hand";
    area->toggleFriendAI = false;
    EXPECT_FALSE(area->CanProcessFriendAI());
    area->processFriendAIOf = other;  // the other device's own setting now decides
    EXPECT_TRUE(area->CanProcessFriendAI());
}

}  // namespace
