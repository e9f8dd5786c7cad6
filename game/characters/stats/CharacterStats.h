// A character's numbers: speeds, strength, health and the damage it takes, the stun threshold,
// adrenaline, the special-attack charge, the tags that say what it can do, how computer-driven fighters
// treat it as a target, the level-statistics counters, the score, the power-up holder and worn armour.
// Speeds, damage and defence are scaled by the character's group in the difficulty tuning.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/characters/CharacterComponent.h"
#include "game/characters/CharacterPoint.h"
#include "game/core/GameStats.h"
#include "game/items/powerups/CharacterPowerupManager.h"

namespace zot {

class CharacterAttack;

class CharacterStats : public CharacterComponent {
public:
    // Bit flags.
    enum class TAGS : std::uint32_t {
        DEFAULT = 1,
        BOSS = 2,
        CAN_CLIMB = 4,
        CAN_RECEIVE_AUTOFIST = 8,
        CAN_RECEIVE_DISARM = 16,
        CAN_BLOCK = 32,
        ISMUSCLED = 64,
        ISFAT = 128,
        CAN_PICK_TWO_HANDS = 256,
        CAN_POLEKICK = 512,
        CANT_PICK = 1024,
    };
    enum class TARGET_TYPE : std::int32_t {
        TO_ATTACK = 0,
        TO_AVOID = 1,
        BUSY = 2,
        TO_ATTACK_FOR_ALL_FACTIONS = 3,
        TO_ATTACK_FROM_BACK = 4,
        TO_RUN_AWAY = 5,
        TO_AVOID_PASSIVE = 6,
    };
    enum class APPLYDAMAGE_RESULTS : std::int32_t { SUCCESS = 0, INVULNERABLE = 1, ARMOR = 2 };

    // How long a hit that leaves the character below half health keeps it aching, and how much longer a
    // forced aching lasts.
    static constexpr double ACHING_SECONDS = 5.0;
    static constexpr double FORCED_ACHING_EXTRA_SECONDS = 3.0;

    std::string gameStatsID;  // the character's group in the difficulty tuning; empty: no scaling
    float radius = 0.75f;
    float walkSpeed = 6.0f;
    float runSpeed = 10.0f;
    float strength = 5.0f;
    float health = 100.0f;
    float maxHealth = 100.0f;
    float damageMultiplier = 1.0f;
    float stunHealthThresholdPercentage = 50.0f;
    bool dontStandUpAfterStun = false;
    float strengthNeededToBePicked = 4.0f;
    float adrenalineToZeroSpeed = 1.0f;
    float adrenalineToOneSpeed = 1.0f;  // authored; nothing reads it
    float adrenaline = 0.0f;
    float specialAttackCharge = 100.0f;
    CharacterPoint points;  // the score, advanced by Exec
    float attackerPointsMul = 1.0f;
    float attackerPointsAdd = 0.0f;
    float attackTargetPointsMul = 1.0f;
    float attackTargetPointsAdd = 0.0f;
    bool showHPBar = true;
    bool isAlwaysPickableOnStun = false;
    bool cantDie = false;
    int stunnedCount = 0;
    int attacksQTY = 0;
    int hitsQTY = 0;
    int consumedPowerupQTY = 0;
    int throwhits = 0;
    int resQTY = 0;
    int BananawhooshQTY = 0;
    bool firstIdle = false;
    bool alwaysInView = false;
    float temporaryInvDef = 1.0f;     // extra factor on damage taken (the heavy hero's scrum block)
    bool dontSnapOnAttacked = false;  // authored; nothing reads it
    bool canJumpDownFromUpperSurfaces = true;
    bool hasPowerupStrength = false;
    bool hasPowerupSpeed = false;
    float itemsInHandDamageMultiplier = 1.0f;
    float itemsThrownDamageMultiplier = 1.0f;
    float hpItemsDropRateIncrementOnDeath = 5.0f;
    float manaItemsDropRateIncrementOnDeath = 5.0f;
    std::uint32_t tags = static_cast<std::uint32_t>(TAGS::DEFAULT);
    bool isStunnable = true;
    bool ignoreStunningRules = false;
    TARGET_TYPE targetTypeForOtherAIs = TARGET_TYPE::TO_ATTACK;
    float targetParamsForOtherAIs_runAwayDist = 10.0f;
    bool ignoreAIAreaTriggers = false;

    // The character's group in the difficulty tuning; none without an ID. A lookup that finds nothing
    // is tried again on the next read.
    GameStats_CharacterStatsOverrideGroup* gameStat();

    // True while aching; a read past the end of the aching ends it for good (until forced again).
    bool isAching();
    bool isInvulnerable() const { return _isInvulnerable; }
    void SetInvulnerable(bool on) { _isInvulnerable = on; }
    // True when `tags` has every bit of `tag` (so no bits at all is always true).
    bool HasTag(TAGS tag) const { return (tags & static_cast<std::uint32_t>(tag)) == static_cast<std::uint32_t>(tag); }

    // What a character whose mind the alien has taken over deals of its usual damage.
    static constexpr float PSYCHIC_DAMAGE_MUL = 0.1f;
    // Strength, scaled by the group's damage multiplier, and cut to a tenth while psychic-controlled.
    float currentDamageValue();
    float walkSpeedValue();
    float runSpeedValue();
    // 1 / the group's defence multiplier; 1 without a group or when that multiplier is 0.
    float invDefValue();
    float currentHPPercentage() const;

    void Initialize() override;
    void Exec() override;

    // Worn armour takes the hit whole; otherwise the damage, scaled by the defence factors, comes off the
    // health (never below 0). Negative damage heals and is not capped at maxHealth.
    APPLYDAMAGE_RESULTS ApplyDamage(float damage, Character* attacker);
    // Enemy stats refuse or change hits by attack here.
    virtual float FilterAttackDamage(CharacterAttack* attack, eng::Object* area, float damage);
    virtual bool IsDead();
    bool IsBlocking();
    void AddSpecialCharge(float specialCharge);
    void ForceAching();

    // The armour is any component that registers a method "ApplyDamage" taking the damage.
    eng::Component* armor() const { return _armor.Get(); }
    void AddArmor(eng::Component* armor) { _armor = armor; }
    void RemoveArmor() { _armor = nullptr; }

    // The holder; made in Initialize, or on first use by parts that run before it.
    CharacterPowerupManager& powerups();
    CharacterPowerupManager* powerupsIfAny() const { return powerups_.get(); }

    // Aching state, kept for copies of live characters.
    bool _isAching = false;
    bool _alreadyAched = false;
    double _achingTime = 0.0;  // engine time of the last hit that started or renewed the aching
    bool _isInvulnerable = false;

private:
    GameStats_CharacterStatsOverrideGroup* _gameStat = nullptr;  // points into the kept tuning table
    eng::Ref<eng::Component> _armor;
    std::unique_ptr<CharacterPowerupManager> powerups_;
};

constexpr CharacterStats::TAGS operator|(CharacterStats::TAGS a, CharacterStats::TAGS b) {
    return static_cast<CharacterStats::TAGS>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

}  // namespace zot
