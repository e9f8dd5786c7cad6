// A ladder between a floor and a roof. A character that is not an enemy starts it from the foot or the
// top; the item puts it on the ladder line and hands it to its ladder state, which climbs and leaves. The
// item keeps who is on it, so that climbers do not run into each other.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class Transform;
}

namespace zot {

class LadderItem : public InteractiveItem {
public:
    enum class EXIT_DIR : std::int32_t { RIGHT = 0, LEFT = 1 };
    // Climbers keep at least this much height between them.
    static constexpr float CLIMBERS_SPACING = 3.0f;

    eng::Ref<eng::Transform> roof;  // the top; the first interaction point is the foot
    EXIT_DIR exitDirection = EXIT_DIR::RIGHT;
    bool canExitDown = true;
    eng::Vec3 hintRoofOffset{0, 0, 0};
    eng::Vec3 hintFloorOffset{0, 0, 0};

    bool CanInteract(Character* character) override;
    void BeginCharacterInteraction(Character* character) override;
    void PlaceCharacterOnInteractivePoint(Character* character, const eng::Vec3& point) override;
    eng::Vec3 GetHintOffset() const override { return _hintOffset; }
    // One standing at the ladder keeps it as his near device, whatever other area he left meanwhile.
    void OnTriggerStay(eng::Collider* other) override;

    void AddCharacter(Character* character);
    void RemoveCharacter(Character* character);
    // Whether someone else on the ladder is in the way of a step of `verticalStep` (its sign counts).
    bool CheckOtherCharacters(Character* characterToCheck, float verticalStep) const;
    const std::vector<eng::Ref<Character>>& characters() const { return _characters; }

    // The foot (first interaction point), or the ladder's own position without one.
    eng::Vec3 FootPoint() const;
    // The top, or the ladder's own position without one.
    eng::Vec3 RoofPoint() const;

private:
    std::vector<eng::Ref<Character>> _characters;
    eng::Vec3 _hintOffset{0, 0, 0};
};

}  // namespace zot
