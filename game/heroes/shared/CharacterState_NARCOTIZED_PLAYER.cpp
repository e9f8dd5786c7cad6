/*
 * Plays a brief stun on top of the base one and then hands the hero back to idle. Update steps
 * from WAIT to STANDUP once wait_time has passed, and leaves on the update after that. End puts
 * the ordinary knock-out back in the state machine's override.
 */
#include "game/heroes/shared/CharacterState_NARCOTIZED_PLAYER.h"

#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void CharacterState_NARCOTIZED_PLAYER::Begin() {
    CharacterState_STUNNED::Begin();
    _state = STATE::WAIT;
    Character* c = character();
    // Counted like a knock-out, so it also lowers the health a later revival by the partner gives.
    if (CharacterStats* s = c ? c->stats.Get() : nullptr) s->stunnedCount += 1;
    PlayAnimationByName(CharacterAnimation::STUNNED, "stunned" + suffixDirection, 0.0f);
}

void CharacterState_NARCOTIZED_PLAYER::AddPushForce(const eng::Vec3& pushVector, float) {
    CharacterState_STUNNED::AddPushForce(pushVector, 5.0f);
    Character* c = character();
    if (!c) return;
    // A push along his facing, or straight from the side, gives Front; one against it gives Back.
    suffixDirection = eng::Vec3::Dot(c->direction().Normalized(), pushVector.Normalized()) >= 0.0f ? "Front" : "Back";
    if (LevelManager::exists() && c == LevelManager::instance()->quab.Get()) suffixDirection.clear();
    PlayAnimationByName(CharacterAnimation::STUNNED, "stunned" + suffixDirection, 0.0f);
}

void CharacterState_NARCOTIZED_PLAYER::Update() {
    CharacterState_STUNNED::Update();
    if (_state == STATE::WAIT) {
        if (_stateTime > wait_time) _state = STATE::STANDUP;
    } else if (_state == STATE::STANDUP) {
        ChangeState<CharacterState_IDLE>();
    }
}

// Any hit ends the stun: the change to idle comes first, and the base then handles the blow with
// this state already left.
void CharacterState_NARCOTIZED_PLAYER::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector,
                                                  DamagerHitType hitType) {
    ChangeState<CharacterState_IDLE>();
    CharacterState_STUNNED::ProcessHit(damager, pushVector, hitType);
}

void CharacterState_NARCOTIZED_PLAYER::End() {
    CharacterState_STUNNED::End();
    // Once only: the next stun is the ordinary knock-out.
    if (CharacterStateMachine* m = stateMachine())
        m->SetOverride<CharacterState_STUNNED, CharacterState_STUNNED_PLAYER>();
}

static const auto kReg =
    eng::Register<CharacterState_NARCOTIZED_PLAYER, CharacterState_STUNNED>("CharacterState_NARCOTIZED_PLAYER");

}  // namespace zot
