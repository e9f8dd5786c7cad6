// The armed ninja's nunchaku, thrown like a boomerang: it spins out along its owner's facing to a point
// ahead and above, comes back on a sine path hitting whoever is near it, and the owner catches it with a
// short catch pose. It does not outlive its owner: lying without one, or coming back to an owner who was
// floored, killed or is held by a hero's blocked fist, it vanishes.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/items/pickables/PickableItem.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class EnemyNinjaNunchako : public PickableItem {
public:
    static constexpr float THROW_HEIGHT = 1.5f;
    static constexpr float FLIGHT_PHASE = 3.14f;  // the sine path out and back
    static constexpr float CATCH_TIME = 0.466f;

    eng::Ref<eng::SpriteAnimator> spriteAnimator;  // the item's own sprite: "rotate" or "static"
    eng::Ref<eng::SpriteAnimator> _layerAnimator;  // the owner drawer's "NUNCHAKU" layer
    eng::Ref<Character> _owner;
    float throwDistance = 15.0f;
    float speed = 3.0f;             // radians of the sine path per second
    eng::Ref<eng::GameObject> fxs;  // trail shown while flying; may be absent
    bool _thrown = false;
    eng::Ref<eng::SpriteAnimator> _shadowAnimator;

    void HitCharacter(Character* character) override;
    bool IsPickableBy(Character* character) override;
    void UpdatePicked() override;
    void UpdateDefault() override;
    void SetPicked() override;
    void Throw(const eng::Vec3& force) override;
    void OnMakeDamage(Character* target, float damage) override;

    // The flight, run on the game controller so that it goes on whatever state the owner is in.
    eng::Routine SimulateThrow();

    // The owner is there to catch it or keep it.
    static bool OwnerFit(Character* owner);

private:
    void ToggleLayer(bool on);
    void PlaySprite(const char* clip);
};

}  // namespace zot
