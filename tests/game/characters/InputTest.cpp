// The input record and its combo buffer, the two facing filters, and the one road input takes: the input
// source, the director's copy into the current state, and the reset of the source.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"

namespace {

using BS = zot::InputState::ButtonState;
using test::CharacterLevel;
using zot::InputState;

// Sets just the four buttons the combo table varies; every other field keeps its default, so two
// rows can differ only in what they list.
InputState Pad(BS a0, BS a1, BS run, BS block) {
    InputState s;
    s.attack0 = a0;
    s.attack1 = a1;
    s.run = run;
    s.block = block;
    return s;
}

TEST(InputRecord, MatchComparesAttacksAndRunAndBlockOnlyWhenThePatternAsksForIt) {
    struct Row {
        InputState buffered, pattern;
        bool match;
    };
    // Row 1 has block DOWN in the buffer and OFF in the pattern and still matches, because an OFF
    // block in the pattern asks nothing. Once the pattern has block DOWN, it must be equal:
    // PRESSING (row 2) and OFF (row 4) both fail. Run has no such leniency: DOWN against a
    // pattern's OFF (row 6) fails.
    const Row rows[] = {
        {Pad(BS::DOWN, BS::OFF, BS::OFF, BS::OFF), Pad(BS::DOWN, BS::OFF, BS::OFF, BS::OFF), true},
        {Pad(BS::DOWN, BS::OFF, BS::OFF, BS::DOWN), Pad(BS::DOWN, BS::OFF, BS::OFF, BS::OFF), true},
        {Pad(BS::DOWN, BS::OFF, BS::OFF, BS::PRESSING), Pad(BS::DOWN, BS::OFF, BS::OFF, BS::DOWN), false},
        {Pad(BS::DOWN, BS::OFF, BS::OFF, BS::DOWN), Pad(BS::DOWN, BS::OFF, BS::OFF, BS::DOWN), true},
        {Pad(BS::DOWN, BS::OFF, BS::OFF, BS::OFF), Pad(BS::DOWN, BS::OFF, BS::OFF, BS::DOWN), false},
        {Pad(BS::PRESSING, BS::OFF, BS::OFF, BS::OFF), Pad(BS::DOWN, BS::OFF, BS::OFF, BS::OFF), false},
        {Pad(BS::DOWN, BS::OFF, BS::DOWN, BS::OFF), Pad(BS::DOWN, BS::OFF, BS::OFF, BS::OFF), false},
        {Pad(BS::OFF, BS::UP, BS::OFF, BS::OFF), Pad(BS::OFF, BS::UP, BS::OFF, BS::OFF), true},
    };
    int i = 0;
    for (const Row& r : rows) EXPECT_EQ(r.buffered.Match(r.pattern), r.match) << "row " << i++;
}

TEST(InputRecord, ResetKeepsPowerUpAndBufferAndCopiesShareTheBufferButNotTheFilters) {
    InputState source;
    source.moveVector = {1, 0, 1};
    source.lookVector = {-1, 0, 0};
    source.attack0 = source.grab = source.block = source.run = BS::DOWN;
    source.powerup = BS::DOWN;
    // A non-zero count lets two rules show: the copy must start with 0, while Reset must leave the
    // source's own 2 alone.
    source._lookVectorflickeringCount = 2;
    InputState copy;
    copy.CopyFrom(source, true);
    // Addresses are compared, not contents: passing true to CopyFrom makes both records use one
    // buffer object.
    EXPECT_EQ(&copy.buffer(), &source.buffer());
    EXPECT_EQ(copy._lookVectorflickeringCount, 0);
    EXPECT_EQ(copy.attack0, BS::DOWN);
    EXPECT_EQ(copy.moveVector, source.moveVector);

    // Taken before the reset, so the check below proves that Reset neither replaces nor detaches
    // the buffer that copies already point at.
    zot::InputBuffer* before = &source.buffer();
    source.Reset();
    EXPECT_EQ(source.powerup, BS::DOWN) << "a state that copies after the reset still sees the power-up press";
    EXPECT_EQ(&source.buffer(), before);
    // Of the buttons set above, power-up alone survives the reset, and it is enough for the record
    // to count as having a button pressed.
    EXPECT_TRUE(source.NoButtonPressing() == false);
    for (BS b : {source.run, source.attack0, source.attack1, source.take, source.push, source.block, source.grab})
        EXPECT_EQ(b, BS::OFF);
    EXPECT_EQ(source.moveVector, eng::Vec3{});
    EXPECT_EQ(source.lookVector, eng::Vec3{});
    EXPECT_EQ(source._lookVectorflickeringCount, 2);

    InputState own;
    // With false the copy gets no buffer, so hasBuffer is the thing to ask here; the buttons and
    // vectors do not depend on it.
    own.CopyFrom(source, false);
    EXPECT_FALSE(own.hasBuffer());
}

class InputRoad : public CharacterLevel {};

TEST_F(InputRoad, TheStateGetsTheFramesInputWithTheSharedBufferAndTheSourceIsResetKeepingPowerUp) {
    zot::Character* hero = Hero();
    hero->stateMachine->entryState = "CharacterState";  // keeps its input and does nothing: idle would attack
    Step(2);
    InputState& source = Source(hero);
    // The source must be written before the step: within that one frame the record is copied into
    // the current state and the source is then reset.
    source.moveVector = {1, 0, 0};
    source.attack1 = BS::DOWN;
    source.powerup = BS::DOWN;
    Step(1);
    InputState& seen = State(hero)->inputState();
    EXPECT_EQ(seen.attack1, BS::DOWN);
    EXPECT_EQ(seen.moveVector, (eng::Vec3{1, 0, 0}));
    EXPECT_EQ(&seen.buffer(), &source.buffer()) << "one combo buffer for the source and its states";
    EXPECT_EQ(seen.buffer().inputStates().size(), 1u) << "the press opened the buffer";
    EXPECT_EQ(source.attack1, BS::OFF);
    EXPECT_EQ(source.moveVector, eng::Vec3{});
    EXPECT_EQ(source.powerup, BS::DOWN);

    // A state entered later in the frame copies the record already reset.
    auto* later = hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    // The source was reset before this state was entered, so the attack press is gone and cannot
    // be acted on twice. Power-up is still DOWN because Reset leaves it.
    EXPECT_EQ(later->inputState().attack1, BS::OFF);
    EXPECT_EQ(later->inputState().powerup, BS::DOWN);
}

TEST_F(InputRoad, BufferHoldsTwoStatesForATapAndSevenForAOneSecondHold) {
    zot::Character* hero = Hero();
    hero->stateMachine->entryState = "CharacterState";
    Step(2);
    InputState& source = Source(hero);
    // The reference stays good through all the steps below, since resetting the source keeps the
    // same buffer object.
    zot::InputBuffer& buffer = source.buffer();

    // The tap takes two frames: the first records DOWN, the second records UP and closes the list,
    // hence two states.
    source.attack0 = BS::DOWN;
    Step(1);
    source.attack0 = BS::UP;
    Step(1);
    EXPECT_EQ(buffer.inputStates().size(), 2u);
    EXPECT_EQ(buffer.state(), zot::InputBuffer::STATE::OFF) << "closed on the release frame";
    Step(3);
    EXPECT_EQ(buffer.inputStates().size(), 2u) << "a closed list stays readable";

    // A press after the list has closed starts a new one: the front entry checked below is this
    // attack1 press and not the earlier attack0 tap.
    source.attack1 = BS::DOWN;
    Step(1);
    // One press and 59 held frames make 60 in all, yet the list stops growing at seven and the
    // held button does not reopen it.
    for (int frame = 1; frame < 60; ++frame) {
        source.attack1 = BS::PRESSING;  // the director resets the source every frame
        Step(1);
    }
    ASSERT_EQ(buffer.inputStates().size(), 7u) << "the press and six more frames, once both limits passed";
    EXPECT_EQ(buffer.state(), zot::InputBuffer::STATE::OFF);
    EXPECT_EQ(buffer.inputStates().front().attack1, BS::DOWN);
    EXPECT_EQ(buffer.inputStates().back().attack1, BS::PRESSING);
}

TEST_F(InputRoad, AComputerDrivenCharactersBufferStaysEmpty) {
    zot::Character* thug = Thug();
    Step(5);
    // The thug's state does have a buffer to ask; it is just never filled, even after several
    // frames.
    EXPECT_TRUE(State(thug)->inputState().buffer().isEmpy());
}

TEST_F(InputRoad, FirstFilterHoldsTheFacingForAQuarterSecondAfterThreeDisagreements) {
    zot::Character* thug = Thug();
    Step(1);
    thug->SetDirection({1, 0, 0});
    // A record of its own, not the thug's, so the filter advances only through the calls made
    // here. The count and the hold live in the record and carry over from call to call.
    InputState in;
    for (int i = 0; i < 2; ++i) {
        // Written again before each call, because the filter may replace the look vector with the
        // facing.
        in.lookVector = {-1, 0, 0};
        in.AntiDirectionFlickering(*thug);
    }
    EXPECT_FALSE(in._lookVectorflickeringState);
    in.lookVector = {0, 0, 0};  // zero counts as the positive side: agrees
    in.AntiDirectionFlickering(*thug);
    in.lookVector = {-1, 0, 0};
    in.AntiDirectionFlickering(*thug);
    EXPECT_TRUE(in._lookVectorflickeringState) << "three disagreements in all: the count never goes down";

    thug->SetDirection({2, 0, 0});
    in.lookVector = {-1, 0, 0};
    in.AntiDirectionFlickering(*thug);
    EXPECT_EQ(in.lookVector, (eng::Vec3{1, 0, 0})) << "held on the normalised facing";
    // 14 frames are 0.233 s, short of 0.25 s; two more make 0.267 s. The filter is not called in
    // between, so the hold is measured by elapsed time and not by the number of calls.
    Step(14, 1.0f / 60.0f);  // not yet a quarter second
    in.AntiDirectionFlickering(*thug);
    EXPECT_TRUE(in._lookVectorflickeringState);
    Step(2, 1.0f / 60.0f);
    in.AntiDirectionFlickering(*thug);
    EXPECT_FALSE(in._lookVectorflickeringState);
    // Releasing the hold also clears the count, so the next hold needs three new disagreements.
    EXPECT_EQ(in._lookVectorflickeringCount, 0);
}

TEST_F(InputRoad, SecondFilterMovesAlongTheFacingUntilTheFlipsHaveDrained) {
    zot::Character* thug = Thug();
    Step(1);
    InputState in;
    // The first call, facing -1, already counts as a flip and the turn to +1 is the second, which
    // gives the count of 2 below.
    for (float x : {-1.0f, 1.0f, 0.0f}) {  // 0 counts as +1: the third call is no flip
        thug->SetDirection({x, 0, 0});
        in.AntiDirectionFlickeringV2(*thug);
    }
    EXPECT_EQ(in._antiFlickeringState, InputState::AFSTATE::COLLECT);
    EXPECT_FLOAT_EQ(in._lookVectorflickeringCountV2, 2.0f);
    thug->SetDirection({-1, 0, 0});
    in.moveVector = {0, 0, 3};
    // The third flip starts the cooldown. The movement (0, 0, 3) has length 3 and is laid along
    // the facing (-1, 0, 0), giving (-3, 0, 0).
    in.AntiDirectionFlickeringV2(*thug);
    EXPECT_EQ(in._antiFlickeringState, InputState::AFSTATE::COOLDOWN);
    EXPECT_EQ(in.lookVector, (eng::Vec3{-1, 0, 0}));
    EXPECT_EQ(in.moveVector, (eng::Vec3{-3, 0, 0})) << "the movement keeps its length along the facing";

    // Cooling down drains 8 per second of engine frame time: three flips take 0.375 s.
    int frames = 0;
    // Each 0.05 s step drains 0.4 from the count of 3: after seven steps 0.2 is left, and the
    // eighth ends at exactly 0 instead of going below. The limit of 100 only keeps a filter that
    // never leaves the cooldown from hanging the test.
    while (in._antiFlickeringState == InputState::AFSTATE::COOLDOWN && frames < 100) {
        Step(1, 0.05f);
        // Cleared before each call, so any movement found after the loop could only have come from
        // the filter.
        in.moveVector = {};
        in.AntiDirectionFlickeringV2(*thug);
        ++frames;
    }
    EXPECT_EQ(frames, 8);
    EXPECT_EQ(in.moveVector, eng::Vec3{}) << "no movement is made up when there was none";
    EXPECT_FLOAT_EQ(in._lookVectorflickeringCountV2, 0.0f);
}

}  // namespace
