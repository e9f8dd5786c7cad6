// A strong box of the office: the boss lifts its lid and takes its money out in steps while it shows a
// gauge of what is left above it on screen. The money is a percentage; the piles on top of the box go one
// by one as it falls, the first pile last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class HUDStrongBox;

class StrongBox : public eng::Component {
public:
    enum class STATE : std::int32_t { CLOSE = 0, OPEN = 1, DONE = 2 };

    static constexpr float COVER_OPEN_Y = 7.6f;

    eng::Ref<eng::Transform> cover;  // the lid, lifted on opening
    std::string openSfx;             // empty: only the scroll of the lid is heard
    STATE state = STATE::CLOSE;
    eng::Ref<eng::Transform> interactionPoint;  // where the boss and the guards stand
    eng::Ref<HUDStrongBox> hud;
    eng::Vec3 hudOffset{8.66f, 5.0f, 0.0f};  // the gauge's place beside the box, in the world
    std::vector<eng::Ref<eng::GameObject>> moneySprites;
    int moneyPercentage = 100;
    eng::Vec3 bossDirection{1.0f, 0.0f, 0.0f};  // the way the boss faces while he loots it
    float _takeMoneyCooldown = 0.0f;            // 0 at first: the first take comes on the first frame

    void Open();
    // One frame of looting: a take of `moneyPercentageToTake` each time the cooldown runs out.
    void UpdateTakeMoney(int moneyPercentageToTake, float cooldown);
    void Done();
    bool CheckEmpty() const { return moneyPercentage <= 0; }
    void ToggleBlink(bool toggle);
    eng::Vec3 GetPosition();

    void LateUpdate() override;
};

}  // namespace zot
