#include "game/core/LevelManager.h"

#include "engine/core/Registry.h"

namespace zot {

bool LevelManager::exists() { return instance_ != nullptr; }
void LevelManager::Awake() { instance_ = this; }
void LevelManager::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

static const auto kReg = eng::Register<LevelManager, eng::Component>("LevelManager");

}  // namespace zot
