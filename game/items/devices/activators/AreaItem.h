// An area where a character of one faction, or one of the two heroes, presses the interaction button. The
// use ends in the call that began it, so all it does is raise the end notification that level logic listens
// to. It can lend the computer partner's handling of another device.
#pragma once

#include <cstdint>

#include "game/characters/Character.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class AreaItem : public InteractiveItem {
public:
    enum class CHARACTER_FILTER : std::int32_t { ALL = 0, ONLY_QUAB = 1, ONLY_ORVANEL = 2 };

    Character::Faction faction = Character::Faction::GOOD;     // NEUTRAL: anyone, whatever the filter
    CHARACTER_FILTER characterFilter = CHARACTER_FILTER::ALL;  // a hero filter wins over the faction
    eng::Ref<InteractiveItem> processFriendAIOf;               // whose partner handling this area uses

    void Begin() override;
    bool CanInteract(Character* character) override;
    // A press inside it is its whole use; it has answered once someone pressed there.
    bool UsedByAPress() const override { return true; }
    bool Answered() const override { return interactingCharacter() != nullptr; }
    bool ProcessFriendAI(AIContext& context) override;
    bool CanProcessFriendAI() override;
};

}  // namespace zot
