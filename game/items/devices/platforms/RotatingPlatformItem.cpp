/*
 * Takes the platform through three positions: Start sets the upright one, ToMidPos the middle one
 * and ToFinalPos the last. Each sets which obstacles are on, and the two later steps also start a
 * clip and a sound through Play. The current position is neither stored nor checked, so the order
 * of the steps is up to whoever calls them.
 */
#include "game/items/devices/platforms/RotatingPlatformItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Utils.h"

namespace zot {

void RotatingPlatformItem::Start() {
    SetActive(navPlatform.Get(), false);
    SetActive(Hobstacle.Get(), true);
    SetActive(Vobstacle.Get(), false);
    if (eng::BoxCollider* c = downCollider.Get()) c->gameObject()->SetActive(false);
}

void RotatingPlatformItem::Play(const char* clip, const std::string& sfx) {
    if (eng::SpriteAnimator* a = animator.Get()) a->Play(clip);
    if (!sfx.empty()) AudioManager::PlayEvent(sfx, transform()->position(), 1.0f);
}

void RotatingPlatformItem::ToMidPos() {
    Play("rotatingPlatformMid", eventMidPos);
    // Switched on again although Start did so, which makes the step independent of the state it
    // finds.
    SetActive(Hobstacle.Get(), true);
    SetActive(Vobstacle.Get(), true);
    if (eng::BoxCollider* c = downCollider.Get()) c->gameObject()->SetActive(true);
}

void RotatingPlatformItem::ToFinalPos(Character* hitCharacter) {
    // With the platform at x 5, a hero at 3 or exactly at 5 gives the left clip and one at 5.1 the
    // right. A null hero ends the test before his position is read.
    const bool left = hitCharacter && hitCharacter->GetPosition().x <= transform()->position().x;
    Play(left ? "rotatingPlatformFinalLeft" : "rotatingPlatformFinalRight", eventFinalPos);
    SetActive(Hobstacle.Get(), false);
    SetActive(Vobstacle.Get(), false);
    // Raised in the same call that starts the clip, without waiting for it to end; listeners find
    // both obstacles already off.
    OnFinalPosition.Raise();
}

static const auto kReg = eng::Register<RotatingPlatformItem, eng::Component>("RotatingPlatformItem")
                             .Field("downCollider", &RotatingPlatformItem::downCollider)
                             .Field("navPlatform", &RotatingPlatformItem::navPlatform)
                             .Field("Hobstacle", &RotatingPlatformItem::Hobstacle)
                             .Field("Vobstacle", &RotatingPlatformItem::Vobstacle)
                             .Field("animator", &RotatingPlatformItem::animator)
                             .Field("eventMidPos", &RotatingPlatformItem::eventMidPos)
                             .Field("eventFinalPos", &RotatingPlatformItem::eventFinalPos)
                             .Field("OnFinalPosition", &RotatingPlatformItem::OnFinalPosition)
                             .Method("ToMidPos", &RotatingPlatformItem::ToMidPos)
                             .Method("ToFinalPos", &RotatingPlatformItem::ToFinalPos);

}  // namespace zot
