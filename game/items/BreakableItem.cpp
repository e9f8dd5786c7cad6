// Breakable scenery: registration with the level's breakables registry and the class names content uses.
#include "game/items/BreakableItem.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/level/BreakablesManager.h"
#include "game/level/LevelManager.h"

namespace zot {

eng::Vec3 BreakableItem::GetPosition() { return transform()->position(); }

void BreakableItem::Awake() {
    LevelManager::instance()->breakablesManager()->Add(this);
    registered_ = true;
}

void BreakableItem::OnDestroy() {
    // The level manager may already be gone when a whole scene unloads; then there is nothing to leave.
    if (registered_ && LevelManager::exists()) LevelManager::instance()->breakablesManager()->Remove(this);
    registered_ = false;
}

static const auto kReg = eng::Register<BreakableItem, Item>("BreakableItem")
                             .Field("attractAI", &BreakableItem::attractAI)
                             .Field("onlyQuab", &BreakableItem::onlyQuab)
                             .Field("showHint", &BreakableItem::showHint);
static const auto kRegPickable = eng::Register<PickableBreakableItem, PickableItem>("PickableBreakableItem");
static const auto kRegActivator = eng::Register<ActivatorByAttack, eng::Component>("ActivatorByAttack");

}  // namespace zot
