/*
 * Moves a cloud sprite left at a random speed and puts it back on the right once it passes the
 * left limit. Init draws the random values at the start, and again on each wrap if RandomizeSprite
 * is set. Update does the drifting, keeps the reflection centred and handles the wrap.
 */
#include "game/levels/setpieces/miami/LVL_MIAMI_Nuvolette.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace zot {

void LVL_MIAMI_Nuvolette::Init() {
    randomSpeed = eng::Random::Float(0.05f, 0.35f);
    const std::string name = "nuvola_00" + std::to_string(eng::Random::Int(1, 9));
    if (RandomizeSprite)
        if (auto* s = GetComponent<eng::ToolkitSprite>()) s->SetSprite(name);
    if (eng::ToolkitSprite* r = reflex.Get()) r->SetSprite(name);
    if (!randomizeHeight) return;
    const float height = eng::Random::Float(0.0f, 4.0f);
    const eng::Vec3 at = transform()->localPosition();
    transform()->SetLocalPosition({at.x, height, at.z});
    // The cloud's height is subtracted, so a higher cloud gets a lower reflection: height 2 with
    // an extra draw of 0.5 gives -1.5 - 2 - 0.5 = -4.
    reflexPos = {0.0f, -1.5f - height - eng::Random::Float(0.0f, 1.0f), 0.0f};
    if (eng::ToolkitSprite* r = reflex.Get()) r->transform()->SetLocalPosition(reflexPos);
}

void LVL_MIAMI_Nuvolette::Update() {
    eng::Transform* t = transform();
    // Scaled by frame time, so the pace does not depend on the frame rate. At 0.35 the default
    // span of 36 units takes about 103 s, at 0.05 it takes 720 s.
    t->SetLocalPosition(t->localPosition() + eng::Vec3{-randomSpeed * eng::Time::Delta(), 0.0f, 0.0f});
    if (eng::ToolkitSprite* r = reflex.Get()) {
        const eng::Vec3 at = r->transform()->localPosition();
        // Only the depth set by Init is kept; sideways and z offsets are cleared each frame.
        r->transform()->SetLocalPosition({0.0f, at.y, 0.0f});
    }
    if (t->localPosition().x >= leftOffset) return;
    const eng::Vec3 at = t->localPosition();
    t->SetLocalPosition({rightOffset, at.y, at.z});
    // Init leaves x alone, so the jump to the right edge stands. Without RandomizeSprite the cloud
    // comes back with the same speed and height.
    if (RandomizeSprite) Init();
}

static const auto kReg = eng::Register<LVL_MIAMI_Nuvolette, eng::Component>("LVL_MIAMI_Nuvolette")
                             .Field("RandomizeSprite", &LVL_MIAMI_Nuvolette::RandomizeSprite)
                             .Field("reflex", &LVL_MIAMI_Nuvolette::reflex)
                             .Field("randomizeHeight", &LVL_MIAMI_Nuvolette::randomizeHeight)
                             .Field("leftOffset", &LVL_MIAMI_Nuvolette::leftOffset)
                             .Field("rightOffset", &LVL_MIAMI_Nuvolette::rightOffset);

}  // namespace zot
