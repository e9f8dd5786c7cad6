/*
 * Keeps a hero icon on screen while the see-saw lesson runs and hides it once that hero has the
 * right edge above him. ActivateTutorial sets the flag, the board's side and the icon; Update then
 * decides every frame whether the icon shows and where. The flag gates Update, so nothing here
 * touches the icon while the lesson is off.
 */
#include "game/levels/setpieces/market/LVL02_MARKET_Tutorial02.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/core/Utils.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/JumpableElement.h"
#include "game/items/devices/SeeSawItem.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

void LVL02_MARKET_Tutorial02::ActivateTutorial(bool activate) {
    _tutorialActive = activate;
    if (SeeSawItem* s = seesaw.Get()) s->SetSwingState(SeeSawItem::SWING_STATE::LEFT);
    SetActive(orvanelIcon, activate);
}

void LVL02_MARKET_Tutorial02::Update() {
    if (!_tutorialActive) return;
    eng::GameObject* icon = orvanelIcon.Get();
    if (!icon) return;
    bool underTheEdge = false;
    Character* hero = LevelManager::exists() ? LevelManager::instance()->orvanel.Get() : nullptr;
    // If the level manager, the hero or his interactions are missing, the answer stays false and
    // the icon stays visible.
    if (CharacterInteractions* i = hero ? hero->interactions.Get() : nullptr) {
        JumpableElement* above = nullptr;
        // The search reports what it found through `above`. It has to be this lesson's own edge:
        // another jumpable element overhead leaves the icon on, and an unset `climbable` can never
        // match.
        underTheEdge = i->HaveISomeJumpableElementAbove(above, SeeSawItem::kClimbSearchPixels) && above &&
                       above == climbable.Get();
    }
    icon->SetActive(!underTheEdge);
    // Converted again every frame the icon shows, so it keeps to its world spot as the view moves.
    // Without iconPosition it stays where it is.
    if (!underTheEdge && iconPosition)
        icon->transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(iconPosition->position(), 0.0f, 0.0f, false));
}

static const auto kReg = eng::Register<LVL02_MARKET_Tutorial02, eng::Component>("LVL02_MARKET_Tutorial02")
                             .Field("orvanelIcon", &LVL02_MARKET_Tutorial02::orvanelIcon)
                             .Field("seesaw", &LVL02_MARKET_Tutorial02::seesaw)
                             .Field("climbable", &LVL02_MARKET_Tutorial02::climbable)
                             .Field("iconPosition", &LVL02_MARKET_Tutorial02::iconPosition)
                             .Method("ActivateTutorial", &LVL02_MARKET_Tutorial02::ActivateTutorial);

}  // namespace zot
