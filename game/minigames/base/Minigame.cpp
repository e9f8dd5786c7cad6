#include "game/minigames/base/Minigame.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/minigames/base/HUDPauseMinigame.h"

namespace zot {

void Minigame::TogglePause() {
    _isPaused = !_isPaused;
    eng::Time::SetScale(_isPaused ? PAUSED_TIME_SCALE : 1.0f);
    if (_isPaused) {
        // Without its screen the minigame still pauses; only the menu is missing.
        eng::GameObject* screen = nullptr;
        if (eng::Resources::Exists(PAUSE_SCREEN)) screen = eng::Instantiate(eng::Resources::Load<eng::Template>(PAUSE_SCREEN));
        if (!screen) eng::Log::Error(std::string("Minigame: no pause screen \"") + PAUSE_SCREEN + "\"", this);
        _pauseScreen = screen;
        if (auto* menu = screen ? screen->GetComponent<HUDPauseMinigame>() : nullptr) menu->minigame = this;
        if (eng::GameObject* t = tutorialGo.Get()) t->SetActive(true);
    } else {
        _pauseCooldown = PAUSE_COOLDOWN;
        if (eng::GameObject* s = _pauseScreen.Get()) eng::Destroy(s);
        _pauseScreen = nullptr;
        if (eng::GameObject* t = tutorialGo.Get()) t->SetActive(false);
    }
}

void Minigame::OnDestroy() {
    // A minigame that goes away paused must not leave the world frozen behind its screen.
    if (!_isPaused) return;
    _isPaused = false;
    eng::Time::SetScale(1.0f);
    if (eng::GameObject* s = _pauseScreen.Get()) eng::Destroy(s);
    _pauseScreen = nullptr;
}

static const auto kReg = eng::Register<Minigame, eng::Component>("Minigame")
                             .Field("IsPartyGame", &Minigame::IsPartyGame)
                             .Field("tutorialGo", &Minigame::tutorialGo)
                             .Method("TogglePause", &Minigame::TogglePause);

}  // namespace zot
