#include "game/combat/Director.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/characters/CharacterCommander.h"
#include "game/level/LevelManager.h"

namespace zot {

Director* Director::instance() {
    if (Director* d = instance_.Get()) return d;
    if (Director* d = eng::World::FindFirst<Director>()) return instance_ = d, d;
    Director* d = eng::GameObject::Create("_DIRECTOR")->AddComponent<Director>();
    instance_ = d;
    return d;
}

void Director::Awake() {
    if (instance_ == nullptr) instance_ = this;
}

void Director::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void Director::Update() {
    if (!LevelManager::exists()) return;
    // A snapshot: commanders leave the list when disabled or destroyed during the walk (a replaced
    // commander is destroyed at once); those read as missing here and are skipped.
    // The same holds for one that left the list (disabled) before its turn.
    LevelManager* level = LevelManager::instance();
    const std::vector<eng::Ref<CharacterCommander>> walk = level->GetCommanders();
    for (const eng::Ref<CharacterCommander>& c : walk) {
        CharacterCommander* commander = c.Get();
        if (commander && level->HasCommander(commander)) commander->ProcessInput();
    }
}

static const auto kReg = eng::Register<Director, eng::Component>("Director").Order(-100);

}  // namespace zot
