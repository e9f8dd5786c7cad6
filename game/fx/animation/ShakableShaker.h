// The two ways a decoration answers a shaken breakable: a short position shake, or a one-time switch of
// some objects on or off.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/core/GameElements.h"

namespace eng {
class GameObject;
}

namespace zot {

class ShakableShaker : public eng::Component, public IShakableItem {
public:
    float duration = 0.25f;
    eng::Vec3 shakeForce{0.1f, 0.0f, 0.1f};

    // Both arguments are ignored: every shake looks the same.
    void Shake(const eng::Vec3& direction, bool underThreshold) override;
    const eng::Tween& tween() const { return tween_; }

private:
    eng::Tween tween_;
};

struct ObjectToggle {
    eng::Ref<eng::GameObject> obj;
    bool toggle = false;
};

class ShakableToggler : public eng::Component, public IShakableItem {
public:
    std::vector<ObjectToggle> objectsToToggle;

    // Only the first shake switches the objects; both arguments are ignored.
    void Shake(const eng::Vec3& direction, bool underThreshold) override;
    bool shaken() const { return shaken_; }

private:
    bool shaken_ = false;
};

}  // namespace zot
