// A one-shot effect placed in a level: it plays its clip upright once it starts and switches its
// object off when the clip is over. Not pooled; whoever owns it decides when to show it again.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class ExplosionFX : public eng::Component {
public:
    std::string animName;
    eng::Ref<eng::SpriteAnimator> animator;  // else the first one on the object or below

    void Start() override;
    void Update() override;
};

}  // namespace zot
