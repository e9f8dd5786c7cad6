/*
 * Gives access to the HUD whose Awake ran last, and registers Show and Hide by name.
 */
#include "game/ui/HUDManager.h"

#include "engine/core/Registry.h"

namespace zot {

HUDManager* HUDManager::instance() { return instance_.Get(); }

static const auto kReg = eng::Register<HUDManager, eng::Component>("HUDManager")
                             .Method("Show", &HUDManager::Show)
                             .Method("Hide", &HUDManager::Hide);

}  // namespace zot
