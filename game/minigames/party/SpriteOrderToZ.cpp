/*
 * Start moves the object up and along negative z by the same amount, then switches the component
 * off.
 */
#include "game/minigames/party/SpriteOrderToZ.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace zot {

void SpriteOrderToZ::Start() {
    if (!sprite.Get()) sprite = gameObject()->GetComponent<eng::ToolkitSprite>();
    if (eng::ToolkitSprite* s = sprite.Get()) {
        const float k = static_cast<float>(s->sortingOrder()) * ZFACTOR;
        // A sorting order of 5 gives k = 0.005; the offset adds to the current position, so a
        // second run would shift the object again.
        transform()->SetLocalPosition(transform()->localPosition() + eng::Vec3(0, k, -k));
    }
    SetEnabled(false);
}

static const auto kReg =
    eng::Register<SpriteOrderToZ, eng::Component>("SpriteOrderToZ").Field("sprite", &SpriteOrderToZ::sprite);

}  // namespace zot
