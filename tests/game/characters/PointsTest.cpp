// A character's score and its timed stat changes, on characters of a running level: pending points banked
// three seconds after the last gain with the combo factor, and modifiers repeated on the game controller
// with their caps, their counts and the knock-down of a drained hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterFixture.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "game/characters/CharacterPoint.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/characters/stats/CharacterStatsModifier.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"

namespace {

using zot::CharacterPoint;
using zot::CharacterStatsModifier;
using STAT = CharacterStatsModifier::STAT;
using MOD = CharacterStatsModifier::MODIFIER;

// Exact in binary, so frame counts land on the timer's edges without rounding.
constexpr float kDt = 0.125f;

// Duration and wait are in seconds. The first change comes at once; further ones follow each wait
// until the duration is over, so a duration of 0 gives a single change and a wait of 0 one every
// frame.
CharacterStatsModifier Modifier(STAT stat, MOD mod, float val, float duration, float wait) {
    CharacterStatsModifier m;
    m.stat = stat;
    m.modifier = mod;
    m.val = val;
    m.duration = duration;
    m.wait = wait;
    return m;
}

class Points : public test::CharacterLevel {
protected:
    void SetUp() override {
        CharacterLevel::SetUp();
        hero = Hero();
        ASSERT_NE(hero, nullptr);
        Step(1, kDt);
        points = &hero->stats->points;
        // All four events write to the same list, so their order relative to each other is kept;
        // the banking test relies on that.
        points->OnAddingPointsChanged.Add([this](CharacterPoint* p, float d) { Note("adding", p, d); });
        points->OnCurrentPointsChanged.Add([this](CharacterPoint* p, float d) { Note("current", p, d); });
        points->OnPreDumpToCurrentPoints.Add([this](CharacterPoint* p, float d) { Note("pre", p, d); });
        points->OnPostDumpToCurrentPoints.Add([this](CharacterPoint* p, float d) { Note("post", p, d); });
    }
    // Checks the sender as well, so every event recorded is known to come from this hero's points
    // and no other character's.
    void Note(const char* what, CharacterPoint* sender, float amount) {
        EXPECT_EQ(sender, points);
        heard.push_back({what, amount});
    }
    // Adds up the comparisons, each counting as 0 or 1. An event that was never raised gives 0.
    int Heard(const std::string& what) const {
        int n = 0;
        for (const auto& h : heard) n += h.what == what;
        return n;
    }
    struct Raised {
        std::string what;
        float amount;
    };
    zot::Character* hero = nullptr;
    // Points into the hero's stats and is not owned here; it is good only as long as the hero
    // exists.
    CharacterPoint* points = nullptr;
    std::vector<Raised> heard;
};

TEST_F(Points, GainsBankThreeSecondsAfterTheLastOneWithTheFactor) {
    // The argument counts in hundreds: 1.5 becomes 150 pending points, and the event reports
    // those, not the 1.5.
    points->AddPoint(1.5f);
    EXPECT_FLOAT_EQ(points->addingPoints(), 150.0f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].what, "adding");
    EXPECT_FLOAT_EQ(heard[0].amount, 150.0f);

    Step(16, kDt);  // 2 s: the second gain restarts the three seconds
    points->AddPoint(0.5f);
    // The factor starts at 1 and the calls add to it: 1 + 1 + 1 = 3.
    points->AddMulFactor(1);
    points->AddMulFactor(1);
    EXPECT_FLOAT_EQ(points->mulFactor(), 3.0f);
    EXPECT_EQ(Heard("pre"), 0) << "the first gain's last second never came";

    // 16 frames of 0.125 s bring the timer from 3 to exactly 1. That edge does not yet belong to
    // the last second, so no "pre" has been raised.
    Step(16, kDt);  // 2 s after the second gain: not yet in its last second
    EXPECT_EQ(Heard("pre"), 0);
    // Eight more frames take the timer from 0.875 down to 0, each raising "pre". Banking needs a
    // timer below 0, so at exactly 0 the points are still pending.
    Step(8, kDt);  // 3 s after it: the timer is at 0, not below
    EXPECT_FLOAT_EQ(points->currentPoints(), 0.0f) << "nothing banked at t = 3 nor at t = 5";
    EXPECT_EQ(Heard("pre"), 8) << "every frame of the last second";

    // The 25th frame after the second gain takes the timer below 0 and banks (150 + 50) x 3 = 600.
    // It raises "pre" once more, then "current", then "post".
    Step(1, kDt);
    EXPECT_FLOAT_EQ(points->currentPoints(), 600.0f) << "200 pending x 3";
    // Banking puts both the pending points and the factor back to their starting values, so the
    // next gain begins without a combo.
    EXPECT_FLOAT_EQ(points->addingPoints(), 0.0f);
    EXPECT_FLOAT_EQ(points->mulFactor(), 1.0f);
    // Guards the indexing from the end of the list just below.
    ASSERT_GE(heard.size(), 3u);
    const std::vector<std::string> tail = {heard[heard.size() - 3].what, heard[heard.size() - 2].what,
                                           heard.back().what};
    EXPECT_EQ(tail, (std::vector<std::string>{"pre", "current", "post"}));
    EXPECT_FLOAT_EQ(heard[heard.size() - 2].amount, 200.0f) << "banking reports the amount before the factor";
    EXPECT_FLOAT_EQ(heard.back().amount, 0.0f) << "after banking nothing is pending";

    heard.clear();
    // Five more seconds are longer than the whole waiting time, so a second bank would have shown
    // up.
    Step(40, kDt);
    EXPECT_TRUE(heard.empty()) << "banked once";
    EXPECT_FLOAT_EQ(points->currentPoints(), 600.0f);
}

TEST_F(Points, NothingPendingIsNeverBankedNorReported) {
    // A loss is allowed and leaves -100 pending. Only a total above zero is banked, so five
    // seconds later it is still there.
    points->AddPoint(-1);
    points->AddMulFactor(2);
    Step(40, kDt);
    EXPECT_FLOAT_EQ(points->currentPoints(), 0.0f);
    EXPECT_FLOAT_EQ(points->addingPoints(), -100.0f);
    EXPECT_EQ(Heard("pre") + Heard("current") + Heard("post"), 0);
    EXPECT_FLOAT_EQ(points->mulFactor(), 3.0f) << "the factor waits for a bank";

    points->AddPoint(2);  // -100 + 200: a positive total banks again
    // 25 frames are 3.125 s, the first frame past the three seconds. The 100 points are multiplied
    // by the 3 that was kept while nothing could be banked, giving 300.
    Step(25, kDt);
    EXPECT_FLOAT_EQ(points->currentPoints(), 300.0f);
}

TEST_F(Points, ACopyOfALiveCharacterKeepsItsScore) {
    points->AddPoint(1);
    // 30 frames are 3.75 s, enough to bank the first 100. The next 200 are still pending when the
    // copy is made, so banked and pending points can be told apart in it.
    Step(30, kDt);
    points->AddPoint(2);
    ASSERT_FLOAT_EQ(points->currentPoints(), 100.0f);
    eng::GameObject* copy = eng::Instantiate(hero->gameObject());
    ASSERT_NE(copy, nullptr);
    auto* twin = copy->GetComponentInChildren<zot::CharacterStats>();
    ASSERT_NE(twin, nullptr);
    EXPECT_FLOAT_EQ(twin->points.currentPoints(), 100.0f);
    EXPECT_FLOAT_EQ(twin->points.addingPoints(), 200.0f);
    // No frame runs between the last gain and this check, so the copy's timer must still be at the
    // full three seconds.
    EXPECT_FLOAT_EQ(twin->points.addingTimer(), 3.0f);
}

// ---- stat modifiers ----

TEST(StatsModifier, OneChangeCapsFromAboveOnly) {
    struct Case {
        MOD mod;
        float val, start, max, expected;
    };
    // A percentage is taken of the maximum and not of the current value: 25 on 100 with a maximum
    // of 200 adds 50, giving 150, and -50 takes 100 away, giving 0. Results above the maximum are
    // cut, but there is no lower limit here: 50 - 80 stays -30.
    const Case cases[] = {
        {MOD::ADD_VALUE, 10, 50, 100, 60},
        {MOD::ADD_VALUE, -80, 50, 100, -30},
        {MOD::ADD_VALUE, 80, 50, 100, 100},
        {MOD::MUL_VALUE, 0.5f, 50, 100, 25},
        {MOD::MUL_VALUE, 3, 50, 100, 100},
        {MOD::ADD_PERCENTAGE, 25, 100, 200, 150},
        {MOD::ADD_PERCENTAGE, 25, 180, 200, 200},
        {MOD::ADD_PERCENTAGE, 0, 100, 200, 100},
        {MOD::ADD_PERCENTAGE, -50, 100, 200, 0},
        {MOD::SET, 30, 50, 100, 30},
        {MOD::SET, 500, 50, 100, 100},
    };
    for (const Case& c : cases) {
        const CharacterStatsModifier m = Modifier(STAT::HEALTH, c.mod, c.val, 0, 0);
        float value = c.start;
        m.ApplyToStat(value, c.max);
        EXPECT_FLOAT_EQ(value, c.expected) << int(c.mod) << " " << c.val << " on " << c.start;
    }
    // A modifier that nobody has filled in adds 0 to health once, which changes nothing.
    const CharacterStatsModifier blank;
    EXPECT_EQ(blank.stat, STAT::HEALTH);
    EXPECT_EQ(blank.modifier, MOD::ADD_VALUE);
    EXPECT_EQ(blank.val + blank.duration + blank.wait, 0.0f);
}

TEST(StatsModifier, LoadsFromContentByNames) {
    const eng::ClassInfo* cls = eng::Registry::Find("CharacterStatsModifier");
    ASSERT_NE(cls, nullptr);
    CharacterStatsModifier m;
    eng::LoadContext ctx;
    // Returns the number of problems met, so 0 means that each key and both enum names were
    // understood.
    const int problems = eng::LoadRecordFields(
        &m, *cls,
        eng::Json::parse(R"({"stat": "CHARGE", "modifier": "ADD_PERCENTAGE", "val": 20, "duration": 3, "wait": 0.5})"),
        ctx);
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(m.stat, STAT::CHARGE);
    EXPECT_EQ(m.modifier, MOD::ADD_PERCENTAGE);
    EXPECT_FLOAT_EQ(m.val, 20.0f);
    EXPECT_FLOAT_EQ(m.duration, 3.0f);
    EXPECT_FLOAT_EQ(m.wait, 0.5f);
}

class Modifiers : public test::CharacterLevel {
protected:
    // The hero and the thug show who gets knocked down, while the third character keeps enough
    // health for every single change to be counted. Health is set after the first step, and a
    // maximum of 100 keeps the cap out of the way of the drains.
    void SetUp() override {
        CharacterLevel::SetUp();
        hero = Hero();
        thug = Thug({3, 0, 0});
        counter = Thug({6, 0, 0});
        ASSERT_TRUE(hero && thug && counter);
        Step(1, kDt);
        for (zot::Character* c : {hero, thug, counter}) {
            c->stats->maxHealth = 100;
            c->stats->health = 100;
        }
    }
    zot::Character* hero = nullptr;
    zot::Character* thug = nullptr;
    zot::Character* counter = nullptr;
};

TEST_F(Modifiers, DrainRepeatsEveryWaitAndKnocksDownOnlyAHero) {
    // 35 is less than the 40 this drain takes in all, so hero and thug both reach 0 during it,
    // while the counter only falls to 60.
    hero->stats->health = 35;
    thug->stats->health = 35;
    const CharacterStatsModifier drain = Modifier(STAT::HEALTH, MOD::ADD_VALUE, -10, 2, 0.5f);
    for (zot::Character* c : {hero, thug, counter}) drain.ApplyToCharacter(c);
    // Read before any step: the first change is made inside the call itself.
    EXPECT_FLOAT_EQ(hero->stats->health, 25.0f) << "the first change at once";
    EXPECT_FLOAT_EQ(counter->stats->health, 90.0f);

    // Entry f is the health after f + 1 frames. The fourth frame is at 0.5 s and shows the second
    // change (80), the eighth at 1 s the third (70), the twelfth at 1.5 s the fourth (60).
    const float expected[] = {90, 90, 90, 80, 80, 80, 80, 70, 70, 70, 70, 60};  // frames at 0.125 s
    for (int f = 0; f < 12; ++f) {
        Step(1, kDt);
        EXPECT_FLOAT_EQ(counter->stats->health, expected[f]) << "after " << (f + 1) * kDt << " s";
    }
    EXPECT_FLOAT_EQ(hero->stats->health, 0.0f) << "25, 15, 5, then floored at 0";
    EXPECT_NE(dynamic_cast<zot::CharacterState_STUNNED*>(hero->currentState()), nullptr)
        << "a drained hero is knocked down";
    EXPECT_FLOAT_EQ(thug->stats->health, 0.0f);
    EXPECT_EQ(dynamic_cast<zot::CharacterState_STUNNED*>(thug->currentState()), nullptr) << "an enemy is not";

    // Three more seconds go well past the two-second duration. Health stays at 60, so there is no
    // fifth change at 2 s itself.
    Step(24, kDt);
    EXPECT_FLOAT_EQ(counter->stats->health, 60.0f) << "four changes in all: at 0, 0.5, 1 and 1.5 s";

    // A drain on a hero already down does not knock it down again.
    zot::CharacterState* down = hero->currentState();
    Modifier(STAT::HEALTH, MOD::ADD_VALUE, -5, 0.5f, 0).ApplyToCharacter(hero);
    Step(8, kDt);
    // The same state object as before: entering the knocked-down state anew would have replaced
    // it.
    EXPECT_EQ(hero->currentState(), down);
    // Nor does a drain written as a factor or a setting.
    auto* machine = hero->stateMachine.Get();
    // The hero is put back on its feet with some health left, so that a knock-down by the next
    // modifier would be visible.
    machine->ChangeState<zot::CharacterState_IDLE>();
    hero->stats->health = 10;
    Modifier(STAT::HEALTH, MOD::SET, -1, 0, 0).ApplyToCharacter(hero);
    // Setting -1 is stored as 0. The lower limit belongs to applying a modifier to a character;
    // ApplyToStat on its own lets values go negative.
    EXPECT_FLOAT_EQ(hero->stats->health, 0.0f);
    EXPECT_NE(dynamic_cast<zot::CharacterState_IDLE*>(hero->currentState()), nullptr);
    // The streamed part runs only when the check fails, so front is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Modifiers, DamageFactorHoldsForTheGameClockDurationThenIsExactlyOne) {
    auto* stats = hero->stats.Get();
    stats->gameStatsID.clear();  // plain damage: no difficulty scaling
    Modifier(STAT::DAMAGE_MULTIPLIER, MOD::SET, 0.5f, 5, 0).ApplyToCharacter(hero);
    // Side by side, a shorter one that keeps lowering the factor further.
    Modifier(STAT::DAMAGE_MULTIPLIER, MOD::MUL_VALUE, 0.9f, 1, 0).ApplyToCharacter(hero);
    // 0.5 x 0.9 = 0.45, both applied at once, so a hit of 10 costs 4.5 of the 100 health.
    EXPECT_FLOAT_EQ(stats->damageMultiplier, 0.45f);
    stats->ApplyDamage(10, nullptr);
    EXPECT_FLOAT_EQ(stats->health, 95.5f);

    // Every frame counts one game-clock frame (engine frame x the clock's multiplier) towards the duration.
    const int frames = static_cast<int>(5.0f / (kDt * zot::Game::timeMul));
    // Stops one frame before the five seconds are over on the game clock. The division by the
    // clock's multiplier above is what keeps this count right when that clock runs at another
    // speed than the engine.
    Step(frames - 1, kDt);
    EXPECT_LT(stats->damageMultiplier, 1.0f) << "still running";
    // Refilled so that the second hit can be read directly. The one-second factor is over by now
    // and 0.5 holds alone, so 10 costs 5.
    stats->health = 100;
    stats->ApplyDamage(10, nullptr);
    EXPECT_FLOAT_EQ(stats->health, 95.0f) << "half damage";
    Step(3, kDt);
    // Compared exactly and not approximately: once no modifier is running, the factor has to be 1
    // with no rounding left over from the multiplications.
    EXPECT_EQ(stats->damageMultiplier, 1.0f);

    // An increase is capped: the factor only ever goes down.
    Modifier(STAT::DAMAGE_MULTIPLIER, MOD::ADD_VALUE, 2, 0, 0).ApplyToCharacter(hero);
    // 1 + 2 would be 3; the maximum for this factor is 1, so damage cannot be raised this way.
    EXPECT_EQ(stats->damageMultiplier, 1.0f);
}

TEST_F(Modifiers, ChargeStaysWithinTheMeter) {
    auto* stats = hero->stats.Get();
    stats->specialAttackCharge = 50;
    // 50 + 30 = 80 at once; the next change, a quarter of a second later, would give 110 and is
    // cut to 100.
    Modifier(STAT::CHARGE, MOD::ADD_VALUE, 30, 1, 0.25f).ApplyToCharacter(hero);
    EXPECT_FLOAT_EQ(stats->specialAttackCharge, 80.0f);
    // Checked after every frame and not only at the end, so a value that passes 100 for a moment
    // is caught too. 12 frames are 1.5 s, beyond the one-second duration.
    for (int f = 0; f < 12; ++f) {
        Step(1, kDt);
        EXPECT_LE(stats->specialAttackCharge, 100.0f);
    }
    EXPECT_FLOAT_EQ(stats->specialAttackCharge, 100.0f);
    Modifier(STAT::CHARGE, MOD::ADD_VALUE, -500, 0, 0).ApplyToCharacter(hero);
    EXPECT_FLOAT_EQ(stats->specialAttackCharge, 0.0f) << "a drain empties the meter, no further";
}

TEST_F(Modifiers, RoutineLivesOnTheControllerAndEndsQuietlyWithItsCharacter) {
    Step(9, kDt);  // past the idle states' own short routines
    // The baseline for the counts below. It holds only if no other routine starts or ends in the
    // meantime, hence the settling steps before it.
    const std::size_t before = eng::Routines::RunningCount();
    const CharacterStatsModifier poison = Modifier(STAT::HEALTH, MOD::ADD_VALUE, -1, 10, 0.5f);
    poison.ApplyToCharacter(counter);
    EXPECT_EQ(eng::Routines::RunningCount(), before + 1);
    // The character goes while its ten-second drain has barely begun. One second of steps covers
    // two waits, so the routine comes up again, finds no character and ends without an error.
    eng::Destroy(counter->gameObject());
    Step(8, kDt);
    EXPECT_EQ(eng::Routines::RunningCount(), before) << "nothing left to change";

    // No character at all is reported once in the log and starts no routine, and the report is not
    // counted among the errors.
    poison.ApplyToCharacter(nullptr);
    EXPECT_EQ(CountLogged("applied to no character"), 1);
    EXPECT_EQ(eng::Routines::RunningCount(), before);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
