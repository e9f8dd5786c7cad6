/*
 * Hands walking, running and flipping to the shared _walk helper and adds ledge drops on top. An
 * update first steps the phases, then moves him and looks for a ledge, and after that listens for
 * throw, attack, grab and block. A step that changes the state ends the update, so nothing later
 * acts for a state already left. The prompt flag is static and is raised again on each frame that
 * finds a ledge.
 */
#include "game/heroes/orvanel/CharacterState_WALK_ORVANEL.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_FALL.h"
#include "game/combat/Director.h"
#include "game/core/Game.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"
#include "game/props/GroundFWDModifier.h"

namespace zot {

std::string CharacterState_WALK_ORVANEL::GetDefaultWalkAnimName(Character* c, const eng::Vec3& dir) {
    // Walking left while held facing right, he steps backwards.
    return HeroWalk::LookRightMode(c) && dir.x < 0.0f ? "walkback" : "walk";
}

void CharacterState_WALK_ORVANEL::Begin() {
    CharacterState::Begin();
    _walk.Begin(*this, &GetDefaultWalkAnimName);
}

void CharacterState_WALK_ORVANEL::End() {
    // The flag is static and would keep the prompt showing after the walk is over.
    showFallDownHint = false;
    CharacterState_WALK::End();
}

void CharacterState_WALK_ORVANEL::Update() {
    showFallDownHint = false;
    const eng::Vec3 v = CameraServices::ShearMovement(_inputState.moveVector);
    const bool stopped = _walk.StepPhases(*this, v, &GetDefaultWalkAnimName, true, false, nullptr);
    // During a running flip he is neither moved here nor checked for ledges.
    if (!stopped && _walk._state != STATE::RUN_FLIP) {
        _walk.MoveStep(*this, v, _walk._isAI);
        if (ListenLedge(v)) return;
    }
    if (_walk._isAI && _walk._state != STATE::RUN_FLIP) _walk.AimComputerLook(*this);
    if (LevelManager::exists()) HeroWalk::SeparateFrom(character(), LevelManager::instance()->quab.Get(), 1.5f, 1.5f);
    // Block and grab together make every enemy go for him alone; nothing else reads that input.
    if (Director::instance()->ListenEnemiesFollowOnlyOrvanel(_inputState)) return;
    if (ListenThrowInputs() || ListenAttackInputs() || ListenGrabInputs() || ListenBlockInput()) return;
    // The time before this frame is what the test below uses. A computer hero must have walked
    // 0.25 seconds before a stop sends him to idle, while a person's stop counts at once.
    const float moveTime = _walk._moveTime;
    _walk._moveTime += Game::deltaTime();
    if (stopped && (!_walk._isAI || moveTime >= 0.25f)) ChangeState<CharacterState_IDLE>();
}

bool CharacterState_WALK_ORVANEL::ListenLedge(const eng::Vec3& v) {
    Character* c = character();
    RayCastManager* rays = LevelManager::exists() ? LevelManager::instance()->rayCastManager() : nullptr;
    if (!c || !rays) return false;
    const eng::Vec3 p = c->GetPosition();
    const eng::Vec3 current = HeroWalk::ProbeGround(c);
    float m = 1.0f;
    // Read before the second probe below, so that the hit belongs to the ground under him and not
    // to the ground ahead.
    if (rays->lastHit()) {
        const eng::RaycastHit hit = rays->lastHitInfo();
        // Ground that carries a forward modifier makes him look further (or less far) ahead.
        if (eng::GameObject* go = hit.collider ? hit.gameObject() : nullptr)
            m = GroundFWDModifier::MultiplierOf(go->GetComponent<GroundFWDModifier>());
    }
    // Looks ahead along x only: with v.x = 1.5 and a multiplier of 2 the probe is 3 to the right,
    // starting 5 above his position.
    const eng::Vec3 ahead = rays->GetGroundPointFromPosition(p + eng::Vec3{v.x * m, 5, 0});
    const float drop = current.y - ahead.y;
    // From ground at 10, ground ahead at 4 is a drop of 6 and allowed; at 1 the drop is 9 and
    // refused. Exactly 2 is still a step, and exactly 8 still a drop.
    if (drop <= MIN_LEDGE_DROP || drop > MAX_LEDGE_DROP) return false;
    if (!_walk._isAI) showFallDownHint = true;
    if (_inputState.grab != InputState::ButtonState::DOWN && !_walk._isAI) return false;
    eng::Log::Info("FALL: fwd:" + std::to_string(ahead.y) + "  current:" + std::to_string(current.y) + "     " +
                   std::to_string(drop) + " FWD STEP=" + std::to_string(m));
    if (auto* fall = ChangeState<CharacterState_FALL>()) fall->SetGround(ahead);
    return true;
}

static const auto kReg = eng::Register<CharacterState_WALK_ORVANEL, CharacterState_WALK>("CharacterState_WALK_ORVANEL");

}  // namespace zot
