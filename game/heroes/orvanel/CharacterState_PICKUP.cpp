/*
 * Runs a lift in phases held in _state: walk to the spot beside the enemy, wait out its turning
 * clip if its pose needs one, then play the heave. SetPicked supplies the enemy and reads its
 * pose, so it has to come before the first Update. LiftPoint is worked out afresh on each frame of
 * the walk, so the spot follows an enemy that moves. GrabUp puts the enemy in its lifted state,
 * and BackToIdle or the insta-kill slap leaves this one. End gives back the nav agent and the
 * enemy's direction sync that the phases switch off.
 */
#include "game/heroes/orvanel/CharacterState_PICKUP.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/combat/states/CharacterState_PICKEDUP.h"
#include "game/heroes/orvanel/OrvanelStateSupport.h"

namespace zot {
namespace {

using Anim = CharacterAnimation::Animation;

bool Exists(Character* c) { return c && c->gameObject() && c->gameObject()->activeInHierarchy(); }

// Killed by another's blow while he was getting to it or turning it over: a body kept on the ground must
// stay dead, and lifting it would bring it back to its feet with no health, where no blow ends it. The
// killing blow takes it out of its lifted state before it is dead. A beaten body with no health that no
// blow has touched since the grab (a boss lying at 0) stays lifted and may be taken up.
bool Died(Character* c) {
    if (dynamic_cast<CharacterState_DEAD*>(c->currentState())) return true;
    const bool struckOut = dynamic_cast<CharacterState_PICKEDUP*>(c->currentState()) == nullptr;
    return struckOut && c->stats && c->stats->health <= 0.0f;
}

// The sync switch belongs to CharacterDrawer_DEFAULT, so a null character or another kind of
// drawer passes through without effect.
void SetSync(Character* c, bool on) {
    if (auto* d = c ? dynamic_cast<CharacterDrawer_DEFAULT*>(c->drawer.Get()) : nullptr) d->enableSyncDirection = on;
}

}  // namespace

// Reads the pose once, while the enemy still plays its fall clip; the turning clip would hide it
// later. "doubleFlipFall" sets both flags and "pigeonFall" sets _mustTurn alone, so _mustFlip is
// never set here without _mustTurn.
void CharacterState_PICKUP::SetPicked(Character* picked, CharacterHand* hand) {
    _picked = picked;
    _pickerHand = hand;
    CharacterDrawer* d = picked ? picked->drawer.Get() : nullptr;
    const bool flipPose = d && d->IsCurrentAnimationNameContains("doubleFlipFall");
    _mustTurn = flipPose || (d && d->IsCurrentAnimationNameContains("pigeonFall"));
    _mustFlip = flipPose;
}

void CharacterState_PICKUP::Begin() {
    CharacterState::Begin();
    _state = STATE::MOVE_TO_POINT;
    _nearest = -1.0f;
    _stuckFor = 0.0f;
    PlayAnimationByName(Anim::PICKED, "grab_enemy", 0.0f);
    // The walk writes the transform's position directly, so the nav agent is off until End.
    if (Character* c = character()) c->ToggleNavMeshAgent(false);
}

// With the enemy at x = 10 and side 1 the spot is x = 11.8, or 8.2 when both flags are set; side
// -1 mirrors the two. Without an enemy it is the hero's own position, or zero without a hero.
eng::Vec3 CharacterState_PICKUP::LiftPoint() const {
    Character* e = _picked.Get();
    if (!e) return character() ? character()->GetPosition() : eng::Vec3{};
    const float side = e->drawer ? e->drawer->side() : 1.0f;
    // The poses that are turned over from the other side are lifted from there.
    const eng::Vec3 way = _mustTurn && _mustFlip ? eng::Vec3::left() : eng::Vec3::right();
    return e->GetPosition() + way * side * LIFT_DISTANCE;
}

void CharacterState_PICKUP::Update() {
    CharacterState::Update();
    Character* c = character();
    Character* e = _picked.Get();
    if (!c) return;
    // The heave is exempt: once it has begun its clip plays to the end even if the enemy is gone,
    // so code in that phase must test the enemy again.
    if ((!Exists(e) || Died(e)) && _state != STATE::PICKUP) {
        // Nothing left to lift.
        BackToIdle();
        return;
    }
    switch (_state) {
        case STATE::MOVE_TO_POINT: {
            const eng::Vec3 p = LiftPoint();
            // Kept for GrabUp, which turns him to face the enemy. Height and depth are dropped
            // because he faces along x.
            _directionVsEnemy = eng::Vec3{e->GetPosition().x - c->GetPosition().x, 0, 0};
            const eng::Vec3 d = p - c->GetPosition();
            const eng::Vec3 n = d.Normalized();
            // Distance on the ground plane; a difference in height alone does not keep him
            // walking.
            const float e2 = std::sqrt(d.x * d.x + d.z * d.z);
            if (e2 >= 0.1f) {
                const float dt = eng::Time::Delta();
                // A spot he cannot reach would hold him in the lift for good.
                if (_nearest < 0.0f || e2 < _nearest - 0.01f) {
                    // A gain counts once it passes 0.01 over the recorded best, so slow progress
                    // adds up: at 0.004 a frame the third frame, 0.012 nearer, resets the clock.
                    _nearest = e2;
                    _stuckFor = 0.0f;
                } else if ((_stuckFor += dt) > GIVE_UP_AFTER) {
                    BackToIdle();
                    return;
                }
                c->SetDirection(eng::Vec3{-d.x / e2, 0, 0});  // he backs towards the spot
                const float speed = c->stats ? c->stats->walkSpeedValue() : 6.0f;
                // Snaps to the spot when this frame's step would pass it, otherwise he would swing
                // back and forth around it. At speed 6 and a delta of 0.02 the step is 0.12, so
                // from 0.11 away he lands exactly and the next frame goes on.
                if (e2 < (n * speed * dt).Length()) c->transform()->SetPosition(p);
                else c->transform()->SetPosition(c->GetPosition() + eng::Vec3{d.x / e2, 0, d.z / e2} * speed * dt);
                if (c->drawer) c->drawer->PlayAnimation(Anim::WALK, 0.0f, 0.0f);
                return;
            }
            if (_mustTurn) {
                if (CharacterState* es = e->currentState())
                    es->PlayAnimationByName(Anim::CUSTOM, "grab_orvanel_turnUp", 0.0f);
                _state = STATE::TURNUP;
                // Without _mustFlip the enemy is flipped twice, here and again after the clip;
                // with it, just once, after the clip.
                if (!_mustFlip) Flip();
                return;
            }
            GrabUp();
            break;
        }
        case STATE::TURNUP:
            if (e->drawer && e->drawer->IsAnimationPlaying(Anim::CUSTOM)) return;
            Flip();
            GrabUp();
            break;
        case STATE::PICKUP:
            // Refreshed on each frame of the heave, so what BackToIdle sees is the button held on
            // its last frame, not one pressed and let go earlier.
            UpdateAttackMemo(_inputState, _attackInsteadOfBackToIdle, _attackInsteadOfBackToIdleGroup);
            if (c->drawer && c->drawer->IsAnimationPlaying(Anim::GRAB)) return;
            if (c->attacks && c->attacks->instaKillsEnabled && c->stateMachine) {
                // The slap is named before the state change, and the target is set after it
                // because it goes on the attack state that ChangeState returns. This path bypasses
                // BackToIdle, so a queued attack is dropped.
                c->attacks->SetAttack("HeavySlap_IK");
                c->attacks->ForceNextAttackByName("HeavySlap_IK");
                auto* attack = c->stateMachine->ChangeState<CharacterState_ATTACK0>();
                if (attack && Exists(e)) attack->ForceTargets({e});
                return;
            }
            SetSync(e, true);
            BackToIdle();
            break;
    }
}

// Turns the enemy against the side it shows: side 1 gets a forced direction of -1 along x. Sync is
// on while Exec applies that direction and off afterwards, so the new side holds until sync is
// restored at the end of the lift.
void CharacterState_PICKUP::Flip() {
    Character* e = _picked.Get();
    if (!e || !e->drawer) return;
    SetSync(e, true);
    CharacterDrawer* d = e->drawer.Get();
    eng::Log::Info(std::string(" mTurn:") + (_mustTurn ? "True" : "False") +
                   " mflip:" + (_mustFlip ? "True" : "False") + "  flip:True");
    eng::Log::Info("-----> CURRENT SIDE " + std::to_string(d->side()));
    const float way = d->side() >= 0.0f ? -1.0f : 1.0f;
    if (CharacterState* s = e->currentState()) s->ForceDirection(eng::Vec3::right() * way);
    d->Exec();  // shows the new side at once
    eng::Log::Info("-----> NEXT SIDE " + std::to_string(d->side()));
    SetSync(e, false);
}

void CharacterState_PICKUP::GrabUp() {
    PlayAnimationByName(Anim::GRAB, "grab_enemy", 0.0f);
    Character* c = character();
    Character* e = _picked.Get();
    if (c && Exists(e) && e->stateMachine) {
        // An enemy already in the lifted state keeps that state object; entering it again would
        // restart it.
        auto* lifted = dynamic_cast<CharacterState_PICKEDUP*>(e->currentState());
        if (!lifted) lifted = e->stateMachine->ChangeState<CharacterState_PICKEDUP>();
        // With no x distance to the enemy there is no direction to normalize, so he keeps his
        // facing.
        const eng::Vec3 d = _directionVsEnemy.Length() <= 0.00001f ? c->direction() : _directionVsEnemy.Normalized();
        ForceDirection(d);
        c->SetDirection(d);
        if (lifted) lifted->PickUp(c);
    }
    _state = STATE::PICKUP;
}

// Also the way out when a lift is given up. A computer hero goes on to an attack even with nothing
// queued, using the group as last set. The memo and group are copied first, so nothing of this
// state is read after the change to idle.
void CharacterState_PICKUP::BackToIdle() {
    Character* c = character();
    const bool cpu = !c || !c->commander || !c->commander->isHuman();
    const bool attack = _attackInsteadOfBackToIdle || cpu;
    const auto group = _attackInsteadOfBackToIdleGroup;
    ChangeState<CharacterState_IDLE>();
    if (!attack || !c || !c->attacks || !c->stateMachine) return;
    c->attacks->ChooseSetAndAttack(group);
    c->stateMachine->ChangeState<CharacterState_ATTACK0>();
}

void CharacterState_PICKUP::End() {
    Character* e = _picked.Get();
    // Covers a lift broken off between Flip and the heave, which would otherwise leave the enemy's
    // sync off.
    if (Exists(e)) SetSync(e, true);
    CharacterState::End();
    if (Character* c = character()) c->ToggleNavMeshAgent(true);
}

static const auto kReg = eng::Register<CharacterState_PICKUP, CharacterState>("CharacterState_PICKUP");

}  // namespace zot
