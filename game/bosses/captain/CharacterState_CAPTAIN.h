// The captain's own states. He never dies: at no health he lies twenty seconds and cannot be lifted. A
// charged blow knocks him down while he is fit and pushes him back once he is worn; anything else is a
// parry. His block is a bat: an item flying at him is held in front of him in slowed time while an aim
// guide swings toward the hero he wants, and the clip's "HIT" event sends it back along the guide.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_BLOCK.h"
#include "game/enemies/base/CharacterState_HITTED_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/enemies/base/CharacterState_WALK_ENEMY.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

namespace zot {

class HUDThrowAim;
class PickableItem;

class CharacterState_WALK_CAPTAIN : public CharacterState_WALK_ENEMY {
public:
    void Begin() override;
};

class CharacterState_HITTED_CAPTAIN : public CharacterState_HITTED_ENEMY {
public:
    static constexpr float FALL_AND_STANDUP_ABOVE_HP = 75.0f;  // percent

    bool ListenAttackInputs() override { return false; }
    void ProcessAttacked(CharacterAttack* attack) override;
    void CheckStun() override;
    void SelectAnimationByAttack(CharacterAttack* attack) override;
    void Die() override;
};

class CharacterState_STUNNED_CAPTAIN : public CharacterState_STUNNED_ENEMY {
public:
    static constexpr float CAPTAIN_STUNNED_TIME = 20.0f;

    float _time = 0.0f;

    void Begin() override;
    void Update() override;
    void End() override;
    CharacterState_STUNNED* GoingToDie() override;
    void CreatePickCollider() override;
};

class CharacterState_BLOCK_CAPTAIN : public CharacterState_BLOCK {
public:
    class BlockType {
    public:
        enum class STATE { INTRO = 0, LOOP = 1, OUTRO = 2 };
        virtual ~BlockType() = default;
        virtual bool canAttack() const { return true; }
        virtual void Begin(CharacterState_BLOCK_CAPTAIN* parentState) { _parentState = parentState; }
        virtual void Update() {}
        virtual bool IsBlocking(CharacterAttack*) { return true; }
        virtual void End() {}
        STATE state() const { return _state; }

    protected:
        CharacterState_BLOCK_CAPTAIN* _parentState = nullptr;
        STATE _state = STATE::INTRO;
    };

    class BaseBall : public BlockType {
    public:
        static constexpr float BAT_TIME_SCALE = 0.8f;
        static constexpr float BAT_DAMAGE = 20.0f;
        static constexpr float HOLD_HEIGHT = 3.0f;  // the item waits this high above the captain

        static inline eng::Ref<eng::GameObject> target;  // the hero to bat at, chosen by the captain's AI
        eng::Ref<PickableItem> pickableToBounceBack;

        void Begin(CharacterState_BLOCK_CAPTAIN* parentState) override;
        void Update() override;
        bool IsBlocking(CharacterAttack*) override { return true; }
        void End() override;
        void EndBlock();
        HUDThrowAim* hud() const { return _hud.Get(); }

    private:
        eng::Ref<eng::RigidBody> _pickableRigidBody;
        eng::Vec3 _pickableOriginalVelocity{0, 0, 0};
        eng::Ref<HUDThrowAim> _hud;
        float _timeScaleTarget = 1.0f;
    };

    void Begin() override;
    void Update() override;
    void End() override;
    BlockType* currentBlock() const { return _currentBlock.get(); }

private:
    std::unique_ptr<BlockType> _currentBlock;
};

}  // namespace zot
