/*
 * Fixes a target and a facing when the throw begins, then aims afresh when the item leaves the
 * hand. Begin stores both, and the parameterless ThrowFirstItem restores the facing and works out
 * the direction for the other overload.
 */
#include "game/enemies/launcher/CharacterState_THROW_LAUNCHER.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/physics/Physics.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterSlot.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Utils.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
void CharacterState_THROW_LAUNCHER::UpdateSourcePosition() {
    Character* c = character();
    if (!c) return;
    _sourcePosition = c->GetPosition();
    eng::Vec3 hand;
    if (CharacterDrawer* d = c->drawer.Get(); d && d->GetHandPosition(0, hand)) _sourcePosition = hand;
}

void CharacterState_THROW_LAUNCHER::Begin() {
    CharacterState_THROW::Begin();
    Character* c = character();
    if (!c) return;
    UpdateSourcePosition();
    // Stays the aim when no target is found.
    eng::Vec3 look = _inputState.lookVector;

    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* target = nullptr;
    if (CharacterSlot* slot = c->GetBookedSlot()) target = slot->owner();
    if (!target && lm) target = eng::Random::Int(0, 100) < 50 ? lm->quab.Get() : lm->orvanel.Get();
    // The friend is not tested in turn, and the check below covers a swap that yields nobody.
    if (target && target->IsIgnorable() && lm) target = lm->GetFriend(target);

    if (target) {
        eng::Vec3 toTarget = Flat(target->GetPosition() - _sourcePosition);
        const float distance = toTarget.Length();
        // The ray is only as long as the way to the target: with him 6 units off, a wall at 7 does
        // not count.
        if (eng::Physics::Raycast(_sourcePosition, toTarget.Normalized(), distance, ZotCONSTS::Get().RAYCAST_WALLS,
                                  eng::QueryTriggers::Ignore)) {
            // Only the first choice is checked: the other hero is taken whatever stands before him.
            eng::Log::Info(WALL_IN_THE_WAY);
            target = lm ? lm->GetFriend(target) : nullptr;
            if (target) toTarget = Flat(target->GetPosition() - _sourcePosition);
        }
        // If the wall left no other hero, this still points at the first choice, and the throw
        // goes that way.
        look = toTarget;
    }
    _targetCharacter = target;
    _forceLookVector = look.Normalized();
    _inputState.lookVector = _forceLookVector;
}

void CharacterState_THROW_LAUNCHER::ThrowFirstItem() {
    // The input may have changed since Begin, so the stored facing is put back first.
    _inputState.lookVector = _forceLookVector;
    UpdateSourcePosition();
    // Uses where the target stands now, so one who moved since Begin is still aimed at; without a
    // target the stored facing serves.
    if (Character* target = _targetCharacter.Get()) ThrowFirstItem(Flat(target->GetPosition() - _sourcePosition));
    else ThrowFirstItem(_inputState.lookVector);
}

void CharacterState_THROW_LAUNCHER::ThrowFirstItem(const eng::Vec3& direction) {
    Character* c = character();
    if (CharacterInteractions* hands = c ? c->interactions.Get() : nullptr)
        hands->ThrowFirstItem(THROW_FORCE, direction.Normalized());
}

static const auto kReg =
    eng::Register<CharacterState_THROW_LAUNCHER, CharacterState_THROW>("CharacterState_THROW_LAUNCHER");

}  // namespace zot
