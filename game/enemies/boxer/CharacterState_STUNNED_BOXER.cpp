/*
 * Adapts five shared character states to the boxer, mostly by choosing clips around the base
 * class's own work. The idle and walk states set the clip name before calling the base, while stun
 * and throw start their clip after it. The stun also runs its own small sequence from intro to
 * outro and then to idle.
 */
#include "game/enemies/boxer/CharacterState_STUNNED_BOXER.h"

#include "engine/core/Registry.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {
namespace {

bool HoldsTwoHanded(Character* c) {
    CharacterInteractions* i = c ? c->interactions.Get() : nullptr;
    return i && i->IsItemInHand_TWO_HANDS();
}

void SetClip(Character* c, CharacterAnimation::Animation slot, const char* clip) {
    if (CharacterDrawer* d = c ? c->drawer.Get() : nullptr) d->SetAnimationClipName(slot, clip, true);
}

}  // namespace

void CharacterState_STUNNED_BOXER::Begin() {
    _attackable = true;
    CharacterState_STUNNED::Begin();
    _state = STATE::INTRO;
    PlayAnimationByName(CharacterAnimation::STUNNED, "stunned_intro", 0.0f);
    // Set again because the base Begin has run since the first assignment; the boxer stays open to
    // hits during the stun whatever that call left here.
    _attackable = true;
}

void CharacterState_STUNNED_BOXER::Update() {
    CharacterState_STUNNED::Update();
    // The base Update may have moved him to another state. Going on would play a stun clip over it
    // or force him into idle.
    if (character() == nullptr || character()->currentState() != this) return;
    if (_state == STATE::INTRO) {
        // The intro stage lasts by time, not by clip length: at 2.0 seconds he is still in it,
        // just above that the outro starts.
        if (stateTime() > STUN_TIME) {
            PlayAnimationByName(CharacterAnimation::STUNNED, "stunned_outro", 0.0f);
            _state = STATE::OUTRO;
        }
        // Leaves the outro check to the next update, after the clip has been started. With no
        // drawer, that check sends him straight to idle.
        return;
    }
    CharacterDrawer* d = character()->drawer.Get();
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::STUNNED)) ChangeState<CharacterState_IDLE>();
}

void CharacterState_DEAD_BOXER::Begin() {
    CharacterState_DEAD::Begin();
    Character* c = character();
    if (eng::NavAgent* a = c ? c->navMeshAgent() : nullptr) a->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
}

void CharacterState_DEAD_BOXER::PlayAnimation() {
    CharacterState_DEAD::PlayAnimation();
    // Written after the base call so that this value replaces whatever it set.
    _timeBeforeFlash = 1.666f;
}

void CharacterState_IDLE_BOXER::InitAnimations() {
    Character* c = character();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    // Adrenaline of 0.1 gives the fighting stance and 0.05 the plain one, as does having no stats.
    SetClip(c, CharacterAnimation::IDLE, s && s->adrenaline >= 0.1f ? "idleFight" : "idle");
    CharacterState_IDLE::InitAnimations();
}

void CharacterState_WALK_BOXER::Begin() {
    Character* c = character();
    SetClip(c, CharacterAnimation::WALK, HoldsTwoHanded(c) ? "walkBigItem" : "walk");
    CharacterState_WALK::Begin();
}

void CharacterState_THROW_BOXER::Begin() {
    CharacterState_THROW::Begin();
    Character* c = character();
    PlayAnimationByName(CharacterAnimation::THROW, HoldsTwoHanded(c) ? "throwBigItem" : "throw", 0.0f);
}

static const auto kRegStunned =
    eng::Register<CharacterState_STUNNED_BOXER, CharacterState_STUNNED>("CharacterState_STUNNED_BOXER");
static const auto kRegDead = eng::Register<CharacterState_DEAD_BOXER, CharacterState_DEAD>("CharacterState_DEAD_BOXER");
static const auto kRegIdle = eng::Register<CharacterState_IDLE_BOXER, CharacterState_IDLE>("CharacterState_IDLE_BOXER");
static const auto kRegWalk = eng::Register<CharacterState_WALK_BOXER, CharacterState_WALK>("CharacterState_WALK_BOXER");
static const auto kRegThrow =
    eng::Register<CharacterState_THROW_BOXER, CharacterState_THROW>("CharacterState_THROW_BOXER");

}  // namespace zot
