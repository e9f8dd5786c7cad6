// The helicopter's bomb: the sweep throws it in an arc at a hero, where it lies with its fuse burning,
// flashing faster as the end nears. A hero can pick it up and throw it back; it then flies to the
// helicopter and goes off there, which is the only thing that costs the helicopter hit points.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/devtools/ShownInTheView.h"
#include "game/items/pickables/PickableItem.h"

namespace eng {
class GameObject;
class Renderer;
}  // namespace eng

namespace zot {

class ExplosiveHotDog : public PickableItem, public ShownInTheView {
public:
    static constexpr float FUSE_SPEED = 1.5f;  // fuse units per second: 10 last about 6.67 s
    static constexpr float EXPLOSION_RADIUS = 3.0f;
    static constexpr float HELICOPTER_HIT_DISTANCE = 1.5f;

    class ExplosiveHotDogDamager : public IDamagerItem, public IGameElement {
    public:
        explicit ExplosiveHotDogDamager(ExplosiveHotDog* parent) : _parent(parent) {}
        float GetDamageValue() override { return 20.0f; }
        void OnMakeDamage(Character*, float) override {}
        eng::Vec3 GetPosition() override;
        eng::Ref<ExplosiveHotDog> _parent;
    };

    eng::Vec3 targetPosition{0, 0, 0};
    float _timer = 10.0f;
    eng::Ref<eng::Renderer> _renderer;
    bool useStandardThrow = false;
    std::unique_ptr<ExplosiveHotDogDamager> _explosionDamagerItem;
    bool _explodeOnEnd = false;
    bool _aimHelicopter = false;
    eng::Ref<eng::GameObject> explosionOnFloor;
    eng::Ref<eng::GameObject> explosionOnAir;

    float timer() const { return _timer; }
    bool exploded() const { return _exploded; }

    void Throw(const eng::Vec3& force) override;
    void Drop(const eng::Vec3& force) override;
    void Destroy() override;
    void Update() override;
    // Hits everyone close (and the helicopter, when it is this close to its centre), then goes.
    void Explode();
    // Where it is with its fuse burning, lying or in someone's hands, until it goes off.
    void ShowIn(PlayerView& view) override;

private:
    static eng::Routine SimulateThrow(eng::Ref<ExplosiveHotDog> self);
    bool _exploded = false;
};

}  // namespace zot
