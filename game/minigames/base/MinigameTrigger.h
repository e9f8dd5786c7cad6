// The walk-in zone of a minigame inside a story level. While it is on it is known to the level (the
// computer partner walks into it), points the HUD arrow at itself and tells its minigame which hero came
// in or went out; its trigger type says which heroes count.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace eng {
class Collider;
}

namespace zot {

class Character;
class InGameMinigame;

class MinigameTrigger : public eng::Component {
public:
    enum class MinigameTriggerType : std::int32_t { QuabAndOrvanel = 0, Quab = 1, Orvanel = 2, QuabOrOrvanel = 3 };
    using MinigameTriggerDelegates = void (MinigameTrigger::*)(Character*);

    eng::Ref<InGameMinigame> myMinigame;
    MinigameTriggerType triggerType = MinigameTriggerType::QuabAndOrvanel;
    bool EnableArrowDir = true;
    HUDArrowDirection::DIRECTION ArrowDirection = HUDArrowDirection::DIRECTION::UP;
    // Indexed by the trigger type.
    std::array<MinigameTriggerDelegates, 4> OnMinigameEnterSwitch{};
    std::array<MinigameTriggerDelegates, 4> OnMinigameLeaveSwitch{};
    // Which hero holds a QuabOrOrvanel zone.
    bool isQuabOnTrigger = false;
    bool isOrvanelOnTrigger = false;
    eng::Ref<Character> triggerEnterCharacter;  // of the collider that came in last (may be none)
    eng::Ref<Character> triggerLeaveCharacter;

    void QuabAndOrvanel_OnTriggerEnter(Character* c);
    void Quab_OnTriggerEnter(Character* c);
    void Orvanel_OnTriggerEnter(Character* c);
    void QuabOrOrvanel_OnTriggerEnter(Character* c);
    void QuabAndOrvanel_OnTriggerLeave(Character* c);
    void Quab_OnTriggerLeave(Character* c);
    void Orvanel_OnTriggerLeave(Character* c);
    void QuabOrOrvanel_OnTriggerLeave(Character* c);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    void Report(Character* c);
    void ReportLeave(Character* c);
    static MinigameTriggerDelegates At(const std::array<MinigameTriggerDelegates, 4>& table, MinigameTriggerType type);
};

}  // namespace zot
