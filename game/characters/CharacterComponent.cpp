#include "game/characters/CharacterComponent.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"

namespace zot {

void CharacterComponent::Initialize() {
    initialized_ = true;
    eng::Transform* parent = transform()->parent();
    _character = parent ? parent->gameObject()->GetComponent<Character>() : nullptr;
}

void CharacterComponent::Start() {
    if (!initialized_) Initialize();
}

void CharacterComponent::Update() { Exec(); }

static const auto kReg = eng::Register<CharacterComponent, eng::Component>("CharacterComponent");

}  // namespace zot
