// The agile hero's block. A press of Block picks one of eight block types from the situation and the
// stick (ducks, side steps, a back hop, a front roll, an arm guard, a vault over a reeling enemy, or a
// bat-back of a thrown item) and the type then plays its clips, moves him and ends the state. Most types
// make him untouchable while they run; the arm guard only stops blows from the front.
//
// The type objects keep a little memory between blocks (a forced next type, the vault's switches), so
// they live with the character, one set per character: two fighters blocking with this state at the
// same time must never share them.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/combat/states/CharacterState_BLOCK.h"

namespace eng {
class RigidBody;
}

namespace zot {

class PickableItem;
class CharacterSlot;

class CharacterState_BLOCK_ORVANEL : public CharacterState_BLOCK {
public:
    class BlockType {
    public:
        enum class STATE : std::int32_t { INTRO = 0, LOOP = 1, OUTRO = 2 };
        virtual ~BlockType() = default;
        virtual bool canAttack() const { return true; }
        virtual void Begin(CharacterState_BLOCK_ORVANEL* parentState) { _parentState = parentState; }
        virtual void Update() {}
        // True: the blow is avoided.
        virtual bool IsBlocking(CharacterAttack*) { return true; }

        CharacterState_BLOCK_ORVANEL* _parentState = nullptr;
        STATE _state = STATE::INTRO;

    protected:
        Character* hero() const;
        bool ClipEnded() const;
        void Play(const std::string& clip, float fps);
        void Sound(const char* path) const;
        float FacingSign() const;
    };

    class ArmBlock : public BlockType {
    public:
        explicit ArmBlock(std::string suffix) : _animSuffix(std::move(suffix)) {}
        std::string _animSuffix;
        void Begin(CharacterState_BLOCK_ORVANEL* parentState) override;
        void Update() override;
        bool IsBlocking(CharacterAttack* attack) override;
    };

    class DodgeDown : public BlockType {
    public:
        explicit DodgeDown(std::string suffix) : _animSuffix(std::move(suffix)) {}
        std::string _animSuffix;
        float _downTime = 0.0f;
        void Begin(CharacterState_BLOCK_ORVANEL* parentState) override;
        void Update() override;
    };

    // One clip with "MOVE" and "STOP" events; between them (at most to the clip's end) he travels.
    class DodgeBack : public BlockType {
    public:
        float _introTime = 0.0f;
        void Begin(CharacterState_BLOCK_ORVANEL* parentState) override;
        void Update() override;

    protected:
        virtual const char* Clip() const { return "dodge_B"; }
        virtual float Fps() const { return 18.0f; }
        virtual const char* LoopSound() const { return "event:/Characters/Orvanel/Foley/Jump_Down"; }
        virtual void Travel(float dt);
    };

    class StepUp : public DodgeBack {
    protected:
        const char* Clip() const override { return "step_side_up"; }
        float Fps() const override { return 12.0f; }
        const char* LoopSound() const override { return "event:/Characters/Orvanel/Foley/Jump_Lateral"; }
        void Travel(float dt) override;
    };

    class StepDown : public DodgeBack {
    protected:
        const char* Clip() const override { return "step_side_down"; }
        float Fps() const override { return 12.0f; }
        const char* LoopSound() const override { return "event:/Characters/Orvanel/Foley/Jump_Lateral"; }
        void Travel(float dt) override;
    };

    // Runs to a reeling enemy in front, vaults over it and, by default, turns about and kicks it.
    class Horse : public BlockType {
    public:
        eng::Ref<Character> target;
        eng::Vec3 _targetPosition{0, 0, 0};
        float _reachPointTime = 0.0f;
        bool blockTargetInPosition = true;
        bool attackAfterDodge = true;
        eng::Ref<Character> _lastTarget;

        bool canAttack() const override { return false; }
        void Begin(CharacterState_BLOCK_ORVANEL* parentState) override;
        void Update() override;
        void End();
    };

    // Rolls forward through whatever stands ahead, turns about on landing and attacks when someone is near.
    class DodgeFront : public BlockType {
    public:
        float _time = 0.0f;
        float _originalRadius = 0.375f;
        bool canAttack() const override { return false; }
        void Begin(CharacterState_BLOCK_ORVANEL* parentState) override;
        void Update() override;
    };

    // With a stick, bats an item his partner threw back along the aim, in slow motion.
    class BaseBall : public BlockType {
    public:
        // Set by other code before the block, used up by the next swing.
        static inline eng::Ref<eng::GameObject> autoaimTarget;
        static inline bool lockTarget = false;

        eng::Ref<PickableItem> pickableToBounceBack;
        eng::Ref<eng::RigidBody> _pickableRigidBody;
        eng::Vec3 _pickableOriginalVelocity{0, 0, 0};
        eng::Ref<eng::GameObject> _hud;
        eng::Vec3 _aim{0, 0, 0};  // where the item goes when batted
        float _timeScaleTarget = 1.0f;
        bool _batted = false;

        void Begin(CharacterState_BLOCK_ORVANEL* parentState) override;
        void Update() override;
        void End();
        // Normal time, no guide, and an item that was never batted falls again instead of hanging.
        void Clear();
    };

    // The types of one character, with what they remember between blocks.
    class Types : public eng::Component {
    public:
        ArmBlock arm0{"block"};
        DodgeDown dodgeR{"dodge_R"};
        DodgeDown dodgeL{"dodge_L"};
        DodgeBack dodgeB;
        StepUp dodgeU;
        StepDown dodgeD;
        Horse horse;
        DodgeFront dodgeF;
        BaseBall baseBall;
        BlockType* _forceNextBlockType = nullptr;
    };

    // Whether a character stands in the enemies' bent-over hit reaction (or one built on it).
    static bool isReelingFromHit90(Character* character);
    // Whether a character is in the enemies' hit state at all.
    static bool isInEnemyHitState(Character* character);

    static Types* TypesOf(Character* character);
    // The next block of `hero` vaults over `target` without pinning it or kicking it.
    static void SetNextBlockType_HORSE(Character* hero, Character* target);
    // The same for the level's agile hero.
    static void SetNextBlockType_HORSE(Character* target);
    static bool CheckBaseBallConditions(Character* character, PickableItem*& item);

    BlockType* _currentBlock = nullptr;
    bool _attackInsteadOfBackToIdle = false;
    CharacterAttack::GROUP _attackInsteadOfBackToIdleGroup = CharacterAttack::GROUP::COMBO0;

    bool SelectBestBlockType();
    bool Has90HittedOnSlots(const std::vector<CharacterSlot*>& slots, Character*& target);
    bool HasAttackedOnSlots(const std::vector<CharacterSlot*>& slots);
    bool HasEnemyOnSlots(const std::vector<CharacterSlot*>& slots);
    void BackToIdle();
    bool StillCurrent();

    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType) override {
        return GuardedHitDamage(damager, hitType);
    }
};

}  // namespace zot
