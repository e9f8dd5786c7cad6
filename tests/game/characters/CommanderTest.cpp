// Commanders: registration with the level while enabled, the director's walk over a snapshot, replacing a
// commander at run time, the hit entry points, and the computer commanders' flowchart input.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/platform/Achievements.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using BS = zot::InputState::ButtonState;
using test::CharacterLevel;
using zot::Character;
using zot::CharacterCommander;

// Spawns heroes and thugs in a loaded level, steps it frame by frame, and checks which commanders
// the level manager lists, what input reaches each character's state, and what a commander
// remembers of hits. A commander joins the list when it first runs, so a test steps at least once
// after spawning before it reads the list. Input takes one path throughout: the test writes a
// button into a character's source, the director walks the listed commanders, and each hands its
// source to the current state. A commander that is off the list or already replaced therefore
// shows up as input that never arrives.
class Commanders : public CharacterLevel {
protected:
    // Copies the list as raw pointers in its own order, so comparing it with a literal vector
    // checks the order of the commanders as well as who is listed.
    static std::vector<CharacterCommander*> Registered() {
        std::vector<CharacterCommander*> out;
        for (const auto& r : zot::LevelManager::instance()->GetCommanders()) out.push_back(r.Get());
        return out;
    }
};

TEST_F(Commanders, RegisterWhileEnabledAndComeBackLastAfterReEnabling) {
    Character* a = Hero();
    Character* b = Thug();
    Step(1);
    CharacterCommander* ca = a->commander.Get();
    CharacterCommander* cb = b->commander.Get();
    EXPECT_EQ(Registered(), (std::vector<CharacterCommander*>{ca, cb}));
    ca->SetEnabled(false);
    EXPECT_EQ(Registered(), (std::vector<CharacterCommander*>{cb}));
    // The hero's is the only commander in the GOOD list, so disabling it has to empty the faction
    // list along with the main one.
    EXPECT_TRUE(zot::LevelManager::instance()->GetCommandersByFaction(Character::Faction::GOOD).empty());
    ca->SetEnabled(true);
    // Re-enabling appends instead of restoring the old place: {ca, cb} became {cb}, and ca now
    // comes after cb. Whatever depends on who is served first sees the new order.
    EXPECT_EQ(Registered(), (std::vector<CharacterCommander*>{cb, ca})) << "the director's order changes";
    b->gameObject()->SetActive(false);  // a pause deactivates the play subtree this way
    EXPECT_EQ(Registered(), (std::vector<CharacterCommander*>{ca}));
    // The thug is still inactive here, so once the hero is destroyed no commander is left to keep
    // the list from being empty.
    eng::Destroy(a->gameObject());
    Step(1);
    EXPECT_TRUE(Registered().empty());
}

TEST_F(Commanders, APauseTakesTheCommandersUnderThePlayStateOffTheListUntilResume) {
    Character* hero = Hero();
    hero->stateMachine->entryState = "CharacterState";  // keeps its input and does nothing: idle would attack
    Character* thug = Thug();
    Step(1);
    zot::Game* game = zot::Game::instance();
    // Only the hero goes under the play subtree that a pause deactivates. The thug stays outside
    // it, which is why its commander alone is still listed during the pause.
    game->AddToBeatEmUp(hero->transform());
    game->Pause();
    EXPECT_EQ(Registered(), (std::vector<CharacterCommander*>{thug->commander.Get()}));
    // Written while the hero's commander is off the list. A hand-over would reset the source, so
    // finding DOWN still there after a frame proves that none took place.
    Source(hero).attack0 = BS::DOWN;
    Step(1);
    EXPECT_EQ(Source(hero).attack0, BS::DOWN) << "nobody takes a paused hero's input";
    game->Resume();
    // The hero was spawned first but now comes second, because resuming registers its commander
    // anew at the end of the list.
    EXPECT_EQ(Registered(), (std::vector<CharacterCommander*>{thug->commander.Get(), hero->commander.Get()}));
    Step(1);
    // The press made during the pause was kept in the source and is delivered on the first frame
    // after resuming.
    EXPECT_EQ(State(hero)->inputState().attack0, BS::DOWN);
}

TEST_F(Commanders, FactionChangeMovesTheCommanderBetweenLists) {
    Character* thug = Thug();
    Step(1);
    zot::LevelManager* lm = zot::LevelManager::instance();
    // The thug is alone in the level, so its move has to leave EVIL empty and GOOD with exactly
    // one entry. The object's layer has to follow the faction too.
    thug->SetFaction(Character::Faction::GOOD);
    EXPECT_TRUE(lm->GetCommandersByFaction(Character::Faction::EVIL).empty());
    ASSERT_EQ(lm->GetCommandersByFaction(Character::Faction::GOOD).size(), 1u);
    EXPECT_EQ(thug->gameObject()->layer(), zot::ZotCONSTS::Get().LAYER_CHARACTER_GOOD);
}

// A state whose input processing replaces another character's commander, in the middle of the walk.
class CharacterState_TESTSWAPPER : public zot::CharacterState_IDLE {
public:
    // The state machine builds this state from its registered name, so the test passes the victim
    // in through a static. As a Ref it also reads null if the character is gone.
    static inline eng::Ref<Character> victim;
    void ProcessInput(zot::InputState& source) override {
        CharacterState_IDLE::ProcessInput(source);
        // Runs inside the first hero's hand-over, while the director is still walking its
        // snapshot. Clearing the victim afterwards makes the swap happen once; otherwise each
        // later frame would replace the commander again.
        if (Character* v = victim.Get()) v->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        victim = nullptr;
    }
};
// Registers the state during static initialization, before a test runs, so that the name given as
// entryState can be resolved. The comma expression only turns the call into a value for the
// constant.
const bool kReg =
    (eng::Register<CharacterState_TESTSWAPPER, zot::CharacterState_IDLE>("CharacterState_TESTSWAPPER"), true);

TEST_F(Commanders, ACommanderReplacedDuringTheDirectorsWalkIsSkippedAndReadsMissingAtOnce) {
    Character* first = Hero();
    first->stateMachine->entryState = "CharacterState_TESTSWAPPER";
    // Spawned after the first hero, so its commander comes later in the walk and is still waiting
    // its turn when the first hero's state replaces it.
    Character* second = Hero({4, 0, 0});
    Step(2);
    // A second reference to the old commander, kept apart from the character's own field, which
    // will point at the replacement after the swap.
    eng::Ref<CharacterCommander> old = second->commander;
    Source(second).attack0 = BS::DOWN;
    CharacterState_TESTSWAPPER::victim = second;
    // In this one frame the first hero's state swaps the second hero's commander, then the walk
    // reaches the old entry and must pass over it. The DOWN waiting in the old source is therefore
    // not delivered, and the second hero's attack0 stays OFF.
    Step(1);
    EXPECT_EQ(old, nullptr) << "the old commander reads as missing at once";
    EXPECT_EQ(State(second)->inputState().attack0, BS::OFF) << "nobody handed the old input on";
    auto* fresh = dynamic_cast<zot::CharacterCommander_CPU_EMPTY*>(second->commander.Get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name(), "Controller");
    EXPECT_EQ(fresh->transform()->parent(), second->transform());
    // The replacement was made in mid-walk and was not part of that snapshot, so it gets a frame
    // of its own before the list is checked.
    Step(1);
    EXPECT_TRUE(zot::LevelManager::instance()->HasCommander(fresh)) << "the new one registers when it first runs";
    EXPECT_EQ(fresh->input()->state().attack0, BS::OFF);
    EXPECT_FALSE(fresh->input()->active());
}

TEST_F(Commanders, HitEntryPointsRecordTheLastHitAndRumbleOnlyHumanPads) {
    Character* hero = Hero();
    Character* thug = Thug();
    Step(1);
    zot::CharacterAttack* jab = thug->attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0);
    auto* crate = eng::GameObject::Create("Crate")->AddComponent<zot::PickableItem>();

    for (Character* victim : {hero, thug}) {
        CharacterCommander* c = victim->commander.Get();
        // The order of the three calls matters: item hit, attack, item hit. Each one finds the
        // other kind recorded, so both directions of clearing are covered for a human and for a
        // computer commander.
        c->ProcessHit(crate, {1, 0, 0}, zot::DamagerHitType::STANDARD);
        EXPECT_EQ(c->GetLastDamagerThatHitMe(), static_cast<zot::IDamagerItem*>(crate));
        c->ProcessAttacked(jab);
        EXPECT_EQ(c->GetLastAttackSuffered(), jab);
        EXPECT_EQ(c->GetLastDamagerThatHitMe(), nullptr) << "each kind of hit clears the other";
        c->ProcessHit(crate, {1, 0, 0}, zot::DamagerHitType::HEAVY);
        EXPECT_EQ(c->GetLastAttackSuffered(), nullptr);
    }
    auto* pad = dynamic_cast<zot::Input_PLAYER*>(hero->commander->input());
    ASSERT_NE(pad, nullptr);
    // The hero went through three hit calls, yet the count is 1, so not every blow rumbles. The
    // rumble that was asked for is full force on both motors for a tenth of a second.
    EXPECT_EQ(pad->lastVibration().count, 1);
    EXPECT_FLOAT_EQ(pad->lastVibration().left, 1.0f);
    EXPECT_FLOAT_EQ(pad->lastVibration().right, 1.0f);
    EXPECT_FLOAT_EQ(pad->lastVibration().seconds, 0.1f);
    EXPECT_TRUE(zot::Achievements::unlockRequests().empty());
}

TEST_F(Commanders, AKickedItemFlyingHighOverAVictimUnlocksTheAchievementOncePerHit) {
    Character* thug = Thug({0, 1, 0});
    Step(1);
    auto* crate = eng::GameObject::Create("Crate")->AddComponent<zot::PickableItem>();
    struct Row {
        bool kicked;
        float y;
        int unlocks;
    };
    // The thug is spawned at height 1. A kicked crate at 3.5 or 3.01 unlocks, while one at exactly
    // 3.0 does not, so the limit is exclusive. The crate at 6.0 is high enough but was not kicked.
    const Row rows[] = {{true, 3.5f, 1}, {true, 3.0f, 0}, {false, 6.0f, 0}, {true, 3.01f, 1}};
    int expected = 0;
    for (const Row& r : rows) {
        crate->kicked = r.kicked;
        crate->transform()->SetPosition({0, r.y, 0});
        thug->commander->ProcessHit(crate, {}, zot::DamagerHitType::STANDARD);
        // A running total, because requests pile up over the rows: 1, 1, 1, 2. The last row asks
        // again although the achievement was requested before, so repeats are not filtered out
        // here.
        expected += r.unlocks;
        EXPECT_EQ(static_cast<int>(zot::Achievements::unlockRequests().size()), expected) << "y " << r.y;
    }
    EXPECT_EQ(zot::Achievements::unlockRequests().front(), "ACHIEVEMENT_16");
    EXPECT_EQ(CountLogged(" HITTED BY OGGETTO KICKATO "), 2);
}

TEST_F(Commanders, ComputerCommandersPlugFlowchartsFromTheirFolder) {
    Character* thug = Thug();
    Step(1);
    auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(thug->commander.Get());
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(cpu->currentAIFlowchartName(), "Enemies/Thug");
    ASSERT_NE(cpu->flowchartInput(), nullptr);
    EXPECT_EQ(cpu->flowchartInput()->transform()->parent(), cpu->transform());
    // Only the chart's own name is given. The folder comes from the current chart, so with
    // "Enemies/Thug" plugged, "Flee" becomes "Enemies/Flee".
    zot::CharacterCommander_CPU::PlugAIFromCurrentFolder(thug, "Flee");
    EXPECT_EQ(cpu->currentAIFlowchartName(), "Enemies/Flee");
    // A template name set on the commander takes the place of the current chart's folder, so the
    // same call now gives "SearchTarget/Flee".
    cpu->AI_FC_TemplateName = "SearchTarget";
    zot::CharacterCommander_CPU::PlugAIFromCurrentFolder(thug, "Flee");
    EXPECT_EQ(cpu->currentAIFlowchartName(), "SearchTarget/Flee");

    // Two separate switches: toggling the input shows in the active flag, while sleeping shows in
    // the component's enabled flag.
    zot::CharacterCommander_CPU::ToggleInput(thug, false);
    EXPECT_FALSE(cpu->flowchartInput()->active());
    zot::CharacterCommander_CPU::SetSleeping(thug, true);
    EXPECT_FALSE(cpu->flowchartInput()->enabled());
    zot::CharacterCommander_CPU::SetSleeping(thug, false);
    EXPECT_TRUE(cpu->flowchartInput()->enabled());
}

TEST_F(Commanders, ANewChartFreesAWalkFromTheOldChartsEndPoint) {
    // The old chart walked the thug onto its path's corner and left it set as the walk's end point.
    Character* thug = Thug();
    Step(1);
    thug->transform()->SetPosition({2, 0, 1});  // off the origin: a zero end point means none
    auto* walk = thug->stateMachine->ChangeState<zot::CharacterState_WALK>();
    ASSERT_NE(walk, nullptr);
    // The end point is the thug's own position, so a step of 0.1 away from it is pulled straight
    // back. A thug in this condition could not walk anywhere.
    walk->SetEndPoint(thug->GetPosition());
    EXPECT_EQ(walk->ApplyEndPoint(thug->GetPosition() + eng::Vec3{0.1f, 0, 0}), thug->GetPosition())
        << "held on the point";
    zot::CharacterCommander_CPU::PlugAIFromCurrentFolder(thug, "Flee");
    // Plugging a chart does not restart the state, so the end point is not lost with an old walk
    // object. It has to be cleared on the one that goes on.
    ASSERT_EQ(thug->currentState(), walk) << "the same walk goes on";
    const eng::Vec3 ahead = thug->GetPosition() + eng::Vec3{0.1f, 0, 0};
    EXPECT_EQ(walk->ApplyEndPoint(ahead), ahead) << "the new chart's steps are its own";
}

TEST_F(Commanders, DisableOnStartIsConsumedOnceAndTheBaseCommanderCannotPlugAnAI) {
    Character* thug = Thug();
    auto* cpu = dynamic_cast<zot::CharacterCommander_CPU*>(thug->commander.Get());
    // Set before the first step, because the commander reads the flag when it first runs and
    // clears it then.
    cpu->disableOnStart = true;
    Step(1);
    EXPECT_FALSE(cpu->flowchartInput()->active());
    EXPECT_FALSE(cpu->disableOnStart);
    // Switched on by hand so that the disable and enable below have something to spoil if the
    // start-up step were repeated.
    cpu->flowchartInput()->SetActive(true);
    cpu->SetEnabled(false);
    cpu->SetEnabled(true);
    EXPECT_TRUE(cpu->flowchartInput()->active()) << "re-enabling does not switch it off again";

    Character* bare = Hero();
    Step(1);
    auto* base = bare->SetCommander<CharacterCommander>();
    base->PlugAI("Any");
    base->RemoveAI();
    // On the base commander, plugging and removing an AI each log this line once and do nothing
    // else the test relies on, hence two.
    EXPECT_EQ(CountLogged("IMPLEMENT HERE"), 2);
}

TEST_F(Commanders, TheDoubleCommanderIdlesTheOrdinaryInputAndSettingsRestrictItems) {
    Character* hero = Hero();
    Step(1);
    auto* tied = hero->SetCommander<zot::CharacterCommander_PLAYER_DOUBLE>();
    // Without a settings component on the commander's object, both picking and throwing are
    // allowed.
    EXPECT_TRUE(tied->canPickItems() && tied->canThrowItems());
    auto* settings = tied->gameObject()->AddComponent<zot::CharacterCommander_Settings>();
    // Takes effect on the next question, with no frame in between, and restricts throwing alone.
    settings->canThrowItems = false;
    EXPECT_TRUE(tied->canPickItems());
    EXPECT_FALSE(tied->canThrowItems());
    Step(1);
    auto* both = dynamic_cast<zot::Input_PLAYER_DOUBLE*>(tied->input());
    ASSERT_NE(both, nullptr);
    EXPECT_EQ(both->gameObject()->name(), "_INPUT_PLAYER_DOUBLE_0");
    EXPECT_NE(both->transform()->parent(), tied->transform()) << "the double input is not put under the commander";
    // Looked up by name because the commander's input is now the double one. The ordinary source
    // still exists as the commander's child.
    auto* ordinary = eng::World::FindByName("_INPUT_PLAYER_0")->GetComponent<zot::Input_PLAYER>();
    EXPECT_FALSE(ordinary->active()) << "the ordinary input stays in place, idle";
    EXPECT_EQ(ordinary->transform()->parent(), tied->transform());
    EXPECT_TRUE(tied->isHuman());
}

}  // namespace
