// The agile hero's situational moves as director rules: pinned by two blocking enemies, the vault over
// an enemy bent over by a blow, the held-fist counter from his block and the two-enemy double fist. The
// double kick backwards is kept but not registered. SET_NEXT_ATTACK_FOR is a temporary rule other code
// adds so that an attacker uses a named attack on one target for a while.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/combat/rules/DirectorConditions.h"
#include "game/combat/rules/DirectorRule.h"

namespace zot {

class Character;

class OrvanelRule : public DirectorRule {
public:
    static constexpr const char* ORVANEL_ALIAS = "Orvanel";

protected:
    // The hero's object name, read from the level manager when the rule is made.
    static std::string OrvanelName();
    SelectCharacter* SelectOrvanel(bool mustBeAlive = false);
    Character* Orvanel() const { return GetCharacter(ORVANEL_ALIAS); }
};

class ORVANEL_BLOCKED_RULE : public OrvanelRule {
public:
    static constexpr const char* ENEMYA_ALIAS = "EnemyA";
    static constexpr const char* ENEMYB_ALIAS = "EnemyB";
    ORVANEL_BLOCKED_RULE();
    void Begin() override;
};

class ORVANEL_HORSE_RULE : public OrvanelRule {
public:
    static constexpr const char* ENEMY_ALIAS = "EnemyA";
    // The enemy to vault over; the button prompt shows over it.
    static inline eng::Ref<Character> currentTarget;
    std::unique_ptr<HasGrabInput> _pressingButton;
    ORVANEL_HORSE_RULE();
    bool CheckConditions() override;
    void Begin() override;
};

class ORVANEL_DOUBLEKICK_BACK_RULE : public OrvanelRule {
public:
    static constexpr const char* ENEMYA_ALIAS = "EnemyA";
    static constexpr const char* ENEMYB_ALIAS = "EnemyB";
    ORVANEL_DOUBLEKICK_BACK_RULE();
    void Begin() override;
};

class ORVANEL_BLOCK_FIST : public OrvanelRule {
public:
    static constexpr const char* ATTACK_NAME = "BlockFist";
    static constexpr const char* ENEMY_ALIAS = "EnemyA";
    static inline eng::Ref<Character> currentTarget;
    std::unique_ptr<HasAttackInput> _attacking;
    std::unique_ptr<SelectOneCharacterOnAttackArea> _enemyOnSlot;
    ORVANEL_BLOCK_FIST();
    bool CheckConditions() override;
    void Begin() override;
};

class ORVANEL_DOUBLEFIST_RULE : public OrvanelRule {
public:
    static constexpr const char* ATTACK_NAME = "DoubleFist";
    static constexpr const char* ENEMY_ALIAS0 = "EnemyA";
    static constexpr const char* ENEMY_ALIAS1 = "EnemyB";
    std::unique_ptr<SelectTwoCharacterOnAttackAreas> _enemiesOnSlot;
    ORVANEL_DOUBLEFIST_RULE();
    void Begin() override;
};

class SET_NEXT_ATTACK_FOR : public DirectorRule {
public:
    std::string _attackName;
    eng::Ref<Character> _characterAttacker;
    eng::Ref<Character> _characterTarget;
    float _duration = 0.0f;
    float _time = 0.0f;
    eng::Vec3 _direction{0, 0, 0};

    SET_NEXT_ATTACK_FOR(Character* characterAttacker, Character* characterTarget, std::string attackName,
                        float duration);
    // None without a director; otherwise the new rule, already in the director's list.
    static std::shared_ptr<SET_NEXT_ATTACK_FOR> Set(Character* characterAttacker, Character* characterTarget,
                                                    const std::string& attackName, float duration);
    bool CheckConditions() override;
    void Begin() override;

private:
    void GiveUp();
};

}  // namespace zot
