// The power-up standing in a level: a hero uses it to take its power-up into reserve. Only the hero it
// is meant for may take a speed or strength one, and the other hero's icon points that out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/camera/CameraManager.h"
#include "game/items/devices/InteractiveItem.h"

namespace eng {
class Collider;
class GameObject;
}  // namespace eng

namespace zot {

class PowerupItem : public InteractiveItem {
public:
    enum class POWERUP_TYPE : std::int32_t { SPEED = 0, STRENGTH = 1, HP = 2, MANA = 3 };

    POWERUP_TYPE powerupType = POWERUP_TYPE::SPEED;
    eng::Ref<eng::GameObject> quabIcon;
    eng::Ref<eng::GameObject> orvanelIcon;
    eng::Vec3 hintOffset{0, 0, 0};
    std::string characterAnimName;  // the clip the hero plays while taking it

    void Initialize() override;
    bool CanInteract(Character* character) override;
    void BeginCharacterInteraction(Character* character) override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerStay(eng::Collider* other) override;
    void OnCharacterEnter(Character* character) override;
    void OnCharacterExit(Character* character) override;
    eng::Vec3 GetHintOffset() const override { return hintOffset; }

    // Lying items grow with a wide view so that they stay readable.
    void ZoomStateChanged(const CameraManager::ZoomState* zoom, float duration);

private:
    void Unsubscribe();
    void PickFX();
    eng::Routine EndSequence(eng::Ref<Character> hero);
    eng::EventToken _zoomToken = 0;
    eng::Ref<CameraManager> _zoomSource;
};

}  // namespace zot
