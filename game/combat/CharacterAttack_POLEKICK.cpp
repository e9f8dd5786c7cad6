/*
 * Holds the sprite at one world point for the length of the kick while the character's own
 * transform is moved after the drawn pose. Begin records the pin from the position and facing,
 * LateExec applies it as long as _isRunning holds, and End returns the drawer to its local origin.
 * The nav agent is warped along with the body so that both stay on one spot.
 */
#include "game/combat/CharacterAttack_POLEKICK.h"

#include <sstream>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterState.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void CharacterAttack_POLEKICK::Initialize(CharacterAttackManager* manager) {
    // Cleared before the base Initialize runs, so the base sees empty clip names.
    if (!animationClipName_hit.empty() || !animationClipName_miss.empty()) {
        eng::Log::Error("POLEKICK " + gameObject()->name() + ": hit and miss clips must be empty; ignored");
        animationClipName_hit.clear();
        animationClipName_miss.clear();
    }
    CharacterAttack::Initialize(manager);
}

void CharacterAttack_POLEKICK::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    _state = STATE::ATTACK;
    Character* c = character();
    if (!c) return;
    if (CharacterDrawer* d = c->drawer.Get()) {
        d->SetAnimationClipName(_animationGroup, animationClipName_attack, true);
        d->PlayAnimation(_animationGroup, 12.0f, 0.0f);
    }
    _direction = c->direction();
    if (CharacterState* s = c->currentState()) s->SyncDirection();
    // A facing x of 0 counts as right. With animOffsetX 5, a kick begun at x 10 facing left pins
    // the sprite at x 5.
    _startOffset = {animOffsetX * (_direction.x < 0.0f ? -1.0f : 1.0f), 0.0f, 0.0f};
    eng::NavAgent* agent = c->navMeshAgent();
    _startCharacterPosition = agent ? agent->nextPosition() : c->GetPosition();
    std::ostringstream line;
    line << "POLEKICK _startCharacterPosition=(" << _startCharacterPosition.x << ", " << _startCharacterPosition.y
         << ", " << _startCharacterPosition.z << ")";
    eng::Log::Info(line.str());
    // Paired with the call in End that allows it again.
    c->SetCanAIforceDirection(false);
    Exec();
}

void CharacterAttack_POLEKICK::LateExec() {
    CharacterAttack::LateExec();
    if (!_isRunning) return;
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    const eng::Vec3 pin = _startCharacterPosition + _startOffset;
    // The sprite must be on the pin before GetMidPoint is read for the body's new position.
    d->transform()->SetPosition(pin);
    // The body goes where the picture's middle is; the picture itself stays on the pin.
    c->transform()->SetPosition(d->GetMidPoint() - c->GetPosition() + pin);
    // Moving the body drags a drawer parented to it, so the pin is written again.
    d->transform()->SetPosition(pin);
    if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(c->GetPosition());
}

void CharacterAttack_POLEKICK::End() {
    Character* c = character();
    if (c) {
        if (CharacterDrawer* d = c->drawer.Get()) d->transform()->SetLocalPosition(eng::Vec3{});
        c->SetCanAIforceDirection(true);
        if (LevelManager::exists() && c == LevelManager::instance()->orvanel.Get()) {
            c->ToggleNavMeshAgent(true);
            const eng::Vec3 p = Utils::GetNavMeshPoint(c->GetPosition(), 10.0f);
            c->transform()->SetPosition(p);
            if (eng::NavAgent* agent = c->navMeshAgent(); agent && agent->enabled()) agent->Warp(p);
        }
    }
    _isRunning = false;
}

using P = CharacterAttack_POLEKICK;
// Begin recomputes _startOffset from animOffsetX, so a value loaded for it lasts only until the
// kick starts.
static const auto kReg = eng::Register<P, CharacterAttack>("CharacterAttack_POLEKICK")
                             .Field("_animationGroup", &P::_animationGroup)
                             .Field("_startOffset", &P::_startOffset)
                             .Field("animOffsetX", &P::animOffsetX);

}  // namespace zot
