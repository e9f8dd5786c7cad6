// Seen from the prop: the hero near it who presses block while facing a breakable gets the kick.
#include "game/items/breakables/BackKickItemDecorator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// The hero is looked up once. If no level manager exists yet the reference stays empty, and Update
// then never starts a kick.
void BackKickItemDecorator::Start() {
    if (LevelManager::exists()) _orvanel = LevelManager::instance()->orvanel.Get();
}

eng::Vec3 BackKickItemDecorator::GetPosition() { return transform()->position(); }

void BackKickItemDecorator::Update() {
    Character* hero = _orvanel.Get();
    // The kick is over: the hero lands a step back from the prop.
    if (!hero) _kickState = nullptr;
    // Checked before the on-screen test, so the step back happens even if the prop has left the
    // view. A hero facing right at x 4 ends at 2.3.
    if (_kickState && hero->currentState() != _kickState) {
        hero->transform()->SetPosition(hero->transform()->position() - _kickDir * STEP_BACK);
        _kickState = nullptr;
    }

    // The on-screen test is costly enough to run about once a second.
    _visibilityCheck += Game::deltaTime();
    // The last answer holds until the next test. It starts as false, so no kick can begin during
    // the first second.
    if (_visibilityCheck > 1.0f) {
        _visibilityCheck = 0.0f;
        _visibile = CameraServices::IsInViewPort(GetPosition());
    }
    if (!_visibile || !hero) return;
    CharacterState* state = hero->currentState();
    if (!state || state->inputState().block != InputState::ButtonState::DOWN) return;

    const eng::Vec3 d = hero->GetPosition() - GetPosition();
    // Squared, to spare a root: the limit of 5 is about 2.24 units. An offset of (2, 0, 0) gives 4
    // and passes, while (2, 1, 0) gives 5 and does not.
    const float d2 = d.x * d.x + d.y * d.y + d.z * d.z;
    eng::Log::Info("BackKickItemDecorator: squared distance " + std::to_string(d2));
    if (d2 >= 5.0f) return;

    // Only the sign of the facing counts, and an x of 0 is taken as right.
    const eng::Vec3 hDir = eng::Vec3{1, 0, 0} * (hero->direction().x >= 0.0f ? 1.0f : -1.0f);
    auto hit = eng::Physics::Raycast(hero->GetPosition(), hDir, 2.0f, ZotCONSTS::Get().RAYCAST_BREAKABLEITEM);
    if (!hit) return;
    _raycastHit = *hit;

    CharacterAttackManager* attacks = hero->attacks.Get();
    CharacterStateMachine* machine = hero->stateMachine.Get();
    if (!attacks || !machine) return;
    CharacterAttack* attack = attacks->GetByName(ATTACK_NAME);
    if (!attack) {
        eng::Log::Warning(std::string("BackKickItemDecorator: the agile hero has no attack ") + ATTACK_NAME);
        return;
    }
    attack->animationFPS = ATTACK_FPS;
    attacks->SetAttack(ATTACK_NAME);
    // Without a new state nothing is recorded, so no step back follows a kick that never started.
    if (auto* s = machine->ChangeState<CharacterState_ATTACK0>()) {
        _kickState = s;
        _kickDir = hDir;
    }
}

static const auto kRegBackKick = eng::Register<BackKickItemDecorator, eng::Component>("BackKickItemDecorator");

}  // namespace zot
