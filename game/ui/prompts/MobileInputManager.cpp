#include "game/ui/prompts/MobileInputManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/core/Utils.h"

namespace zot {

MobileInputManager* MobileInputManager::instance() { return instance_.Get(); }

// A second manager in the scene does not take over from a live one.
void MobileInputManager::Awake() {
    if (instance_ == nullptr) instance_ = this;
}

void MobileInputManager::HideVirtualPad() {
    SetActive(mobileMoveButtons, false);
    SetActive(mobileTouchDirectional, false);
    SetActive(mobileMultiTouchButtons, false);
}

void MobileInputManager::ShowVirtualPad() {
    SetActive(mobileMoveButtons, !useTouchDirectional);
    SetActive(mobileTouchDirectional, useTouchDirectional);
}

void MobileInputManager::ShowMultiTouchButtons() { SetActive(mobileMultiTouchButtons, true); }
void MobileInputManager::ShowAnalogicPad() { SetActive(virtualPad, true); }
void MobileInputManager::HideAnalogicPad() { SetActive(virtualPad, false); }

static const auto kReg = eng::Register<MobileInputManager, eng::Component>("MobileInputManager")
                             .Field("virtualPad", &MobileInputManager::virtualPad)
                             .Field("mobileMultiTouchButtons", &MobileInputManager::mobileMultiTouchButtons)
                             .Field("mobileMoveButtons", &MobileInputManager::mobileMoveButtons)
                             .Field("mobileTouchDirectional", &MobileInputManager::mobileTouchDirectional)
                             .Field("useTouchDirectional", &MobileInputManager::useTouchDirectional)
                             .Method("ShowVirtualPad", &MobileInputManager::ShowVirtualPad)
                             .Method("HideVirtualPad", &MobileInputManager::HideVirtualPad)
                             .Method("ShowMultiTouchButtons", &MobileInputManager::ShowMultiTouchButtons)
                             .Method("ShowAnalogicPad", &MobileInputManager::ShowAnalogicPad)
                             .Method("HideAnalogicPad", &MobileInputManager::HideAnalogicPad);

}  // namespace zot
