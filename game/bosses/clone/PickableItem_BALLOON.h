// A bunch of balloons a hero carries from a stand. Tied to the black widow, its balloons move over to
// her and the item is left empty; let go, it flies up and bursts two seconds later.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

class Balloon;
class Character;

class PickableItem_BALLOON : public PickableItem {
public:
    static constexpr float FLY_SPEED = 10.0f;
    static constexpr float BURST_AFTER = 2.0f;

    void AddBalloon(Balloon* balloon);
    void AttachBalloonsTo(Character* character);
    void Boom();

    void Drop(const eng::Vec3& force) override;
    void Throw(const eng::Vec3& force) override;
    void UpdateDropping() override;
    void Destroy() override;

    const std::vector<eng::Ref<Balloon>>& balloons() const { return _ballons; }
    float flyingTime() const { return _flyingTime; }

private:
    std::vector<eng::Ref<Balloon>> _ballons;
    float _flyingTime = 0.0f;
};

}  // namespace zot
