// The heavy hero pinned between two blocking enemies: they are pulled to fixed places in front of and
// behind him, blows still land, and hammering the buttons fills a meter that, once full, knocks the
// blockers down and lets him strike out with "Scrum".
#pragma once

#include <vector>

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_BLOCKED.h"

namespace zot {

class CharacterState_BLOCKED_QUAB : public CharacterState_BLOCKED {
public:
    enum class STATE : std::int32_t { BLOCKED = 0, HITTED = 1, EXIT = 2 };
    static constexpr float PRESS_GAIN = 2.0f;

    void Begin() override;
    void SetBlockers(const std::vector<Character*>& blockers) override;
    void Update() override;
    void End() override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void UpdateAI();

    // What the meter must pass to break free.
    float Threshold() const;
    float unblock() const { return _unblock; }
    STATE phase() const { return _state; }

    STATE _state = STATE::BLOCKED;
    std::vector<eng::Vec3> _hardCodedEnemyPositions{{1.237455f, 0, 0.7100291f}, {-1.162545f, 0, -0.189971f}};
    float _unblock = 0.0f;
    bool _isAI = false;
    float _aiPressMax = 0.0f;
    float _aiPressCounter = 0.0f;

private:
    void KnockDownBlockers();
};

}  // namespace zot
