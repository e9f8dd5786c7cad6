// The agile hero held by blocking enemies: they are pulled to fixed places beside him and he fights free
// by pressing buttons. Held by two, every press below the break-free mark is a kick that brings him back
// into the hold; past the mark he escapes with a flip or by stepping on them, and the holders are let go
// knocked down or stepped on.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_BLOCKED.h"

namespace zot {

class CharacterState_BLOCKED_ORVANEL : public CharacterState_BLOCKED {
public:
    enum class STATE : std::int32_t { BLOCKED = 0, HITTED = 1, EXIT = 2 };
    static inline const std::array<std::string, 2> EXIT_NAMES{"Blocked_Flip", "Blocked_Stepon"};

    std::string _currentExitAnimName;
    eng::Ref<CharacterAttack> _currentExitAnim;
    STATE _state = STATE::BLOCKED;
    bool _dontKillBlockersOnEnd = false;
    std::vector<eng::Vec3> _hardCodedEnemyPositions{{1.237455f, 0.0f, 0.7100291f}, {-1.162545f, 0.0f, -0.189971f}};
    float _unblock = 0.0f;
    bool _isAI = false;
    // Shared with the delayed release, which may outlive this state.
    std::shared_ptr<bool> _blockersFreed = std::make_shared<bool>(false);
    float _aiPressMax = 0.0f;
    float _aiPressCounter = 0.0f;

    float unblock() const { return _unblock; }
    void set_unblock(float v) { _unblock = v; }

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessAttacked(CharacterAttack* attack) override;
    void SetBlockers(const std::vector<Character*>& blockers);

    void UpdateAI();
    void FreeBlockers();
    void hOnLastAttack();
    // The press count past which he escapes.
    float BreakFreeMark() const;

    // Lets the holders go: knocked down, or stepped on after that escape. Nothing once `freed` is set.
    static void FreeBlockers(Character* hero, const std::vector<eng::Ref<Character>>& blockers,
                             const std::string& exitName, CharacterAttack* exitAttack, bool& freed);
};

}  // namespace zot
