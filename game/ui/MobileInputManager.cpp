/*
 * Switches a scene's touch controls as whole objects. Awake stores the component as the shared
 * instance, so instance() gives null until one has awoken. Each control is optional, and a call
 * for one that is not set does nothing.
 */
#include "game/ui/MobileInputManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot {

MobileInputManager* MobileInputManager::instance() { return instance_.Get(); }

void MobileInputManager::ShowVirtualPad() {
    if (eng::GameObject* p = virtualPad.Get()) p->SetActive(true);
}
// Turns off the virtual pad's object only; the other two references are not touched.
void MobileInputManager::HideVirtualPad() {
    if (eng::GameObject* p = virtualPad.Get()) p->SetActive(false);
}
void MobileInputManager::ShowMultiTouchButtons() {
    if (eng::GameObject* p = multiTouchButtons.Get()) p->SetActive(true);
}
void MobileInputManager::ShowAnalogicPad() {
    if (eng::GameObject* p = analogicPad.Get()) p->SetActive(true);
}

static const auto kReg = eng::Register<MobileInputManager, eng::Component>("MobileInputManager")
                             .Field("virtualPad", &MobileInputManager::virtualPad)
                             .Field("multiTouchButtons", &MobileInputManager::multiTouchButtons)
                             .Field("analogicPad", &MobileInputManager::analogicPad);

}  // namespace zot
