// Attack and action nodes, the small utility nodes, and the avoidance corrections.
#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/ai/NodeParams.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/ai/nodes/Nodes.h"
#include "game/camera/CameraManager.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using namespace nodeutil;
using BS = InputState::ButtonState;

namespace {

float GameDelta() { return Game::exists() ? Game::deltaTime() : 0.0f; }

// The attack manager's AI percentages; a character without a manager presses attack0 only.
float PrimaryOrSecondPercent(Character* c) {
    CharacterAttackManager* m = c ? c->attacks.Get() : nullptr;
    return m ? m->AI_PrimaryOrSecondAttackProbability : 100.0f;
}
float PrimaryAndSecondPercent(Character* c) {
    CharacterAttackManager* m = c ? c->attacks.Get() : nullptr;
    return m ? m->AI_PrimaryAndSecondAttackProbability : 0.0f;
}

// No commander, or no character, counts as allowed to throw. THROW_ITEM_IN_HAND still does nothing
// for a missing character, because HoldsItem answers false there.
bool CanThrow(Character* c) {
    CharacterCommander* cmd = c ? c->commander.Get() : nullptr;
    return !cmd || cmd->canThrowItems();
}

bool HoldsItem(Character* c) {
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    return i && i->HasItemInHands();
}

// A step too small to walk that keeps the steering toward the owner.
void SteerToOwner(Character* c, InputState& pad) {
    if (Character* o = OwnerOf(BookedSlot(c)))
        pad.moveVector = (o->transform()->position() - c->transform()->position()).Normalized() * 0.01f;
}

// Sets one button and leaves the other as it was. The comparison is strict: at 70 percent a roll
// of 69 presses attack0 and a roll of 70 presses attack1.
void PressOneAttack(Character* c, InputState& pad) {
    if (PrimaryOrSecondPercent(c) > static_cast<float>(eng::Random::Int(0, 100))) pad.attack0 = BS::DOWN;
    else pad.attack1 = BS::DOWN;
}

}  // namespace

// ---- attacks ----

void ATTACK_BOOKED_SLOT::Do() {
    // The buttons are settled in three passes, and a later pass overrules an earlier one: one
    // attack by chance, then both by a second roll, then attack0 alone if throwing is barred. With
    // a second percentage of 30 and a roll of 10 both go down, and a commander that forbids
    // throwing takes attack1 off again.
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    if (Character* o = OwnerOf(BookedSlot(c))) {
        const eng::Vec3 v = (o->transform()->position() - c->transform()->position()).Normalized() * 0.01f;
        pad->moveVector = v;
        if (changeAlsoLookVector) {
            pad->lookVector = v;
            c->SetDirection(v);
            if (CharacterState* s = c->currentState()) s->SyncDirection();
        }
    }
    PressOneAttack(c, *pad);
    if (PrimaryAndSecondPercent(c) > static_cast<float>(eng::Random::Int(0, 100))) {
        pad->attack0 = BS::DOWN;
        pad->attack1 = BS::DOWN;
    }
    // attack1 doubles as the throw button for the computer.
    if (!CanThrow(c)) {
        pad->attack0 = BS::DOWN;
        pad->attack1 = BS::OFF;
    }
}

// Do has checked the character and the pad before it calls this, so the pad is used without a test
// here and in the forcing node's Press.
void ATTACK_BOOKED_SLOT_AND_WAIT::Press() { PressOneAttack(character(), *Pad(*this)); }

void ATTACK_BOOKED_SLOT_AND_WAIT::Do() {
    _result = false;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    SteerToOwner(c, *pad);
    // The first call presses and starts the wait without counting time. While the wait runs the
    // button is pressed again on each call; the one that ends it returns before Press. With
    // waitTime 1.0 and steps of 0.4, calls one to three press, and the fourth reaches 1.2 and
    // answers true.
    if (_waitEndAttack) {
        _time += GameDelta();
        if (_time > waitTime) {
            _time = 0.0f;
            _result = true;
            return;
        }
    }
    Press();
    _waitEndAttack = true;
}

void ATTACK_BOOKED_SLOT_FORCING_ATTACK_AND_WAIT::Press() {
    Character* c = character();
    // The attack is forced by name through the registry, so a manager without such a method is
    // skipped and plain attack0 is pressed.
    if (CharacterAttackManager* m = c ? c->attacks.Get() : nullptr)
        if (eng::Registry::HasMethod(*m, "ForceNextAttackByName"))
            eng::Registry::Call(*m, "ForceNextAttackByName", attackName);
    Pad(*this)->attack0 = BS::DOWN;
}

void ATTACK_IF_NEAR_BOOKED_SLOT_CHARACTER::Do() {
    Character* c = character();
    Character* o = OwnerOf(BookedSlot(c));
    InputState* pad = Pad(*this);
    if (!o || !pad) return;  // the last answer stands
    _reached.Exec(*context());
    const eng::Vec3 C = c->transform()->position();
    const eng::Vec3 O = o->transform()->position();
    // A box on x and z, with height left out: at distance 1, offsets of 0.9 and 0.9 count as near
    // although the straight line is about 1.27. The _reached node is a second way in.
    if ((std::abs(C.z - O.z) < distance && std::abs(C.x - O.x) < distance) || _reached.result())
        pad->attack0 = BS::DOWN;
    // Tells whether the character is in the attack state now, not whether the button was pressed
    // in this call.
    _result = InState<CharacterState_ATTACK0>(c);
}

void _HAVE_I_ATTACKS_IN_RANGE::Do() {
    _result = false;
    Character* c = character();
    Character* o = OwnerOf(BookedSlot(c));
    CharacterAttackManager* m = c ? c->attacks.Get() : nullptr;
    if (!o || !m || !m->HasAttacks() || o->IsIgnorable()) return;
    // Each area is placed for the character before it is asked.
    auto reaches = [c, o](CharacterAttack& a) {
        for (auto& area : a.targetAreas) {
            area.UpdateWorldPosition(c, true);
            if (area.Contains(o)) return true;
        }
        return false;
    };
    if (CharacterAttack* current = m->GetCurrentAttack(); current && reaches(*current)) _result = true;
    std::vector<CharacterAttack*> group;
    if (!m->GetAllFromGroup(CharacterAttack::GROUP::ATTACK0, group)) return;
    for (CharacterAttack* a : group) {
        if (!a || !reaches(*a)) continue;
        _result = true;
        // Without selectAttack the answer is all that is wanted. With it, if A and C out of A, B
        // and C reach, C is left as the current attack; if none reaches, the current one stays.
        if (!selectAttack) continue;
        // The last attack of the group that reaches ends up current.
        Character* owner = a->character();
        if (CharacterAttackManager* am = owner ? owner->attacks.Get() : nullptr) am->SetAttack(a);
    }
}

void ACTION_BLOCK::Do() {
    if (InputState* pad = Pad(*this)) pad->block = BS::DOWN;
}

void THROW_ITEM_IN_HAND::Do() {
    Character* c = character();
    InputState* pad = Pad(*this);
    if (pad && CanThrow(c) && HoldsItem(c)) pad->attack1 = BS::DOWN;
}

void THROW_SPECIAL::Do() {
    _time += eng::Time::Delta();
    // The time goes back to 0 only on a press, so once past the cooldown the node stays ready and
    // presses on the first call where the opponents are far enough.
    if (_time <= cooldown) return;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad || !LevelManager::exists()) return;
    eng::Vec3 sum{0, 0, 0};
    int n = 0;
    for (const auto& r : LevelManager::instance()->GetOppositeCharacters(c)) {
        CharacterCommander* cmd = r.Get();
        Character* other = cmd ? cmd->character() : nullptr;
        if (!other || other->IsIgnorable()) continue;
        sum = sum + other->GetPosition();
        ++n;
    }
    if (n == 0) return;
    // Distance is taken to the middle of the opponents, not to the nearest. With two at x 4 and 8
    // the middle is 6, so from 0 with a range of 5 grab is pressed although one of them is within
    // range.
    if (eng::Vec3::Distance(c->GetPosition(), sum * (1.0f / static_cast<float>(n))) > range) {
        pad->grab = BS::DOWN;
        _time = 0.0f;
    }
}

void _HAVE_I_ITEM_IN_HAND::Do() { _result = HoldsItem(character()); }

void _HAVE_I_ITEM_STICK_IN_HAND::Do() {
    _result = false;
    Character* c = character();
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    if (!i || !i->HasItemInHands()) return;
    // Only the right hand counts.
    auto* item = dynamic_cast<PickableItem*>(i->GetItemInHand(0));
    _result = item && item->type == PickableItem::Type::STICK;
}

void _AM_I_VISIBLE::Do() {
    Character* c = character();
    _result = c && CameraManager::existing() && CameraManager::existing()->IsInViewPort(c->GetPosition(), -0.0666f);
}

void _CAN_I_THROW::Do() {
    if (!context()) return;
    _haveIItemInHand.Exec(*context());
    _amIVisible.Exec(*context());
    _result = _haveIItemInHand.result() && _amIVisible.result();
}

// ---- utility ----

void TRACE::Do() { eng::Log::Info(message); }

// True when the draw falls below randomVALUE: with bounds 0 and 10 and a value of 3, a draw of 2
// passes and a draw of 3 does not. A value at or below the lower bound cannot pass.
void RANDOM::Do() { _result = eng::Random::Float(randomMIN, randomMAX) < randomVALUE; }

void TIMER::Do() {
    _result = false;
    _time += eng::Time::Delta();
    // The overshoot is dropped when the timer fires. With maxTime 2 and steps of 0.75 the third
    // call reaches 2.25, answers true and starts again from 0, not from 0.25.
    if (_time > maxTime) {
        _result = true;
        _time = 0.0f;
    }
}

void PLAY_ANIMATION::Do() {
    Character* c = character();
    if (!c || c->IsIgnorable()) return;
    // The clip plays from a fresh idle state, so no other state drives the drawer meanwhile.
    if (CharacterStateMachine* sm = c->stateMachine.Get()) sm->ChangeState<CharacterState_IDLE>();
    if (CharacterDrawer* d = c->drawer.Get()) d->PlayCutsceneAnimation(animName);
}

void IS_ANIMATION_PLAYING::Do() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    _result = d && d->IsCutsceneAnimationIsPlaying(animName);
}

void _IS_IDLE_TIME_ENDED::RandomizeEndTime() { endTime = eng::Random::Float(endTimeMIN, endTimeMAX); }

void _IS_IDLE_TIME_ENDED::Do() {
    _result = false;
    if (!context()) return;
    // A negative end time means none has been drawn yet.
    if (endTime < 0.0f) RandomizeEndTime();
    if (endTime < context()->idleTime) {
        _result = true;
        // idleTime belongs to the context, so whatever else reads it there sees the reset too.
        // With limits of 2 and 4 and a draw of 3, an idle time of 3.1 answers true, goes back to 0
        // and gets a new end time.
        context()->idleTime = 0.0f;
        RandomizeEndTime();
    }
}

void _ARE_THERE_ENEMIES_AROUND::Do() {
    // A range of 0 is taken as not set and replaced in the field itself, so later calls use 10 as
    // well.
    if (range == 0.0f) range = 10.0f;
    Character* c = character();
    _result = c && LevelManager::exists() &&
              !LevelManager::instance()->GetOppositeCharacters(c, range, CharacterStats::TAGS::BOSS).empty();
}

// ---- avoidance ----

void MOVE_AWAY_PLAYERS_AGENTS::MoveAway(Character* hero) {
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!hero || !c || !pad || hero->IsIgnorable() || hero == c) return;
    const eng::Vec3 d = c->transform()->position() - hero->transform()->position();
    if (d.Length() >= 1.0f) return;
    // The push uses the offset's x and y, as the heroes' agents were laid out.
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    const eng::Vec3 push = l <= 0.00001f ? eng::Vec3{0, 0, 0} : eng::Vec3{d.x / l, d.y / l, 0.0f};
    pad->moveVector = (pad->moveVector + push).Normalized();
    // Remembered so that Do can go on steering this way for up to 1.5 seconds of game time after
    // the contact.
    _pushAwayTime = 1.5f;
    _lastMoveAwayVector = pad->moveVector;
    CharacterState* hs = hero->currentState();
    if (hs && hs->inputState().moveVector.Length() > 0.0f) {
        // A walking hero: stand still and let it pass.
        pad->moveVector = {0, 0, 0};
        // Cleared as well, or Do would bring the push back in the same call while _pushAwayTime is
        // running.
        _lastMoveAwayVector = {0, 0, 0};
    }
}

void MOVE_AWAY_PLAYERS_AGENTS::Do() {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    InputState* pad = Pad(*this);
    if (!pad) return;
    if (lm) {
        // The second hero's check works on the vector the first one left, and if both are close,
        // the vector remembered last is the one that lasts.
        MoveAway(lm->quab.Get());
        MoveAway(lm->orvanel.Get());
    }
    _pushAwayTime -= GameDelta();
    // While the time runs this replaces what the chart set, even with no hero near. The count may
    // go below 0; the next contact sets it afresh.
    if (_pushAwayTime > 0.0f) pad->moveVector = _lastMoveAwayVector.Normalized();
}

void MOVE_AWAY_ENEMIES_TO_AVOID::Do() {
    using TT = CharacterStats::TARGET_TYPE;
    Character* c = character();
    InputState* pad = Pad(*this);
    if (!c || !pad) return;
    // v collects the corrected direction, while pad->moveVector keeps the chart's own until the
    // sign test at the end.
    eng::Vec3 v = pad->moveVector;
    eng::Vec3 sum{0, 0, 0};
    int count = 0;
    bool runAway = false;
    const eng::Vec3 C = c->transform()->position();
    if (LevelManager::exists()) {
        for (const auto& r : LevelManager::instance()->GetOppositeCharacters(c)) {
            CharacterCommander* cmd = r.Get();
            Character* other = cmd ? cmd->character() : nullptr;
            if (!other || other->IsIgnorable()) continue;
            const eng::Vec3 P = other->transform()->position();
            eng::Vec3 d = C - cmd->transform()->position();
            if (d.Length() < 0.75f && (InState<CharacterState_IDLE>(c) || InState<CharacterState_WALK>(c))) {
                // In contact: face the opponent.
                const eng::Vec3 face = eng::Vec3{-d.x, 0.0f, -d.z}.Normalized();
                c->SetDirection(face);
                pad->lookVector = face;
                d.y = 0.0f;
            }
            CharacterStats* st = other->stats.Get();
            const TT type = st ? st->targetTypeForOtherAIs : TT::TO_ATTACK;
            const float g = eng::Vec3::Distance(P, C);
            if (type == TT::TO_AVOID_PASSIVE || type == TT::TO_AVOID) {
                // Two rings: at 3.5 the opponent counts towards the point to avoid, and at 2.5 the
                // character blocks as well.
                if (g < 4.0f) {
                    ++count;
                    sum = sum + P;
                }
                if (g < 2.666f) pad->block = BS::DOWN;
            } else if (type == TT::TO_RUN_AWAY) {
                // Set whatever the distance, so one opponent of this type makes the character run
                // below as soon as any opponent in the list is counted.
                runAway = true;
                const float R = st ? st->targetParamsForOtherAIs_runAwayDist : 0.0f;
                if (g < R) {
                    ++count;
                    sum = sum + P;
                }
                // Flee only where there is ground to flee to.
                if (g > R - 1.333f && Utils::IsOnNavMesh(c->GetPosition() + d * 2.0f, 0.02f)) {
                    v = d.Normalized();
                    pad->lookVector = (d * -1.0f).Normalized();
                    // Grows once for each opponent that gets this far, so two of them fill the
                    // second twice as fast.
                    _blockCooldown += eng::Time::Delta();
                    if (_blockCooldown > 1.0f) {
                        pad->block = BS::DOWN;
                        _blockCooldown = 0.0f;
                    }
                    pad->run = BS::PRESSING;
                }
            }
        }
    }
    if (count > 0) {
        _lastTarget = sum * (1.0f / static_cast<float>(count));
        _delta = C - _lastTarget;
        // The condition covers both parts, runAway or a distance below 2, and its OFF can undo a
        // run button set earlier.
        pad->run = runAway || _delta.Length() < 2.0f ? BS::PRESSING : BS::OFF;
        v = (v + _delta.Normalized()).Normalized();
        if (_delta.Length() > 1.0f) pad->lookVector = v;
        _pushAwayTime = 0.5f;
    }
    // With opponents counted, the away direction is added a second time here: from (0, 0, 1) and
    // an away direction of (1, 0, 0) the first step gives about (0.71, 0, 0.71) and this one
    // (0.92, 0, 0.38). With none counted, the stored _delta keeps steering until the half second
    // is over.
    if (count > 0 || _pushAwayTime > 0.0f) {
        v = (v + _delta.Normalized()).Normalized();
        if (_delta.Length() > 1.0f) pad->lookVector = v;
    }
    // Never reverse the horizontal direction the chart chose (0 counts as positive).
    if ((v.x >= 0.0f) == (pad->moveVector.x >= 0.0f)) pad->moveVector = v;
    _pushAwayTime -= GameDelta();
}

void MOVE_AWAY_FROM_SCREEN_BORDERS::Do() {
    _result = false;
    Character* c = character();
    InputState* pad = Pad(*this);
    CameraManager* cm = CameraManager::existing();
    if (!c || !pad || !cm) return;
    // Viewport x goes from 0 at the left edge to 1 at the right, and positions off the screen fall
    // outside that: 1.02 gives a push of -1 and -0.02 a push of 1.
    const float x = cm->WorldToViewportPoint(c->GetPosition()).x;
    float push = 0.0f;
    const float edge = _runToCenter ? 0.0666f : 0.1f;
    if (x < edge) push = 1.0f;
    else if (x > 1.0f - edge) push = -1.0f;
    if (push == 0.0f) {
        _runToCenter = false;
        return;
    }
    _result = true;
    _runToCenter = true;
    // Replaces the whole stick, so a depth part set earlier is dropped.
    pad->moveVector = {push, 0.0f, 0.0f};
}

namespace {

using ZFC::BoolParam;
using ZFC::FloatParam;
using ZFC::StringParam;

const auto a1 = eng::Register<ATTACK_BOOKED_SLOT, ZFC::Task>("ATTACK_BOOKED_SLOT")
                    .Field("changeAlsoLookVector", &ATTACK_BOOKED_SLOT::changeAlsoLookVector, BoolParam(0));
const auto a2 = eng::Register<ATTACK_BOOKED_SLOT_AND_WAIT, ZFC::YesNo>("ATTACK_BOOKED_SLOT_AND_WAIT")
                    .Field("waitTime", &ATTACK_BOOKED_SLOT_AND_WAIT::waitTime, FloatParam(0));
// The number in a Param counts within its type: waitTime and attackName are both 0, one as a float
// and one as a string. Fields of one node that share a type take different numbers, as in RANDOM
// below.
const auto a3 = eng::Register<ATTACK_BOOKED_SLOT_FORCING_ATTACK_AND_WAIT, ATTACK_BOOKED_SLOT_AND_WAIT>(
                    "ATTACK_BOOKED_SLOT_FORCING_ATTACK_AND_WAIT")
                    .Field("attackName", &ATTACK_BOOKED_SLOT_FORCING_ATTACK_AND_WAIT::attackName, StringParam(0));
const auto a4 = eng::Register<ATTACK_IF_NEAR_BOOKED_SLOT_CHARACTER, ZFC::YesNo>("ATTACK_IF_NEAR_BOOKED_SLOT_CHARACTER")
                    .Field("distance", &ATTACK_IF_NEAR_BOOKED_SLOT_CHARACTER::distance, FloatParam(0));
const auto a4b = eng::Register<_HAVE_I_ATTACKS_IN_RANGE, ZFC::YesNo>("_HAVE_I_ATTACKS_IN_RANGE")
                     .Field("selectAttack", &_HAVE_I_ATTACKS_IN_RANGE::selectAttack, BoolParam(0));
const auto a5 = eng::Register<ACTION_BLOCK, ZFC::Task>("ACTION_BLOCK");
const auto a6 = eng::Register<THROW_ITEM_IN_HAND, ZFC::Task>("THROW_ITEM_IN_HAND");
const auto a7 = eng::Register<THROW_SPECIAL, ZFC::Task>("THROW_SPECIAL")
                    .Field("cooldown", &THROW_SPECIAL::cooldown, FloatParam(0))
                    .Field("range", &THROW_SPECIAL::range, FloatParam(1));
const auto a8 = eng::Register<_HAVE_I_ITEM_IN_HAND, ZFC::YesNo>("_HAVE_I_ITEM_IN_HAND");
const auto a8b = eng::Register<_HAVE_I_ITEM_STICK_IN_HAND, ZFC::YesNo>("_HAVE_I_ITEM_STICK_IN_HAND");
const auto a9 = eng::Register<_AM_I_VISIBLE, ZFC::YesNo>("_AM_I_VISIBLE");
const auto a10 = eng::Register<_CAN_I_THROW, ZFC::YesNo>("_CAN_I_THROW");
const auto u1 = eng::Register<TRACE, ZFC::Task>("TRACE").Field("message", &TRACE::message, StringParam(0));
const auto u2 = eng::Register<RANDOM, ZFC::YesNo>("RANDOM")
                    .Field("randomMIN", &RANDOM::randomMIN, FloatParam(0))
                    .Field("randomMAX", &RANDOM::randomMAX, FloatParam(1))
                    .Field("randomVALUE", &RANDOM::randomVALUE, FloatParam(2));
const auto u3 = eng::Register<TIMER, ZFC::YesNo>("TIMER").Field("maxTime", &TIMER::maxTime, FloatParam(0));
const auto u3b = eng::Register<PLAY_ANIMATION, ZFC::Task>("PLAY_ANIMATION")
                     .Field("animName", &PLAY_ANIMATION::animName, StringParam(0));
const auto u3c = eng::Register<IS_ANIMATION_PLAYING, ZFC::YesNo>("IS_ANIMATION_PLAYING")
                     .Field("animName", &IS_ANIMATION_PLAYING::animName, StringParam(0));
const auto u4 = eng::Register<SPAWN, ZFC::Task>("SPAWN").Field("left", &SPAWN::left, BoolParam(0));
const auto u5 = eng::Register<_IS_IDLE_TIME_ENDED, ZFC::YesNo>("_IS_IDLE_TIME_ENDED")
                    .Field("endTimeMIN", &_IS_IDLE_TIME_ENDED::endTimeMIN, FloatParam(0))
                    .Field("endTimeMAX", &_IS_IDLE_TIME_ENDED::endTimeMAX, FloatParam(1));
const auto u6 = eng::Register<_ARE_THERE_ENEMIES_AROUND, ZFC::YesNo>("_ARE_THERE_ENEMIES_AROUND")
                    .Field("range", &_ARE_THERE_ENEMIES_AROUND::range, FloatParam(0));
const auto v1 = eng::Register<MOVE_AWAY_PLAYERS_AGENTS, ZFC::Task>("MOVE_AWAY_PLAYERS_AGENTS");
const auto v1b = eng::Register<MOVE_AWAY_ENEMIES_TO_AVOID, ZFC::Task>("MOVE_AWAY_ENEMIES_TO_AVOID");
const auto v2 = eng::Register<MOVE_AWAY_FROM_SCREEN_BORDERS, ZFC::YesNo>("MOVE_AWAY_FROM_SCREEN_BORDERS");

}  // namespace

}  // namespace zot
