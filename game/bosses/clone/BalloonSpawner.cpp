/*
 * Hands a hero a new bunch of balloons and keeps him in the interaction while the pick-up clip
 * plays. CanInteract filters who may use the stand, Begin makes the bunch and starts the clip, and
 * Update watches that clip to let the hero go. The enabled flag, set from outside, governs both
 * the offer and the bunch. A small second component switches a force field along with a
 * character's attack state.
 */
#include "game/bosses/clone/BalloonSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "game/bosses/clone/Balloon.h"
#include "game/bosses/clone/PickableItem_BALLOON.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/core/Game.h"

namespace zot {

void BalloonSpawner::Initialize() {
    InteractiveItem::Initialize();
    // Emptied first so that a repeated Initialize does not list the same balloons twice.
    _myBalloonsInScene.clear();
    for (Balloon* b : gameObject()->GetComponentsInChildren<Balloon>(true)) _myBalloonsInScene.emplace_back(b);
}

void BalloonSpawner::FlashFx(bool toggle) {
    for (const auto& b : _myBalloonsInScene)
        if (Balloon* balloon = b.Get()) balloon->FlashFx(toggle);
}

bool BalloonSpawner::CanInteract(Character* character) {
    // Refuses a switched-off stand, a null character and anyone outside the GOOD faction before
    // the base class has its say.
    if (!enabled() || !character || character->faction != Character::Faction::GOOD) return false;
    return InteractiveItem::CanInteract(character);
}

void BalloonSpawner::Begin() {
    Character* c = _interactingCharacter.Get();
    if (!c) return;
    _useTime = 0.0f;
    // Tested again because the stand can be switched off after the offer was made. No bunch is
    // made then, but the clip below still plays and Update ends the use as usual.
    if (enabled()) {
        auto t = ballonPickableItemTemplate.Get();
        eng::GameObject* go = t ? eng::Instantiate(t, transform()->position(), eng::Quat::identity()) : nullptr;
        if (go) {
            go->SetActive(true);
            if (Game* game = Game::existing()) game->AddToBeatEmUp(go->transform());
            if (auto* bunch = go->GetComponent<PickableItem_BALLOON>()) {
                // The bunch is made pickable for this hero before it goes into his hand.
                bunch->SetPickable(c);
                if (CharacterInteractions* i = c->interactions.Get()) i->PutInHand(bunch);
            }
        }
    }
    // Update recognises the end of the use by this CUSTOM clip, so it has to be started here,
    // bunch or no bunch.
    if (CharacterState* s = c->currentState()) s->PlayAnimationByName(CharacterAnimation::CUSTOM, "pick_up", 0.0f);
}

void BalloonSpawner::Update() {
    Character* c = user();
    if (!c) return;
    CharacterDrawer* d = c->drawer.Get();
    // The use lasts the pick-up clip, but no longer than its most: a clip played again from its start
    // (by a blow on the hero meanwhile) would keep him at the stand for good.
    _useTime += Game::deltaTime();
    // A missing drawer also ends the use, since no clip could ever be seen to finish. With the
    // clip restarted again and again, the hero is still let go once 1.5 seconds have passed.
    if (!d || !d->IsAnimationPlaying(CharacterAnimation::CUSTOM) || _useTime > MAX_USE_SECONDS) {
        EndCharacterInteraction();
        _interactingCharacter = nullptr;
    }
}

// A hero standing in the area when the stand comes back on is offered it without stepping out and in.
void BalloonSpawner::OnTriggerStay(eng::Collider* other) { OnTriggerEnter(other); }

void BalloonCharacterForceField::Update() {
    Character* c = character.Get();
    eng::Component* field = forceField.Get();
    if (!c || !field) return;
    // Set anew each frame, so the field goes off as soon as the character leaves the attack state,
    // whatever state follows, or has no state at all.
    field->SetEnabled(dynamic_cast<CharacterState_ATTACK0*>(c->currentState()) != nullptr);
}

static const auto kReg = eng::Register<BalloonSpawner, InteractiveItem>("BalloonSpawner")
                             .Field("ballonPickableItemTemplate", &BalloonSpawner::ballonPickableItemTemplate);
static const auto kRegField = eng::Register<BalloonCharacterForceField, eng::Component>("BalloonCharacterForceField")
                                  .Field("forceField", &BalloonCharacterForceField::forceField)
                                  .Field("character", &BalloonCharacterForceField::character);

}  // namespace zot
