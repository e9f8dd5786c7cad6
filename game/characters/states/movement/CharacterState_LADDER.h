// Up or down a ladder. One paused clip, "ladder_up", is scrubbed by the stick: each full cycle of its
// eight frames lifts or lowers the climber by one rung segment. Climbers on one ladder keep their
// distance through the ladder item. Leaves at the top with an exit clip and a short hop onto the roof, or
// at the foot, always to idle.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace eng {
class CapsuleCollider;
}

namespace zot {

class LadderItem;

class CharacterState_LADDER : public CharacterState {
public:
    static constexpr float OFFSETY = 2.3f;  // the height of one clip cycle
    enum class MODE : std::int32_t { FLOOR = 0, ROOF = 1 };
    enum class STATE : std::int32_t { CLIMB = 0, EXIT_UP = 1, ENTER_UP = 2 };

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessHit(IDamagerItem* damager, const eng::Vec3& pushVector, DamagerHitType hitType) override;

    void SetLadder(LadderItem* ladder);
    void SwitchToClimb(const eng::Vec3& offset, float frameOffset = 0.0f);
    void ExitUp();
    void Exit();
    void ClampOnFloor();
    bool IsBlockedByOtherCharacters(float v) const;
    bool IsBlockedExit() const;

    MODE mode() const { return _mode; }
    STATE state() const { return _state; }
    LadderItem* ladder() const { return _ladder.Get(); }
    static float colliderBaseCenterY() { return _colliderBaseCenterY; }
    static void ResetColliderBase() { _colliderBaseCenterY = 0.0f; }

private:
    void UpdateClimb();
    // Pulls the depth towards `z`, quickly but not in one frame.
    void PullDepth(float z);
    eng::Vec3 ExitSide() const;

    eng::Ref<LadderItem> _ladder;
    MODE _mode = MODE::FLOOR;
    STATE _state = STATE::CLIMB;
    float _frame = 0.0f;   // clip time, driven by the stick
    bool _isQuab = false;  // the heavy hero has its own offsets
    eng::Ref<eng::CapsuleCollider> _collider;
    // Taken from the first climber ever: every climber's collider goes back to it.
    static inline float _colliderBaseCenterY = 0.0f;
    float _colliderBaseH = 0.0f;
    int lastFrameI = 0;
    float _enterTime = 0.0f;  // entering from the top; spent again by the automatic descent
    bool _movedUp = false;
    float _exitUpTime = 0.0f;
    bool _ladderSfx = false;  // which of the two step sounds comes next
};

}  // namespace zot
