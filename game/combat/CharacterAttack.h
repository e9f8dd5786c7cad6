// One attack of a character: its group, the special charge it needs and its combo pattern. Only what the
// character framework reads is here so far; hit areas, damage and timing come with the attack system.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/characters/InputState.h"

namespace zot {

class Character;

class CharacterAttack : public eng::Component {
public:
    enum class GROUP : std::int32_t { ATTACK0 = 0, ATTACK1 = 1, COMBO0 = 2, ATTACK1_FALLBACK = 3 };
    // The limb that lands the blow: the flashes appear at its frame point.
    enum class LIMB : std::int32_t { HAND_R = 0, HAND_L = 1, HAND_BOTH = 2, FOOT_L = 3 };

    struct Combo {
        enum class EVALUATION_MODE : std::int32_t { AND = 0, OR = 1 };
        std::string name;
        EVALUATION_MODE comboEvaluationMode = EVALUATION_MODE::AND;
        std::vector<InputState> inputStates;  // the button pattern
    };

    GROUP group = GROUP::ATTACK0;
    LIMB limb = LIMB::HAND_R;
    float specialChargeNeeded = 0.0f;
    bool isBlockable = true;
    float points = 0.0f;
    Combo combo;

    // The owner: the character of the attack manager above the attack.
    Character* character() const;
    // The attack after its filter (none when the filter refuses); without a filter, the attack itself.
    virtual CharacterAttack* Get() { return this; }
};

}  // namespace zot
