// The computer partner played closed-loop through its delegates, as a level's AI areas hand them over:
// its own chart is the script-delegate chart, the delegate presses its buttons and the hero's states do
// the rest: handed over by an AI area, up a ladder onto a tower; back down it; up onto a crate by its
// climbable edge.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/DelegateLevel.h"
#include "game/ai/AIArea.h"
#include "game/ai/delegates/ClimbDelegates.h"
#include "game/ai/delegates/LadderDelegates.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_CLIMB.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/ZotCONSTS.h"
#include "game/items/devices/LadderItem.h"

namespace {

using eng::Vec3;
using test::ClimbRig;
using zot::Character;

class PartnerDelegatesPlay : public test::DelegateLevel {
protected:
    // The floor, a tower x 5..20 whose top is at 10, and a crate x -8..-5 two high.
    void BuildFloor() override {
        DelegateLevel::BuildFloor();
        Floor({12.5f, 5, 0}, {15, 10, 12});
        Floor({-6.5f, 1, 0}, {3, 2, 12})->SetName("Crate");
    }
    void SetUp() override {
        DelegateLevel::SetUp();
        // The ladder up the tower's side: an area device, found by standing at its foot.
        eng::GameObject* go = eng::GameObject::Create("Ladder");
        go->SetActive(false);
        go->SetLayer(zot::ZotCONSTS::Get().LAYER_INTERACTIVEITEM);
        go->transform()->SetPosition({4, 0, 0});
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->SetSize({5, 12, 3});
        box->SetCenter({0, 6, 0});
        box->SetTrigger(true);
        ladder = go->AddComponent<zot::LadderItem>();
        ladder->colliderMeaning = zot::InteractiveItem::COLLIDER_MEANING::AREA;
        ladder->interactionPoints.emplace_back(ClimbRig::Point("Foot", go, {4, 0, 0}));
        ladder->roof = ClimbRig::Point("Roof", go, {4, 10, 0});
        go->SetActive(true);
        // The crate's climbable edge along its left face, and the spot below it the partner walks to.
        crateEdge = ClimbRig::Edge(-8.3f, 2.0f, [](zot::ClimbableElement&) {});
        crateSpot = Marker({-8.6f, 0, 0}, "CrateSpot");

        // The partner is the computer's, on its own chart.
        auto* cpu = orvanel->SetCommander<zot::CharacterCommander_CPU>();
        cpu->AI_FC_TemplateName = "Player/Main";
        Step(1);
        cpu->PlugAI("Player/Main");
        zot::CharacterCommander_CPU::ToggleInput(orvanel, true);
        orvanel->stats->tags |= static_cast<std::uint32_t>(zot::CharacterStats::TAGS::CAN_CLIMB);
        Place(orvanel, {-2, 0, 0});
    }
    zot::CharacterCommander_CPU* Cpu() const { return CommanderOf<zot::CharacterCommander_CPU>(orvanel); }
    // What an AI area does on entering, without the area.
    void HandOver(zot::IAIScriptDelegate* d) {
        Cpu()->PlugAI("Common/ScriptDelegate");
        Cpu()->flowchartInput()->context()->SetScriptDelegate(d);
    }
    // Frames until `done` holds, at most `frames`; false when it never did.
    bool Until(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step(1);
        }
        return done();
    }
    template <class S>
    bool In() const {
        return dynamic_cast<S*>(orvanel->currentState()) != nullptr;
    }
    zot::LadderItem* ladder = nullptr;
    zot::ClimbableElement* crateEdge = nullptr;
    eng::GameObject* crateSpot = nullptr;
};

// The level's AI area around the ladder hands the partner standing in it the climbing delegate; he leaves
// the area stepping off at the top and gets his own chart back. The area reaches well above the top: the
// climber's body rides high on the ladder, and an area he left halfway up would take his delegate away.
TEST_F(PartnerDelegatesPlay, ThePartnerClimbsTheLadderUpAndDownThroughItsDelegates) {
    auto* up = Make<zot::AIScriptDelegate_ClimbLadders>("UpTheTower");
    up->ladderItem = ladder;
    eng::GameObject* go = TriggerArea("AREA_LADDER", {0, 8, 0}, {8.5f, 16, 6})->gameObject();
    zot::AIAreaRule rule;
    rule.target = zot::AIAreaRule::TARGET::MY_AI;
    rule.type = zot::AIAreaRule::TYPE::SCRIPT_DELEGATE;
    rule.scriptDelegate = up;
    go->AddComponent<zot::AIArea>()->rules = {rule};
    Step(2);
    EXPECT_EQ(Cpu()->currentAIFlowchartName(), "Common/ScriptDelegate");
    ASSERT_TRUE(Until([&] { return In<zot::CharacterState_LADDER>(); }, 300)) << "walks to the foot and grabs";
    Step(1);
    EXPECT_EQ(up->_state, zot::AIScriptDelegate_ClimbLadders::CLIMB_UP);
    ASSERT_TRUE(Until([&] { return In<zot::CharacterState_IDLE>() && orvanel->GetPosition().y > 9.9f; }, 900))
        << "climbs and steps off at the top";
    EXPECT_GT(orvanel->GetPosition().x, 5.0f);
    EXPECT_TRUE(ladder->characters().empty());
    EXPECT_TRUE(Until([&] { return Cpu()->currentAIFlowchartName() == "Player/Main"; }, 3)) << "out of the area";
    go->SetActive(false);  // the way down is another area's

    auto* down = Make<zot::AIScriptDelegate_DownLadders>("DownTheTower");
    down->ladderItem = ladder;
    HandOver(down);
    ASSERT_TRUE(Until([&] { return In<zot::CharacterState_LADDER>(); }, 300)) << "walks to the top and grabs";
    ASSERT_TRUE(Until([&] { return !In<zot::CharacterState_LADDER>(); }, 900)) << "climbs down and steps off";
    EXPECT_NEAR(orvanel->GetPosition().y, 0.0f, 0.05f);
}

TEST_F(PartnerDelegatesPlay, ThePartnerGetsOntoTheCrateByItsEdgeThroughItsDelegate) {
    Place(orvanel, {-14, 0, 0});
    auto* crate = Make<zot::AIScriptDelegate_ClimbableElement>("OntoTheCrate");
    crate->climbableElement = crateEdge;
    crate->overrideTarget = crateSpot;
    HandOver(crate);
    ASSERT_TRUE(Until([&] { return In<zot::CharacterState_CLIMB>(); }, 600)) << "walks under the edge and grabs";
    Step(1);
    EXPECT_EQ(crate->_state, zot::AIScriptDelegate_ClimbableElement::STATE_CLIMBABLE::CLIMB_UP);
    ASSERT_TRUE(Until([&] { return In<zot::CharacterState_IDLE>(); }, 600)) << "the climb ends";
    EXPECT_NEAR(orvanel->GetPosition().y, 2.0f, 0.05f);
    EXPECT_GT(orvanel->GetPosition().x, -8.0f);
}

}  // namespace
