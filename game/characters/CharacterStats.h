// A character's numbers and tags. Only what the character framework reads so far: health, points
// multipliers, size, strength, special charge, the tags, the target type for other AIs and the power-ups.
#pragma once

#include <cstdint>
#include <memory>

#include "game/characters/CharacterComponent.h"
#include "game/items/CharacterPowerupManager.h"

namespace zot {

class CharacterStats : public CharacterComponent {
public:
    // Bit flags.
    enum class TAGS : std::uint32_t {
        DEFAULT = 0,
        BOSS = 1u << 0,
        CAN_CLIMB = 1u << 1,
        CAN_BLOCK = 1u << 2,
        INVULNERABLE = 1u << 3,
        CANT_PICK = 1u << 4,
        CAN_PICK_TWO_HANDS = 1u << 5,
    };
    enum class TARGET_TYPE : std::int32_t { TO_ATTACK = 0, TO_AVOID = 1, TO_AVOID_PASSIVE = 2, TO_RUN_AWAY = 3 };

    float health = 100.0f;
    float maxHealth = 100.0f;
    float attackerPointsMul = 1.0f;
    float radius = 2.0f;
    float strength = 1.0f;
    float strengthNeededToBePicked = 1.0f;
    float specialAttackCharge = 0.0f;
    bool alwaysInView = false;
    std::uint32_t tags = 0;
    TARGET_TYPE targetTypeForOtherAIs = TARGET_TYPE::TO_ATTACK;

    // Created on first use (the holder needs its character).
    CharacterPowerupManager& powerups();

    bool HasTag(TAGS tag) const { return (tags & static_cast<std::uint32_t>(tag)) == static_cast<std::uint32_t>(tag); }

private:
    std::unique_ptr<CharacterPowerupManager> powerups_;
};

}  // namespace zot
