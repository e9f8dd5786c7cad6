// The walk-in minigame of the minigame test level: its zone lights up and takes the arrow when the logic
// reaches it, the player walks in and the computer partner follows, both heroes are handed to the game,
// and the level goes on by the success exit after the timeout or by the failure exit when the player
// gives up. Then the zone rules (who counts in which zone) and the readiness rules of the base.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/devtools/PlayerView.h"
#include "game/devtools/testers/TestMinigame.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/minigames/base/MinigameTrigger.h"
#include "game/ui/hud/HUDArrowDirection.h"
#include "support/EngineFixture.h"
#include "support/ScriptedPad.h"

namespace {

using zot::Character;
using zot::InGameMinigame;
using zot::MinigameTrigger;
using MS = InGameMinigame::MinigameState;
using MTT = MinigameTrigger::MinigameTriggerType;
using BS = zot::InputState::ButtonState;

class MinigameLevel : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        eng::Input::Initialize();
        ASSERT_TRUE(eng::SceneManager::LoadSceneNow("LVL_MINIGAMETEST"));
        lm = zot::LevelManager::instance();
        ASSERT_TRUE(lm && lm->quab != nullptr && lm->orvanel != nullptr);
        quab = lm->quab.Get();
        orvanel = lm->orvanel.Get();
        mg = eng::World::FindByName("MG_TEST")->GetComponent<zot::TestMinigame>();
        zone = mg->transform()->Find("ZONE_WALKIN")->gameObject()->GetComponent<MinigameTrigger>();
        ASSERT_TRUE(mg && zone);
        Step(2);
        pad = test::PlugPad(quab);
    }
    static std::string Current() {
        zot::LogicItem* item = zot::LevelLogic::Instance()->currentLogicItem();
        return item ? item->gameObject()->name() : std::string();
    }
    template <class S>
    static bool In(Character* c) {
        return dynamic_cast<S*>(c->currentState()) != nullptr;
    }
    // The player walks towards the zone's middle until the game runs; the partner comes by itself.
    bool WalkInUntilRunning() {
        for (int i = 0; i < 60 * 20 && mg->state != MS::RUNNING; ++i) {
            const eng::Vec3 d = zone->transform()->position() - quab->transform()->position();
            pad->state().moveVector = std::abs(d.x) > 0.3f ? eng::Vec3(d.x > 0 ? 1.0f : -1.0f, 0, 0) : eng::Vec3();
            Step();
        }
        pad->state().moveVector = {};
        return mg->state == MS::RUNNING;
    }
    bool StepUntilCurrent(const std::string& name, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && Current() != name; ++i) Step();
        return Current() == name;
    }
    bool Registered() const {
        const auto& zones = lm->minigameTriggers();
        return std::any_of(zones.begin(), zones.end(), [this](const auto& r) { return r.Get() == zone; });
    }

    zot::LevelManager* lm = nullptr;
    Character* quab = nullptr;
    Character* orvanel = nullptr;
    zot::TestMinigame* mg = nullptr;
    MinigameTrigger* zone = nullptr;
    test::Pad* pad = nullptr;
};

TEST_F(MinigameLevel, WalkInHandsBothHeroesToTheGameAndTheTimeoutLeavesBySuccess) {
    EXPECT_EQ(Current(), "MG_TEST");
    EXPECT_TRUE(zone->gameObject()->activeInHierarchy());
    EXPECT_TRUE(zone->transform()->Find("Light")->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Registered());
    EXPECT_EQ(lm->GetMinigameTriggerAround(orvanel), zone);  // where the partner's walk leads
    zot::HUDArrowDirection* arrow = zot::HUDArrowDirection::Instance();
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->target.Get(), zone->transform());
    EXPECT_EQ(arrow->direction, zot::HUDArrowDirection::DIRECTION::DOWN);

    ASSERT_TRUE(WalkInUntilRunning());
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(quab));
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(orvanel));
    EXPECT_EQ(mg->EnteredBy(orvanel), zone);
    EXPECT_FALSE(arrow->IsVisible());

    Step(60 * 2);
    EXPECT_EQ(Current(), "MG_TEST");  // not before the timeout
    ASSERT_TRUE(StepUntilCurrent("TR_WON", 2.0f));
    EXPECT_EQ(mg->state, MS::END);
    EXPECT_FALSE(mg->enabled());
    EXPECT_FALSE(zone->gameObject()->activeSelf());
    EXPECT_FALSE(Registered());
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(quab));
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(orvanel));
    EXPECT_EQ(zot::LMinigame::current(), nullptr);
}

TEST_F(MinigameLevel, APlayerWhoGivesUpLeavesByTheFailureExitOnceAndMayTryAgain) {
    ASSERT_TRUE(WalkInUntilRunning());
    pad->state().block = BS::DOWN;
    Step();
    pad->state().block = BS::OFF;
    EXPECT_EQ(mg->state, MS::END);
    ASSERT_TRUE(StepUntilCurrent("TR_LOST", 3.0f));
    // A late end request (another hero's end sequence) must not move the level on a second time.
    mg->EndMinigame();
    Step(60);
    EXPECT_EQ(Current(), "TR_LOST");
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(quab));
    // Back out past the way in, the level offers the game again, and it plays again.
    for (int i = 0; i < 60 * 10 && Current() != "MG_TEST"; ++i) {
        pad->state().moveVector = {-1, 0, 0};
        Step();
    }
    pad->state().moveVector = {};
    ASSERT_EQ(Current(), "MG_TEST");
    EXPECT_EQ(mg->state, MS::WAIT_FOR_PLAYERS);
    EXPECT_TRUE(mg->enabled());
    EXPECT_TRUE(zone->gameObject()->activeSelf());
    ASSERT_TRUE(WalkInUntilRunning());
    ASSERT_TRUE(StepUntilCurrent("TR_WON", 4.0f));
}

// The zone reports, fed with the heroes' own colliders; an enemy passing through is never reported.
// The button that gives the game up is offered, in the view, while the game runs only.
TEST_F(MinigameLevel, TheViewShowsTheGiveUpButtonWhileTheGameRuns) {
    EXPECT_EQ(zot::PlayerView::Read().giveUp, "") << "not while the game waits for the heroes";
    ASSERT_TRUE(WalkInUntilRunning());
    EXPECT_EQ(zot::PlayerView::Read().giveUp, "Block");
    pad->state().block = BS::DOWN;
    Step();
    pad->state().block = BS::OFF;
    ASSERT_EQ(mg->state, MS::END);
    EXPECT_EQ(zot::PlayerView::Read().giveUp, "") << "nor once it is given up";
}

TEST_F(MinigameLevel, ZonesReportTheHeroesTheirTypeAdmits) {
    eng::Collider* q = quab->gameObject()->GetComponentInChildren<eng::Collider>();
    eng::Collider* o = orvanel->gameObject()->GetComponentInChildren<eng::Collider>();
    ASSERT_TRUE(q && o);
    mg->isQuabNeeded = mg->isOrvanelNeeded = true;
    struct Case {
        MTT type;
        bool quabCounts, orvanelCounts;
    } cases[] = {{MTT::QuabAndOrvanel, true, true}, {MTT::Quab, true, false}, {MTT::Orvanel, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        zone->triggerType = c.type;
        mg->isQuabReady = mg->isOrvanelReady = false;
        zone->OnTriggerEnter(q);
        EXPECT_EQ(mg->isQuabReady, c.quabCounts);
        EXPECT_EQ(mg->EnteredBy(quab) != nullptr, c.quabCounts);
        zone->OnTriggerExit(q);
        EXPECT_EQ(mg->EnteredBy(quab), nullptr);
        zone->OnTriggerEnter(o);
        EXPECT_EQ(mg->isOrvanelReady, c.orvanelCounts);
        zone->OnTriggerExit(o);
        EXPECT_FALSE(mg->isOrvanelReady);
    }
    // Whichever hero comes first holds the zone: the other is not reported, coming or going, until
    // it enters again after the holder left.
    zone->triggerType = MTT::QuabOrOrvanel;
    zone->OnTriggerEnter(q);
    zone->OnTriggerEnter(o);
    EXPECT_TRUE(mg->isQuabReady);
    EXPECT_FALSE(mg->isOrvanelReady);
    zone->OnTriggerExit(o);
    zone->OnTriggerExit(q);
    EXPECT_FALSE(mg->isQuabReady);
    EXPECT_FALSE(mg->isOrvanelReady);
    zone->OnTriggerEnter(o);
    EXPECT_TRUE(mg->isOrvanelReady);
    EXPECT_EQ(mg->state, MS::WAIT_FOR_PLAYERS);
}

TEST_F(MinigameLevel, ReadinessCountsHeroesNotNeededAndIsAskedOnEveryEntry) {
    auto* extra = eng::GameObject::Create("Zone2");
    extra->transform()->SetParent(mg->transform(), false);
    auto* second = extra->AddComponent<MinigameTrigger>();
    second->myMinigame = mg;

    // Only the heavy hero is needed: he alone starts the game.
    mg->isOrvanelNeeded = false;
    mg->isOrvanelReady = true;
    mg->OnCharacterEnter(quab, zone);
    EXPECT_EQ(mg->state, MS::RUNNING);
    EXPECT_TRUE(In<zot::CharacterState_MINIGAME>(quab));
    EXPECT_FALSE(In<zot::CharacterState_MINIGAME>(orvanel));
    // A hero standing in two zones keeps the first; leaving either drops him.
    mg->OnCharacterEnter(quab, second);
    EXPECT_EQ(mg->EnteredBy(quab), zone);
    mg->OnCharacterLeave(quab);
    EXPECT_EQ(mg->EnteredBy(quab), nullptr);
    EXPECT_FALSE(mg->isQuabReady);
    // The hero not needed who walks in and out loses his flag; back in, he has it again, and the game
    // that runs goes on: its start sequence is not played again.
    mg->OnCharacterEnter(orvanel, zone);
    mg->OnCharacterLeave(orvanel);
    mg->OnCharacterEnter(quab, zone);
    EXPECT_FALSE(mg->isOrvanelReady);
    quab->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    mg->OnCharacterEnter(orvanel, zone);
    EXPECT_TRUE(mg->isOrvanelReady);
    EXPECT_EQ(mg->state, MS::RUNNING);
    EXPECT_TRUE(In<zot::CharacterState_IDLE>(quab)) << "the start did not take the hero again";
    // An enemy changes nothing.
    mg->PlayerLeave(nullptr);
    EXPECT_TRUE(mg->isQuabReady);
}

}  // namespace
