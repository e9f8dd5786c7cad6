/*
 * Opens a tutorial card after a pausable delay. StartDelayTutorial starts the coroutine, which
 * waits, looks at the ladders, asks CardPlayer for the slot and keeps the card that the HUD
 * returns.
 */
#include "game/levels/setpieces/chinatown/LVL05_CHINATOWN_Tutorial01.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"

namespace zot {

// A single player is taken whichever hero he plays; the search by character matters when there is
// no single player.
int LVL05_CHINATOWN_Tutorial01::CardPlayer() {
    if (Player* single = PlayerManager::GetSinglePlayer()) return single->ID;
    if (Player* agile = PlayerManager::GetPlayerByCharacter(Player::CHARACTER::ORVANEL)) return agile->ID;
    return -1;
}

void LVL05_CHINATOWN_Tutorial01::StartDelayTutorial() { StartRoutine(DelayTutorialCR(this)); }

// Static with a ref to its owner, so it can notice after the wait that the component is gone.
eng::Routine LVL05_CHINATOWN_Tutorial01::DelayTutorialCR(eng::Ref<LVL05_CHINATOWN_Tutorial01> self) {
    if (!self) co_return;
    co_await Game::WaitForSecondsWithPause(self->delayTime);
    if (!self) co_return;
    // Read after the delay, so a ladder that came down meanwhile cancels the card. An enabled
    // collider means the ladder is out; an empty reference does not block.
    for (int i = 0; i < 2; ++i)
        if (eng::Collider* ladder = RefAt(self->dropDownLadders, i); ladder && ladder->enabled()) co_return;
    HUDManager* hud = HUDManager::instance();
    if (!hud) co_return;
    HUDTutorialSplash* card = hud->ShowTutorial("TUTORIAL_THROW_AIM_TITLE", "TUTORIAL_THROW_AIM_DESC", CardPlayer(),
                                                0.0f, "Hud/HUDTutorialSplashScreen", "tutorial_throwAim");
    self->_switchCharacterTutorial = card;
    if (card) card->lockHide = false;
}

static const auto kReg = eng::Register<LVL05_CHINATOWN_Tutorial01, eng::Component>("LVL05_CHINATOWN_Tutorial01")
                             .Field("dropDownLadders", &LVL05_CHINATOWN_Tutorial01::dropDownLadders)
                             .Field("delayTime", &LVL05_CHINATOWN_Tutorial01::delayTime)
                             .Method("StartDelayTutorial", &LVL05_CHINATOWN_Tutorial01::StartDelayTutorial);

}  // namespace zot
