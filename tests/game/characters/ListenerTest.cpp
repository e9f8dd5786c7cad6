// The base state's button listeners as a decision table: both attack buttons, interceptors, grab before
// throw, the computer's throw, combos from the shared buffer, and the block button.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_GRAB.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_INTERACT.h"
#include "game/characters/states/CharacterState_THROW.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/items/consumables/ConsumableItem.h"
#include "game/items/devices/InteractiveItem.h"
#include "game/items/pickables/PickableItem.h"

namespace {

using BS = zot::InputState::ButtonState;
using test::CharacterLevel;
using zot::Character;

// Stands and listens the way standing states do; records what each listener answered.
class CharacterState_TESTLISTEN : public zot::CharacterState_IDLE {
public:
    // Static, because the state machine makes the state objects and a test may look at the answers
    // after the state has been left. It therefore also outlives a test, and SetUp has to clear it.
    static inline std::vector<std::string> answers;
    // The idle's own listening is off, so each listener is asked once a frame, here.
    void ListenChangeState() override {}
    // Adds one entry a frame, such as "attack - -". All three listeners are asked even if one of
    // them has already changed the state, so an entry shows every answer of that frame.
    void Update() override {
        CharacterState_IDLE::Update();
        answers.push_back(std::string(ListenAttackInputs() ? "attack" : "-") + (ListenGrabInputs() ? " grab" : " -") +
                          (ListenBlockInput() ? " block" : " -"));
    }
};
// An attack state that only listens for combos on the shared buffer: the attack itself never runs.
class CharacterState_TESTCOMBO : public zot::CharacterState_ATTACK0 {
public:
    // Sticky: once a combo has matched it stays true until a test clears it, so the result can be
    // read some frames later.
    static inline bool matched = false;
    // The base Update is not called, which is what keeps the attack from running. The listener
    // stands to the left of ||, so it is still asked after an earlier match; the other way round,
    // a true flag would skip it.
    void Update() override {
        if (canListenCombos)
            matched = ListenAttackComboInput<CharacterState_TESTCOMBO>(inputState().buffer(),
                                                                       zot::CharacterAttack::GROUP::COMBO0) ||
                      matched;
    }
};
// The lambda runs while the program's statics are initialised, so both states are registered
// before any test starts. The bool exists only to have something to initialise. The registered
// name has to equal the string given to entryState below.
const bool kReg = [] {
    eng::Register<CharacterState_TESTLISTEN, zot::CharacterState_IDLE>("CharacterState_TESTLISTEN");
    eng::Register<CharacterState_TESTCOMBO, zot::CharacterState_ATTACK0>("CharacterState_TESTCOMBO");
    return true;
}();

// Stands in for an object that takes over the input. It changes nothing and only counts the calls,
// so any state change seen in a test comes from the listeners themselves.
struct Interceptor {
    int calls = 0;
    void Take(Character*, zot::InputState*) { ++calls; }
};

class Listeners : public CharacterLevel {
protected:
    // The static records are cleared before the first step, since the states write to them while
    // stepping. The entry state is also set before stepping, so the hero comes up in the listening
    // state.
    void SetUp() override {
        CharacterLevel::SetUp();
        CharacterState_TESTLISTEN::answers.clear();
        CharacterState_TESTCOMBO::matched = false;
        hero = Hero();
        hero->stateMachine->entryState = "CharacterState_TESTLISTEN";
        Step(2);
    }
    // One frame with these buttons written by the input source.
    void Press(void (*write)(zot::InputState&)) {
        // A press lasts a single frame: the source is reset after the state has copied it, so the
        // next Press starts without these buttons, power-up excepted. The parameter is a plain
        // function pointer, so the lambdas passed in cannot capture anything.
        write(Source(hero));
        Step(1);
    }
    zot::PickableItem* Item(const char* name, bool throwable = true) {
        auto* item = eng::GameObject::Create(name)->AddComponent<zot::PickableItem>();
        item->throwable = throwable;
        item->SetPickable();  // in reach: the hands only take such an item
        return item;
    }
    // Needs at least one recorded frame, which SetUp's two steps provide. After a listener has
    // changed the state no new entries come, so this still gives the answer of the frame that made
    // the change.
    std::string Last() const { return CharacterState_TESTLISTEN::answers.back(); }
    Character* hero = nullptr;
};

TEST_F(Listeners, BothAttackButtonsInOneFrameLeaveTheAttackOneChoiceRunning) {
    zot::CharacterStateMachine* m = hero->stateMachine.Get();
    Press([](zot::InputState& s) { s.attack0 = s.attack1 = BS::DOWN; });
    EXPECT_EQ(Last(), "attack - -");
    // Attack 0 is handled first and enters an attack state, then attack 1 enters another in the
    // same frame. So current and previous state are both attacks, and the attack left standing is
    // the one of button 1, "Kick".
    ASSERT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(m->currentState()), nullptr);
    EXPECT_NE(dynamic_cast<zot::CharacterState_ATTACK0*>(m->previousState()), nullptr)
        << "the attack-0 choice was entered and at once replaced";
    EXPECT_EQ(hero->attacks->currentAttack->gameObject()->name(), "Kick");
}

TEST_F(Listeners, InterceptorsTakeTheButtonsOverButThePowerUpStillWorks) {
    Interceptor spy;
    hero->stateMachine->TakeInputControl(&spy, &Interceptor::Take);
    // Attack, grab and block each go to the spy, which makes three calls. Power-up is not routed
    // through the interceptor and is used as usual.
    Press([](zot::InputState& s) { s.attack0 = s.grab = s.block = s.powerup = BS::DOWN; });
    EXPECT_EQ(Last(), "- - -") << "an intercepted listener answers false";
    EXPECT_EQ(spy.calls, 3);
    EXPECT_EQ(hero->stats->powerups().useCount, 1);
    EXPECT_NE(dynamic_cast<CharacterState_TESTLISTEN*>(hero->currentState()), nullptr);

    // Leaving takes the same object and method that were registered. The count stays at 3 on the
    // next press, which shows that the spy is no longer asked.
    hero->stateMachine->LeaveInputControl(&spy, &Interceptor::Take);
    Press([](zot::InputState& s) { s.block = BS::DOWN; });
    EXPECT_EQ(Last(), "- - block");
    EXPECT_EQ(spy.calls, 3);
    EXPECT_NE(dynamic_cast<zot::CharacterState_BLOCK*>(hero->currentState()), nullptr);
}

TEST_F(Listeners, GrabPicksUpWhatLiesAroundBeforeThrowingWhatIsHeld) {
    zot::CharacterInteractions* hands = hero->interactions.Get();
    // With one item in hand and another in reach, the same button could either throw or pick up;
    // the pick-up has to win.
    zot::PickableItem* held = Item("Held");
    ASSERT_TRUE(hands->PutInHand(held));
    zot::PickableItem* onFloor = Item("OnFloor");
    hands->AddPickableCandidate(onFloor);
    Press([](zot::InputState& s) { s.grab = BS::DOWN; });
    EXPECT_EQ(Last(), "- grab -");
    auto* grab = dynamic_cast<zot::CharacterState_GRAB*>(hero->currentState());
    ASSERT_NE(grab, nullptr);
    EXPECT_EQ(grab->item.Get(), onFloor);

    // The first press left the hero in the grab state, which does not record answers, so the
    // listening state is restored by hand. With the candidate removed, the held item is all that
    // the next press can act on.
    hero->stateMachine->ChangeState<CharacterState_TESTLISTEN>();
    hands->RemovePickableCandidate(onFloor);
    Press([](zot::InputState& s) { s.grab = BS::DOWN; });
    EXPECT_EQ(Last(), "- grab -");
    EXPECT_NE(dynamic_cast<zot::CharacterState_THROW*>(hero->currentState()), nullptr) << "nothing around: throw";
}

// Food the hands could not take is not eaten, and the grabber does not stay bent over it.
TEST_F(Listeners, AGrabWithBothHandsFullLeavesTheFoodUneatenAndStandsUp) {
    zot::CharacterInteractions* hands = hero->interactions.Get();
    // Two items fill both hands, so there is no room left for the food.
    ASSERT_TRUE(hands->PutInHand(Item("Left")));
    ASSERT_TRUE(hands->PutInHand(Item("Right")));
    auto* food = eng::GameObject::Create("Food")->AddComponent<zot::ConsumableItem>();
    food->SetPickable();
    // The state is entered directly instead of through the grab button. The item belongs to that
    // state object, so it can be set only after the change has returned it.
    auto* grab = hero->stateMachine->ChangeState<zot::CharacterState_GRAB>();
    ASSERT_NE(grab, nullptr);
    grab->SetItem(food);
    Step(90);
    EXPECT_EQ(food->consumableState, zot::ConsumableItem::CONSUMABLE_STATE::DEFAULT);
    // Either the plain idle or the hero's listening state passes this cast, since the latter
    // derives from the idle state.
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(hero->currentState()), nullptr);
}

TEST_F(Listeners, TheComputerThrowsWithAttackOneAndDropsWhatCannotBeThrown) {
    Character* thug = Thug();
    Step(1);
    for (bool throwable : {true, false}) {
        // Each pass starts from a new idle state, because the first one ends in the throw state.
        zot::CharacterState* s = thug->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        zot::CharacterInteractions* hands = thug->interactions.Get();
        zot::PickableItem* item = Item("Crate", throwable);
        ASSERT_TRUE(hands->PutInHand(item));
        // Written into the state's own record and followed by a direct call to the listener. No
        // frame runs in between, so the computer's own input cannot overwrite the button.
        s->inputState().attack1 = BS::DOWN;
        // True in both passes: dropping an item that cannot be thrown also counts as the button
        // having been used.
        EXPECT_TRUE(s->ListenThrowInputs());
        if (throwable) {
            EXPECT_NE(dynamic_cast<zot::CharacterState_THROW*>(thug->currentState()), nullptr);
            // Empties the hands for the second pass, which expects all of them to be free after
            // its own crate is dropped.
            hands->DropAllItems(1.0f);
        } else {
            EXPECT_TRUE(hands->AreAllHandsFree()) << "a non-throwable item is dropped";
            EXPECT_EQ(item->dropper.Get(), thug);
        }
    }
}

TEST_F(Listeners, GrabRevivesAKnockedOutPartnerStandingNearby) {
    Character* partner = Hero({2, 0, 0});
    Step(1);
    zot::LevelManager* lm = zot::LevelManager::instance();
    // Both heroes are entered in the level manager before the press, one in each slot, so the
    // level knows them as partners.
    lm->quab = hero;
    lm->orvanel = partner;
    auto* knockedOut = partner->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>();
    Press([](zot::InputState& s) { s.grab = BS::DOWN; });
    // One press brings the partner's counter to 0.5. The helper stays in an idle state, so the
    // press started neither a grab nor a throw.
    EXPECT_FLOAT_EQ(knockedOut->resCounter(), 0.5f);
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(hero->currentState()), nullptr);
}

TEST_F(Listeners, AnAttackButtonUsesADeviceThatTakesIt) {
    auto* device = eng::GameObject::Create("Lever")->AddComponent<zot::InteractiveItem>();
    device->canInteractByAttackButton = true;
    // The device is put within reach by hand. Its flag lets an attack button use it, so the press
    // leads to the interact state and not to an attack.
    hero->interactions->SetNearInteractiveItem(device);
    Press([](zot::InputState& s) { s.attack0 = BS::DOWN; });
    auto* using_ = dynamic_cast<zot::CharacterState_INTERACT*>(hero->currentState());
    ASSERT_NE(using_, nullptr);
    EXPECT_EQ(using_->item.Get(), device);
}

TEST_F(Listeners, CombosMatchTheBufferInOrderAndNeedTheirCharge) {
    // Each entry of frames writes the input of one frame, in order, and charge is the special
    // meter the hero has during the case.
    struct Case {
        const char* what;
        std::vector<void (*)(zot::InputState&)> frames;
        float charge;
        const char* expected;  // the combo attack made current, "" for none
    };
    auto a0 = [](zot::InputState& s) { s.attack0 = BS::DOWN; };
    auto a1 = [](zot::InputState& s) { s.attack1 = BS::DOWN; };
    // A frame in which attack 0 is merely held. Between the two presses it must not break the
    // combo.
    auto x = [](zot::InputState& s) { s.attack0 = BS::PRESSING; };
    auto run = [](zot::InputState& s) { s.run = BS::DOWN; };
    const Case cases[] = {
        {"A X B", {a0, x, a1}, 0, "OneTwo"},
        {"B A", {a1, a0}, 0, ""},
        {"OR needs charge", {run}, 0, ""},
        {"OR with charge", {run}, 50, "Special"},
    };
    for (const Case& c : cases) {
        // Both this flag and the buffer outlive a case. Without clearing them, a match or the
        // unmatched presses of "B A" would leak into the next one.
        CharacterState_TESTCOMBO::matched = false;
        hero->stats->specialAttackCharge = c.charge;
        zot::InputState& source = Source(hero);
        source.buffer().Empty();
        // The buffer opens with the first press; the attack state listens from the next frame on.
        c.frames.front()(source);
        Step(1);
        // Replaces whatever the first press has started in the listening state, so that only
        // combos are listened for from here on.
        hero->stateMachine->ChangeState<CharacterState_TESTCOMBO>();
        // Starts at 1 because the opening frame has already been played.
        for (std::size_t i = 1; i < c.frames.size(); ++i) {
            c.frames[i](source);
            Step(1);
        }
        // The combo state listens during a step, so the cases with a single frame, which skip the
        // loop above, get their only chance to match here.
        Step(1);
        EXPECT_EQ(CharacterState_TESTCOMBO::matched, *c.expected != 0) << c.what;
        if (*c.expected) {
            // The current attack may be null, in which case an empty name is compared and the test
            // fails with a message instead of crashing.
            zot::CharacterAttack* current = hero->attacks->currentAttack.Get();
            EXPECT_EQ(current ? current->gameObject()->name() : std::string(), c.expected) << c.what;
            EXPECT_TRUE(source.buffer().isEmpy()) << c.what << ": a fired combo empties the buffer";
            auto* attack = dynamic_cast<zot::CharacterState_ATTACK0*>(hero->currentState());
            ASSERT_NE(attack, nullptr);
            // The attack state after a match no longer listens, so the presses that fired the
            // combo cannot fire another at once.
            EXPECT_FALSE(attack->canListenCombos);
        }
        // Done for unmatched cases too, so every case plays its first press from the same state.
        hero->stateMachine->ChangeState<CharacterState_TESTLISTEN>();
    }
}

}  // namespace
