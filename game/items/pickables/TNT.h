// The train boss's stick of dynamite: its fuse burns from the moment it exists, flashing ever faster, and
// it flies along a fixed arc to its target unless it is thrown the ordinary way.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/devtools/ShownInTheView.h"
#include "game/items/pickables/PickableItem.h"

namespace eng {
class Renderer;
}  // namespace eng

namespace zot {

namespace LVL_TRAINBOSS {

class TNT : public PickableItem, public ShownInTheView {
public:
    static constexpr float kFuseSpeed = 1.5f;  // fuse units per second: 10 last 6.67 s
    static constexpr float kFlashBelow = 5.0f;
    static constexpr float kReach = 3.0f;
    static constexpr float kArcHeight = 4.0f;
    static constexpr float kArcSpeed = 0.8f;  // of the way per second: the arc lasts 1.25 s

    class TNTDamager : public IDamagerItem, public IGameElement {
    public:
        explicit TNTDamager(TNT* parent) : _parent(parent) {}
        float GetDamageValue() override { return 20.0f; }
        void OnMakeDamage(Character*, float) override {}
        eng::Vec3 GetPosition() override;
        eng::Ref<TNT> _parent;
    };

    eng::Vec3 targetPosition;
    float _timer = 10.0f;
    eng::Ref<eng::Renderer> _renderer;
    bool useStandardThrow = false;
    std::unique_ptr<TNTDamager> _explosionDamagerItem;

    float timer() const { return _timer; }
    bool exploded() const { return _exploded; }

    void Throw(const eng::Vec3& force) override;
    void Update() override;
    void Explode();
    // Its fuse burning, where it is now: lying, flying or in someone's hands.
    void ShowIn(PlayerView& view) override;

    // The flash at a fuse of `timer`: none above five, then |sin((5 − timer)² × 2)|.
    static float Flash(float timer);
    // Where the arc from `start` to `target` puts the item at progress i.
    static eng::Vec3 ArcPoint(const eng::Vec3& start, const eng::Vec3& target, float i);

private:
    static eng::Routine SimulateThrow(eng::Ref<TNT> self);
    bool _exploded = false;
};

}  // namespace LVL_TRAINBOSS

}  // namespace zot
