/*
 * Drives one icon's lights, prompt and bar from calls that report a press, a release, a use and a
 * cooldown. They all meet in isInCooldown, which covers the use as well as the cooldown: while it
 * is set, a release cannot light the icon again and Ready answers false. The bar's tween is the
 * only clock here and it never clears that flag, so the owner has to call InCooldown with false to
 * make the icon ready again.
 */
#include "game/vehicles/chase/ChaseSkillIcon.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/ui/prompts/HUDPlayerSkillButton.h"

namespace zot {

namespace {

void Show(eng::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

// The bar's height runs from `from` to `to` over `seconds`, in whole units.
eng::Tween RunHeight(eng::SlicedSprite* bar, float from, float to, float seconds) {
    eng::Ref<eng::SlicedSprite> ref = bar;
    return eng::Tweens::Virtual(from, to, seconds,
                                [ref](float h) {
                                    if (ref) ref->SetDimensions({66.0f, std::round(h)});
                                })
        .SetEase(eng::Ease::Linear)
        .SetOwner(eng::Ref<eng::Object>(ref));
}

}  // namespace

void ChaseSkillIcon::Start() {
    hudButton = GetComponentInChildren<HUDPlayerSkillButton>(true);
    Show(myText.Get(), false);
    Show(myButtonSprite.Get(), true);
}

bool ChaseSkillIcon::Ready() const {
    eng::SpriteRendererBase* g = greenLight.Get();
    return g && g->gameObject()->activeInHierarchy() && !isInCooldown;
}

void ChaseSkillIcon::SetPressed() {
    Show(greenLight.Get(), false);
    Show(myButtonSprite.Get(), false);
    if (HUDPlayerSkillButton* b = hudButton.Get()) b->SetPressed();
}

void ChaseSkillIcon::SetReleased() {
    if (HUDPlayerSkillButton* b = hudButton.Get()) b->SetReleased();
    // The passenger's controls call this on each frame the button is up, so without this return
    // the green light would come back in the middle of a use or a cooldown.
    if (isInCooldown) return;
    Show(myButtonSprite.Get(), true);
    Show(greenLight.Get(), true);
}

void ChaseSkillIcon::InUse(bool inCooldown, float useDuration) {
    isInCooldown = inCooldown;
    if (!inCooldown) {
        SetReleased();
        return;
    }
    SetPressed();
    if (useDuration <= 0.0f) return;
    eng::SlicedSprite* red = myButtonSprite_Red.Get();
    eng::SlicedSprite* green = myButtonSprite_Green.Get();
    if (red) {
        red->SetDimensions({66.0f, 64.0f});
        Show(red, true);
    }
    // Both bars start at the full 64 and only the green one shrinks: one second into a use of four
    // seconds it stands at 48.
    if (green) {
        green->SetDimensions({66.0f, 64.0f});
        Show(green, true);
        RunHeight(green, 64.0f, 0.0f, useDuration);
    }
}

void ChaseSkillIcon::InCooldown(bool inCooldown, float cooldownDuration) {
    Show(greenLight.Get(), !inCooldown);
    Show(redLight.Get(), inCooldown);
    // Has to be set before SetReleased runs below, because that method returns early while the
    // flag is still true.
    isInCooldown = inCooldown;
    if (!inCooldown) {
        SetReleased();
        return;
    }
    SetPressed();
    if (cooldownDuration <= 0.0f) return;
    eng::SlicedSprite* red = myButtonSprite_Red.Get();
    eng::SlicedSprite* bar = myButtonSprite_Bg.Get();
    if (red) {
        red->SetDimensions({66.0f, 64.0f});
        Show(red, true);
    }
    if (!bar) return;
    bar->SetDimensions({66.0f, 1.0f});
    Show(bar, true);
    eng::Ref<eng::SlicedSprite> barRef = bar, redRef = red;
    // The end of the tween hides only the bar and the red sprite; the red light and the flag wait
    // for the owner's InCooldown(false).
    RunHeight(bar, 1.0f, 64.0f, cooldownDuration).OnComplete([barRef, redRef] {
        if (barRef) barRef->gameObject()->SetActive(false);
        if (redRef) redRef->gameObject()->SetActive(false);
    });
}

static const auto kReg = eng::Register<ChaseSkillIcon, eng::Component>("ChaseSkillIcon")
                             .Field("myButtonSprite", &ChaseSkillIcon::myButtonSprite)
                             .Field("myButtonSprite_Green", &ChaseSkillIcon::myButtonSprite_Green)
                             .Field("myButtonSprite_Red", &ChaseSkillIcon::myButtonSprite_Red)
                             .Field("myButtonSprite_Bg", &ChaseSkillIcon::myButtonSprite_Bg)
                             .Field("myText", &ChaseSkillIcon::myText)
                             .Field("greenLight", &ChaseSkillIcon::greenLight)
                             .Field("redLight", &ChaseSkillIcon::redLight);

}  // namespace zot
