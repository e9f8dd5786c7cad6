// The attack manager's picks: the selection modes, a group of only charged attacks, the filter rule,
// the direction pick, a missing custom selector, the forced next attack and a name the set lacks.
#include <gtest/gtest.h>

#include "CombatFixture.h"
#include "game/characters/CharacterInteractions.h"
#include "game/combat/CharacterAttackSelector_CHAIN.h"

namespace {

using test::CombatLevel;
using zot::CharacterAttack;
using zot::CharacterAttackManager;
using G = CharacterAttack::GROUP;
using Mode = CharacterAttackManager::SELECTION_MODE;

// Swaps any attack for its fallback.
class TEST_SwapFilter : public zot::CharacterAttackFilter {
public:
    // Ignores both arguments, so whichever attack it guards, the answer is the fallback, or null
    // if none was set.
    CharacterAttack* Filter(zot::Character*, CharacterAttack*) override { return fallback.Get(); }
};
// Runs during static initialisation, before any test starts; the constant is there only for that
// registration.
const auto kReg = eng::Register<TEST_SwapFilter, zot::CharacterAttackFilter>("TEST_SwapFilter");

// The set made for the enemy has Side, Front and Back in ATTACK0, Swapped alone in ATTACK1 and
// only a charged attack in COMBO0. ATTACK1_FALLBACK stays empty, to test a group without attacks.
class Manager : public CombatLevel {
protected:
    void SetUp() override {
        CombatLevel::SetUp();
        UseChainHero();
        Build();
        thug = Enemy({0, 0, 0});
        // A second manager on the enemy with a set made here.
        eng::GameObject* go = eng::GameObject::Create("TestAttacks", thug->transform());
        // Created before the others because order matters: the first child is the set's first
        // attack, the one given when a group has nothing to offer.
        swap = Add(go, "Swapped", G::ATTACK1);
        side = Add(go, "Side", G::ATTACK0);
        front = Add(go, "Front", G::ATTACK0, CharacterAttack::DIRECTION::FRONT);
        back = Add(go, "Back", G::ATTACK0, CharacterAttack::DIRECTION::BACK);
        charged = eng::GameObject::Create("Charged", go->transform())->AddComponent<zot::CharacterAttack_CHARGED>();
        charged->group = G::COMBO0;
        auto* f = eng::GameObject::Create("Filter", go->transform())->AddComponent<TEST_SwapFilter>();
        f->fallback = swap;
        // Only Side has a filter, so a result of "Swapped" from ATTACK0 shows that Side was picked
        // and then filtered.
        side->filter = f;
        first = side;  // hierarchy order: Swapped first, then Side
        // Added once all the attacks are in place beneath the object. It has no mode yet; tests
        // that use it call Init first.
        manager = go->AddComponent<CharacterAttackManager>();
    }
    CharacterAttack* Add(eng::GameObject* parent, const char* name, G group,
                         CharacterAttack::DIRECTION dir = CharacterAttack::DIRECTION::SIDE) {
        auto* a = eng::GameObject::Create(name, parent->transform())->AddComponent<CharacterAttack>();
        a->group = group;
        a->direction = dir;
        return a;
    }
    void Init(Mode mode) {
        manager->selectionMode = mode;
        manager->Initialize();
    }
    // Turns null into "none", so a missing pick fails as a readable comparison and is never
    // dereferenced.
    static std::string Name(CharacterAttack* a) { return a ? a->gameObject()->name() : "none"; }
    zot::Character* thug = nullptr;
    CharacterAttackManager* manager = nullptr;
    CharacterAttack *swap = nullptr, *side = nullptr, *front = nullptr, *back = nullptr, *first = nullptr;
    zot::CharacterAttack_CHARGED* charged = nullptr;
};

TEST_F(Manager, FirstModeAndTheFilterRule) {
    Init(Mode::FIRST);
    EXPECT_EQ(Name(manager->ChooseSetAndAttack(G::ATTACK0)), "Side") << "the group's first, unfiltered";
    EXPECT_EQ(Name(manager->lastAttack.Get()), "Side");
    // The set's first attack is Swapped, which has no filter of its own and so comes out
    // unchanged.
    EXPECT_EQ(Name(manager->ChooseSetAndAttack(G::ATTACK1_FALLBACK)), "Swapped")
        << "no such group: the set's first attack through its filter";
}

TEST_F(Manager, AChargedOnlyGroupGivesTheSetsFirstAndTheChargedAttackOnlyWhenAskedFor) {
    Init(Mode::RANDOM);
    // Charged is the only attack in COMBO0, so any draw from the group itself would give it; the
    // ten picks show that ordinary choosing passes it over.
    for (int i = 0; i < 10; ++i) EXPECT_NE(manager->ChooseSetAndAttack(G::COMBO0), charged);
    EXPECT_EQ(manager->GetChargedAttack(G::COMBO0), charged);
    // Asking for the charged attack also makes it the current one.
    EXPECT_EQ(manager->GetCurrentAttack(), charged);
    // Twenty draws make it likely that each of the three attacks comes up, yet the check holds for
    // any sequence: Front and Back come out as they are, Side as Swapped.
    for (int i = 0; i < 20; ++i) {
        CharacterAttack* a = manager->ChooseSetAndAttack(G::ATTACK0);
        EXPECT_TRUE(a == front || a == back || a == swap) << Name(a) << ": Side always swaps through its filter";
    }
}

TEST_F(Manager, TheDirectionPickFollowsTheFacing) {
    Init(Mode::DIRECTION);
    struct Case {
        eng::Vec3 facing;
        const char* expected;
    };
    // Facing along x picks Side, which its filter turns into Swapped. The other two keep a small x
    // of 0.2, so the larger z has to decide: negative gives Front, positive gives Back.
    const Case cases[] = {{{1, 0, 0}, "Swapped"}, {{0.2f, 0, -1}, "Front"}, {{0.2f, 0, 1}, "Back"}};
    for (const Case& c : cases) {
        thug->SetDirection(c.facing);
        EXPECT_EQ(Name(manager->ChooseSetAndAttack(G::ATTACK0)), c.expected);
    }
}

TEST_F(Manager, ACustomSelectorModeWithoutASelectorStillPicks) {
    Init(Mode::CUSTOM_SELECTOR);
    // Without a selector the group's first attack is returned unfiltered, just as in FIRST mode;
    // through the filter it would be Swapped.
    EXPECT_EQ(Name(manager->ChooseSetAndAttack(G::ATTACK0)), "Side");
    EXPECT_EQ(Name(manager->ForceNextAttackByName("Back")), "Back") << "returned, but nothing is forced";
    EXPECT_EQ(Name(manager->ChooseSetAndAttack(G::ATTACK0)), "Side");
}

// A name the set lacks answers none, wherever it is asked: never another attack in its place.
TEST_F(Manager, AMissingNameAnswersNone) {
    Init(Mode::FIRST);
    EXPECT_EQ(Name(manager->GetByName("Front")), "Front");
    EXPECT_EQ(manager->GetByName("Nobody"), nullptr);
    EXPECT_EQ(manager->ForceNextAttackByName("Nobody"), nullptr);
    // Sets a real attack first, so that the missing name has something to clear; otherwise the
    // null checks would pass without it.
    manager->SetAttack("Side");
    manager->SetAttack("Nobody");
    EXPECT_EQ(manager->GetCurrentAttack(), nullptr) << "no current attack rather than the wrong one";
    EXPECT_EQ(manager->lastAttack.Get(), nullptr);
    manager->RemoveAttack("Nobody");
    EXPECT_EQ(Name(manager->GetByName("Swapped")), "Swapped") << "removing a missing name removes nothing";
}

TEST_F(Manager, TheChainSelectorWalksTheGroupOnFollowUps) {
    // Uses the hero's own manager, which has a chain selector, instead of the one built in SetUp.
    CharacterAttackManager* heroAttacks = quab->attacks.Get();
    ASSERT_NE(heroAttacks->selector(), nullptr);
    EXPECT_EQ(Name(heroAttacks->ChooseSetAndAttack(G::ATTACK0)), "Punch1");
    // While this flag is set, each pick moves one step along the group, from Punch1 to Punch2 to
    // Punch3. With it cleared, the next pick starts over at Punch1.
    quab->interactions->attackInputsDownToConcatenate = true;
    EXPECT_EQ(Name(heroAttacks->ChooseSetAndAttack(G::ATTACK0)), "Punch2");
    EXPECT_EQ(Name(heroAttacks->ChooseSetAndAttack(G::ATTACK0)), "Punch3");
    quab->interactions->attackInputsDownToConcatenate = false;
    EXPECT_EQ(Name(heroAttacks->ChooseSetAndAttack(G::ATTACK0)), "Punch1");
    EXPECT_EQ(Name(heroAttacks->ChooseSetAndAttack(G::ATTACK1)), "Heavy");
    // The flag is still off, so the chain alone would give Punch1 here; Punch3 can only come from
    // the forced name.
    heroAttacks->ForceNextAttackByName("Punch3");
    EXPECT_EQ(Name(heroAttacks->ChooseSetAndAttack(G::ATTACK0)), "Punch3") << "a forced attack comes first";
}

}  // namespace
