/*
 * Compares, each frame, whether the switch icon should show with whether it is active, and acts on
 * the change. A change to shown in an area with showSplash set starts SplashSequence, which
 * freezes the game, brings the card in and, after a real-time wait, sets _splashShowed. From then
 * on Update takes a key press and starts HideSequence, which gives the clock back and puts the
 * card away. frozen_ ties the freeze to this object, so that OnDestroy can lift it when no hide
 * has run.
 */
#include "game/ui/hud/tutorials/HUDSwitchPlayerArea.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/core/Game.h"
#include "game/levels/runtime/CharacterSwitcherArea.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/localization/Localization.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"
#include "game/ui/prompts/HUDButtonHint.h"

namespace zot {
namespace {

template <class R>
void FadeInFromClear(R* r, float alpha) {
    if (!r) return;
    // Alpha is cleared first so that the fade starts from nothing, whatever an earlier showing
    // left. The fade needs the unscaled clock because the game is already frozen when it is
    // started.
    r->SetColor(r->color().WithAlpha(0.0f));
    HUDTutorialSplash::FadeAlpha(r, alpha, 1.0f).SetClock(eng::TweenClock::Unscaled);
}

}  // namespace

void HUDSwitchPlayerArea::SetIconRenderers(bool on) {
    if (eng::SpriteRendererBase* s = iconSprite.Get()) s->SetEnabled(on);
    if (eng::SpriteRendererBase* s = iconFrameSprite.Get()) s->SetEnabled(on);
}

void HUDSwitchPlayerArea::Update() {
    // The value swings between 0 and 1.5 and repeats about every 3.14 s: 1.5 at time 0, 0 at 1.57.
    // Unscaled time keeps the icon moving while the game is frozen.
    if (eng::SpriteRendererBase* icon = iconSprite.Get())
        icon->material()->SetFloat("_Side", std::fabs(std::cos(float(eng::Time::UnscaledNow())) * 1.5f));
    if (!LevelManager::exists()) return;
    CharacterSwitcherArea* area = LevelManager::instance()->switcherArea.Get();
    const bool wanted = area && !PlayerManager::AreBothPlayers();
    // True only when the state has to change, so one appearance of the icon starts one sequence.
    // wanted implies a non-null area, which makes the read of area->showSplash valid.
    if (eng::GameObject* icon = iconRoot.Get(); icon && wanted != icon->activeSelf()) {
        if (wanted && area->showSplash)
            HUDTutorialSplash::SequenceHost(this)->StartRoutine(
                SplashSequence(eng::Ref<HUDSwitchPlayerArea>(this), area->delay));
        icon->SetActive(wanted);
    }
    if (_splashShowed && HUDTutorialSplash::OnPressBack())
        HUDTutorialSplash::SequenceHost(this)->StartRoutine(HideSequence(eng::Ref<HUDSwitchPlayerArea>(this)));
}

void HUDSwitchPlayerArea::OnDestroy() {
    // Taken away with the card up (its scene unloads): the game must not stay frozen behind it.
    if (frozen_) HUDTutorialSplash::FreezeGame(false);
}

// Takes a Ref instead of this because the routine may run on Game and outlive the notice; the
// pointer is fetched again after each wait.
eng::Routine HUDSwitchPlayerArea::SplashSequence(eng::Ref<HUDSwitchPlayerArea> self, float delay) {
    if (HUDSwitchPlayerArea* s = self.Get()) s->SetIconRenderers(false);
    co_await Game::WaitForSecondsWithPause(delay);
    HUDSwitchPlayerArea* s = self.Get();
    if (!s) co_return;
    s->SetIconRenderers(true);
    HUDTutorialSplash::FreezeGame(true);
    s->frozen_ = true;
    if (eng::GameObject* root = s->splashRoot.Get()) root->SetActive(true);
    if (eng::TextMesh* t = s->textTitle.Get()) t->SetText(Localization::GetParsedSentence(TITLE_ID));
    if (eng::TextMesh* t = s->textDesc.Get()) t->SetText(Localization::GetParsedSentence(DESC_ID, -1, true));
    FadeInFromClear(s->textTitle.Get(), 1.0f);
    FadeInFromClear(s->textDesc.Get(), 1.0f);
    FadeInFromClear(s->splashBG.Get(), 0.94f);
    if (eng::GameObject* icon = s->iconRoot.Get()) {
        icon->transform()->SetLocalPosition({0, 5, 0});
        eng::Tweens::LocalMove(icon->transform(), {0, -146, 0}, 0.333f).SetClock(eng::TweenClock::Unscaled);
    }
    co_await eng::RealSeconds(HUDTutorialSplash::SHOWN_WAIT);
    s = self.Get();
    // A notice hidden during the wait has frozen_ false and must not start waiting for a key.
    if (!s || !s->frozen_) co_return;
    s->_splashShowed = true;
    if (HUDButtonHint* hint = s->buttonHint.Get()) hint->Show(eng::Vec3{}, "Switch");
}

eng::Routine HUDSwitchPlayerArea::HideSequence(eng::Ref<HUDSwitchPlayerArea> self) {
    HUDSwitchPlayerArea* s = self.Get();
    if (!s) co_return;
    // Time runs again before anything else: the text and background fades and the eng::Seconds
    // wait below are not put on the unscaled clock.
    HUDTutorialSplash::FreezeGame(false);
    s->frozen_ = false;
    s->_splashShowed = false;
    // The prompt hangs under the screen camera, not under the card: it goes with the card by hand.
    if (HUDButtonHint* hint = s->buttonHint.Get()) hint->Hide();
    if (eng::TextMesh* t = s->textTitle.Get()) HUDTutorialSplash::FadeAlpha(t, 0.0f, 0.5f);
    if (eng::TextMesh* t = s->textDesc.Get()) HUDTutorialSplash::FadeAlpha(t, 0.0f, 0.5f);
    if (eng::SpriteRendererBase* bg = s->splashBG.Get()) HUDTutorialSplash::FadeAlpha(bg, 0.0f, 0.5f);
    if (eng::GameObject* icon = s->iconRoot.Get()) {
        icon->transform()->SetLocalPosition({0, 5, 0});
        eng::Tweens::LocalMove(icon->transform(), {-546, -533, 0}, 0.1666f).SetClock(eng::TweenClock::Unscaled);
    }
    co_await eng::Seconds(1.0f);
    // The card is switched off, not destroyed, so a later SplashSequence can switch it on again.
    if (HUDSwitchPlayerArea* again = self.Get())
        if (eng::GameObject* root = again->splashRoot.Get()) root->SetActive(false);
}

static const auto kReg = eng::Register<HUDSwitchPlayerArea, eng::Component>("HUDSwitchPlayerArea")
                             .Field("iconRoot", &HUDSwitchPlayerArea::iconRoot)
                             .Field("iconSprite", &HUDSwitchPlayerArea::iconSprite)
                             .Field("iconFrameSprite", &HUDSwitchPlayerArea::iconFrameSprite)
                             .Field("splashRoot", &HUDSwitchPlayerArea::splashRoot)
                             .Field("splashBG", &HUDSwitchPlayerArea::splashBG)
                             .Field("textTitle", &HUDSwitchPlayerArea::textTitle)
                             .Field("textDesc", &HUDSwitchPlayerArea::textDesc)
                             .Field("buttonHint", &HUDSwitchPlayerArea::buttonHint);

}  // namespace zot
