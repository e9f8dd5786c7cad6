/*
 * Holds the character on the ground through a cry, then opens two ways out. InitAnimations starts
 * the clip, zeroes the clock and snaps him down; Update counts to duration, lets ListenChangeState
 * pick a move, and after a further TAIL forces the walk.
 */
#include "game/enemies/ninja/states/CharacterState_SCREAM_NINJA.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/core/Utils.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {

using Self = CharacterState_SCREAM_NINJA;

void Self::InitAnimations() {
    PlayIdleAnimation();
    _stateTime = 0.0f;
    SnapOnGround();
}

void Self::PlayIdleAnimation() {
    Character* c = character();
    if (!c) return;
    if (CharacterDrawer* d = c->drawer.Get()) {
        d->SetAnimationClipName(CharacterAnimation::IDLE, "scream", true);
        d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
    if (!Cutscene::currentCutscene() && CameraServices::IsInViewPort(c->GetPosition()))
        AudioManager::PlayEvent(SCREAM, c->GetPosition());
}

// Finds the ground by ray first and then the nav mesh near it; without a level or ray caster the
// search starts from his present position.
void Self::SnapOnGround() {
    Character* c = character();
    if (!c) return;
    eng::Vec3 ground = c->GetPosition();
    if (LevelManager::exists())
        if (RayCastManager* rays = LevelManager::instance()->rayCastManager())
            ground = rays->GetGroundPointFromPosition(ground);
    const eng::Vec3 p = Utils::GetNavMeshPoint(ground, 10.0f);
    c->transform()->SetPosition(p);
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(p);
}

void Self::Update() {
    _stateTime += eng::Time::Delta();
    if (_stateTime > duration) {
        ListenChangeState();
        // A move was chosen, so the forced walk below must not replace it.
        if (character() && character()->currentState() != this) return;
    }
    // With the default duration this comes at 1.666 + 0.3333, about 2 seconds after the start.
    if (_stateTime > duration + TAIL) {
        SnapOnGround();
        ChangeState<CharacterState_WALK>();
    }
}

static const auto kReg =
    eng::Register<Self, CharacterState_IDLE>("CharacterState_SCREAM_NINJA").Field("duration", &Self::duration);

}  // namespace zot
