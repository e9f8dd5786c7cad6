#include "game/items/devices/CoopItem.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/heroes/shared/CharacterState_COOPITEM.h"

namespace zot {

bool CoopItem::IsBound(const Character* character) const {
    for (const Holder& h : _holders)
        if (character && h.character.Get() == character) return true;
    return false;
}

void CoopItem::AddCharacter(Character* character) {
    if (!character || IsBound(character)) return;
    for (Holder& h : _holders) {
        if (h.character != nullptr) continue;
        h.character = character;
        h.offset = character->GetPosition() - transform()->position();
        if (!_interacting) BeginCharacterInteraction(character);
        if (CharacterStateMachine* m = character->stateMachine.Get())
            if (auto* s = m->ChangeState<CharacterState_COOPITEM>()) s->SetItem(this);
        return;
    }
}

bool CoopItem::AreBothCharacterAdded() const { return _holders[0].character != nullptr && _holders[1].character != nullptr; }

void CoopItem::DropCharacter(Character* character) {
    for (Holder& h : _holders)
        if (character && h.character.Get() == character) h.character = nullptr;
    if (_dropping) return;
    _dropping = true;
    for (Holder& h : _holders) {
        Character* partner = h.character.Get();
        h.character = nullptr;
        if (partner && partner->stateMachine) partner->stateMachine->ChangeState<CharacterState_IDLE>();
    }
    _dropping = false;
    _lifted = false;
    _push = {};
    if (_interacting) EndCharacterInteraction();
}

void CoopItem::GrabUp() { _lifted = true; }

static const auto kReg = eng::Register<CoopItem, InteractiveItem>("CoopItem");

}  // namespace zot
