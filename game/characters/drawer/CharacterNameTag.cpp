// The name plate: follows the drawer's sprite up and down, hides with its character.
#include "game/characters/drawer/CharacterNameTag.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

void CharacterNameTag::Start() { Follow(); }

void CharacterNameTag::LateUpdate() { Follow(); }

void CharacterNameTag::Follow() {
    eng::Transform* self = transform();
    if (!_layoutPosition) _layoutPosition = self->localPosition();
    if (!character) character = GetComponentInParent<Character>();

    Character* c = character.Get();
    eng::ToolkitSprite* body = nullptr;
    if (c && c->drawer) body = c->drawer->GetMainSprite();
    const bool alive = c && c->isActiveAndEnabled() && !(c->stats && c->stats->IsDead());
    _shown = alive && body && body->isActiveAndEnabled();

    if (_shown) {
        // The layout height counts from the character's feet; the drawer's sprite leaves the feet in a
        // jump or a throw, and the plate goes with it.
        const eng::Transform* parent = self->parent();
        const float lift = body->transform()->position().y - (parent ? parent->position().y : 0.0f);
        self->SetLocalPosition(*_layoutPosition + eng::Vec3{0.0f, lift, 0.0f});
    }
    for (eng::Renderer* r : gameObject()->GetComponents<eng::Renderer>())
        if (r->enabled() != _shown) r->SetEnabled(_shown);
}

namespace {

const auto kReg = eng::Register<CharacterNameTag, eng::Component>("CharacterNameTag")
                      .Field("character", &CharacterNameTag::character);

}  // namespace

}  // namespace zot
