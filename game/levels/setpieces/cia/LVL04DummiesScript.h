// The training hall's two hatches: each lowers, lets a practice dummy (plain or breakable) ride up on it
// and closes again; a red warning light; and the first dummy's explosion (it shakes, glows, shakes
// harder and bursts into pieces). Cutscene signals and level events call the operations.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteAnimator.h"

namespace zot {

class LVL04DummiesScript : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> redlight;  // clips "red-light" and "red-light-off"
    eng::Ref<eng::Transform> Hatch1;
    eng::Ref<eng::GameObject> Dummy1Back;  // the dummy seen from behind while it rises
    eng::Ref<eng::GameObject> Dummy1;
    eng::Ref<eng::GameObject> Dummy1Shadow;
    eng::Ref<eng::GameObject> BreakableDummy1;
    eng::Ref<eng::Transform> upHatch1;    // closed
    eng::Ref<eng::Transform> downHatch1;  // lowered
    eng::Ref<eng::Transform> Hatch2;
    eng::Ref<eng::GameObject> Dummy2Back;
    eng::Ref<eng::GameObject> Dummy2;
    eng::Ref<eng::GameObject> BreakableDummy2;
    eng::Ref<eng::Transform> upHatch2;
    eng::Ref<eng::Transform> downHatch2;
    eng::MaterialPtr explodeMaterial;  // the glowing dummy's; its "_TintColor" alpha follows alphaCurve
    eng::Curve alphaCurve;             // glow opacity over the glow's normalised time
    eng::Ref<eng::GameObject> brokenPieces;
    float timeMoveHatch = 2.0f;
    float timeFadeDummy = 5.0f;

    void Start() override;

    void SpawnDummy1();
    void SpawnDummy2();
    void SpawnBreakableDummy1();
    void SpawnBreakableDummy2();
    void ExplodeDummy();
    void ToggleRedLight();

private:
    struct HatchParts {
        eng::Transform* hatch;
        eng::GameObject* back;
        eng::GameObject* dummy;
        eng::GameObject* breakable;
        eng::Transform* up;
        eng::Transform* down;
    };
    HatchParts Parts(int hatch) const;
    eng::Routine Rise(int hatch, bool breakable);
    eng::Routine Explode();
};

}  // namespace zot
