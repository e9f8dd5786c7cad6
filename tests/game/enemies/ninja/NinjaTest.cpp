// The ninja of the shipped templates: which kind of move its chart draws and when the room ahead turns a
// flying kick into a close one, where its kicks take it and where it lands after them, the block a human
// hero can make against its kick, how it reacts to blows and to a held blocked fist, and the flight of
// the nunchaku.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../../RandomPin.h"
#include "../EnemyFixture.h"
#include "engine/core/Transform.h"
#include "game/ai/AI.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/ninja/CharacterAttackSelector_NINJA.h"
#include "game/enemies/ninja/CharacterAttack_NINJA_FLYINGKICK.h"
#include "game/enemies/ninja/EnemyNinjaNunchako.h"
#include "game/enemies/ninja/EnemyNinja_FSM.h"
#include "game/enemies/ninja/states/CharacterState_HITTED_NINJA.h"
#include "game/enemies/ninja/states/CharacterState_IDLE_NINJA.h"
#include "game/enemies/ninja/states/CharacterState_SCREAM_NINJA.h"
#include "game/heroes/shared/CharacterAttack_BLOCKED_FIST.h"
#include "support/ScriptedPad.h"

namespace {

using zot::Character;
using Selector = zot::CharacterAttackSelector_NINJA;
using TYPE = Selector::TYPE;
using BS = zot::InputState::ButtonState;

// Each test drops a ninja near the origin of a flat strip of ground, gives it a facing, starts a
// move or a state by hand and steps the level frame by frame until the state it waits for comes
// up. Both heroes stand far off, so a hero takes part only where a test places him. Tests that
// loop over cases destroy the ninja at the end of each pass, so the next one starts from the same
// spot with nothing in its way.
class Ninja : public test::EnemyLevel {
protected:
    void SetUp() override {
        EnemyLevel::SetUp();
        // Thirty units each way leave room for the longest travel tested here: a nunchaku goes 15
        // out, and a KickL with its back jump ends at 3.45 + 5.2 = 8.65.
        Ground(-30, 30);
        // The heroes wait out of the way unless a test calls them in.
        Place(quab, {-25, 0, 6});
        Place(orvanel, {25, 0, 6});
    }
    // Returns null when the template yields no character, so callers assert on the result before
    // they touch it.
    Character* NinjaAt(const eng::Vec3& at, const char* templ = "ENEMY_NINJA_BASE") {
        Character* n = EnemyOf(templ, at);
        if (n) Place(n, at);
        return n;
    }
    // The side is the x of the facing, 1 for right and -1 for left. The look input is written into
    // the state the character is in at that moment, so a test that changes the state calls this
    // after the change; without a state only the direction is set.
    static void Face(Character* c, float side) {
        c->SetDirection({side, 0, 0});
        if (zot::CharacterState* s = c->currentState()) s->inputState().lookVector = {side, 0, 0};
    }
    bool InAttack(Character* c) { return As<zot::CharacterState_ATTACK0>(c) != nullptr; }
    // Any of its attacks by name, whichever set the selector is on.
    static zot::CharacterAttack* Move(Character* c, const std::string& name) {
        for (zot::CharacterAttack* a : c->attacks->allAttacks())
            if (a->gameObject()->name() == name) return a;
        // Null for a name that none of its attacks bears; Attack turns that into a failure that
        // prints the name.
        return nullptr;
    }
    // A failed ASSERT in a helper leaves only the helper, not the test that called it, so a test
    // that depends on the attack having begun has to check InAttack itself.
    void Attack(Character* c, const char* name) {
        zot::CharacterAttack* a = Move(c, name);
        ASSERT_NE(a, nullptr) << name;
        StartAttack(c, a);
    }
};

// The ground strip is laid anew for each case, the draw is pinned to one kind, and the chart
// action runs once without a frame being stepped, so all that is checked happens inside Exec.
TEST_F(Ninja, TheDrawnKindStandsUnlessAFlyingKickHasNoGroundWhereItLands) {
    struct Case {
        const char* what;
        TYPE drawn;
        float facing;
        float groundMin, groundMax;
        TYPE kept;
        bool cry;
    };
    // In the second row the ninja at 0 faces right and the ground ends at 3, so the drawn FAR
    // becomes NEAR. The third row keeps the same ground but faces left, where 30 units lie ahead,
    // and FAR stands.
    const Case cases[] = {
        {"far, ground ahead on the right", TYPE::FAR, 1, -30, 30, TYPE::FAR, false},
        {"far, the ground stops 3 ahead", TYPE::FAR, 1, -30, 3, TYPE::NEAR, false},
        {"far facing left, the ground stops 3 behind", TYPE::FAR, -1, -30, 3, TYPE::FAR, false},
        {"far facing left, no ground on the left", TYPE::FAR, -1, -3, 30, TYPE::NEAR, false},
        {"near, no ground ahead", TYPE::NEAR, 1, -30, 3, TYPE::NEAR, false},
        {"mid, no ground ahead", TYPE::MID, 1, -30, 3, TYPE::MID, false},
        {"void, no ground ahead: the war cry", TYPE::VOID, 1, -30, 3, TYPE::VOID, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Taken before the draw, so that the difference at the end counts this case's message
        // alone and not those of earlier rows.
        const int logged = CountLogged("NINJA: can't jumpkick ahead.. out of navmesh!");
        // Without this the strip from SetUp or from the row before would still lie under the
        // landing spot and no kick would be refused.
        ClearGround();
        Ground(k.groundMin, k.groundMax);
        Character* n = NinjaAt({0, 0, 0});
        ASSERT_NE(n, nullptr);
        Face(n, k.facing);
        zot::AIContext ctx;
        // The action reaches the ninja through the commander in the context.
        ctx.commander = n->commander.Get();
        zot::EnemyNinja_FSM draw;
        // The pin is for the next draw of this range, so it has to be set right before Exec.
        test::PinNextInt(0, 4, static_cast<int>(k.drawn));
        draw.Exec(ctx);
        EXPECT_TRUE(draw.result());
        EXPECT_EQ(Selector::Of(n)->type, k.kept);
        // One message for a FAR that was turned down and none otherwise; the NEAR, MID and VOID
        // rows lack ground ahead too, yet do not log it.
        EXPECT_EQ(CountLogged("NINJA: can't jumpkick ahead.. out of navmesh!") - logged, k.drawn != k.kept ? 1 : 0);
        // Drawing VOID changes the state at once, within Exec; the other kinds only set the
        // selector's type and leave the move to be started later.
        EXPECT_EQ(As<zot::CharacterState_SCREAM_NINJA>(n) != nullptr, k.cry);
        eng::DestroyImmediate(n->gameObject());
    }
}

TEST_F(Ninja, NoNewKindIsDrawnWhileItAttacksAndNoWarCryWhileItIsHitOrStunned) {
    Character* n = NinjaAt({0, 0, 0});
    ASSERT_NE(n, nullptr);
    zot::AIContext ctx;
    ctx.commander = n->commander.Get();
    zot::EnemyNinja_FSM draw;
    // MID is set by hand and FAR is pinned below, so a kind drawn in spite of the attack would
    // show as a changed type.
    Selector::Of(n)->type = TYPE::MID;
    Attack(n, "Steps1");
    test::PinNextInt(0, 4, static_cast<int>(TYPE::FAR));
    draw.Exec(ctx);
    EXPECT_FALSE(draw.result());
    EXPECT_EQ(Selector::Of(n)->type, TYPE::MID);
    // Each change of state also takes the ninja out of the attack begun above, which is why the
    // draw goes through here although it was refused before.
    for (bool stunned : {false, true}) {
        if (stunned) n->stateMachine->ChangeState<zot::CharacterState_STUNNED>();
        else n->stateMachine->ChangeState<zot::CharacterState_HITTED>();
        test::PinNextInt(0, 4, static_cast<int>(TYPE::VOID));
        draw.Exec(ctx);
        EXPECT_EQ(Selector::Of(n)->type, TYPE::VOID);
        // The kind is still drawn; only the cry is held back, as it is a state of its own and
        // would cut the hit or the stun short.
        EXPECT_EQ(As<zot::CharacterState_SCREAM_NINJA>(n), nullptr) << (stunned ? "stunned" : "hit");
    }
}

TEST_F(Ninja, AStickInTheRightHandAlwaysPicksTheStickSet) {
    Character* armed = NinjaAt({0, 0, 0}, "ENEMY_NINJA_ARMED");
    // The unarmed ninja is the control: it gets the same five kinds and must follow them, so the
    // armed one's constant answer cannot come from a selector that ignores its type.
    Character* bare = NinjaAt({4, 0, 0});
    ASSERT_TRUE(armed && bare);
    Step(2);
    ASSERT_NE(armed->interactions->GetItemInHand(0), nullptr) << "the armed ninja starts with its stick";
    for (TYPE t : {TYPE::NEAR, TYPE::MID, TYPE::FAR, TYPE::VOID, TYPE::BLOCKED}) {
        Selector* s = Selector::Of(armed);
        s->type = t;
        // Addresses are compared, so the selector must hand out its own set and not an equal copy.
        EXPECT_EQ(s->GetCurrentSet(armed->attacks.Get()), &s->stickInHandSet);
        Selector* b = Selector::Of(bare);
        b->type = t;
        // Indexed by the number of the kind, so the entries must stay in the order of the TYPE
        // values; a kind added in between shifts the ones after it.
        const zot::CharacterAttackSet* expected[] = {&b->nearMelee, &b->midMelee, &b->farMelee, &b->voidAttacks,
                                                     &b->blockedAttacks};
        EXPECT_EQ(b->GetCurrentSet(bare->attacks.Get()), expected[static_cast<int>(t)]);
    }
}

TEST_F(Ninja, AFlyingKickGoesAlongTheFacingAndDepthInputOnlyTiltsIt) {
    struct Case {
        const char* what;
        float facing;
        eng::Vec3 move;
        eng::Vec3 direction;
    };
    // Depth input counts for a tenth of the forward direction, and the sum is brought back to
    // length 1: (1, 0, 0.1) has length sqrt(1.01), which gives about (0.995, 0, 0.0995).
    const float tilt = 1.0f / std::sqrt(1.0f + 0.01f);
    // In the last row the height goes before the direction is scaled to length 1; had it been
    // dropped afterwards, x would come out near -0.71 instead of -1.
    const Case cases[] = {
        {"no input, facing right", 1, {0, 0, 0}, {1, 0, 0}},
        {"no input, facing left", -1, {0, 0, 0}, {-1, 0, 0}},
        {"forward and into the screen", 1, {1, 0, 1}, {tilt, 0, 0.1f * tilt}},
        {"height input is dropped", -1, {-1, 1, 0}, {-1, 0, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* n = NinjaAt({0, 0, 0});
        ASSERT_NE(n, nullptr);
        Face(n, k.facing);
        Step(1);
        auto* kick = dynamic_cast<zot::CharacterAttack_NINJA_FLYINGKICK*>(Move(n, "FlyingKick"));
        ASSERT_NE(kick, nullptr);
        // The kick is chosen before the attack state is entered, and the input is written after
        // that, because it belongs to the state just entered.
        n->attacks->SetAttack(kick);
        auto* state = n->stateMachine->ChangeState<zot::CharacterState_ATTACK0>();
        ASSERT_NE(state, nullptr);
        state->inputState().moveVector = k.move;
        // Begun by hand once the input is in place, since this is where the kick works out its
        // direction; the check below reads it before any frame passes.
        kick->Begin(false);
        EXPECT_NEAR((kick->_direction - k.direction).Length(), 0.0f, 1e-4f);
        // The war cry keeps it on the spot for a second, then it lands the curve's full distance ahead.
        Step(55);
        EXPECT_NEAR(n->GetPosition().x, 0.0f, 1e-3f);
        // StepUntil gives up after the given number of frames and returns false, so a kick that
        // never ends fails the test instead of hanging it.
        ASSERT_TRUE(StepUntil([&] { return !InAttack(n); }, 200));
        // The reach is read from the kick's own curve at the time its clip stopped, so the test
        // follows a retuned curve. Only the x part is compared: the tilted kick gets about 0.995
        // of the reach.
        const float reach = kick->fwdMove.Evaluate(kick->_animTime);
        EXPECT_NEAR(n->GetPosition().x, k.direction.x * reach, 0.05f);
        eng::DestroyImmediate(n->gameObject());
    }
}

TEST_F(Ninja, KicksEndAtTheirClipsEndAndAKickLandsWithABackJump) {
    struct Case {
        const char* attack;
        float facing;
        float end;      // along x from the start, when the attack is over
        float landing;  // once the stance after it is over
    };
    // A KickL to the right is over at 3.45 and the jump after it carries the ninja on to 8.65;
    // KickR mirrors that to the left. The steps have no such jump, so both of their numbers are
    // the same.
    const Case cases[] = {
        {"KickL", 1, 3.45f, 3.45f + 5.2f},
        {"KickR", -1, -3.45f, -3.45f - 5.2f},
        {"Steps1", 1, 2.0f, 2.0f},
        {"Steps2", -1, -2.0f, -2.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.attack);
        Character* n = NinjaAt({0, 0, 0});
        ASSERT_NE(n, nullptr);
        Face(n, k.facing);
        Step(1);
        Attack(n, k.attack);
        // Needed because the wait below would be over at once, and look like a finished move, if
        // the attack had not started.
        ASSERT_TRUE(InAttack(n));
        ASSERT_TRUE(StepUntil([&] { return !InAttack(n); }, 240));
        EXPECT_NEAR(n->GetPosition().x, k.end, 0.05f);
        EXPECT_EQ(n->drawer->transform()->parent(), n->transform()) << "the drawing is back on the ninja";
        // Fifty frames cover the stance that follows the attack, with a wider tolerance than for
        // the end of the clip.
        Step(50);
        EXPECT_NEAR(n->GetPosition().x, k.landing, 0.3f);
        // Comparing floats exactly is fine here, because the rows without a jump spell the same
        // literal twice.
        if (k.landing != k.end) {
            // The product is negative for either side: it now looks back to where it came from, so
            // the jump that carries it further along x goes backwards.
            EXPECT_LT(n->direction().x * k.facing, 0.0f) << "turned about for the landing";
        }
        eng::DestroyImmediate(n->gameObject());
    }
}

// Only a human hero facing the kick from close by, early in it and holding block, stops it.
TEST_F(Ninja, AHumanHeroHoldingBlockAgainstTheKickTakesTheNinjaOnHisFist) {
    struct Case {
        const char* what;
        bool human;
        float heroX, heroFacing;
        bool blocked;
    };
    // Each later row differs from the first in one thing only: the facing, the distance or who
    // plays the hero.
    const Case cases[] = {
        {"human, facing it, 2 away", true, 2.0f, -1, true},
        {"human, turned away", true, 2.0f, 1, false},
        {"human, out of reach", true, 6.0f, -1, false},
        {"computer partner", false, 2.0f, -1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* n = NinjaAt({0, 0, 0});
        ASSERT_NE(n, nullptr);
        Face(n, 1);
        Place(orvanel, {k.heroX, 0, 0});
        // Stays null for the computer partner, so the loop below presses no block for him.
        zot::InputState* keys = nullptr;
        if (k.human) {
            orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
            keys = &test::PlugPad(orvanel)->state();
        } else {
            orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        }
        // Idle is entered before Face, which writes the look input into the current state.
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Face(orvanel, k.heroFacing);
        Step(1);
        Attack(n, "KickL");
        bool hint = false;
        // Twenty frames cover the early part of the kick, and the loop stops sooner if a block
        // knocks the ninja out of its attack.
        for (int i = 0; i < 20 && InAttack(n); ++i) {
            // Block and facing are set again before each frame, so that both hold on whichever
            // frame the kick looks at the hero.
            if (keys) keys->block = BS::PRESSING;
            Face(orvanel, k.heroFacing);
            Step(1);
            // Remembered once seen, since the hint need not still be up when the loop ends.
            hint = hint || orvanel->interactions->showHintBlock;
        }
        auto* fist = dynamic_cast<zot::CharacterAttack_BLOCKED_FIST*>(orvanel->attacks->GetCurrentAttack());
        // The same hero serves all rows, so a fist that is merely his current attack does not
        // count: he must be in the attack state and the fist must be running.
        const bool blocked = As<zot::CharacterState_ATTACK0>(orvanel) && fist && fist->isRunning();
        EXPECT_EQ(blocked, k.blocked);
        EXPECT_EQ(hint, k.human && k.blocked);
        if (k.blocked) {
            // An unblocked KickL ends at 3.45, give or take 0.05, so anything below 3.4 falls
            // short of it.
            EXPECT_LT(n->GetPosition().x, 3.4f) << "a blocked kick is not moved to its end";
        }
        // Takes the hero out of the fist before the ninja goes, so that no hold is carried into
        // the next row.
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        eng::DestroyImmediate(n->gameObject());
        Step(1);
    }
}

// Either hero who blocks the kick holds the ninja on his fist: the heavy one steps two units back and
// holds it 5.5 away, the agile one holds it 4 away where he stands; the ninja kicks its way out of the
// first punch.
TEST_F(Ninja, EitherHeroHoldsABlockedKickOnHisFistAtHisOwnDistance) {
    using Fist = zot::CharacterAttack_BLOCKED_FIST;
    struct Case {
        const char* what;
        bool heavy;
        float stepBack, holdAt;
    };
    // With the block made at 2, the heavy hero ends at 4 and holds the ninja at 4 - 5.5 = -1.5;
    // the agile one stays at 2 and holds it at -2.
    const Case cases[] = {{"the heavy hero", true, 2.0f, 5.5f}, {"the agile hero", false, 0.0f, 4.0f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Character* hero = k.heavy ? quab : orvanel;
        Character* n = NinjaAt({0, 0, 0});
        ASSERT_NE(n, nullptr);
        Face(n, 1);
        Place(hero, {2, 0, 0});
        hero->SetCommander<zot::CharacterCommander_PLAYER>();
        zot::InputState& keys = test::PlugPad(hero)->state();
        hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Face(hero, -1);
        Step(1);
        Attack(n, "KickL");
        Fist* fist = nullptr;
        float blockedAt = 0.0f;
        for (int i = 0; i < 20 && !fist; ++i) {
            keys.block = BS::PRESSING;
            // Noted before the frame is stepped, so it is where the hero stood before the fist
            // could move him back.
            blockedAt = hero->GetPosition().x;
            Step(1);
            fist = dynamic_cast<Fist*>(hero->attacks->GetCurrentAttack());
            // A fist that is chosen but not yet running is no hold, so the search goes on.
            if (fist && !fist->isRunning()) fist = nullptr;
        }
        // The hold has to last without the button; the checks after this run with block let go.
        keys.block = BS::OFF;
        ASSERT_NE(fist, nullptr) << "the block turns into the held fist";
        // These flags belong to the class, not to one fist, so the test checks that the right
        // hero's is set and the other's is clear.
        EXPECT_EQ(Fist::runningQuab, k.heavy);
        EXPECT_EQ(Fist::runningOrvanel, !k.heavy);
        Step(5);
        ASSERT_NE(As<zot::CharacterState_HITTED_NINJA>(n), nullptr);
        // The hero stands to the right of the ninja, so a step away from it raises his x.
        EXPECT_NEAR(hero->GetPosition().x - blockedAt, k.stepBack, 0.05f) << "away from the ninja";
        EXPECT_NEAR(hero->GetPosition().x - n->GetPosition().x, k.holdAt, 0.05f);
        // He punches on a press once he has taken hold (the agile hero's opening clip first).
        ASSERT_TRUE(StepUntil(
            [&] {
                // Pressed anew on each poll, so the press is there on the first frame on which he
                // can use it, however long his opening clip runs.
                keys.attack0 = BS::DOWN;
                return fist->currentState() == zot::CharacterAttack::STATE::HIT;
            },
            60));
        keys.attack0 = BS::OFF;
        ASSERT_TRUE(StepUntil(
            [&] {
                auto* out = As<zot::CharacterState_ATTACK0>(n);
                // The early polls still find the ninja held, in no attack, so the state and the
                // attack are tested before the name is read.
                return out && out->currentAttack() && out->currentAttack()->gameObject()->name() == "KickL_blocked";
            },
            30))
            << "it kicks its way out";
        hero->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        hero->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        // Back to the waiting places of SetUp, so that the other hero's case has only him near the
        // ninja.
        Place(hero, k.heavy ? eng::Vec3{-25, 0, 6} : eng::Vec3{25, 0, 6});
        eng::DestroyImmediate(n->gameObject());
        Step(1);
    }
}

TEST_F(Ninja, EveryBlowFlipsItAwayAndOnlyNoHealthLeftEndsInAFatalStun) {
    Character* n = NinjaAt({0, 0, 0});
    ASSERT_NE(n, nullptr);
    Place(orvanel, {-1.5f, 0, 0});
    Face(orvanel, 1);
    Step(1);
    zot::CharacterAttack* punch = nullptr;
    // There is no break, so the last attack of the group that has target areas is the one used.
    for (auto* a : orvanel->attacks->gameObject()->GetComponentsInChildren<zot::CharacterAttack>())
        if (a->group == zot::CharacterAttack::GROUP::ATTACK0 && !a->targetAreas.empty()) punch = a;
    ASSERT_NE(punch, nullptr);
    for (int blow = 0; blow < 3; ++blow) {
        // Refilled before each blow, so that the three together cannot use up its health and bring
        // on the stun early.
        n->stats->health = n->stats->maxHealth;
        // The blow is handed straight to the ninja's commander, so the result does not depend on
        // the punch reaching it.
        n->commander->ProcessAttacked(punch);
        auto* hit = As<zot::CharacterState_HITTED_NINJA>(n);
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(dynamic_cast<zot::CharacterState_HITTED_NINJA::HitFlip*>(hit->currentHit()), nullptr);
        const float before = n->GetPosition().x;
        ASSERT_TRUE(StepUntil([&] { return Idle(n); }, 120)) << "the flip ends standing";
        // The hero is at -1.5, to its left, so away from him means a larger x.
        EXPECT_GT(n->GetPosition().x, before + 1.0f) << "slid away from the hero";
        Place(n, {0, 0, 0});
    }
    n->commander->ProcessAttacked(punch);
    // Health is emptied after the blow, while the ninja is still in its hit state, and a single
    // frame is enough to turn that into the stun.
    n->stats->health = 0.0f;
    Step(1);
    auto* stun = As<zot::CharacterState_STUNNED>(n);
    ASSERT_NE(stun, nullptr);
}

TEST_F(Ninja, HeldOnABlockedFistNothingReachesItAndAHeroKnockedOutOfTheHoldLetsItGo) {
    Character* n = NinjaAt({0, 0, 0});
    ASSERT_NE(n, nullptr);
    Place(orvanel, {-1.5f, 0, 0});
    Face(orvanel, 1);
    Step(1);
    auto* fist = dynamic_cast<zot::CharacterAttack_BLOCKED_FIST*>(AttackNamed(orvanel, "BlockFist"));
    ASSERT_NE(fist, nullptr);
    // The target is named before the fist starts, which sets up the hold directly, without a kick
    // to block.
    fist->SetTargetCharacter(n);
    StartAttack(orvanel, fist);
    ASSERT_TRUE(StepUntil([&] { return As<zot::CharacterState_HITTED_NINJA>(n) != nullptr; }, 30));
    ASSERT_TRUE(As<zot::CharacterState_HITTED_NINJA>(n)->isBlocked());
    // Read once the hold stands, so that only the blow from the other hero could change it; exact
    // equality is meant, as no damage at all may get through.
    const float health = n->stats->health;
    n->commander->ProcessAttacked(AttackNamed(quab, "BlockFist"));
    Step(5);
    EXPECT_TRUE(As<zot::CharacterState_HITTED_NINJA>(n)->isBlocked());
    EXPECT_EQ(n->stats->health, health);
    // A blow on the hero breaks his hold without ending his fist attack.
    orvanel->stateMachine->ChangeState<zot::CharacterState_HITTED>();
    ASSERT_TRUE(StepUntil([&] { return As<zot::CharacterState_HITTED_NINJA>(n) == nullptr; }, 30));
    EXPECT_TRUE(Idle(n));
}

TEST_F(Ninja, TheNunchakuTurnsBack15AheadAnd1Point5UpAndComesBackToItsOwner) {
    struct Case {
        float facing;
        eng::Vec3 look;  // the throw's own direction counts for nothing
    };
    // The looks are none, into the screen and straight against the facing. The turning point
    // depends on the facing alone: 15 to the right, or -15 for the ninja that faces left.
    const Case cases[] = {{1, {0, 0, 0}}, {-1, {0, 0, 1}}, {1, {-1, 0, 0}}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.facing);
        Character* n = NinjaAt({0, 0, 0}, "ENEMY_NINJA_NUNCHAKU");
        ASSERT_NE(n, nullptr);
        Face(n, k.facing);
        Step(2);
        auto* nunchaku = dynamic_cast<zot::EnemyNinjaNunchako*>(n->interactions->GetFirstItemInHands());
        ASSERT_NE(nunchaku, nullptr);
        // Worked out before the throw, from where the ninja stands then.
        const eng::Vec3 target = n->GetPosition() + eng::Vec3{15.0f * k.facing, 1.5f, 0};
        n->interactions->ThrowFirstItem(1.0f, k.look);
        float nearest = 1e9f;
        bool back = false;
        for (int i = 0; i < 120 && !back; ++i) {
            Step(1);
            ASSERT_NE(eng::Ref<zot::EnemyNinjaNunchako>(nunchaku), nullptr);
            // The closest approach over the flight is kept, because the turn happens in passing
            // and no single frame is known to show it.
            nearest = std::min(nearest, (nunchaku->GetPosition() - target).Length());
            back = n->interactions->GetFirstItemInHands() == nunchaku;
        }
        EXPECT_LT(nearest, 0.1f);
        ASSERT_TRUE(back) << "caught";
        // The catch puts the ninja into a cutscene state first, and it is idle again only after
        // that.
        EXPECT_NE(As<zot::CharacterState_CUTSCENE>(n), nullptr);
        ASSERT_TRUE(StepUntil([&] { return Idle(n); }, 60));
        eng::DestroyImmediate(n->gameObject());
        Step(2);
    }
}

TEST_F(Ninja, TheNunchakuVanishesWhenItsOwnerCannotCatchIt) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held on a blocked fist" : "killed");
        Character* n = NinjaAt({0, 0, 0}, "ENEMY_NINJA_NUNCHAKU");
        ASSERT_NE(n, nullptr);
        Step(2);
        auto* item = dynamic_cast<zot::EnemyNinjaNunchako*>(n->interactions->GetFirstItemInHands());
        ASSERT_NE(item, nullptr);
        // The reference turns null once the nunchaku is destroyed, which the wait below relies on;
        // the plain pointer would not tell.
        eng::Ref<zot::EnemyNinjaNunchako> nunchaku(item);
        // Thrown away from the hero, so that it cannot break his hold on its way back.
        Face(n, 1);
        n->interactions->ThrowFirstItem(1.0f, eng::Vec3{});
        // Ten frames put the nunchaku well on its way before its owner is held or killed.
        Step(10);
        if (held) {
            // A human's hold lasts until he punches.
            orvanel->SetCommander<zot::CharacterCommander_PLAYER>();
            test::PlugPad(orvanel);
            Place(orvanel, {-1.5f, 0, 0});
            Face(orvanel, 1);
            auto* fist = dynamic_cast<zot::CharacterAttack_BLOCKED_FIST*>(AttackNamed(orvanel, "BlockFist"));
            ASSERT_NE(fist, nullptr);
            fist->SetTargetCharacter(n);
            StartAttack(orvanel, fist);
        } else {
            n->stats->health = 0.0f;
            n->stateMachine->ChangeState<zot::CharacterState_DEAD>();
        }
        ASSERT_TRUE(StepUntil([&] { return nunchaku == nullptr; }, 120));
        orvanel->SetCommander<zot::CharacterCommander_CPU_EMPTY>();
        orvanel->stateMachine->ChangeState<zot::CharacterState_IDLE>();
        Place(orvanel, {25, 0, 6});
        eng::DestroyImmediate(n->gameObject());
        Step(2);
    }
}

}  // namespace
