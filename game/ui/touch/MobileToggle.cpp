/*
 * Applies toggle to the object's active state once, in Start, and only when GUIManager reports
 * touch mode.
 */
#include "game/ui/touch/MobileToggle.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

void MobileToggle::Start() {
    if (GUIManager::IsTouchMode()) gameObject()->SetActive(toggle);
}

static const auto kReg =
    eng::Register<MobileToggle, eng::Component>("MobileToggle").Field("toggle", &MobileToggle::toggle);

}  // namespace zot
