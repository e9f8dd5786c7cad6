// The chimney sweep as a character: his damage cap, his two attack sets (drawing the stick, then fighting
// with it drawn), the stick attack that aims along the stick as drawn in each frame, and his own states,
// mapped in by his template's state overrides. He is never stunned while he has health and never limps;
// beaten, he stands stunned with a broken stick, left to the fight's cutscene.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"
#include "game/characters/states/CharacterState_ATTACK0.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/CharacterAttack.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/enemies/base/CharacterState_WALK_ENEMY.h"

namespace eng {
class GameObject;
}

namespace zot {

class CharacterStats_CHIMNEYSWEEP : public CharacterStats {
public:
    bool sweepExtracted = false;
    eng::Ref<eng::GameObject> brokenStick;

    static CharacterStats_CHIMNEYSWEEP* Get(Character* character);
    // Capped by the difficulty's tuning; nothing negative.
    float FilterAttackDamage(CharacterAttack* attack, eng::Object* area, float damage) override;
    static float Cap(float damage, float cap);
};

class CharacterAttackSelector_CHIMNEYSWEEP : public CharacterAttackSelector {
public:
    CharacterAttackSet preExtractionSet;
    CharacterAttackSet extractedSet;

    CharacterAttack* Select(CharacterAttackManager* manager, CharacterAttack::GROUP group) override;
    CharacterAttackSet* GetCurrentSet(CharacterAttackManager* manager) override;

private:
    void InitSets(CharacterAttackManager* manager);
};

class CharacterAttack_STICK : public CharacterAttack {
public:
    static constexpr float CONE_DOT = 0.5f;  // about 60 degrees either side of the stick

    std::int32_t _animationGroup = CharacterAnimation::ATTACK0;
    bool _attackFrames = false;
    bool showParryFxOnAttacked = false;
    eng::Vec3 _dirAttack{0, 0, 0};

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    bool CustomCharacterFilter(Character* character) override;
    float FilterAttackDamage(CharacterAttack* attack, AttackArea* area, float damage) override;
    // The stick's anchor in the current frame; false without a frame.
    bool GetStickRotation(SpriteAnimationFramePoint& point) const;
    // The stick's direction for an anchor in sprite pixels and degrees, for a drawer facing `side`.
    static eng::Vec3 StickDirection(const eng::Vec2& pixel, float angle, float side, float radius);
};

class CharacterState_ATTACK_CHIMNEYSWEEP : public CharacterState_ATTACK0 {};

class CharacterState_HITTED_CHIMNEYSWEEP : public CharacterState_HITTED_ENEMY {
public:
    static constexpr float RUN_KICK_PUSH = 0.666f;
    void SelectAnimationByAttack(CharacterAttack* attack) override;
    void CheckStun() override;
};

class CharacterState_STUNNED_CHIMNEYSWEEP : public CharacterState_STUNNED_ENEMY {
public:
    void Update() override;
};

class CharacterState_DEAD_CHIMNEYSWEEP : public CharacterState {
public:
    void Begin() override;
};

class CharacterState_IDLE_CHIMNEYSWEEP : public CharacterState_IDLE_ENEMY {
public:
    void Begin() override;
    void PlayIdleAnimation() override;
};

class CharacterState_WALK_CHIMNEYSWEEP : public CharacterState_WALK_ENEMY {
public:
    void Begin() override;
};

}  // namespace zot
