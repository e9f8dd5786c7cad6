// Moves that take several characters at once: the two heroes bouncing a reeling enemy between them, and
// two muscled enemies hurling a fat one at the heroes. Both decide everything in their own check, so
// they never begin and stay ENABLED; the director runs their Exec whenever the check holds.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/combat/rules/DirectorRule.h"

namespace zot {

class Character;
class CharacterState_HITTED_ENEMY;

class QUAB_ORVANEL_PINGPONG : public DirectorRule {
public:
    static constexpr const char* PUSH_ATTACK = "Push";
    static constexpr const char* PUSH_SOUND = "event:/Characters/Quab/Specials/Hammerfist";
    static constexpr const char* ACHIEVEMENT = "ACHIEVEMENT_18";
    static constexpr int MAX_BOUNCES = 5;
    static constexpr float CHAIN_TIME = 1.5f;
    static constexpr float BOUNCE_TIME = 0.5f;

    bool CheckConditions() override;
    void Exec() override;

    float multiplierTime() const { return _multiplierTime; }
    int multiplierVal() const { return _multiplierVal; }
    Character* nextPG() const { return _nextPG.Get(); }
    Character* enemy() const { return _enemy.Get(); }

    // The name of the blow a hero's selector is forced to give next; empty when none.
    static std::string ForcedNextAttack(Character* hero);

private:
    bool CheckSetUp(Character* quab, Character* orvanel);
    void OnPushEnd(CharacterState_HITTED_ENEMY* hitState);
    void BlockCharacter(Character* hero, Character* partner);

    float _multiplierTime = 0.0f;
    int _multiplierVal = 0;
    eng::Ref<Character> _nextPG;
    eng::Ref<Character> _enemy;
    // Lets a push handler outlive the rule harmlessly: it only acts while this token lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class TWO_MUSCLED_THROWING_FAT : public DirectorRule {
public:
    const std::string FAT_ALIAS;
    const std::string MUSCLED_A_ALIAS;
    const std::string MUSCLED_B_ALIAS;

    TWO_MUSCLED_THROWING_FAT();
    bool CheckConditions() override;
    void Exec() override;

    Character* candidateFat() const { return _candidateFat.Get(); }

private:
    eng::Ref<Character> fat, muscledA, muscledB;
    eng::Ref<Character> _candidateFat;
};

}  // namespace zot
