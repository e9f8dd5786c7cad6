/*
 * Turns a hit on a scene object into an activation: events are raised, a sound is played and, if
 * asked, the object's collider is switched off. A hit arrives in ApplyDamage, which decides
 * whether it counts and passes it to the virtual Activate, where the variants add their own effect
 * after the base one. Variants count hits, tell left from right, drop a platform or lower a
 * ladder. Delayed effects run as routines or tweens that check their targets again when they
 * finish, since objects may be gone by then. The ladder variant works only once, whether it is
 * struck, touched by a pickable or forced.
 */
#include "game/items/devices/ActivatorByAttack.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/items/devices/LadderItem.h"

namespace zot {
namespace {

// The object's own collider wins over those of its children. The result is null for a null object
// or when no collider is found.
eng::Collider* FirstCollider(eng::GameObject* go) {
    if (!go) return nullptr;
    if (auto* c = go->GetComponent<eng::Collider>()) return c;
    return go->GetComponentInChildren<eng::Collider>(true);
}

// The list is taken by value so that the routine owns a copy across the wait; a reference could
// outlive the activator that holds the original.
eng::Routine ToggleLater(float delay, std::vector<eng::Ref<eng::GameObject>> objects) {
    co_await Game::WaitForSecondsWithPause(delay);
    for (const auto& ref : objects)
        if (eng::GameObject* o = ref.Get()) o->SetActive(!o->activeSelf());
}

// If the activator is destroyed during the wait, the reference comes back empty and the ladder is
// left as it is.
eng::Routine OpenLadderLater(float delay, eng::Ref<ActivatorByAttack_TelescopingLadder> self) {
    co_await Game::WaitForSecondsWithPause(delay);
    if (ActivatorByAttack_TelescopingLadder* a = self.Get()) a->ActivateLadder();
}

}  // namespace

void ActivatorByAttack::ApplyDamage(float, const eng::Vec3&, Character* character) {
    // Only a known attacker of another faction is turned away; a hit with no character passes even
    // when onlyByGOOD is set.
    if (onlyByGOOD && character && character->faction != Character::Faction::GOOD) return;
    Activate(character);
}

// Callers without an attacker pass null, and then only the general event is raised. The collider
// is switched off after the events, so listeners still see it as it was.
void ActivatorByAttack::Activate(Character* character) {
    OnActivate.Raise();
    if (character) OnAttackByCharacter.Raise(character);
    if (disableAfterActivation)
        if (eng::Collider* c = FirstCollider(gameObject())) c->SetEnabled(false);
    if (!activateSfx.empty()) AudioManager::PlayOneShot(activateSfx, gameObject());
}

eng::Vec3 ActivatorByAttack::GetPosition() { return transform()->position(); }

// With counter at 3, the first two hits leave 2 and 1 and the third activates. Later hits take it
// below zero, where the test for exactly 0 no longer matches.
void ActivatorByAttackCounter::ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) {
    --counter;
    if (counter == 0) ActivatorByAttack::ApplyDamage(damage, pushVector, character);
}

// The common activation comes first, then the event for one side. A push with no sideways part, x
// equal to 0, counts as right.
void ActivatorByAttack_Side::ApplyDamage(float, const eng::Vec3& pushVector, Character* character) {
    Activate(character);
    if (pushVector.x >= 0.0f) {
        OnActivateRight.Raise();
    } else {
        OnActivateLeft.Raise();
    }
}

void ActivatorByAttack_FallingPlaform::FallingPlatformAnim::Play() const {
    // An entry with no animator or no clip name is passed over, so a half-filled one does not stop
    // the others.
    if (eng::SpriteAnimator* a = animator.Get(); a && !fallingAnimation.empty()) a->Play(fallingAnimation);
}

// The animations start at once, while the listed objects are toggled only after toggleDelay, in a
// routine that works on its own copy of the list.
void ActivatorByAttack_FallingPlaform::Activate(Character* character) {
    ActivatorByAttack::Activate(character);
    for (const FallingPlatformAnim& a : animators) a.Play();
    Game::RoutineHost(this)->StartRoutine(ToggleLater(toggleDelay, toggleObjects));
}

// A SINGLE ladder moves one piece to a target and opens when that move ends; a MULTIPLE one moves
// its sections separately and opens after a fixed time.
void ActivatorByAttack_TelescopingLadder::Activate(Character* character) {
    if (_activated) return;
    // Set before the base call, because a listener to its events could lead back here; the second
    // entry then stops at the check above.
    _activated = true;
    ActivatorByAttack::Activate(character);
    if (type == LADDER_TYPE::SINGLE) {
        eng::GameObject* piece = dropdownLadder.Get();
        eng::Transform* target = targetPosition.Get();
        // With nothing to move or nowhere to move it, the ladder opens immediately, as no tween
        // would ever complete to open it.
        if (!piece || !target) {
            ActivateLadder();
            return;
        }
        eng::Tweens::Move(piece->transform(), target->position(), dropdownDuration)
            .OnComplete([self = eng::Ref<ActivatorByAttack_TelescopingLadder>(this)] {
                if (auto* a = self.Get()) a->ActivateLadder();
            });
        return;
    }
    for (const TelescopeLadder& section : multipleLadders)
        if (eng::GameObject* s = section.ladder.Get())
            eng::Tweens::LocalMoveY(s->transform(), section.moveY, section.moveDuration);
    // The wait is dropdownDuration alone and is not worked out from the sections. With 1 second
    // here and a moveDuration of 2, the ladder opens while that section still has a second to
    // travel.
    Game::RoutineHost(this)->StartRoutine(
        OpenLadderLater(dropdownDuration, eng::Ref<ActivatorByAttack_TelescopingLadder>(this)));
}

// Puts the ladder straight into its final state, without tweens or waiting. The base activation
// still runs, so OnActivate and the sound happen, but with no attacker OnAttackByCharacter is not
// raised. After an earlier activation it does nothing, and a move already under way carries on.
void ActivatorByAttack_TelescopingLadder::ForceActivate() {
    if (_activated) return;
    _activated = true;
    ActivatorByAttack::Activate(nullptr);
    if (type == LADDER_TYPE::SINGLE) {
        if (eng::GameObject* piece = dropdownLadder.Get())
            if (eng::Transform* target = targetPosition.Get()) piece->transform()->SetPosition(target->position());
    } else {
        for (const TelescopeLadder& section : multipleLadders) {
            eng::GameObject* s = section.ladder.Get();
            if (!s) continue;
            // Only the local height is replaced, giving the same end point as the LocalMoveY tween
            // in Activate; x and z stay as placed.
            eng::Vec3 p = s->transform()->localPosition();
            p.y = section.moveY;
            s->transform()->SetLocalPosition(p);
        }
    }
    ActivateLadder();
}

// Every path through Activate and ForceActivate ends here, at once or after a delay. The ladder's
// collider is switched on and the activator's own object is then turned off, having done its work.
void ActivatorByAttack_TelescopingLadder::ActivateLadder() {
    if (LadderItem* l = ladder.Get())
        if (auto* c = l->GetComponent<eng::Collider>()) c->SetEnabled(true);
    gameObject()->SetActive(false);
}

void ActivatorByAttack_TelescopingLadder::OnTriggerEnter(eng::Collider* other) {
    if (!activateOnPickableAttack || !other) return;
    // The components are searched one by one because the test is for an interface, which any of
    // them may implement. The search stops at the first match, so one contact activates once.
    for (const auto& comp : other->gameObject()->components())
        if (dynamic_cast<IPickableItem*>(comp.get())) {
            Activate(nullptr);
            return;
        }
}

using FPA = ActivatorByAttack_FallingPlaform::FallingPlatformAnim;
using TL = ActivatorByAttack_TelescopingLadder::TelescopeLadder;
using LT = ActivatorByAttack_TelescopingLadder::LADDER_TYPE;
// The comma expression lets the registration run while static objects are set up: its result is
// dropped and the variable simply becomes true.
static const bool kRegLadderType = (eng::RegisterEnum<LT>("ActivatorByAttack_TelescopingLadder.LADDER_TYPE",
                                                          {{"SINGLE", LT::SINGLE}, {"MULTIPLE", LT::MULTIPLE}}),
                                    true);
// Statics in one source file are set up from top to bottom, so the enum and the two record types
// are registered before the classes whose fields use them.
static const auto kRegFallingAnim = eng::RegisterRecord<FPA>("ActivatorByAttack_FallingPlaform.FallingPlatformAnim")
                                        .Field("animator", &FPA::animator)
                                        .Field("fallingAnimation", &FPA::fallingAnimation);
static const auto kRegSection = eng::RegisterRecord<TL>("ActivatorByAttack_TelescopingLadder.TelescopeLadder")
                                    .Field("ladder", &TL::ladder)
                                    .Field("moveY", &TL::moveY)
                                    .Field("moveDuration", &TL::moveDuration);
// The base is registered ahead of the variants, each of which names it as its parent.
static const auto kReg = eng::Register<ActivatorByAttack, eng::Component>("ActivatorByAttack")
                             .Field("showHint", &ActivatorByAttack::showHint)
                             .Field("disableAfterActivation", &ActivatorByAttack::disableAfterActivation)
                             .Field("OnActivate", &ActivatorByAttack::OnActivate)
                             .Field("OnAttackByCharacter", &ActivatorByAttack::OnAttackByCharacter)
                             .Field("activateSfx", &ActivatorByAttack::activateSfx)
                             .Field("onlyByGOOD", &ActivatorByAttack::onlyByGOOD);
static const auto kRegCounter = eng::Register<ActivatorByAttackCounter, ActivatorByAttack>("ActivatorByAttackCounter")
                                    .Field("counter", &ActivatorByAttackCounter::counter);
static const auto kRegSide = eng::Register<ActivatorByAttack_Side, ActivatorByAttack>("ActivatorByAttack_Side")
                                 .Field("OnActivateLeft", &ActivatorByAttack_Side::OnActivateLeft)
                                 .Field("OnActivateRight", &ActivatorByAttack_Side::OnActivateRight);
static const auto kRegFalling =
    eng::Register<ActivatorByAttack_FallingPlaform, ActivatorByAttack>("ActivatorByAttack_FallingPlaform")
        .Field("animators", &ActivatorByAttack_FallingPlaform::animators)
        .Field("toggleDelay", &ActivatorByAttack_FallingPlaform::toggleDelay)
        .Field("toggleObjects", &ActivatorByAttack_FallingPlaform::toggleObjects);
// The registered names are separate strings and need not match the members: aiTarget stands for
// _aiTarget. Renaming a member therefore leaves its registered name unchanged.
static const auto kRegLadder =
    eng::Register<ActivatorByAttack_TelescopingLadder, ActivatorByAttack>("ActivatorByAttack_TelescopingLadder")
        .Field("type", &ActivatorByAttack_TelescopingLadder::type)
        .Field("activateOnPickableAttack", &ActivatorByAttack_TelescopingLadder::activateOnPickableAttack)
        .Field("dropdownDuration", &ActivatorByAttack_TelescopingLadder::dropdownDuration)
        .Field("ladder", &ActivatorByAttack_TelescopingLadder::ladder)
        .Field("dropdownLadder", &ActivatorByAttack_TelescopingLadder::dropdownLadder)
        .Field("targetPosition", &ActivatorByAttack_TelescopingLadder::targetPosition)
        .Field("multipleLadders", &ActivatorByAttack_TelescopingLadder::multipleLadders)
        .Field("aiTarget", &ActivatorByAttack_TelescopingLadder::_aiTarget)
        .Method("ForceActivate", &ActivatorByAttack_TelescopingLadder::ForceActivate)
        .Method("ActivateLadder", &ActivatorByAttack_TelescopingLadder::ActivateLadder);

}  // namespace zot
