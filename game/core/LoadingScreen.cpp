/*
 * Shows one random tutorial tip during a scene load, then a progress bar and finally the prompt to
 * start. OnEnable sets up the tip once, or hides it when no input is awaited; Update polls the
 * load held by Main and changes nothing while there is none.
 */
#include "game/core/LoadingScreen.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "game/core/Main.h"
#include "game/localization/Localization.h"

namespace zot {
namespace {
// The flag is static and outlives a screen, so the reset puts back its default.
const bool kReset = (eng::Statics::Register([] { LoadingScreen::waitInputAtEnd = true; }), true);
}

void LoadingScreen::OnEnable() {
    // Enabling the object again keeps the tip already chosen.
    if (tipShown_) return;
    tipShown_ = true;
    if (waitInputAtEnd) {
        if (tutorialsIDs.empty()) return;
        // One ID drives all three parts: "JUMP" would give the sentences "JUMP_TITLE" and
        // "JUMP_DESC" and the animation "JUMP". The upper bound is exclusive, so the index stays
        // inside the list.
        const std::string& id = tutorialsIDs[eng::Random::Int(0, int(tutorialsIDs.size()))];
        if (eng::TextMesh* t = tutorialTitleText.Get()) t->SetText(Localization::GetSentence(id + "_TITLE"));
        if (eng::TextMesh* t = tutorialDescText.Get())
            t->SetText(Localization::GetParsedSentence(id + "_DESC", -1, true));
        if (eng::SpriteAnimator* a = tutorialImage.Get()) a->Play(id);
        return;
    }
    if (eng::TextMesh* t = tutorialTitleText.Get()) t->gameObject()->SetActive(false);
    if (eng::TextMesh* t = tutorialDescText.Get()) t->gameObject()->SetActive(false);
    if (eng::SpriteAnimator* a = tutorialImage.Get()) a->gameObject()->SetActive(false);
    if (eng::GameObject* b = bar.Get()) b->SetActive(false);
}

void LoadingScreen::Update() {
    Main* main = Main::instance();
    if (!main || !main->asyncLoading()) return;
    const eng::AsyncLoad& load = *main->asyncLoading();
    const float progress = load.progress();
    if (eng::GameObject* b = bar.Get()) {
        eng::Vec3 s = b->transform()->localScale();
        // 0.9 counts as fully loaded here: 0.45 draws the bar at 0.45, while 0.9 fills it instead
        // of stopping short.
        s.x = progress >= 0.9f ? 1.0f : progress;
        b->transform()->SetLocalScale(s);
    }
    if (progress < 0.9f) return;
    // Once activation is allowed there is nothing left to ask, so the dots replace the prompt and
    // the timer below is not reached.
    if (load.allowActivation) {
        if (eng::GameObject* p = textStartContainer.Get()) p->SetActive(false);
        if (eng::GameObject* d = activatingDotsContainer.Get()) d->SetActive(true);
        return;
    }
    // A long hitch must not skip the short wait before the prompt.
    elapsed += std::clamp(eng::Time::UnscaledDelta(), 0.0f, 0.666f);
    // With at most 0.666 added per update, two give 1.332 and three 1.998, so the prompt needs at
    // least three updates after loading.
    if (elapsed > 1.666f) {
        if (eng::GameObject* p = textStartContainer.Get()) p->SetActive(true);
        if (eng::GameObject* l = loadingText.Get()) l->SetActive(false);
    }
}

static const auto kReg = eng::Register<LoadingScreen, eng::Component>("LoadingScreen")
                             .Field("bar", &LoadingScreen::bar)
                             .Field("textStartContainer", &LoadingScreen::textStartContainer)
                             .Field("loadingText", &LoadingScreen::loadingText)
                             .Field("activatingDotsContainer", &LoadingScreen::activatingDotsContainer)
                             .Field("tutorialsIDs", &LoadingScreen::tutorialsIDs)
                             .Field("tutorialTitleText", &LoadingScreen::tutorialTitleText)
                             .Field("tutorialDescText", &LoadingScreen::tutorialDescText)
                             .Field("tutorialImage", &LoadingScreen::tutorialImage);

}  // namespace zot
