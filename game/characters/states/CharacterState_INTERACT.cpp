#include "game/characters/states/CharacterState_INTERACT.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"

namespace zot {

bool CharacterState_INTERACT::ButtonsTaken(const CharacterStateMachine& m) {
    return !m.OnInterceptAttackInputs.empty() || !m.OnInterceptGrabInput.empty() || !m.OnInterceptThrowInput.empty() ||
           !m.OnInterceptBlockInput.empty();
}

void CharacterState_INTERACT::SetInteractiveItem(InteractiveItem* device) {
    item = device;
    Character* c = character();
    if (!device) return;
    _endToken = device->OnEnd.Add([this](InteractiveItem* ended) { hEndInteraction(ended); });
    if (device->disableNavMeshAgent && c) c->ToggleNavMeshAgent(false);
    device->AfterSet(c);
}

void CharacterState_INTERACT::hEndInteraction(InteractiveItem*) { ChangeState<CharacterState_IDLE>(); }

void CharacterState_INTERACT::Begin() { CharacterState::Begin(); }

void CharacterState_INTERACT::Update() {
    CharacterState::Update();
    Character* c = character();
    InteractiveItem* device = item.Get();
    if (!c) return;
    if (!device) {
        // The device went away, before we reached it or while we used it: nobody is left to end this.
        if (_interacted) c->ToggleNavMeshAgent(true);
        ChangeState<CharacterState_IDLE>();
        return;
    }
    if (_interacted) {
        // A device that took the buttons (a lever) hears them here, as this state listens to no button of
        // its own; once it gives them back the interaction is over, whether or not it said so.
        CharacterStateMachine* m = stateMachine();
        if (m && ButtonsTaken(*m)) {
            _buttonsTaken = true;
            // Once a frame, to the first group held: a device that took them all hears the input once.
            static_cast<void>(m->InterceptAttackInputs(_inputState) || m->InterceptGrabInput(_inputState) ||
                              m->InterceptThrowInput(_inputState) || m->InterceptBlockInput(_inputState));
        } else if (_buttonsTaken) {
            ChangeState<CharacterState_IDLE>();
            return;
        }
        // A device switched off during the use no longer runs the update that would end it. Some are
        // only put away for a while (a lift's levers while it rides) and end the use when they are back;
        // one that stays off leaves nobody to end this, and it ends here.
        _switchedOffTime = device->isActiveAndEnabled() ? 0.0f : _switchedOffTime + Game::deltaTime();
        if (_switchedOffTime > MAX_SWITCHED_OFF_SECONDS) {
            eng::Log::Info(c->gameObject()->name() + " leaves " + device->gameObject()->name() +
                           ": it has been switched off for good");
            ChangeState<CharacterState_IDLE>();
        }
        return;
    }
    // On the way there: the device was switched off, or its point cannot be reached (a body or a wall in
    // the way). Nothing is left to do at it. (A device in use may take a second user, as the co-op ones do.)
    _approachTime += Game::deltaTime();
    if (!device->isActiveAndEnabled() || _approachTime > MAX_APPROACH_SECONDS) {
        eng::Log::Info(c->gameObject()->name() + " gives up " + device->gameObject()->name() +
                       (device->isActiveAndEnabled() ? ": its point is out of reach" : ": switched off"));
        if (device->disableNavMeshAgent) c->ToggleNavMeshAgent(true);
        ChangeState<CharacterState_IDLE>();
        return;
    }
    const eng::Vec3 position = c->GetPosition();
    const eng::Vec3 p = device->GetNearestInteractionPoint(position);
    const eng::Vec3 flat{p.x - position.x, 0.0f, p.z - position.z};
    const float h = flat.Length();
    if (h >= REACHED_DISTANCE) {
        const eng::Vec3 fromItem = p - device->transform()->position();
        const float len = fromItem.Length();
        if (len > 1e-5f) c->SetDirection({-fromItem.x / len, 0, 0});
        CharacterStats* s = c->stats.Get();
        const float step = (s ? s->walkSpeedValue() : 0.0f) * Game::deltaTime();
        if (h < step) {
            device->PlaceCharacterOnInteractivePoint(c, p);
        } else {
            c->Move(flat * (step / h));
        }
        if (CharacterDrawer* d = c->drawer.Get()) d->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
        return;
    }
    c->ToggleNavMeshAgent(true);
    device->BeginCharacterInteraction(c);
    _interacted = true;
}

void CharacterState_INTERACT::End() {
    if (InteractiveItem* device = item.Get()) device->OnEnd.Remove(_endToken);
    CharacterState::End();
}

void CharacterState_INTERACT::ProcessAttacked(CharacterAttack* attack) {
    InteractiveItem* device = item.Get();
    if (processHit || !device) {
        CharacterState::ProcessAttacked(attack);
        return;
    }
    device->DelegateProcessAttacked(character(), attack);
    // A device that let go of its user on the blow (no longer in use) leaves the blow to him.
    if (_interacted && !device->IsInteracting()) CharacterState::ProcessAttacked(attack);
}

void CharacterState_INTERACT::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) {
    InteractiveItem* device = item.Get();
    if (processHit || !device) {
        CharacterState::ProcessHit(damager, pushVector, hitType);
        return;
    }
    device->DelegateProcessHit(character(), damager, pushVector, hitType);
    if (_interacted && !device->IsInteracting()) CharacterState::ProcessHit(damager, pushVector, hitType);
}

static const auto kReg = eng::Register<CharacterState_INTERACT, CharacterState>("CharacterState_INTERACT");

}  // namespace zot
