// Either hero seizes one enemy, holds him in place in his hit state and, on an attack press (a computer
// hero after a short wait), punches him until a final blow floors him. Ninjas and black widows do not wait
// for that blow: they kick their way out as soon as the punching starts. Hits on the hero while it runs
// only cost health.
#pragma once

#include "engine/core/math/Vector.h"
#include "game/combat/CharacterAttack.h"

namespace zot {

class CharacterAttack_BLOCKED_FIST : public CharacterAttack {
public:
    // Read by the button hints while a hero holds someone.
    static inline bool runningQuab = false;
    static inline bool runningOrvanel = false;

    // How long a computer hero holds before he starts punching.
    static constexpr float CPU_HOLD_TIME = 0.85f;
    // At or below this health the final blow always comes.
    static constexpr float SURE_BLOW_HEALTH = 5.0f;

    eng::Ref<Character> _target;
    std::int32_t _animationGroup = 0;
    float _blockTime = 0.0f;
    float _syncTime = 0.0f;
    eng::Vec3 _targetPosition{0, 0, 0};
    eng::Ref<Character> _forceNextTarget;
    eng::Vec3 _direction{0, 0, 0};
    int _originalAvoidance = 50;

    ~CharacterAttack_BLOCKED_FIST() override;

    void Begin(bool dontAddCharge = false) override;
    void Exec() override;
    void End() override;
    bool ProcessAttacked(CharacterAttack* attack) override;

    void SetTargetCharacter(Character* target) { _forceNextTarget = target; }
    bool IsQuab() const;
    void SyncDirection();
    float GetSyncTime() const { return _syncTime; }

private:
    // The held enemy's counter kick; true when it kicked out.
    bool CounterKick(Character* target);
    void FinalBlow(Character* target);
    void PlayHitSound();
    // Lowers the prompt flag this hold raised: each hero's hold is his own, and one ending leaves the
    // other's standing.
    void LowerRunningFlag();
    bool* _runningFlag = nullptr;
};

}  // namespace zot
