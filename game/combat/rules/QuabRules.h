// The heavy hero's situational moves as director rules: the two-enemy bang and double hammer, being
// pinned by two blocking enemies, the counter from his block, the back jab and the scrum when he is hit
// while surrounded. The auto-fist and disarm rules are kept for their shared targets but not registered.
#pragma once

#include <memory>

#include "game/combat/rules/DirectorConditions.h"
#include "game/combat/rules/DirectorRule.h"

namespace zot {

class Character;

// Shared start of every heavy-hero rule: select him by his object name as "Quab".
class QuabRule : public DirectorRule {
public:
    static constexpr const char* QUAB_ALIAS = "Quab";

protected:
    // The hero's object name, read from the level manager when the rule is made.
    static std::string QuabName();
    SelectCharacter* SelectQuab(bool mustBeAlive = false);
    Character* Quab() const { return GetCharacter(QUAB_ALIAS); }
    void Stop() { End(); }
};

class QUAB_BATMAN_RULE : public QuabRule {
public:
    static constexpr const char* ATTACK_NAME = "Batman";
    static constexpr const char* ENEMY_ALIAS0 = "EnemyA";
    static constexpr const char* ENEMY_ALIAS1 = "EnemyB";
    QUAB_BATMAN_RULE();
    void Begin() override;
    std::unique_ptr<HasAttackInput> _attacking;
    std::unique_ptr<SelectTwoCharacterOnAttackAreas> _enemiesOnSlot;
};

class QUAB_DOUBLEHAMMER_RULE : public QuabRule {
public:
    static constexpr const char* ATTACK_NAME = "HammerFist_DOUBLE";
    static constexpr const char* ENEMY_ALIAS0 = "EnemyA";
    static constexpr const char* ENEMY_ALIAS1 = "EnemyB";
    QUAB_DOUBLEHAMMER_RULE();
    void Begin() override;
    std::unique_ptr<HasAttackInput> _attacking;
    std::unique_ptr<SelectTwoCharacterOnAttackAreas> _enemiesOnSlot;
};

class QUAB_BLOCKED_RULE : public QuabRule {
public:
    static constexpr const char* ENEMYA_ALIAS = "EnemyA";
    static constexpr const char* ENEMYB_ALIAS = "EnemyB";
    QUAB_BLOCKED_RULE();
    void Begin() override;
};

// Shared part of the counters from the heavy hero's block: he is blocking and not held, and the enemy
// in the attack's area faces him and carries the tag that lets it take the counter. Each counter class
// keeps its own class-wide target, cleared at every check and set when the rule begins.
class QuabBlockCounterRule : public QuabRule {
public:
    static constexpr const char* ENEMY_ALIAS = "EnemyA";
    bool CheckConditions() override;
    std::unique_ptr<HasAttackInput> _attacking;
    std::unique_ptr<SelectOneCharacterOnAttackArea> _enemyOnSlot;

protected:
    // `secondaryAttack`: the attack button `_attacking` listens to (false: attack 0, true: attack 1).
    QuabBlockCounterRule(const char* attackName, CharacterStats::TAGS enemyTag, bool secondaryAttack,
                         eng::Ref<Character>& classTarget);
    eng::Ref<Character>& _classTarget;
};

class QUAB_BLOCK_PREATTACKBACK_RULE : public QuabBlockCounterRule {
public:
    static constexpr const char* ATTACK_NAME = "AutoFist";
    static inline eng::Ref<Character> currentTarget;
    QUAB_BLOCK_PREATTACKBACK_RULE();
    void Begin() override;
};

class QUAB_BACK_RULE : public QuabRule {
public:
    static constexpr const char* ATTACK_NAME = "BackJab";
    QUAB_BACK_RULE();
    void Begin() override;
};

class QUAB_SCRUM_RULE : public QuabRule {
public:
    // Seconds until the next scrum may start; shared by every instance and kept across scenes.
    static inline float cooldown = 0.0f;
    QUAB_SCRUM_RULE();
    bool CheckConditions() override;
    void Begin() override;
};

class QUAB_AUTOFIST_RULE : public QuabBlockCounterRule {
public:
    static constexpr const char* ATTACK_NAME = "AutoFist";
    static inline eng::Ref<Character> currentTarget;
    QUAB_AUTOFIST_RULE();
    void Begin() override;
};

class QUAB_DISARM_RULE : public QuabBlockCounterRule {
public:
    static constexpr const char* ATTACK_NAME = "Disarm";
    static inline eng::Ref<Character> currentTarget;
    QUAB_DISARM_RULE();
    void Begin() override;
};

}  // namespace zot
