// Wembric's own variants of the enemy states, mapped in by his template's state overrides: every blow
// gets the plain hit, he falls with his own clips, never dies of a stun while he has health, rings the
// training whistle when he summons and aches visibly when standing hurt.
#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/enemies/summoners/CharacterState_SUMMON.h"

namespace zot {

class CharacterState_HITTED_WEMBRIC : public CharacterState_HITTED_ENEMY {
public:
    void SelectAnimationByAttack(CharacterAttack* attack) override;
    void Update() override;
};

class CharacterState_STUNNED_WEMBRIC : public CharacterState_STUNNED_ENEMY {
public:
    std::string SelectAnimation(const eng::Vec3& pushVector) override;
    void Begin() override;
    void End() override;
    CharacterState_STUNNED* GoingToDie() override;
};

class CharacterState_SUMMON_WEMBRIC : public CharacterState_SUMMON {
public:
    static constexpr const char* WHISTLE = "event:/Minigames/Training/GameStart";
    void Begin() override;
};

class CharacterState_IDLE_WEMBRIC : public CharacterState_IDLE_ENEMY {
public:
    void PlayIdleAnimation() override;
};

}  // namespace zot
