// The heavy hero's throw: he winds up while the button is held (the force builds from 1.5 to 3), lets go
// with a whoosh, and the item leaves his hand on the throw clip's "HIT" frame. A computer-driven hero lets
// go by himself once the force passes 2.666.
#pragma once

#include <string>

#include "game/characters/states/CharacterState_THROW.h"

namespace zot {

class CharacterState_THROW_QUAB : public CharacterState_THROW {
public:
    enum class STATE : std::int32_t { CHARGE = 0, THROW = 1 };

    static constexpr const char* animRcharge = "throw_R_charge";
    static constexpr const char* animR = "throw_R";
    static constexpr const char* animLcharge = "throw_L_charge";
    static constexpr const char* animL = "throw_L";
    static constexpr const char* animEnemyCharge = "throw_R_enemy_charge";
    static constexpr const char* animEnemy = "throw_R_enemy";
    static constexpr float MIN_FORCE = 1.5f;
    static constexpr float MAX_FORCE = 3.0f;
    static constexpr float CPU_RELEASE_FORCE = 2.666f;

    void Begin() override;
    void Update() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    void BackToIdle();

    STATE state() const { return _state; }
    float force() const { return _force; }

    std::string animCharge = animRcharge;
    std::string anim = animR;

protected:
    STATE _state = STATE::CHARGE;
    float _force = 0.5f;
};

}  // namespace zot
