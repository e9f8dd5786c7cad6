#include "game/minigames/base/HUDPauseMinigame.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/StoryBoard.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/base/Minigame.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

void HUDPauseMinigame::Start() {
    GUIManager::EnableMenuInputs();
    // A pad plugged in while paused must be able to drive this menu too.
    padToken_ = Main::OnGamePadConnection().Add([] { GUIManager::EnableMenuInputs(); });
}

void HUDPauseMinigame::OnDestroy() {
    if (padToken_) Main::OnGamePadConnection().Remove(padToken_);
    padToken_ = 0;
}

void HUDPauseMinigame::Resume() {
    // The minigame resumes and destroys this screen itself.
    if (Minigame* m = minigame.Get()) m->TogglePause();
}

void HUDPauseMinigame::BackToMainMenu() {
    PlayerManager::ClearAndDestroyInput();
    // A party minigame's scene has no game controller: look for one without complaining.
    if (Game* game = Game::existing()) game->BackToMainMenu();
    else StoryBoard::BackToMainMenu();
    // The next story level starts from its beginning, a boss fight from its first phase.
    LevelLogic::StartOver();
}

static const auto kReg = eng::Register<HUDPauseMinigame, eng::Component>("HUDPauseMinigame")
                             .Field("minigame", &HUDPauseMinigame::minigame)
                             .Method("Resume", &HUDPauseMinigame::Resume)
                             .Method("Retry", &HUDPauseMinigame::Retry)
                             .Method("BackToMainMenu", &HUDPauseMinigame::BackToMainMenu);

}  // namespace zot
