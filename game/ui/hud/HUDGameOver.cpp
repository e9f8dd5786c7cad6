// The game-over screen.
#include "game/ui/hud/HUDGameOver.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/TextMesh.h"
#include "game/core/Game.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {
namespace {

const auto kReg = eng::Register<HUDGameOver, eng::Component>("HUDGameOver")
                      .Field("gameOverTexts", &HUDGameOver::gameOverTexts)
                      .Method("hClickOnRestart", &HUDGameOver::hClickOnRestart);

}  // namespace

void HUDGameOver::hClickOnRestart() {
    if (Game* game = Game::instance()) game->Restart();
}

// The HUD is hidden even when there is no game controller; the typing and the slowdown both need
// one.
void HUDGameOver::Start() {
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    Game* game = Game::instance();
    if (!game) {
        eng::Log::Error("HUDGameOver: no game controller in the scene");
        return;
    }
    game->StartRoutine(Typing(gameOverTexts));
    game->StartRoutine(SlowDown());
}

// Taking the list by value gives the coroutine its own copy, which outlives the screen object;
// texts destroyed meanwhile are skipped.
eng::Routine HUDGameOver::Typing(std::vector<eng::Ref<eng::TextMesh>> texts) {
    // Letters go after whatever the template's texts already hold.
    for (const char letter : std::string_view(TEXT)) {
        for (const auto& ref : texts)
            if (eng::TextMesh* t = ref.Get()) t->SetText(t->text() + letter);
        co_await eng::Seconds(0.1f);
    }
}

eng::Routine HUDGameOver::SlowDown() {
    // Measured in unscaled time, because the loop changes the very scale that ordinary time runs
    // on.
    const double start = eng::Time::UnscaledNow();
    // The scale only approaches 0.5, so the loop stops just above it.
    while (eng::Time::Scale() > 0.51f) {
        // The pull grows with time: after 2 s k is 0.2, which takes a scale of 0.9 to 0.82 in one
        // frame.
        const float k = std::clamp(static_cast<float>((eng::Time::UnscaledNow() - start) * 0.1), 0.0f, 1.0f);
        eng::Time::SetScale(eng::Time::Scale() + (0.5f - eng::Time::Scale()) * k);
        co_await eng::NextFrame;
    }
    co_await eng::Seconds(0.5f);
    // Full speed is restored before the hand-over, so the next state does not start slowed.
    eng::Time::SetScale(1.0f);
    if (Game* game = Game::instance()) game->GameOverState();
}

}  // namespace zot
