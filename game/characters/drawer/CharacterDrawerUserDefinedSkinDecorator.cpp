/*
 * Writes the selected colours of one skin set into the material of a single renderer: the drawer's
 * first one, or the object's own renderer where there is no default drawer. Start subscribes Sync
 * to the library's change event and also runs it directly, and OnDestroy gives the subscription
 * back through the stored token. Sync looks up drawer, renderer, set and material afresh on each
 * call, so it can be repeated at any time.
 */
#include "game/characters/drawer/CharacterDrawerUserDefinedSkinDecorator.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/save/CharacterSkinSetsLibrary.h"

namespace zot {

void CharacterDrawerUserDefinedSkinDecorator::Start() {
    _changedToken = CharacterSkinSetsLibrary::OnChanged().Add(this, &CharacterDrawerUserDefinedSkinDecorator::Sync);
    _subscribed = true;
    Sync();
    // Once more when the drawer has surely built its sprites.
    Invoke("Sync", 0.01f);
}

void CharacterDrawerUserDefinedSkinDecorator::OnDestroy() {
    // The flag keeps a component destroyed before its Start from removing a token it never got.
    if (_subscribed) CharacterSkinSetsLibrary::OnChanged().Remove(_changedToken);
    _subscribed = false;
}

void CharacterDrawerUserDefinedSkinDecorator::Sync() {
    if (!IsAlive()) return;
    _drawer = gameObject()->GetComponent<CharacterDrawer_DEFAULT>();
    eng::Renderer* target = nullptr;
    if (CharacterDrawer_DEFAULT* d = _drawer.Get()) {
        d->UpdateGeoms();
        // An empty list ends only this call: the component stays, so the delayed Sync or the next
        // change can still colour the sprites.
        if (d->renderers().empty()) return;
        target = d->renderers().front().Get();
    } else {
        target = gameObject()->GetComponent<eng::Renderer>();
    }
    _mainSprite = target;
    if (!target) {
        eng::Destroy(this);
        return;
    }
    CharacterSkinSetsLibrary* library = CharacterSkinSetsLibrary::instance();
    CharacterSkinSet* set = library ? library->GetSetByID(colorSetID) : nullptr;
    if (!set) return;
    eng::Material* m = target->material();
    if (!m) return;
    struct Part {
        const char* id;
        const char* property;
        bool always;
    };
    // A part marked always is written even when the set has no element for it; the other four then
    // leave the material's colour as it is.
    static constexpr Part kParts[] = {{"SHIRT", "_ShirtColor", true},  {"TROUSERS", "_TrousersColor", true},
                                      {"SHOES", "_ShoesColor", false}, {"WAIST", "_WaistColor", false},
                                      {"ITEM", "_ItemColor", false},   {"HAT", "_HatColor", false}};
    for (const Part& p : kParts) {
        const bool own = set->GetElementByID(p.id, true) != nullptr;
        if (!own && !p.always) continue;
        CharacterSkinSetElement* element = set->GetElementByID(p.id, false);
        const CharacterSkinSetElementColor* selected = element ? element->GetSelectedColor() : nullptr;
        // Without a selected colour all four channels become zero, which replaces whatever colour
        // was written before.
        const eng::Color c = selected ? selected->GetColor() : eng::Color{0, 0, 0, 0};
        m->SetColor(p.property, c);
    }
}

static const auto kReg =
    eng::Register<CharacterDrawerUserDefinedSkinDecorator, eng::Component>("CharacterDrawerUserDefinedSkinDecorator")
        .Field("colorSetID", &CharacterDrawerUserDefinedSkinDecorator::colorSetID)
        .Method("Sync", &CharacterDrawerUserDefinedSkinDecorator::Sync);

}  // namespace zot
