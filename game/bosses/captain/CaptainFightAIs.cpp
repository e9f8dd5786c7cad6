/*
 * Steers the characters of the captain fight by writing moves, looks and button presses into the
 * input state of the AI context they are given. The scripts don't call one another: they meet
 * through the fight object, reading where its ball and stick are, who holds them and, in the first
 * phase, which sub-phase is on. That makes a loop of pick up, get into place, throw and bat, with
 * each script waiting for an item state that another brings about. Timers and steps under way are
 * kept in the script objects between calls, so a call does a frame's worth of work. The last
 * script ends the fight by reporting success.
 */
#include "game/bosses/captain/CaptainFightAIs.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/ai/AI.h"
#include "game/bosses/captain/CharacterState_CAPTAIN.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Utils.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/items/devices/CrateCrane.h"
#include "game/items/devices/SwitchItem_CrateCrane.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using BS = InputState::ButtonState;
using STATE = PickableItem::STATE;
using SUB_PHASE = BossFight_MINIBOSS00_CAPTAIN::SUB_PHASE;

float FlatDistance(const eng::Vec3& a, const eng::Vec3& b) { return Flat(a - b).Length(); }
eng::Vec3 FlatDirection(const eng::Vec3& from, const eng::Vec3& to) { return Flat(to - from).Normalized(); }

// True for any item in the hands, not a particular one, so callers that care check the ball or
// stick themselves. Null is accepted and counts as empty-handed, which lets callers pass a hero
// who may not be there.
bool Holds(Character* c) { return c && c->interactions && c->interactions->HasItemInHands(); }

void RunByDistance(AIContext& context, float distance) {
    context.inputState.run = distance > 2.0f ? BS::PRESSING : BS::OFF;
}

void Turn(Character* c, const eng::Vec3& dir) {
    if (CharacterState* s = c ? c->currentState() : nullptr) s->ForceDirection(dir);
}

// A number drawn each frame from the given whole seconds, the way the scripts vary their rhythm.
float DrawSeconds(int lo, int hi) { return static_cast<float>(eng::Random::Int(lo, hi + 1)); }

}  // namespace

// The grab step is linked to the walk on each run, and the item goes into the context before the
// walk executes. The run button is written after the walk, so the distance rule has the last word:
// at 5 units he runs, at 2 or less he walks. With runByDistance false the button is left as it
// was.
void CaptainFightWalkToItem::Run(AIContext& context, PickableItem* item, bool runByDistance) {
    context.pickableItem = item;
    moveToPickable.yes = &grabPickable;
    moveToPickable.Exec(context);
    Character* c = context.character();
    if (runByDistance && c && item) RunByDistance(context, (item->GetPosition() - c->GetPosition()).Length());
}

// ---- phase 1 ----

bool BossFight_MINIBOSS00_CAPTAIN::Phase1::JosparAI::ProcessAI(AIContext& context) {
    // The two sub-phases take turns of about ten seconds on one timer, and this script is what
    // flips the value CaptainAI reads. The throwing code still runs in the frame that ends its own
    // sub-phase.
    BossFight_MINIBOSS00_CAPTAIN* f = _bossFight.Get();
    if (!f) return false;
    _phaseChangeTime += eng::Time::Delta();
    if (f->subPhase == SUB_PHASE::THROW_ITEMS_TO_CAPTAIN) {
        if (_phaseChangeTime > 10.0f) {
            _phaseChangeTime = 0.0f;
            f->subPhase = SUB_PHASE::LET_CAPTAIN_FIGHT_A_BIT;
        }
        UpdateThrowItems(context);
    } else if (_phaseChangeTime > 10.0f) {
        _phaseChangeTime = 0.0f;
        f->subPhase = SUB_PHASE::THROW_ITEMS_TO_CAPTAIN;
    }
    return false;
}

bool BossFight_MINIBOSS00_CAPTAIN::Phase1::JosparAI::UpdateThrowItems(AIContext& context) {
    BossFight_MINIBOSS00_CAPTAIN* f = _bossFight.Get();
    _time += eng::Time::Delta();
    // Both timers advance only in the throwing sub-phase, and the cooldown starts counting after
    // this first second. Counted from zero with the default cooldown of 2, the earliest throw
    // comes after about 3 seconds.
    if (!f || _time < 1.0f) return false;
    _throwItemTime += eng::Time::Delta();
    PickableItem* item = f->itemThrow.Get();
    Character* jospar = context.character();
    Character* captain = f->characterCaptain.Get();
    if (!item || !jospar || !captain) return false;
    CharacterState* cs = captain->currentState();
    const bool captainBusy =
        captain->IsIgnorable() || dynamic_cast<CharacterState_STUNNED*>(cs) || dynamic_cast<CharacterState_HITTED*>(cs);
    // With empty hands, or while the captain can't answer a throw, he goes to his waypoint
    // instead. The cooldown keeps running meanwhile, so a throw may follow at once when the
    // captain is ready again.
    if (!Holds(jospar) || captainBusy) {
        if (!_moveTo && f->josparWaipoint) {
            _moveTo = std::make_unique<MOVETO_OBJECT>();
            _moveTo->maxDist = 0.2f;
            _moveTo->SetObject(f->josparWaipoint.Get());
        }
        if (_moveTo) _moveTo->Exec(context);
    } else if (f->centerPoint && FlatDistance(captain->GetPosition(), f->centerPoint->position()) < 5.0f &&
               _throwItemTime > f->josparThrowCooldown) {
        // The colliders stay off from the throw until CaptainAI switches them on again as it
        // starts its block.
        SetActive(f->colliders, false);
        item->ignoreRaycastOnFirstThrow = true;
        const eng::Vec3 aim = captain->GetPosition() + eng::Vec3::up() * 3.0f;
        item->OverridePhysics(true, (aim - item->GetPosition()).Normalized());
        context.inputState.grab = BS::DOWN;
        _throwItemTime = 0.0f;
    }
    return false;
}

bool BossFight_MINIBOSS00_CAPTAIN::Phase1::CaptainAI::ProcessAI(AIContext& context) {
    BossFight_MINIBOSS00_CAPTAIN* f = _bossFight.Get();
    Character* captain = context.character();
    if (!f || !captain) return true;
    PickableItem* ball = f->itemThrow.Get();
    PickableItem* stick = f->itemStick.Get();
    if (f->subPhase == SUB_PHASE::LET_CAPTAIN_FIGHT_A_BIT || !ball || !stick) return true;
    // The stick comes before the ball, because the batting further down needs it in the captain's
    // own hands.
    if (stick->state != STATE::PICKED) {
        _walk.Run(context, stick, false);
        return false;
    }
    // A ball in the captain's hands is thrown away at once, as he is meant to bat it and not carry
    // it.
    if (ball->IsPickedBy(captain)) {
        ball->ignoreRaycastOnFirstThrow = true;
        context.inputState.grab = BS::DOWN;
        return true;
    }
    if (ball->state == STATE::DEFAULT || ball->state == STATE::PICKABLE) {
        _walk.Run(context, ball, true);
        return false;
    }
    if (!stick->IsPickedBy(captain)) return true;
    Character* jospar = f->characterJospar.Get();
    CharacterStats* stats = captain->stats.Get();
    if (ball->state == STATE::DROPPING) {
        if (stats) stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_RUN_AWAY;
        _changeTargetTime += eng::Time::Delta();
        // The limit is drawn anew each frame, so the change comes at the first frame whose draw is
        // below the elapsed time. At 2.5 seconds a draw of 2 passes, while 3 or 4 waits for a
        // later frame.
        if (_changeTargetTime > DrawSeconds(2, 4)) {
            _target = f->GetTargetForEnemy(captain);
            CharacterState_BLOCK_CAPTAIN::BaseBall::target = _target;
            _changeTargetTime = 0.0f;
        }
        if (jospar) context.inputState.lookVector = FlatDirection(captain->GetPosition(), jospar->GetPosition());
        Turn(captain, FlatDirection(captain->GetPosition(), ball->GetPosition()));
    } else {
        if (stats) stats->targetTypeForOtherAIs = CharacterStats::TARGET_TYPE::TO_ATTACK;
        // While Jospar holds the ball the captain keeps to a ring around the centre: from 6 units
        // out he runs in until he is 4 away, and from 1 unit he backs off until he is 2 away. The
        // outer edge must stay below the 5 units within which Jospar agrees to throw, or the two
        // would wait for each other.
        if (ball->IsPickedBy(jospar) && f->centerPoint) {
            const eng::Vec3 centre = f->centerPoint->position();
            const float d = FlatDistance(captain->GetPosition(), centre);
            const eng::Vec3 toCentre = FlatDirection(captain->GetPosition(), centre);
            if (d > 4.0f) {
                context.inputState.moveVector = toCentre;
                context.inputState.lookVector = toCentre;
                context.inputState.run = BS::PRESSING;
            } else if (d < 2.0f) {
                context.inputState.moveVector = toCentre * -1.0f;
            }
        }
    }
    // During a block the facing set above gives way to the chosen target, so the ball is batted
    // towards it. Returning here also keeps block from being pressed again in mid-swing.
    if (dynamic_cast<CharacterState_BLOCK*>(captain->currentState())) {
        if (eng::GameObject* t = _target.Get()) {
            const eng::Vec3 dir = FlatDirection(captain->GetPosition(), t->transform()->position());
            context.inputState.lookVector = dir;
            Turn(captain, dir);
        }
        return false;
    }
    PickableItem* flying = nullptr;
    if (CharacterState_BLOCK_ORVANEL::CheckBaseBallConditions(captain, flying)) {
        SetActive(f->colliders, true);
        context.inputState.block = BS::DOWN;
        return false;
    }
    Character* holder = ball->picker();
    return holder && holder->faction == Character::Faction::GOOD;
}

// ---- phase 2 ----

namespace {

// Walks a hero to the spot 20 units along `side` of his partner (or as far as the mesh lets him), facing
// the partner once there; true once within a unit of it.
bool TakeBattingPosition(AIContext& context, Character* self, Character* partner, float side, float& distance) {
    // The heroes use opposite sides so that one layout suits both: with Orvanel at x = 0 Quab
    // heads for x = 20, and with Quab at 20 Orvanel's spot is x = 0. Equal signs would have them
    // chase each other along the level.
    const eng::Vec3 from = partner->GetPosition();
    const eng::Vec3 spot = Utils::GetNavMeshPoint(from + eng::Vec3::right() * (20.0f * side), from, 20.0f);
    distance = FlatDistance(self->GetPosition(), spot);
    context.inputState.moveVector = FlatDirection(self->GetPosition(), spot);
    if (distance < 2.0f) context.inputState.lookVector = FlatDirection(self->GetPosition(), partner->GetPosition());
    return distance < 1.0f;
}

}  // namespace

bool BossFight_MINIBOSS00_CAPTAIN::Phase2::QuabAI::ProcessAI(AIContext& context) {
    BossFight_MINIBOSS00_CAPTAIN* f = _bossFight.Get();
    Character* quab = context.character();
    Character* orvanel = Orvanel();
    PickableItem* ball = f ? f->itemThrow.Get() : nullptr;
    if (!ball || !quab) return true;
    // A ball in flight is not chased; he waits for it to come to rest or be picked up.
    if (ball->state != STATE::PICKED && !Holds(quab)) {
        if (ball->state != STATE::DROPPING) _walk.Run(context, ball, true);
        return false;
    }
    if (orvanel && Holds(quab) && Holds(orvanel)) {
        float distance = 0.0f;
        const bool there = TakeBattingPosition(context, quab, orvanel, 1.0f, distance);
        const float qs = quab->drawer ? quab->drawer->side() : 1.0f;
        const float os = orvanel->drawer ? orvanel->drawer->side() : 1.0f;
        // The product is negative only when the two face opposite ways, for example 1 and -1. A
        // hero without a drawer counts as 1, so if both lack one the throw never comes.
        if (there && qs * os < 0.0f) {
            Turn(quab, eng::Vec3::left());
            context.inputState.grab = BS::DOWN;
        }
    }
    return false;
}

bool BossFight_MINIBOSS00_CAPTAIN::Phase2::OrvanelAI::ProcessAI(AIContext& context) {
    BossFight_MINIBOSS00_CAPTAIN* f = _bossFight.Get();
    Character* orvanel = context.character();
    Character* quab = Quab();
    PickableItem* ball = f ? f->itemThrow.Get() : nullptr;
    PickableItem* stick = f ? f->itemStick.Get() : nullptr;
    if (!ball || !stick || !orvanel) return true;
    // Orvanel's hands must be free for the stick, so a ball he has picked up is thrown off first.
    if (ball->IsPickedBy(orvanel)) {
        context.inputState.grab = BS::DOWN;
        return true;
    }
    if (stick->state != STATE::PICKED && !Holds(orvanel)) {
        if (stick->state != STATE::DROPPING) _walk.Run(context, stick, true);
        return false;
    }
    // The flight counts as well as the hold, otherwise he would leave his place the moment Quab
    // lets go of the ball.
    if (quab && (Holds(quab) || ball->state == STATE::DROPPING)) {
        float distance = 0.0f;
        if (TakeBattingPosition(context, orvanel, quab, -1.0f, distance)) {
            context.inputState.moveVector = {};
            PickableItem* flying = nullptr;
            if (CharacterState_BLOCK_ORVANEL::CheckBaseBallConditions(orvanel, flying)) {
                Character* jospar = f->characterJospar.Get();
                // The aim is stored on the BaseBall type and not on this character, and it is set
                // before block is pressed so that the swing finds it ready.
                CharacterState_BLOCK_ORVANEL::BaseBall::autoaimTarget = jospar ? jospar->gameObject() : nullptr;
                CharacterState_BLOCK_ORVANEL::BaseBall::lockTarget = true;
                context.inputState.block = BS::DOWN;
            }
        }
    }
    return false;
}

bool BossFight_MINIBOSS00_CAPTAIN::Phase2::JosparAI::ProcessAI(AIContext& context) {
    BossFight_MINIBOSS00_CAPTAIN* f = _bossFight.Get();
    Character* jospar = context.character();
    SwitchItem_CrateCrane* lever = f ? f->craneSwitch.Get() : nullptr;
    CrateCrane* crane = f ? f->crane.Get() : nullptr;
    if (!jospar || !lever) return false;
    if (!lever->IsInteracting()) {
        if (!_moveTo) {
            eng::GameObject* point = AIScriptDelegate::InteractionPoint(lever, 0);
            if (!point) return false;
            _moveTo = std::make_unique<MOVETO_OBJECT>();
            _moveTo->maxDist = 0.2f;
            _moveTo->runDistance = 0.3f;
            _moveTo->SetObject(point);
        }
        _moveTo->Exec(context);
        if (_moveTo->reached) {
            context.inputState.grab = BS::DOWN;
            // Dropping the finished walk makes the next approach look up the interaction point
            // afresh, should he lose the lever.
            _moveTo.reset();
        }
        return false;
    }
    if (!crane || lever->user() != jospar) return false;
    PickableItem* ball = f->itemThrow.Get();
    PickableItem* stick = f->itemStick.Get();
    const bool armed = ball && stick;
    // Without both ball and stick in play he is hasty: he picks a new target after 1 second and
    // settles for 4 units instead of 1, so a landing that brings new items comes sooner.
    const float changeAfter = armed ? DrawSeconds(5, 9) : 1.0f;
    const float hitDistance = armed ? 1.0f : 4.0f;
    _changeTargetTime += eng::Time::Delta();
    if (_changeTargetTime > changeAfter || !_targetGO) {
        Character* quab = Quab();
        Character* orvanel = Orvanel();
        // Once Quab has his hands full the crane goes for Orvanel, the one who would bat.
        _targetGO = Holds(quab) && orvanel ? orvanel->gameObject() : f->GetTargetForEnemy(jospar);
        _changeTargetTime = 0.0f;
    }
    eng::GameObject* target = _targetGO.Get();
    if (!target) return false;
    const eng::Vec3 t = target->transform()->position();
    // The chase lasts 3 seconds at most, so a hero who keeps running can't hold the crane off for
    // ever.
    if (FlatDistance(crane->GetPosition(), t) > hitDistance && _dropTime < 3.0f) {
        context.inputState.moveVector = FlatDirection(crane->GetPosition(), t);
        _dropTime += eng::Time::Delta();
        return false;
    }
    // No crate is dropped while the ball flies, or while it is held and a stick exists, which
    // leaves the heroes time to bat. A held ball without a stick doesn't hold him back, since a
    // landing is needed to bring one.
    const bool ballBusy = ball && (ball->state == STATE::DROPPING || (ball->state == STATE::PICKED && stick));
    if (!ball || !ballBusy) {
        _waitOnTargetTime += eng::Time::Delta();
        // Over the target he waits a second in all before dropping. A missing ball or a used-up
        // chase skips the wait: after 3 seconds he drops even if the target is still 6 units off.
        if (_waitOnTargetTime > 1.0f || !ball || _dropTime >= 3.0f) {
            context.inputState.attack0 = BS::DOWN;
            _waitOnTargetTime = 0.0f;
        }
    }
    // Cleared even when the ball held the drop back, so the next chase gets its full 3 seconds.
    _dropTime = 0.0f;
    return false;
}

// ---- phase 3 ----

bool BossFight_MINIBOSS00_CAPTAIN::Phase3::CaptainAI::ProcessAI(AIContext& context) {
    BossFight_MINIBOSS00_CAPTAIN* f = _bossFight.Get();
    // The flag is set before Success is called, so the win is reported once however often the
    // script runs afterwards. Without a cutscene target the walk never starts and Success isn't
    // reached from here.
    if (_done || !f) return true;
    if (!_moveToTarget) {
        if (!f->captainCutsceneTarget) return true;
        _moveToTarget = std::make_unique<MOVETO_OBJECT>();
        _moveToTarget->SetObject(f->captainCutsceneTarget.Get());
    }
    _moveToTarget->Exec(context);
    if (_moveToTarget->reached) {
        _done = true;
        f->Success();
    }
    return true;
}

}  // namespace zot
