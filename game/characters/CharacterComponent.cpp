#include "game/characters/CharacterComponent.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/states/GameState_PAUSE.h"

namespace zot {

void CharacterComponent::Initialize() {
    initialized_ = true;
    eng::Transform* parent = transform()->parent();
    _character = parent ? parent->gameObject()->GetComponent<Character>() : nullptr;
}

void CharacterComponent::Start() {
    if (!initialized_) Initialize();
}

void CharacterComponent::Update() {
    // Behind the pause menu (the pause state itself, not the game-over screen) no character thinks,
    // moves or strikes.
    if (GameState_PAUSE::IsUp()) return;
    Exec();
}

static const auto kReg = eng::Register<CharacterComponent, eng::Component>("CharacterComponent");

}  // namespace zot
