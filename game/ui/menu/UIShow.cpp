// Interface fades.
#include "game/ui/menu/UIShow.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/text/TextMesh.h"
#include "engine/text/UI.h"
#include "engine/tween/Tweens.h"

namespace zot {
namespace {

const auto kReg = eng::Register<UIShow, eng::Component>("UIShow")
                      .Field("ShowOnEnable", &UIShow::ShowOnEnable)
                      .Field("DurationHide", &UIShow::DurationHide)
                      .Method("Show", &UIShow::Show)
                      .Method("Hide", &UIShow::Hide);

}  // namespace

void UIShow::Init() {
    // Show, Hide and Start all come through here. A second pass would blank a group already on
    // screen and list its graphics twice.
    if (initialized_) return;
    initialized_ = true;
    const eng::GameObject* go = gameObject();
    // Texts first, then images, as they are listed; the object's own text and image are among them.
    for (eng::UIText* t : go->GetComponentsInChildren<eng::UIText>(true)) {
        t->SetAlpha(0.0f);
        graphics_.emplace_back(t);
    }
    for (eng::UIImage* i : go->GetComponentsInChildren<eng::UIImage>(true)) {
        i->SetAlpha(0.0f);
        graphics_.emplace_back(i);
    }
    for (eng::TextMesh* t : go->GetComponentsInChildren<eng::TextMesh>(true)) {
        // A mesh without rich text stays out of the list, so it is neither blanked here nor faded
        // later.
        if (!t->richText()) continue;
        t->SetAlpha(0.0f);
        texts3D_.emplace_back(t);
    }
}

void UIShow::OnEnable() {
    if (ShowOnEnable) Show();
}

void UIShow::Start() { Init(); }

void UIShow::FadeAll(float alpha, bool unscaled) {
    // The tweens belong to this object, which is how FinishFor in Show and Hide finds them.
    const eng::Ref<eng::Object> owner(gameObject());
    auto fade = [&](eng::Tween t) {
        t.SetOwner(owner);
        if (unscaled) t.SetClock(eng::TweenClock::Unscaled);
    };
    // A graphic destroyed since Init gives null here and is skipped.
    for (const auto& g : graphics_)
        if (eng::UIGraphic* graphic = g.Get())
            fade(
                eng::Tweens::MemberAlpha(graphic, &eng::UIGraphic::color, &eng::UIGraphic::SetColor, alpha, FADE_TIME));
    for (const auto& t : texts3D_)
        if (eng::TextMesh* text = t.Get())
            fade(eng::Tweens::MemberAlpha(text, &eng::TextMesh::color, &eng::TextMesh::SetColor, alpha, FADE_TIME));
}

void UIShow::Show() {
    // A fade still running ends where it was going before the new one starts.
    eng::Tweens::FinishFor(gameObject());
    // Needed before the fade: OnEnable can call Show ahead of Start, when the lists are still
    // empty.
    Init();
    FadeAll(1.0f, false);
}

void UIShow::Hide() {
    eng::Tweens::FinishFor(gameObject());
    // If this is the first call, Init alone already blanks the group and the fade runs from 0 to
    // 0.
    Init();
    FadeAll(0.0f, true);
}

}  // namespace zot
