/*
 * Shows a colour swatch's state through its border and a marker for the default entry, and lets
 * the swatch grow in after a delay.
 */
#include "game/ui/menu/GUIColorButton.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"

namespace zot {

void GUIColorButton::Start() {
    // Checked once, so color has to be set before Start runs; one assigned later does not switch
    // the marker.
    if (color.GetColor().a == 0.0f)
        if (eng::SpriteRendererBase* d = defaultQuad.Get()) d->gameObject()->SetActive(true);
}

void GUIColorButton::Select() {
    GUISelectableElement::Select();
    if (eng::SpriteRendererBase* b = border.Get()) b->SetColor(_colorSelected);
}

void GUIColorButton::Deselect() {
    GUISelectableElement::Deselect();
    if (eng::SpriteRendererBase* b = border.Get()) b->SetColor(_colorDeselected);
}

void GUIColorButton::FadeIn(float delay) {
    // Scaled to zero before the routine starts, so the swatch stays invisible for the whole delay.
    transform()->SetLocalScale({});
    StartRoutine(GrowAfter(delay));
}

eng::Routine GUIColorButton::GrowAfter(float delay) {
    co_await eng::Seconds(delay);
    // Grows to a scale of 1, whatever size the swatch had before FadeIn.
    eng::Tweens::Scale(transform(), 1.0f, 0.4f);
}

static const auto kReg = eng::Register<GUIColorButton, GUISelectableElement>("GUIColorButton")
                             .Field("border", &GUIColorButton::border)
                             .Field("quad", &GUIColorButton::quad)
                             .Field("defaultQuad", &GUIColorButton::defaultQuad)
                             .Method("FadeIn", &GUIColorButton::FadeIn);

}  // namespace zot
