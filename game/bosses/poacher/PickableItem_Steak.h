// The steak of the poacher fight: the heroes carry it out of the lion's cage and throw it onto the ring to
// lure the lion there. It is never lost: hits do not wear it out, it cannot leave the camera's view and
// it never falls through the floor. Landing on the ring while the cage phase runs moves the fight on.
#pragma once

#include "engine/core/Object.h"
#include "game/devtools/ShownInTheView.h"
#include "game/items/pickables/PickableItem.h"

namespace eng {
class GameObject;
}

namespace zot {

class PickableItem_Steak : public PickableItem, public ShownInTheView {
public:
    static constexpr float ARROW_DELAY = 3.0f;      // lying untouched this long shows the arrow over it
    static constexpr float RING_MIN_HEIGHT = 0.8f;  // lower than this it hit the ring's apron, not its floor

    eng::Ref<eng::GameObject> hudArrow;
    bool placedOnRing = false;
    float _defaultTime = 0.0f;

    void Start() override;
    void UpdateDefault() override;
    void UpdateDropping() override;
    void SetPicked() override;
    void Throw(const eng::Vec3& force) override;
    void OnGround(eng::Collider* collider) override;
    void SubtractHealth(float hp) override;
    void OnObjectDestroy() override;
    void LateUpdate() override;
    // The ring's floor is a trigger apart from the ground, so that it lifts nobody's shadow; landing on
    // it is told here.
    void OnTriggerEnter(eng::Collider* other) override;

    // Its arrow while it shows (lying untouched a while).
    void ShowIn(PlayerView& view) override { ShowTheArrow(view, hudArrow.Get()); }
    void StopRigidbody();
    void TurnOff();

private:
    void SafeArea();
};

}  // namespace zot
