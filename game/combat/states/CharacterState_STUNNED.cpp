/*
 * Keeps a character down while the push of the blow fades. Begin frees its attack slot, empties
 * its hands and takes off its armour, Update only eases the push, and End withdraws what Begin
 * allowed for pushing. The _attackable flag decides whether blows and items reach the base
 * handling.
 */
#include "game/combat/states/CharacterState_STUNNED.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/ReactionSteps.h"
#include "game/core/Game.h"

namespace zot {

void CharacterState_STUNNED::AddPushForce(const eng::Vec3& pushVector, float speed) {
    _pushVector = pushVector;
    _speed = speed < 0.0f ? eng::Random::Float(1.0f, 3.0f) : speed;
}

void CharacterState_STUNNED::UpdatePush() {
    const float dt = Game::deltaTime();
    // Speed 2 at 0.05 s gives k = 0.1, so a push of 4 becomes 3.6 and the step is 3.6 * 0.05 * 10
    // = 1.8. The clamp keeps a long frame from reversing the push.
    const float k = std::clamp(_speed * dt, 0.0f, 1.0f);
    _pushVector = _pushVector + (eng::Vec3{} - _pushVector) * k;
    if (Character* c = character()) reaction::PushMove(c, _pushVector * dt * 10.0f);
}

CharacterState_STUNNED* CharacterState_STUNNED::GoingToDie() {
    // Only records the mark; this class does not act on it.
    _goingToDie = true;
    return this;
}

void CharacterState_STUNNED::Begin() {
    CharacterState::Begin();
    Character* c = character();
    reaction::ReleaseSlot(c);
    reaction::DropHands(c, 1.0f);
    MakeNavMeshAgentPushableByPlayers(true);
    // Armour does not survive a knock-down: it comes off and flies up.
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (eng::Component* armor = s ? s->armor() : nullptr) {
        // Break is called by name, so the armour's type need not be known here. If the call
        // reports failure, the armour is removed without it.
        if (!eng::Registry::Call(*armor, "Break", eng::Vec3{0, 1, 0})) s->RemoveArmor();
    }
}

void CharacterState_STUNNED::Update() {
    CharacterState::Update();
    UpdatePush();
}

void CharacterState_STUNNED::End() {
    MakeNavMeshAgentPushableByPlayers(false);
    reaction::BackOntoTheFloor(character());
}

void CharacterState_STUNNED::ProcessInput(InputState&) {}

void CharacterState_STUNNED::ProcessAttacked(CharacterAttack* attack) {
    // False by default, so blows are dropped until a variant sets it.
    if (_attackable) CharacterState::ProcessAttacked(attack);
}

void CharacterState_STUNNED::ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType type) {
    if (_attackable) CharacterState::ProcessHit(damager, pushVector, type);
}

static const auto kReg = eng::Register<CharacterState_STUNNED, CharacterState>("CharacterState_STUNNED");

}  // namespace zot
