/*
 * Takes a character out of play under a table and brings it back. Begin switches off its input and
 * navigation, SetTarget slides it to the hiding spot, and Exit slides it out again before
 * GoBackToDefaultState returns it to idle and undoes what Begin switched off. The boss variant
 * changes only the choice of clip.
 */
#include "game/bosses/office/CharacterState_UNDERTABLE.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

void CharacterState_UNDERTABLE::Begin() {
    CharacterState::Begin();
    Character* c = character();
    if (!c) return;
    CharacterCommander_CPU::ToggleInput(c, false);
    // SetTarget and Exit move the transform directly with tweens, so the agent stays off until
    // GoBackToDefaultState.
    c->ToggleNavMeshAgent(false);
    SetUpAnimation();
}

void CharacterState_UNDERTABLE::SetUpAnimation() {
    PlayAnimationByName(CharacterAnimation::CUSTOM, _crouchAnimName, _crouchAnimSpeed);
}

void CharacterState_UNDERTABLE::SetTarget(eng::Transform* target) {
    // Kept for Exit, which takes the parent of this spot as the place to come out to.
    _target = target;
    Character* c = character();
    if (!c || !target) return;
    eng::Tweens::Move(c->transform(), target->position(), TWEEN_TIME);
}

void CharacterState_UNDERTABLE::Exit() {
    Character* c = character();
    if (!c) return;
    // The AI is plugged in first, but input stays off until GoBackToDefaultState, so the character
    // does not act during the walk out.
    CharacterCommander_CPU::PlugAIFromCurrentFolder(c, "Main");
    eng::Transform* spot = _target.Get();
    eng::Transform* front = spot ? spot->parent() : nullptr;
    if (!front) {
        GoBackToDefaultState();
        return;
    }
    // The state may have been left by the time the walk-out ends; only a character still hiding stands up.
    eng::Tweens::MoveX(c->transform(), front->position().x, TWEEN_TIME).OnComplete([who = eng::Ref<Character>(c)] {
        if (auto* hiding = who ? dynamic_cast<CharacterState_UNDERTABLE*>(who->currentState()) : nullptr)
            hiding->GoBackToDefaultState();
    });
}

void CharacterState_UNDERTABLE::GoBackToDefaultState() {
    // Fetched before the state change, because after it this state is no longer the current one;
    // the lines below use only this pointer.
    Character* c = character();
    ChangeState<CharacterState_IDLE>();
    if (!c) return;
    CharacterCommander_CPU::ToggleInput(c, true);
    c->ToggleNavMeshAgent(true);
}

void CharacterState_UNDERTABLE_BOSSLITTLEITALY::SetUpAnimation() {
    BossFight_BOSS02_CHINATOWN* fight = BossFight_BOSS02_CHINATOWN::instance.Get();
    // His first hiding of the fight is the short one; every later one is the full clip.
    if (fight && fight->cs_phase4_complete) {
        _crouchAnimName = "hide";
    } else {
        // The flag is set by the hiding itself. Without a fight instance there is nowhere to
        // remember it, and each hiding uses the small clip.
        if (fight) fight->cs_phase4_complete = true;
        _crouchAnimName = "hide_small";
    }
    _crouchAnimSpeed = 8.0f;
    PlayAnimationByName(CharacterAnimation::CUSTOM, _crouchAnimName, _crouchAnimSpeed);
}

static const auto kRegUnder = eng::Register<CharacterState_UNDERTABLE, CharacterState>("CharacterState_UNDERTABLE");
static const auto kRegUnderBoss = eng::Register<CharacterState_UNDERTABLE_BOSSLITTLEITALY, CharacterState_UNDERTABLE>(
    "CharacterState_UNDERTABLE_BOSSLITTLEITALY");

}  // namespace zot
