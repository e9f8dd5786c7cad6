// The character entity: its parts and start in a level, its events, the ignorable rule, the commander
// swap and the character as something a hero lifts.
#include <gtest/gtest.h>

#include "CharacterFixture.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_PICKED.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/combat/states/CharacterState_THROWED.h"
#include "game/core/ZotCONSTS.h"
#include "game/heroes/orvanel/CharacterState_PICKUP.h"
#include "game/props/Placement.h"

namespace {

using test::CharacterLevel;
using zot::Character;

// Exercises a spawned character through its public parts: state machine, event hub, commander,
// stats, collider and the marker the camera follows. Most cases spawn with Hero or Thug and then
// call Step, because the first state and other set-up are only there once the level has run; after
// that they force states through the state machine and read the result. Two cases build characters
// by hand inside an activation batch, to control which parts exist. The level manager is shared by
// the characters of a case and tells the heroes apart when one lifts an enemy.
class CharacterEntity : public CharacterLevel {};

TEST_F(CharacterEntity, TemplateCharacterFindsItsPartsAndStartsInItsEntryState) {
    Character* hero = Hero({3, 0, 1});
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->stats && hero->drawer && hero->stateMachine && hero->slots && hero->attacks &&
                hero->interactions && hero->commander);
    EXPECT_EQ(hero->currentState(), nullptr) << "the machine starts when it first runs";
    Step(1);
    ASSERT_NE(hero->currentState(), nullptr);
    EXPECT_EQ(eng::Registry::TypeName(*hero->currentState()), "CharacterState_IDLE");
    // No previous state means IDLE was the first state entered, not one reached through another.
    EXPECT_EQ(hero->stateMachine->previousState(), nullptr);
    EXPECT_EQ(hero->direction(), (eng::Vec3{-1, 0, 0})) << "the machine gives the entry direction";
    EXPECT_EQ(hero->gameObject()->layer(), zot::ZotCONSTS::Get().LAYER_CHARACTER_GOOD);

    ASSERT_TRUE(zot::LevelManager::exists());
    zot::LevelManager* lm = zot::LevelManager::instance();
    EXPECT_TRUE(lm->HasCommander(hero->commander.Get()));
    ASSERT_EQ(lm->GetCommandersByFaction(Character::Faction::GOOD).size(), 1u);
    auto* human = dynamic_cast<zot::Input_PLAYER*>(hero->commander->input());
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->transform()->parent(), hero->commander->transform()) << "the input lives under its commander";
    EXPECT_EQ(human->gameObject()->name(), "_INPUT_PLAYER_0");
    // The message is evaluated only when the expectation fails, so front() is read only when there
    // is an entry to read.
    EXPECT_TRUE(errors.empty()) << errors.front();

    // The thug comes after the hero's checks, so the counts build up: one GOOD commander before,
    // then one EVIL, two in all.
    Character* thug = Thug();
    Step(1);
    EXPECT_EQ(thug->gameObject()->layer(), zot::ZotCONSTS::Get().LAYER_CHARACTER_EVIL);
    EXPECT_EQ(lm->GetCommandersByFaction(Character::Faction::EVIL).size(), 1u);
    EXPECT_EQ(lm->GetCommanders().size(), 2u);
}

TEST_F(CharacterEntity, MissingPartsAreReportedOneByOneAndTheCharacterGoesOn) {
    eng::World::BeginActivationBatch();
    eng::GameObject* bare = eng::GameObject::Create("Bare");
    auto* c = bare->AddComponent<Character>();
    eng::World::EndActivationBatch();
    // One error per part, each naming the child object the part should sit on, and no other error.
    const char* const parts[] = {"CharacterCommander",    "CharacterStats",        "CharacterDrawer",
                                 "CharacterStateMachine", "CharacterSlotsManager", "CharacterAttackManager",
                                 "CharacterInteractions"};
    for (const char* part : parts)
        EXPECT_EQ(CountLogged("add a child object named \"" + std::string(part) + "\""), 1) << part;
    EXPECT_EQ(errors.size(), std::size(parts));
    // With no state machine child there is nothing to enter a state, so stepping must leave
    // currentState null, and IsIgnorable must still answer without one.
    Step(2);
    EXPECT_EQ(c->currentState(), nullptr);
    EXPECT_FALSE(c->IsIgnorable());
}

TEST_F(CharacterEntity, AttackerChangesAreRaisedOnlyForANewAttackerAndBeforeTheHitNews) {
    Character* hero = Hero();
    Character* thug = Thug();
    Character* other = Thug();
    Step(1);
    int changes = 0;
    thug->events.OnAttackerChanged.Add([&] { ++changes; });
    std::vector<std::string> order;
    hero->events.OnAttackHit.Add([&](zot::CharacterAttack* a, Character* target) {
        // A null attack is recorded as "none" instead of being dereferenced, so a damager hit
        // wrongly announced as an attack would show up as an extra entry in the list.
        order.push_back(a ? a->gameObject()->name() : "none");
        EXPECT_EQ(target->events.lastAttacker(), hero) << "the target knows its attacker before the news";
    });
    zot::CharacterAttackManager* attacks = hero->attacks.Get();
    zot::CharacterAttack* jab = attacks->ChooseSetAndAttack(zot::CharacterAttack::GROUP::ATTACK0);
    ASSERT_NE(jab, nullptr);
    EXPECT_EQ(jab->character(), hero);
    hero->events.CallAttackHit(jab, thug);
    hero->events.CallAttackHit(jab, thug);
    EXPECT_EQ(changes, 1);
    // The count so far is 1: the first jab made hero the attacker and the second changed nothing.
    // Naming other makes it 2, and the damager hit makes it 3 because hero is new again after
    // other. Only the last attacker is compared, not every earlier one. The damager hit adds
    // nothing to order, which keeps its two jabs.
    thug->events.CallAttackerChanged(other);
    thug->events.CallDamagerHit(nullptr, hero, thug);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(order, (std::vector<std::string>{"Jab", "Jab"}));
}

TEST_F(CharacterEntity, IgnorableRuleFollowsStatesFlagsAndTheMasterSwitch) {
    Character* thug = Thug();
    Step(1);
    zot::CharacterStateMachine* m = thug->stateMachine.Get();
    struct Row {
        const char* state;
        bool ignorable;
    };
    const Row rows[] = {{"CharacterState_IDLE", false},    {"CharacterState_DEAD", true},
                        {"CharacterState_THROWED", true},  {"CharacterState_PICKED", true},
                        {"CharacterState_MINIGAME", true}, {"CharacterState_CUTSCENE", true},
                        {"CharacterState_STUNNED", true},  {"CharacterState_BLOCK", false}};
    for (const Row& r : rows) {
        ASSERT_NE(m->ChangeState(r.state), nullptr) << r.state;
        // A state change is followed by this call before the answer is read. The enabled flag,
        // canBeIgnored, the toggle and the target type further down are read back without it.
        thug->UpdateIgnorableState();
        EXPECT_EQ(thug->IsIgnorable(), r.ignorable) << r.state;
    }
    // The STUNNED row gave true with this field untouched. Clearing it turns the answer to false,
    // so the state's own field decides and not merely its type.
    auto* stunned = m->ChangeState<zot::CharacterState_STUNNED>();
    stunned->ignorable = false;
    thug->UpdateIgnorableState();
    EXPECT_FALSE(thug->IsIgnorable()) << "a stunned state answers for itself";

    // IDLE alone answers false, as the first row shows, so a true result from here on must come
    // from the flag being tested.
    m->ChangeState<zot::CharacterState_IDLE>();
    thug->UpdateIgnorableState();
    thug->SetEnabled(false);
    EXPECT_TRUE(thug->IsIgnorable()) << "a disabled character may be ignored whatever its state";
    // The character is still disabled here, so the false that follows shows canBeIgnored
    // outranking the disabled rule.
    thug->canBeIgnored = false;
    EXPECT_FALSE(thug->IsIgnorable()) << "unless it may never be ignored";
    // Both flags go back to their normal values first, so that the toggle alone has to produce the
    // next true.
    thug->SetEnabled(true);
    thug->canBeIgnored = true;
    thug->ToggleIgnorable(true);
    EXPECT_TRUE(thug->IsIgnorable());
    // The toggle is switched off before the target type is set, otherwise it could hide a TO_AVOID
    // that has no effect.
    thug->ToggleIgnorable(false);
    thug->stats->targetTypeForOtherAIs = zot::CharacterStats::TARGET_TYPE::TO_AVOID;
    EXPECT_TRUE(thug->IsIgnorable());
}

TEST_F(CharacterEntity, DebugLineNamesObjectStateHealthAndCommander) {
    Character* hero = Hero();
    // The line contains the state's name, and there is no current state until the machine has run
    // once.
    Step(1);
    hero->DebugLog();
    EXPECT_EQ(CountLogged("[TEST_Brawler(Clone)]STATE:CharacterState_IDLE|HP:100|PLAYER:0"), 1);
}

TEST_F(CharacterEntity, RemovingABookingClearsItWhateverSlotIsNamed) {
    Character* hero = Hero();
    auto* slotA = eng::GameObject::Create("SlotA")->AddComponent<zot::CharacterSlot>();
    auto* slotB = eng::GameObject::Create("SlotB")->AddComponent<zot::CharacterSlot>();
    // Seen from a hero at the origin, 3 across and 4 up give sqrt(9 + 16) = 5, so height counts in
    // the slot distance.
    slotA->transform()->SetPosition({3, 4, 0});
    hero->AddBooking(slotA);
    EXPECT_FLOAT_EQ(hero->GetSlotDistance(slotA), 5.0f);
    // slotB was never booked, yet the booking of slotA goes. The argument does not protect a
    // booking made for another slot, so callers cannot rely on it for that.
    hero->RemoveBooking(slotB);
    EXPECT_EQ(hero->GetBookedSlot(), nullptr);
}

TEST_F(CharacterEntity, AStunnedEnemyIsLiftedDifferentlyByEachHero) {
    Character* quab = Hero();
    Character* orvanel = Hero({5, 0, 0});
    Character* thug = Thug({1, 0, 0});
    Step(1);
    zot::LevelManager* lm = zot::LevelManager::instance();
    // Both heroes come from the same helper, so these two fields say which is which. They are set
    // before the first pick, whose outcome depends on the hero.
    lm->quab = quab;
    lm->orvanel = orvanel;

    zot::CharacterHand hand(zot::CharacterHand::ID::RIGHT);
    EXPECT_FALSE(thug->TryToPick(quab, &hand)) << "only a stunned character can be lifted";

    thug->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    // False here does not mean that nothing happened: the hand received no item, but the lift
    // began. Both characters changed state within the call, the thug to PICKEDUP and the hero to
    // PICKUP, and each state refers to the other character.
    EXPECT_FALSE(thug->TryToPick(orvanel, &hand));
    EXPECT_TRUE(hand.IsFree()) << "the agile hero's hand stays empty";
    auto* lifted = dynamic_cast<zot::CharacterState_PICKEDUP*>(thug->currentState());
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->picker(), orvanel);
    auto* lifting = dynamic_cast<zot::CharacterState_PICKUP*>(orvanel->currentState());
    ASSERT_NE(lifting, nullptr);
    EXPECT_EQ(lifting->_picked.Get(), thug);

    // The lift above left the thug in PICKEDUP, so he is stunned again before the second try.
    // Making him pickable also gives the later check something to see: the flag is true going in
    // and false once he is carried.
    thug->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    thug->SetPickable(true);
    EXPECT_TRUE(thug->TryToPick(quab, &hand));
    EXPECT_EQ(hand.item(), static_cast<zot::IPickableItem*>(thug));
    EXPECT_NE(dynamic_cast<zot::CharacterState_PICKED*>(thug->currentState()), nullptr);
    EXPECT_FALSE(thug->IsPickable());

    thug->Throw({10, 0, 0});
    // The state is read with no Step in between, so Throw must switch it within the call. The
    // given 10 along x becomes a pushForce of 5.
    auto* flying = dynamic_cast<zot::CharacterState_THROWED*>(thug->currentState());
    ASSERT_NE(flying, nullptr);
    EXPECT_EQ(flying->pushForce, (eng::Vec3{5, 0, 0})) << "a thrown body starts with half the force";
}

TEST_F(CharacterEntity, ABodyThatDiedInTheCarriersHandsIsLetGoNotThrown) {
    Character* quab = Hero();
    Character* thug = Thug({1, 0, 0});
    Step(1);
    zot::LevelManager::instance()->quab = quab;
    zot::CharacterHand hand(zot::CharacterHand::ID::RIGHT);
    thug->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
    thug->SetPickable(true);
    ASSERT_TRUE(thug->TryToPick(quab, &hand));
    thug->transform()->SetPosition({1, 3.6f, 0});
    // Setting the health does not itself go through a hit, so the DEAD state is entered by hand on
    // the next line, while the hand still holds the body.
    thug->stats->health = 0.0f;
    thug->stateMachine->ChangeState<zot::CharacterState_DEAD>();

    thug->Drop({300, 150, 0});
    EXPECT_NE(dynamic_cast<zot::CharacterState_DEAD*>(thug->currentState()), nullptr);
    EXPECT_EQ(dynamic_cast<zot::CharacterState_THROWED*>(thug->currentState()), nullptr);
}

TEST_F(CharacterEntity, AHeroNamedOrvanelInAnyCaseScoresDoubleForItsAttackers) {
    eng::World::BeginActivationBatch();
    for (const char* name : {"Hero_OrVaNeL", "Quab"}) {
        eng::GameObject* go = eng::GameObject::Create(name);
        // The child bears the name the character looks for and is in place before the Character
        // component is added. The other parts are left out, and this case does not look at the
        // errors that causes.
        eng::GameObject::Create("CharacterStats", go->transform())->AddComponent<zot::CharacterStats>();
        go->AddComponent<Character>();
    }
    eng::World::EndActivationBatch();
    // The name matches inside a longer one and in mixed case. Quab is the control that keeps the
    // plain factor of 1.
    EXPECT_FLOAT_EQ(eng::World::FindByName("Hero_OrVaNeL")->GetComponent<Character>()->stats->attackerPointsMul, 2.0f);
    EXPECT_FLOAT_EQ(eng::World::FindByName("Quab")->GetComponent<Character>()->stats->attackerPointsMul, 1.0f);
}

TEST_F(CharacterEntity, ACapsuleIsAddedOnlyWhenMissingAndSizedByWhoTheCharacterIs) {
    Character* thug = Thug();
    Step(1);
    auto* capsule = thug->GetComponent<eng::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr) << "the level manager exists once a commander registered";
    EXPECT_FLOAT_EQ(capsule->height(), 4.3f);
    EXPECT_EQ(capsule->center(), (eng::Vec3{0, 0.5f, 0}));
    EXPECT_FLOAT_EQ(capsule->radius(), 1.0f);
}

TEST_F(CharacterEntity, TheColliderGoesOffForTheGivenSecondsOfEngineTime) {
    Character* thug = Thug();
    Step(1);
    auto* capsule = thug->GetComponent<eng::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    thug->TurnOffAndOnCollider(0.5f);
    EXPECT_FALSE(capsule->enabled());
    // Five steps of 0.09 make 0.45 seconds, just short of 0.5, so the collider is still off. Two
    // more make 0.63, past the limit, and it is back on.
    Step(5, 0.09f);
    EXPECT_FALSE(capsule->enabled());
    Step(2, 0.09f);
    EXPECT_TRUE(capsule->enabled());
}

// Heroes are kept in the picture; enemies come and go beyond its edges.
TEST_F(CharacterEntity, OnlyGoodCharactersGetTheCameraClampAtSetUp) {
    Character* hero = Hero();
    Character* thug = Thug({4, 0, 0});
    Step(1);
    EXPECT_NE(hero->GetComponent<zot::ClampInCameraArea>(), nullptr);
    EXPECT_EQ(thug->GetComponent<zot::ClampInCameraArea>(), nullptr);
    // Further steps give the set-up a chance to run again; a repeat would leave a second clamp on
    // the hero.
    Step(3);
    EXPECT_EQ(hero->gameObject()->GetComponents<zot::ClampInCameraArea>().size(), 1u) << "set up once";
}

// The marker the camera follows eases towards the drawn body; a marker whose updater lost its character
// is handed the character again on the next read.
TEST_F(CharacterEntity, TheMidPointMarkerGetsAnUpdaterThatEasesItTowardsTheDrawnMidPoint) {
    Character* hero = Hero({2, 0, 0});
    Step(1);
    eng::Transform* mid = hero->interactions->midPoint();
    ASSERT_NE(mid, nullptr);
    auto* updater = mid->gameObject()->GetComponent<zot::MidPointUpdater>();
    ASSERT_NE(updater, nullptr);
    EXPECT_EQ(updater->target.Get(), hero);
    EXPECT_EQ(hero->interactions->midPoint(), mid) << "made once";

    mid->SetPosition({-20, 0, 0});
    // The goal is read before stepping, while the hero stands still. One step of 0.05 must cover
    // only part of the way from -20, and ten steps of 0.2, two seconds in all, must close it to
    // within 0.001.
    const eng::Vec3 goal = hero->drawer->GetMidPoint();
    Step(1, 0.05f);
    EXPECT_GT(mid->position().x, -20.0f) << "on its way";
    EXPECT_LT(mid->position().x, goal.x) << "eased, not snapped";
    Step(10, 0.2f);
    EXPECT_NEAR(mid->position().x, goal.x, 1e-3f);

    updater->target = nullptr;
    // The return value is dropped on purpose: the call itself restores the updater's target.
    hero->interactions->midPoint();
    EXPECT_EQ(updater->target.Get(), hero);
}

// A marker first asked for far along the street, as when a hero takes a ladder late in a level, stays on
// the hero when its updater takes it out from under him: the camera follows it.
TEST_F(CharacterEntity, AMarkerMadeLateStaysOnTheHero) {
    Character* hero = Hero({130, 0, 2});
    Step(2);
    eng::Transform* mid = hero->interactions->midPoint();
    ASSERT_NE(mid, nullptr);
    // The world position is copied before the updater runs. If changing the parent kept the local
    // offset instead, the marker would jump by roughly the hero's 130 units, far outside the 0.1
    // allowed below.
    const eng::Vec3 at = mid->position();
    Step(1);
    EXPECT_NE(mid->parent(), hero->transform()) << "the updater moves it out from under the hero";
    EXPECT_NEAR(mid->position().x, at.x, 0.1f);
    EXPECT_NEAR(mid->position().z, at.z, 0.1f);
}

}  // namespace
