// A horizontal jump over a jumpable edge, always toward +x: walk to the take-off point, jump, fly until
// past the landing point, land. A take-off point not reached within a second aborts the jump.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class CharacterState_JUMP : public CharacterState {
public:
    class JumpType {
    public:
        enum class State : std::int32_t {
            MOVE_TO_JUMP_POINT = 0,
            JUMP_BEGIN = 1,
            JUMP_LOOP = 2,
            JUMP_END = 3,
            JUMP_ABORT = 4
        };
        virtual ~JumpType() = default;
        virtual void Begin(CharacterState_JUMP* parentState) { _parentState = parentState; }
        virtual void Update() {}
        virtual void Exit();
        State state() const { return _state; }

    protected:
        CharacterState_JUMP* _parentState = nullptr;
        State _state = State::MOVE_TO_JUMP_POINT;
        float _time = 0.0f;
    };
    class JumpL : public JumpType {
    public:
        void Update() override;
    };

    static constexpr float MAX_APPROACH_TIME = 1.0f;

    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }

    void SetJumpable(JumpableElement* element);
    // The take-off and landing points on the mesh (SetJumpable finds them from the element).
    void SetJumpPoints(const eng::Vec3& start, const eng::Vec3& end);

    JumpType* jump() const { return _jump.get(); }
    const eng::Vec3& jumpStartPoint() const { return _jumpStartPoint; }
    const eng::Vec3& jumpEndPoint() const { return _jumpEndPoint; }

    eng::Ref<JumpableElement> _jumpableElement;
    eng::Vec3 _jumpStartPoint;
    eng::Vec3 _jumpEndPoint;

protected:
    std::unique_ptr<JumpType> _jump;
};

}  // namespace zot
