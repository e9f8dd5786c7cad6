// The rule conditions on fixture characters: selections by name, by attack area and by slot, with their
// alias bookkeeping and reports, and the tests that read the selected characters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "engine/core/GameObject.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/input/IInput.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/rules/DirectorConditions.h"
#include "game/combat/states/CharacterState_BLOCKED.h"

namespace {

using test::CombatLevel;
using zot::Character;
using zot::DirectorRule;
using BS = zot::InputState::ButtonState;
using TAGS = zot::CharacterStats::TAGS;

// Each test here asks a rule condition through Check(rule) and reads two things back: the
// characters that rule.GetCharacter gives for the aliases, and the lines collected in errors. The
// fixture builds the level, turns the hero towards +x and registers him as "Quab", because the
// conditions look their source up by that name in the rule. One rule is shared by the conditions
// of a test, so an alias filled by one check stays readable after the next. Most conditions are
// checked on hand-set positions, tags, slots and buttons, without running frames in between.
class Conditions : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        Build();
        // Ahead offsets along world x, so it means "in front of the hero" while he faces +x.
        quab->SetDirection({1, 0, 0});
        rule.AddCharacter("Quab", quab);
    }
    // Counts the lines that begin with the director's prefix and contain the fragment; rfind with
    // position 0 is a starts-with test. The count runs over everything logged since errors was
    // last cleared, not just over the latest check.
    int Reported(const std::string& fragment) const {
        int n = 0;
        for (const std::string& e : errors)
            if (e.rfind("DIRECTOR :", 0) == 0 && e.find(fragment) != std::string::npos) ++n;
        return n;
    }
    // Reads the hero's position at the time of the call. A negative x gives a point behind him.
    eng::Vec3 Ahead(float x) const { return quab->GetPosition() + eng::Vec3{x, 0, 0}; }
    DirectorRule rule;
};

TEST_F(Conditions, SelectCharacterKeepsWhatItFoundUntilItIsGone) {
    Character* e = Enemy(Ahead(6));
    const std::string name = e->gameObject()->name() + "_X";
    // Renamed before the condition is built, so that the name it looks up is the one the object
    // carries.
    e->gameObject()->SetName(name);
    zot::SelectCharacter select(name);
    select.SetMustBeAlive(true).As({"E"});
    e->stats->health = 0.0f;
    EXPECT_FALSE(select.Check(rule));  // looked up dead: refused, quietly
    e->stats->health = 50.0f;
    ASSERT_TRUE(select.Check(rule));
    EXPECT_EQ(rule.GetCharacter("E"), e);
    e->stats->health = 0.0f;
    EXPECT_TRUE(select.Check(rule));  // already held: health no longer asked
    // From here e points to a destroyed character and must not be read; the name was copied above
    // for the report.
    eng::DestroyImmediate(e->gameObject());
    EXPECT_FALSE(select.Check(rule));
    // The count covers the whole test, so it also shows that the refusal of the dead enemy wrote
    // no such line.
    EXPECT_EQ(Reported(name + " G.O. NOT FOUND"), 1);

    // An object with the right name but no Character on it: found by name, then refused with a
    // report of its own.
    eng::GameObject::Create("NotACharacter");
    zot::SelectCharacter plain("NotACharacter");
    plain.As({"P"});
    EXPECT_FALSE(plain.Check(rule));
    EXPECT_EQ(Reported("NotACharacter Is not a Character"), 1);
}

TEST_F(Conditions, AttackAreaTakesTheFirstRegisteredAndRefreshDecidesWhatAFailureLeaves) {
    Character* far = Enemy(Ahead(2.0f));   // registered first, farther from the sphere centre
    Character* near = Enemy(Ahead(1.2f));  // at the centre
    zot::SelectOneCharacterOnAttackArea keep("Quab", "Punch1", 0);
    keep.As({"EnemyA"});
    zot::SelectOneCharacterOnAttackArea refresh("Quab", "Punch1", 0);
    // The two conditions differ in Refresh alone, so what differs after the failure below comes
    // from it.
    refresh.As({"EnemyB"}).Refresh();
    ASSERT_TRUE(keep.Check(rule));
    ASSERT_TRUE(refresh.Check(rule));
    EXPECT_EQ(rule.GetCharacter("EnemyA"), far);
    EXPECT_EQ(rule.GetCharacter("EnemyB"), far);
    // Nobody in the area any more.
    for (Character* e : {far, near}) e->transform()->SetPosition(Ahead(-8.0f));
    // Both checks fail alike, but the alias without Refresh still names the enemy found earlier.
    // Code that uses such an alias has to go by the result of Check, not by the alias being set.
    EXPECT_FALSE(keep.Check(rule));
    EXPECT_FALSE(refresh.Check(rule));
    EXPECT_EQ(rule.GetCharacter("EnemyA"), far);
    EXPECT_EQ(rule.GetCharacter("EnemyB"), nullptr);
}

TEST_F(Conditions, AttackAreaRefusesBossesAndMovesOnlyWhenForced) {
    Character* e = Enemy(Ahead(1.9f));
    // The last argument forces the enemy into place: one standing at 1.9 ends at 1.2, the centre
    // of the attack sphere.
    zot::SelectOneCharacterOnAttackArea forced("Quab", "Punch1", 0, true);
    forced.As({"EnemyA"});
    e->stats->tags |= static_cast<std::uint32_t>(TAGS::BOSS);
    EXPECT_FALSE(forced.Check(rule));
    // The refusal comes before the move: the boss still stands where he was put.
    test::ExpectVec3(e->GetPosition(), Ahead(1.9f), 0.05f);
    // Clears the one bit and leaves the enemy's other tags as they were.
    e->stats->tags &= ~static_cast<std::uint32_t>(TAGS::BOSS);
    ASSERT_TRUE(forced.Check(rule));
    EXPECT_NEAR(e->GetPosition().x, Ahead(1.2f).x, 0.05f);
}

TEST_F(Conditions, AnAttackTheHeroLacksIsReportedEveryTime) {
    Enemy(Ahead(1.2f));
    zot::SelectOneCharacterOnAttackArea select("Quab", "NoSuchAttack", 0);
    select.As({"EnemyA"});
    EXPECT_FALSE(select.Check(rule));
    EXPECT_FALSE(select.Check(rule));
    // The fragment is compared as written, with its leading spaces and its single unclosed quote.
    // Two checks give two lines, so a failed lookup is not remembered as reported.
    EXPECT_EQ(Reported("  ATTACK 'NoSuchAttack NOT FOUND FOR Quab"), 2) << "asked again, never another attack";

    // One he has, though not in the set he fights with now (held, the agile hero has only his held
    // moves): nobody is selected, and nothing is reported.
    rule.AddCharacter("Orvanel", orvanel);
    orvanel->stateMachine->ChangeState<zot::CharacterState_BLOCKED>();
    zot::SelectOneCharacterOnAttackArea held("Orvanel", "FistUR", 0);
    held.As({"EnemyB"});
    EXPECT_FALSE(held.Check(rule));
    EXPECT_EQ(Reported("FistUR"), 0);
    EXPECT_EQ(rule.GetCharacter("EnemyA"), nullptr);

    zot::SelectOneCharacterOnAttackArea nobody("Nobody", "Punch1", 0);
    EXPECT_FALSE(nobody.Check(rule));
    EXPECT_EQ(Reported(" YOU MUST TELL ME WHO IS Nobody FIRST"), 1);
}

TEST_F(Conditions, TwoAreasNeedTwoDifferentEnemiesAndNoBoss) {
    zot::CharacterAttack* punch = AttackNamed(quab, "Punch1");
    ASSERT_NE(punch, nullptr);
    // A copy, not a reference: push_back may move the areas in memory, and the first area must
    // keep its own point.
    zot::CharacterAttack::AttackArea back = punch->targetAreas[0];
    back.point = {-1.2f, 0, 0};
    punch->targetAreas.push_back(back);
    // Index 1 means the area added above only as long as Punch1 brings a single area of its own.
    zot::SelectTwoCharacterOnAttackAreas two("Quab", "Punch1", {0, 1});
    two.As({"EnemyA", "EnemyB"});

    // One enemy reaching into both spheres is taken once: no second enemy.
    Character* a = Enemy(quab->GetPosition() + eng::Vec3{0, 0, 0.2f});
    // He stands about 1.22 from either sphere centre, since they lie at +1.2 and -1.2 and he is
    // 0.2 to the side. With sphere radius 1 and body radius 0.9 he touches both.
    EXPECT_FALSE(two.Check(rule));
    a->transform()->SetPosition(Ahead(1.2f));
    Character* b = Enemy(Ahead(-1.2f));
    ASSERT_TRUE(two.Check(rule));
    EXPECT_EQ(rule.GetCharacter("EnemyA"), a);
    EXPECT_EQ(rule.GetCharacter("EnemyB"), b);
    b->stats->tags |= static_cast<std::uint32_t>(TAGS::BOSS);
    // Nobody has moved since the check that passed, so the tag alone makes it fail.
    EXPECT_FALSE(two.Check(rule));
}

TEST_F(Conditions, SlotSelectionsReadFullSlots) {
    Character* e = Enemy(Ahead(6));
    Character* f = Enemy(Ahead(-6));
    auto& front = quab->slots->GetFrontSlots();
    ASSERT_FALSE(front.empty());
    zot::CharacterSlot* slot = front.front().Get();
    zot::SelectOneCharacterOnFrontalSlots one("Quab");
    one.As({"EnemyA"});
    // A plain enemy has no top or bottom slot: nothing to hold there.
    rule.AddCharacter("Thug", e);
    zot::SelectTwoCharacterOnTopAndBottomSlots bare("Thug");
    bare.As({"Top", "Bottom"});
    // Missing slots do not fail the condition. True comes here without a held character, so a rule
    // must not take it as proof that both aliases are filled.
    EXPECT_TRUE(bare.Check(rule));
    EXPECT_FALSE(one.Check(rule));
    // Filling a slot takes two steps: Book names the character, and SetState marks the slot as
    // FULL.
    ASSERT_TRUE(slot->Book(e));
    slot->SetState(zot::CharacterSlot::State::FULL);
    EXPECT_TRUE(one.Check(rule));
    EXPECT_EQ(rule.GetCharacter("EnemyA"), e);
    // The same enemy is booked on the top slot below, so he gives up this one first.
    slot->UnBook();

    // The hero's own: both must be full.
    ASSERT_FALSE(quab->slots->GetTopSlots().empty());
    ASSERT_FALSE(quab->slots->GetBottomSlots().empty());
    zot::CharacterSlot* top = quab->slots->GetTopSlots().front().Get();
    zot::CharacterSlot* bottom = quab->slots->GetBottomSlots().front().Get();
    zot::SelectTwoCharacterOnTopAndBottomSlots topBottom("Quab");
    topBottom.As({"Top", "Bottom"});
    // The hero has both slots and they are empty, which fails, unlike the enemy above who has
    // none.
    EXPECT_FALSE(topBottom.Check(rule));
    ASSERT_TRUE(top->Book(e));
    EXPECT_FALSE(topBottom.Check(rule));  // booked is not full
    top->SetState(zot::CharacterSlot::State::FULL);
    EXPECT_FALSE(topBottom.Check(rule));  // nobody below yet
    ASSERT_TRUE(bottom->Book(f));
    bottom->SetState(zot::CharacterSlot::State::FULL);
    EXPECT_TRUE(topBottom.Check(rule));
    EXPECT_EQ(rule.GetCharacter("Top"), e);
    EXPECT_EQ(rule.GetCharacter("Bottom"), f);
}

TEST_F(Conditions, SurroundedCountsAtMostFourEnemies) {
    // Puts five enemies on alternating sides, from z 0 to 1.2: the first at x -1, the second at x
    // +1 and z 0.3, and so on. None share a spot.
    for (int i = 0; i < 5; ++i) Enemy(quab->GetPosition() + eng::Vec3{i % 2 ? 1.0f : -1.0f, 0, 0.3f * i});
    zot::IsSurrounded three("Quab", 3), four("Quab", 4), five("Quab", 5);
    EXPECT_TRUE(three.Check(rule));
    EXPECT_TRUE(four.Check(rule));
    EXPECT_EQ(four._enemies.size(), 4u);
    // Five do stand around him, but the list stops at four, so asking for five cannot succeed.
    EXPECT_FALSE(five.Check(rule));
}

TEST_F(Conditions, TestsOnTheSelectedCharactersAsATable) {
    Character* e = Enemy(Ahead(2));
    e->SetDirection({-1, 0, 0});
    rule.AddCharacter("Enemy", e);
    rule.AddCharacter("Twin", Enemy(Ahead(2)));
    // A reference to the live input. The table runs no frame, so the buttons stay as set here.
    zot::InputState& raw = quab->commander->input()->state();
    raw.attack1 = BS::DOWN;
    raw.attack0 = BS::PRESSING;
    raw.block = BS::PRESSING;
    raw.grab = BS::UP;
    quab->stats->tags |= static_cast<std::uint32_t>(TAGS::CAN_BLOCK);

    struct Case {
        const char* what;
        std::shared_ptr<DirectorRule::Condition> condition;
        bool expected;
        const char* report;  // a DIRECTOR line it must write, or none
    };
    auto notIdle = std::make_shared<zot::CharacterIsOnState<zot::CharacterState_IDLE>>("Quab");
    notIdle->Not();
    // The bool of HasAttackInput picks the button: true reads attack1, false attack0. An attack
    // button must be DOWN, and PRESSING is refused, while a block button that is PRESSING counts.
    // Enemy and Twin stand on the same spot, so there is no direction from one to the other and
    // looking fails both ways.
    const Case cases[] = {
        {"attack 1 down", std::make_shared<zot::HasAttackInput>("Quab", true), true, nullptr},
        {"attack 0 only held", std::make_shared<zot::HasAttackInput>("Quab", false), false, nullptr},
        {"block held", std::make_shared<zot::HasBlockInput>("Quab"), true, nullptr},
        {"grab released", std::make_shared<zot::HasGrabInput>("Quab"), false, nullptr},
        {"input of nobody", std::make_shared<zot::HasBlockInput>("Ghost"), false, "WHO IS Ghost FIRST"},
        {"tag held", std::make_shared<zot::CharacterHasTag>("Quab", TAGS::CAN_BLOCK), true, nullptr},
        {"every bit needed", std::make_shared<zot::CharacterHasTag>("Quab", TAGS::CAN_BLOCK | TAGS::BOSS), false,
         nullptr},
        {"tag of nobody", std::make_shared<zot::CharacterHasTag>("Ghost", TAGS::DEFAULT), false, nullptr},
        {"empty hand", std::make_shared<zot::CharacterHasItemInHand>("Quab", 0), false, nullptr},
        {"hero faces the enemy", std::make_shared<zot::CharacterIsLookingAt>("Quab", "Enemy"), true, nullptr},
        {"enemy faces the hero", std::make_shared<zot::CharacterIsLookingAt>("Enemy", "Quab"), true, nullptr},
        {"enemy turned away", std::make_shared<zot::CharacterIsLookingAt>("Enemy", "Twin"), false, nullptr},
        {"same spot", std::make_shared<zot::CharacterIsLookingAt>("Twin", "Enemy"), false, nullptr},
        {"source tested first", std::make_shared<zot::CharacterIsLookingAt>("Ghost", "Nobody"), false,
         "WHO IS Ghost FIRST"},
        {"idle", std::make_shared<zot::CharacterIsOnState<zot::CharacterState_IDLE>>("Quab"), true, nullptr},
        {"idle, negated", notIdle, false, nullptr},
        {"not attacking counts as asked", std::make_shared<zot::CharacterIsAttacking>("Quab", "Punch", true), true,
         nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that the single report expected below belongs to this case,
        // and a case without a report must leave the list empty.
        errors.clear();
        EXPECT_EQ(c.condition->Check(rule), c.expected) << c.what;
        if (c.report) EXPECT_EQ(Reported(c.report), 1) << c.what;
        else EXPECT_TRUE(errors.empty()) << c.what;
    }
    rule.AddCharacter("Twin", e);
    e->SetDirection({1, 0, 0});
    // The same pair passed in the table; he has since been turned to +x, away from the hero.
    EXPECT_FALSE(zot::CharacterIsLookingAt("Enemy", "Quab").Check(rule));

    // A character whose machine has not started has no state: not idle, so the negated test holds.
    Character* fresh = Spawn("Characters/ENEMY_BASE", Ahead(9));
    rule.AddCharacter("Fresh", fresh);
    zot::CharacterIsOnState<zot::CharacterState_IDLE> freshNotIdle("Fresh");
    freshNotIdle.Not();
    EXPECT_TRUE(freshNotIdle.Check(rule));
}

TEST_F(Conditions, AttackNameTestWhileAttacking) {
    StartAttack(quab, AttackNamed(quab, "Punch2"));
    zot::CharacterIsAttacking punching("Quab", "Punch", false);
    zot::CharacterIsAttacking notHeavy("Quab", "Heavy", false);
    notHeavy.Not();
    // The last argument is the answer while no attack runs, as the table shows. During an attack
    // the name decides: "Punch" matches Punch2, "Heavy" does not, and true no longer helps.
    zot::CharacterIsAttacking heavy("Quab", "Heavy", true);
    EXPECT_TRUE(punching.Check(rule));
    EXPECT_TRUE(notHeavy.Check(rule));
    EXPECT_FALSE(heavy.Check(rule));
    EXPECT_GT(CountLogged("AAAAAAAAAAAAAAAAAAAA Punch2   False"), 0);
}

TEST_F(Conditions, ProbabilityDrawsEveryQuarterSecondOfGameTime) {
    // The two ends of the range make a random condition testable: once drawn, 0 must fail and 100
    // must pass.
    zot::Probability never(0), always(100);
    bool sawNever = false;
    EXPECT_FALSE(always.Check(rule));  // no draw yet
    int frames = 1;
    // The limit ends the loop if no draw ever comes, and the test then fails on the count instead
    // of hanging.
    while (!always.Check(rule) && frames < 60) {
        sawNever = sawNever || never.Check(rule);
        Step(1);
        ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_GT(frames, 5);  // more than a quarter second at the game's faster clock
    // Two seconds of frames span several draws, and the answer has to hold between draws as well
    // as on them.
    for (int i = 0; i < 120; ++i) {
        Step(1);
        sawNever = sawNever || never.Check(rule);
        EXPECT_TRUE(always.Check(rule));
    }
    EXPECT_FALSE(sawNever);
}

}  // namespace
