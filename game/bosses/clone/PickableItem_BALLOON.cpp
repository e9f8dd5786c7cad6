/*
 * Handles a bunch of balloons as one item that can be tied to a character, let go to rise, or
 * thrown. Boom and the flight timer both work by taking more health than the item has, and Destroy
 * bursts the balloons still held.
 */
#include "game/bosses/clone/PickableItem_BALLOON.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "game/bosses/clone/Balloon.h"
#include "game/characters/Character.h"

namespace zot {

void PickableItem_BALLOON::AddBalloon(Balloon* balloon) {
    if (balloon) _ballons.emplace_back(balloon);
}

void PickableItem_BALLOON::AttachBalloonsTo(Character* character) {
    if (!character) return;
    gameObject()->SetName(gameObject()->name() + "_ATTACHED_TO_" + character->gameObject()->name());
    for (const auto& b : _ballons)
        if (Balloon* balloon = b.Get()) balloon->AttachToCharacter(character);
    // The balloons belong to her now: an empty bunch bursts nothing when it goes.
    _ballons.clear();
}

void PickableItem_BALLOON::Boom() { SubtractHealth(health + 1.0f); }

void PickableItem_BALLOON::Drop(const eng::Vec3&) {
    // The caller's force is ignored: a dropped bunch goes straight up, with gravity off so that
    // its speed holds.
    PickableItem::Drop(eng::Vec3::up());
    if (eng::RigidBody* body = rigidBody()) {
        body->SetUseGravity(false);
        body->SetVelocity(eng::Vec3::up() * FLY_SPEED);
    }
}

// Calls the base Drop, not the one above, so a thrown bunch keeps its gravity and gets no upward
// speed.
void PickableItem_BALLOON::Throw(const eng::Vec3&) { PickableItem::Drop(eng::Vec3{}); }

void PickableItem_BALLOON::UpdateDropping() {
    PickableItem::UpdateDropping();
    _flyingTime += eng::Time::Delta();
    if (_flyingTime > BURST_AFTER) SubtractHealth(health + 1.0f);
}

void PickableItem_BALLOON::Destroy() {
    // Balloons already gone leave empty references, which are skipped.
    for (const auto& b : _ballons)
        if (Balloon* balloon = b.Get()) balloon->Boom();
    PickableItem::Destroy();
}

static const auto kReg = eng::Register<PickableItem_BALLOON, PickableItem>("PickableItem_BALLOON");

}  // namespace zot
