// The ring brawler flung off the ropes: he leans back into them, jumps towards a point of the ring and
// lands with a smoke cloud, hurting every evil-faction character he passes. He ignores input and cannot
// be hurt while it lasts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharacterState.h"

namespace zot {

class Character;
class CharacterStats_CADDORO;

class CharacterState_BOUNCE_CADDORO : public CharacterState {
public:
    enum class STATE : std::int32_t { PRE = 0, FLYING = 1, ENDING = 2 };

    STATE _state = STATE::PRE;
    eng::Ref<CharacterStats_CADDORO> _stats;
    eng::Ref<eng::Transform> _bounceTarget;
    bool _bouncing = false;  // risen above the take-off height, the landing is awaited
    std::vector<eng::Ref<Character>> _hitted;
    float _preTime = 0.0f;  // the lean, 0 to 1
    std::vector<eng::Ref<Character>> _otherCharacters;
    bool _alreadyHittedTheTarget = false;

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState&) override {}
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

    void Bounce();

private:
    void HitOnTheWay(Character* me);
    void OnJumpUpdate();
    eng::Tween _jump;
    float _takeOffHeight = 0.0f;
};

}  // namespace zot
