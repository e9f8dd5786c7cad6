/*
 * Turns the values set on the component into one request to the HUD manager, and hands back null
 * when there is no title, no HUD or nothing to open.
 */
#include "game/ui/hud/tutorials/ShowSplash.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/core/Game.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"

namespace zot {

HUDTutorialSplash* ShowSplash::Show() {
    if (titleID.empty()) return nullptr;
    // A missing game counts as no pad connected, so the running card stays closed then too.
    Game* game = Game::existing();
    const bool pad = game && game->controllerConnected;
    if (!pad && titleID == RUN_TITLE) return nullptr;
    HUDManager* hud = HUDManager::instance();
    if (!hud) return nullptr;
    HUDTutorialSplash* card = hud->ShowTutorial(titleID, descriptionID, -1, showDelay, splashType, animationName);
    // With the lock off, a key can dismiss the card, so whatever opened it need not close it.
    if (card) card->lockHide = false;
    return card;
}

static const auto kReg = eng::Register<ShowSplash, eng::Component>("ShowSplash")
                             .Field("titleID", &ShowSplash::titleID)
                             .Field("descriptionID", &ShowSplash::descriptionID)
                             .Field("showDelay", &ShowSplash::showDelay)
                             .Field("splashType", &ShowSplash::splashType)
                             .Field("animationName", &ShowSplash::animationName)
                             .Method("Show", &ShowSplash::ShowFromEvent);

}  // namespace zot
