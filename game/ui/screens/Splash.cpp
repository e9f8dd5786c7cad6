/*
 * Runs the opening as one chain of routines, in which ShowSplashes waits for each Fade to end
 * before it goes on, and finally loads the next scene.
 */
#include "game/ui/screens/Splash.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

namespace zot {

void Splash::Start() {
    eng::Application::SetScreenNeverSleeps(true);
    StartRoutine(ShowSplashes());
}

eng::Routine Splash::ShowSplashes() {
    co_await eng::Seconds(0.5f);
    co_await Fade(ostrel);
    co_await Fade(quab);
    co_await eng::Seconds(0.2f);
    // The application object lives on the title scene, so this first load goes straight to the engine.
    eng::SceneManager::LoadScene("MAIN");
}

// The sine of t is the opacity: it rises from 0 to 1 at about 1.57 and falls back near 0 at 3.14.
// At 0.03 per step that is 105 steps, a little over three seconds; from 2.0, where the sine is
// about 0.91, 38 steps remain.
eng::Routine Splash::Fade(eng::Ref<eng::SpriteRendererBase> renderer) {
    float t = 0.0f;
    do {
        // A held key jumps to the fading half.
        if (eng::Input::AnyKey() && t < 2.0f) t = 2.0f;
        if (eng::SpriteRendererBase* r = renderer.Get()) r->SetColor({1.0f, 1.0f, 1.0f, std::sin(t)});
        t += 0.03f;
        co_await eng::Seconds(0.03f);
    } while (t < 3.14f);
    // The last step drawn, 3.12, still leaves an opacity of about 0.02, so the renderer is
    // switched off to remove the rest.
    if (eng::SpriteRendererBase* r = renderer.Get()) r->SetEnabled(false);
}

void Splash::ShowVEMM() {
    if (eng::GameObject* v = vemmStandard.Get()) v->SetActive(true);
}

static const auto kReg = eng::Register<Splash, eng::Component>("Splash")
                             .Field("ostrel", &Splash::ostrel)
                             .Field("quab", &Splash::quab)
                             .Field("vemmStandard", &Splash::vemmStandard)
                             .Method("ShowVEMM", &Splash::ShowVEMM);

}  // namespace zot
