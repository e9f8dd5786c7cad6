/*
 * Carries one use of the device from start to end by watching the user's CUSTOM animation. Begin
 * raises the first event, and Update then polls the animation each frame: while it plays, Update
 * looks for the named frame event, and once it has stopped, Update ends the use. Begin and Update
 * both finish through EndCharacterInteraction, so the end event and its sound come from one place.
 */
#include "game/items/devices/activators/ActivatorByInteraction.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

// A user without a drawer counts as over too, since there is no animation to wait for.
bool ActivatorByInteraction::UserAnimationOver() const {
    Character* c = _interactingCharacter.Get();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    return !d || !d->IsAnimationPlaying(CharacterAnimation::CUSTOM);
}

void ActivatorByInteraction::PlayAt(const std::string& sfx) const {
    if (!sfx.empty()) AudioManager::PlayEvent(sfx, transform()->position(), 1.0f);
}

void ActivatorByInteraction::Begin() {
    InteractiveItem::Begin();
    OnBeginInteraction.Raise();
    PlayAt(beginSfx);
    // No use animation (or one that ended at once): the use is over as soon as it began.
    if (UserAnimationOver()) EndCharacterInteraction();
}

void ActivatorByInteraction::Update() {
    if (!_interacting || !_interactingCharacter) return;
    if (UserAnimationOver()) {
        EndCharacterInteraction();
        return;
    }
    if (animationEventName.empty()) return;
    Character* c = _interactingCharacter.Get();
    // The drawer needs no null check here: UserAnimationOver returned false above, which it does
    // only with a character and a drawer present.
    if (c->drawer->HasEvent(animationEventName)) {
        OnAnimationEvent.Raise();
        PlayAt(animationEventSfx);
    }
}

void ActivatorByInteraction::EndCharacterInteraction() {
    // Listeners are called before the base class does its own part of the ending.
    OnEndInteraction.Raise();
    PlayAt(endSfx);
    InteractiveItem::EndCharacterInteraction();
}

void ActivatorByInteraction::OnTriggerStay(eng::Collider* other) {
    if (interactAlsoOnStay) InteractiveItem::OnTriggerEnter(other);
}

static const auto kReg = eng::Register<ActivatorByInteraction, InteractiveItem>("ActivatorByInteraction")
                             .Field("OnBeginInteraction", &ActivatorByInteraction::OnBeginInteraction)
                             .Field("OnEndInteraction", &ActivatorByInteraction::OnEndInteraction)
                             .Field("animationEventName", &ActivatorByInteraction::animationEventName)
                             .Field("OnAnimationEvent", &ActivatorByInteraction::OnAnimationEvent)
                             .Field("interactAlsoOnStay", &ActivatorByInteraction::interactAlsoOnStay)
                             .Field("beginSfx", &ActivatorByInteraction::beginSfx)
                             .Field("endSfx", &ActivatorByInteraction::endSfx)
                             .Field("animationEventSfx", &ActivatorByInteraction::animationEventSfx);

}  // namespace zot
