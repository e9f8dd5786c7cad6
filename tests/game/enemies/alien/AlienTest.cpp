// The alien of the shipped templates: what its shield lets through in each mood, the row of buttons that
// frees a hero it holds, the hand-back of a computer partner at the limit, the blows its stare shrugs off, an alien on its own chart that
// closes in on a standing hero and takes him over, and what its selector turns to while the powers are busy.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../EnemyFixture.h"
#include "engine/render/Sprite.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/enemies/alien/CharacterAttackSelector_ALIEN.h"
#include "game/enemies/alien/CharacterAttack_PSYCHIC.h"
#include "game/enemies/alien/CharacterAttack_TELEKINETIC.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/enemies/alien/states/CharacterState_ALIEN.h"
#include "game/levels/runtime/PlayerManager.h"

namespace {

using zot::Character;
using Alien = zot::CharacterStats_ALIEN;
using MS = Alien::MENTAL_STATE;
using Psychic = zot::CharacterAttack_PSYCHIC;
using Tk = zot::CharacterAttack_TELEKINETIC;

class AlienFight : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        Place(quab, {-25, 0, 6});
        Place(orvanel, {25, 0, 6});
    }
    Character* AlienAt(const eng::Vec3& at, const char* templ = "ENEMY_ALIEN_BOTH") {
        Character* a = EnemyOf(templ, at);
        if (a) Place(a, at);
        return a;
    }
    // A psychic alien stares at `target` (bound to its slot as given) while `away` stands out of reach;
    // true once the target is held.
    bool TakeOver(Character* target, Character* away, int slot, zot::Player::CONTROLLER controller,
                  zot::Player::CHARACTER hero) {
        Character* alien = starer = AlienAt({0, 0, 0}, "ENEMY_ALIEN_PSYCHIC");
        auto* psychic = alien ? dynamic_cast<Psychic*>(Move(alien, "Psychic")) : nullptr;
        if (!psychic) return false;
        Place(away, {-60, 0, 8});
        Place(target, {4, 0, 0});
        Slot(slot).Bind(nullptr, controller, hero);
        Step(1);
        StartAttack(alien, psychic);
        Step(2);
        return target->interactions->psychicControlled;
    }
    Character* starer = nullptr;  // the alien of the last take-over
    static zot::CharacterAttack* Move(Character* c, const std::string& name) {
        for (zot::CharacterAttack* a : c->attacks->allAttacks())
            if (a->gameObject()->name() == name) return a;
        return nullptr;
    }
};

TEST_F(AlienFight, TheShieldLetsThroughWhatEachMoodAllows) {
    Character* alien = AlienAt({0, 0, 0});
    ASSERT_NE(alien, nullptr);
    Alien* stats = Alien::Get(alien);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(Alien::Get(quab), nullptr);
    zot::CharacterAttack* blow = quab->attacks->allAttacks().front();
    ASSERT_NE(blow, nullptr);
    const std::string blowName = blow->gameObject()->name();
    // Faces left: a hero on its right stands behind it. The drawer's side follows in the next frame.
    alien->SetDirection({-1, 0, 0});
    if (zot::CharacterState* s = alien->currentState()) s->inputState().lookVector = {-1, 0, 0};
    Step(1);
    ASSERT_TRUE(alien->drawer->GetMainSprite() && alien->drawer->GetMainSprite()->flipX());
    struct Case {
        const char* what;
        MS mood;
        bool boss, interPhase, behind, doubleSlap, strength;
        float expected;  // of 100
    };
    const Case cases[] = {
        {"default, front", MS::DEFAULT, false, false, false, false, false, 0},
        {"default, behind", MS::DEFAULT, false, false, true, false, false, 5},
        {"default, double slap from the front", MS::DEFAULT, false, false, false, true, false, 5},
        {"default, strength from the front", MS::DEFAULT, false, false, false, false, true, 100},
        {"default, strength from behind: the back rule first", MS::DEFAULT, false, false, true, false, true, 5},
        {"mad", MS::MAD, false, false, true, false, true, 0},
        {"reset", MS::RESET, false, false, false, false, false, 100},
        {"boss reset: capped", MS::RESET, true, false, false, false, false, 25},
        {"boss between phases, reset", MS::RESET, true, true, false, false, true, 0},
        {"boss between phases, default behind", MS::DEFAULT, true, true, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats->mentalState = c.mood;
        stats->tags = c.boss ? 3u : 1u;
        stats->interPhase = c.interPhase;
        quab->stats->hasPowerupStrength = c.strength;
        blow->gameObject()->SetName(c.doubleSlap ? "Slap_DOUBLE" : blowName);
        Place(quab, {c.behind ? 1.5f : -1.5f, 0, 0});
        EXPECT_NEAR(stats->FilterAttackDamage(blow, nullptr, 100.0f), c.expected, 0.001f);
    }
}

TEST_F(AlienFight, TheFreeingRowTakesRightPressesInOrderAndLocksOnAWrongOne) {
    Character* alien = AlienAt({0, 0, 0});
    ASSERT_NE(alien, nullptr);
    auto* psychic = dynamic_cast<Psychic*>(Move(alien, "Psychic"));
    ASSERT_NE(psychic, nullptr);
    using Frame = std::set<std::string>;
    struct Case {
        const char* what;
        std::vector<Frame> frames;  // the actions that went down, one entry per 0.1 s frame
        std::vector<std::string> left;
    };
    const std::vector<std::string> row{"Grab", "Grab", "Attack0"};
    const Case cases[] = {
        {"right presses in order free the hero", {{"Grab"}, {"Grab"}, {"Attack0"}}, {}},
        {"a frame without presses changes nothing", {{"Grab"}, {}, {"Grab"}}, {"Attack0"}},
        {"a wrong press first keeps the row", {{"Block"}}, row},
        {"a right and a wrong press together count as wrong", {{"Grab", "Block"}}, row},
        {"presses during the penalty are ignored", {{"Block"}, {"Grab"}, {"Grab"}, {"Grab"}}, row},
        {"the row is read again once the second is over",
         {{"Block"}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {"Grab"}},
         {"Grab", "Attack0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> seq = row;
        psychic->errorCooldown = 0.0f;
        for (const Frame& f : c.frames)
            psychic->ReadUnlockButtons(seq, 0.1f, [&](const std::string& a) { return f.count(a) > 0; });
        EXPECT_EQ(seq, c.left);
    }
    const std::vector<std::string> drawn = psychic->GetUnlockSequence();
    ASSERT_EQ(drawn.size(), 3u);
    for (const std::string& a : drawn)
        EXPECT_TRUE(a == "Attack0" || a == "Attack1" || a == "Grab" || a == "Block") << a;
}

TEST_F(AlienFight, AComputerPartnerTakenOverGoesBackToItsSideAfterSixSeconds) {
    ASSERT_TRUE(TakeOver(orvanel, quab, 1, zot::Player::CONTROLLER::CPU, zot::Player::CHARACTER::ORVANEL));
    EXPECT_EQ(orvanel->faction, Character::Faction::EVIL);
    EXPECT_TRUE(Psychic::isRunning);
    // Nothing it or anyone does frees it early; the limit does.
    EXPECT_FALSE(StepUntil([&] { return !orvanel->interactions->psychicControlled; }, 5.5f * 60));
    EXPECT_TRUE(StepUntil([&] { return !orvanel->interactions->psychicControlled; }, 60));
    EXPECT_EQ(orvanel->faction, Character::Faction::GOOD);
    EXPECT_TRUE(Psychic::cooldown);
    EXPECT_NE(CommanderOf<zot::CharacterCommander_CPU>(orvanel), nullptr);
}

// Its stare holds the partner and its shield is up: the heavy hero's blows, from behind it as from in
// front, neither harm it nor break its stare, and the partner stays held.
TEST_F(AlienFight, BlowsOnAnAlienHoldingAPartnerNeitherHarmItNorFreeHim) {
    ASSERT_TRUE(TakeOver(orvanel, quab, 1, zot::Player::CONTROLLER::CPU, zot::Player::CHARACTER::ORVANEL));
    Character* alien = starer;
    ASSERT_NE(dynamic_cast<zot::CharacterState_ATTACK_ALIEN*>(alien->currentState()), nullptr);
    const float health = alien->stats->health;
    zot::CharacterAttack* punch = AttackNamed(quab, "Punch1");
    ASSERT_NE(punch, nullptr);
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0.0f ? "from its left" : "from its right");
        Place(quab, alien->GetPosition() + eng::Vec3{side * 1.2f, 0, 0});
        quab->SetDirection({-side, 0, 0});
        Step(1);
        StartAttack(quab, punch);
        ASSERT_TRUE(StepUntil([&] { return punch->_hitted || punch->_blocked; }, 60)) << "the punch reached it";
        Step(10);
        EXPECT_EQ(alien->stats->health, health);
        EXPECT_NE(dynamic_cast<zot::CharacterState_ATTACK_ALIEN*>(alien->currentState()), nullptr)
            << alien->currentState();
        EXPECT_TRUE(orvanel->interactions->psychicControlled);
    }
}

TEST_F(AlienFight, AHumanHeroLetGoIsDrivenByItsPlayerAgainAtOnce) {
    ASSERT_TRUE(TakeOver(quab, orvanel, 0, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB));
    EXPECT_EQ(quab->interactions->previousInputPlayer, 0);
    EXPECT_EQ(quab->interactions->psychicUnlockSequence.size(), 3u);
    quab->interactions->psychicUnlockSequence.clear();  // the row pressed through
    ASSERT_TRUE(StepUntil([&] { return !quab->interactions->psychicControlled; }, 10));
    // The player's commander has its input in the frame it comes back: the next take-over must find the
    // human behind it, and the player must move the hero.
    auto* human = CommanderOf<zot::CharacterCommander_PLAYER>(quab);
    ASSERT_NE(human, nullptr);
    auto* keys = dynamic_cast<zot::Input_PLAYER*>(human->input());
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->playerID, 0);
    EXPECT_EQ(quab->faction, Character::Faction::GOOD);
}

// The take-over as a level brings it: the alien walks its own chart to a slot the heavy hero takes
// attackers on, slaps until the pressure counter passes the selector's draw, and then stares at the first
// hero its wide area finds. He stands still in the layout the levels set, so after a second he takes
// attackers only on his depth slots; the alien comes once that holds and must find one of them.
TEST_F(AlienFight, AnAlienOnItsChartClosesInOnAStandingHeroAndTakesAHeroOver) {
    using Layout = zot::CharacterSlotsManager_PLAYER;
    Ground(-40, 40);
    Place(quab, {0, 0, 0});
    Place(orvanel, {-35, 0, 8});
    Slot(0).Bind(nullptr, zot::Player::CONTROLLER::HUMAN, zot::Player::CHARACTER::QUAB);
    Layout::SetMode(quab, Layout::MODE::TWO_SIDE);
    Step(4 * 60);
    zot::CharacterSlotsManager* slots = quab->slots.Get();
    ASSERT_NE(slots, nullptr);
    for (const auto& r : slots->GetSlots())
        EXPECT_EQ(r->state() == zot::CharacterSlot::State::OFF, !(r->isTop || r->isBottom)) << r->gameObject()->name();
    Character* alien = Spawn("Characters/ENEMY_ALIEN_PSYCHIC", {8, 0, 0});
    ASSERT_NE(alien, nullptr);
    Place(alien, {8, 0, 0});
    const zot::CharacterSlot* stoodOn = nullptr;  // the alien's slot on the hero when it was last there
    Character* held = nullptr;
    // At most four slaps come before the stare, whatever is drawn, and each is over within a second.
    const bool tookOver = StepUntil(
        [&] {
            zot::CharacterSlot* s = alien->GetBookedSlot();
            if (s && s->owner() == quab && s->state() == zot::CharacterSlot::State::FULL) stoodOn = s;
            for (Character* h : {quab, orvanel})
                if (h->interactions->psychicControlled) held = h;
            return held != nullptr;
        },
        15 * 60);
    ASSERT_TRUE(tookOver) << "alien at " << alien->GetPosition().x << "," << alien->GetPosition().z;
    ASSERT_NE(stoodOn, nullptr);
    EXPECT_TRUE(stoodOn->isTop || stoodOn->isBottom) << stoodOn->gameObject()->name();
    EXPECT_EQ(held->faction, Character::Faction::EVIL);
    EXPECT_TRUE(Psychic::isRunning);
}

TEST_F(AlienFight, TheSelectorTurnsToTheFreePowerAndSlapsUnderPressure) {
    Character* alien = AlienAt({0, 0, 0});
    ASSERT_NE(alien, nullptr);
    auto* sel = zot::CharacterAttackSelector_ALIEN::Of(alien);
    ASSERT_NE(sel, nullptr);
    Alien* stats = Alien::Get(alien);
    using CT = Alien::COMBAT_TYPE;
    struct Case {
        CT type;
        bool psyRun, psyCool, tkRun, tkCool;
        zot::CharacterAttackSet* expected;
    };
    const Case cases[] = {
        {CT::BOTH, false, false, false, false, &sel->bothSet},
        {CT::BOTH, true, false, false, false, &sel->telekineticSet},
        {CT::BOTH, true, false, false, true, &sel->bothSet},
        {CT::BOTH, false, false, true, false, &sel->psychicSet},
        {CT::BOTH, false, true, true, false, &sel->bothSet},
        {CT::BOTH, true, false, true, false, &sel->meleeAttackSet},
        {CT::PSYCHIC, false, false, false, false, &sel->psychicSet},
        {CT::PSYCHIC, false, true, false, false, &sel->meleeAttackSet},
        {CT::TELEKINETIC, false, false, true, false, &sel->meleeAttackSet},
        {CT::ONLY_SLAPS, false, false, false, false, &sel->meleeAttackSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        stats->combatType = c.type;
        Psychic::isRunning = c.psyRun;
        Psychic::cooldown = c.psyCool;
        Tk::isRunning = c.tkRun;
        Tk::cooldown = c.tkCool;
        EXPECT_EQ(sel->GetCurrentSet(alien->attacks.Get()), c.expected);
    }
    Psychic::isRunning = Psychic::cooldown = Tk::isRunning = Tk::cooldown = false;
    // A telekinetic alien with nothing to lift in reach slaps.
    stats->combatType = CT::TELEKINETIC;
    EXPECT_EQ(sel->GetCurrentSet(alien->attacks.Get()), &sel->meleeAttackSet);
    // A hero close by: slaps until the pressure counter reaches the draw (3 or 4); a power resets it.
    stats->combatType = CT::BOTH;
    Place(quab, {1.5f, 0, 0});
    sel->_slapsCounter = 2;
    EXPECT_EQ(sel->GetCurrentSet(alien->attacks.Get()), &sel->meleeAttackSet);
    sel->_slapsCounter = 4;
    EXPECT_EQ(sel->GetCurrentSet(alien->attacks.Get()), &sel->bothSet);
    sel->PostAttack(Move(alien, "SlapL"), true);
    EXPECT_EQ(sel->_slapsCounter, 6);
    sel->PostAttack(Move(alien, "Psychic"), false);
    EXPECT_EQ(sel->_slapsCounter, 0);
}

}  // namespace
