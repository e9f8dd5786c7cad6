#include "game/minigames/base/Minigame.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/Analytics.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/minigames/base/HUDPauseMinigame.h"

namespace zot {

void Minigame::Awake() {
    _startedWithNoControllers = !Game::AnyGamepadConnected();
    Analytics::SendMinigameStart(gameObject()->name());
}

void Minigame::Enter() { currentMinigame = this; }

void Minigame::EndMinigame() { isEnded = true; }

bool Minigame::ListenPauseInput() const {
    if (!_startedWithNoControllers && !Game::AnyGamepadConnected()) return true;
    // Touch play pauses from the minigame's own touch button, which comes with its touch controls.
    if (Game* game = Game::existing(); game && !game->controllerConnected) return false;
    if (!eng::Input::IsReady()) return false;
    const char* back = Main::invertedConfirmAbortButton ? "Menu_Confirm" : "Menu_Abort";
    for (const eng::InputPlayer* p : eng::Input::Players()) {
        if (p->GetButtonUp("OpenMenu")) return true;
        const eng::Controller* last = p->lastActiveController();
        if (last && last->type() == eng::ControllerType::Keyboard && p->GetButtonUp(back)) return true;
    }
    return false;
}

void Minigame::LateUpdate() {
    if (!isStarted || _isPaused) return;
    if (_pauseCooldown <= 0.0f && ListenPauseInput()) TogglePause();
    _pauseCooldown -= eng::Time::Delta();
}

void Minigame::TogglePause() {
    _isPaused = !_isPaused;
    eng::Time::SetScale(_isPaused ? PAUSED_TIME_SCALE : 1.0f);
    if (_isPaused) {
        // Without its screen the minigame still pauses; only the menu is missing.
        eng::GameObject* screen = nullptr;
        if (eng::Resources::Exists(PAUSE_SCREEN))
            screen = eng::Instantiate(eng::Resources::Load<eng::Template>(PAUSE_SCREEN));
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
    if (currentMinigame.Get() == this) currentMinigame = nullptr;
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
                             .Field("MobileMGCamera", &Minigame::MobileMGCamera)
                             .Method("TogglePause", &Minigame::TogglePause);

}  // namespace zot
