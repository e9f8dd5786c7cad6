// Druvex, the last boss: while his two summoners live he cannot be hurt, only pushed about; he has his
// own idle, walk, fall and a dazed end in which he sits on screen instead of vanishing.
#pragma once

#include <string>

#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"

namespace zot {

class CharacterState_HITTED_DRUVEX : public CharacterState_HITTED_ENEMY {
public:
    void Begin() override;
    void SelectAnimation(CharacterAttack* attack, CharacterAttack::AttackArea* area) override;
    void Update() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
};

class CharacterState_IDLE_DRUVEX : public CharacterState_IDLE {
public:
    static constexpr float FIGHT_ADRENALINE = 0.5f;
    void InitAnimations() override;
};

// A state type of its own, so that his template can map his walk.
class CharacterState_WALK_DRUVEX : public CharacterState_WALK {};

class CharacterState_STUNNED_DRUVEX : public CharacterState_STUNNED_ENEMY {
public:
    std::string SelectAnimation(const eng::Vec3&) override { return "pigeonFall"; }
};

class CharacterState_DEAD_DRUVEX : public CharacterState_DEAD {
public:
    void Begin() override;
    void PlayAnimation() override {}
};

}  // namespace zot
