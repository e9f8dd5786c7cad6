// The boxer's guard: an intro, up to a second of guard in which an opponent who steps close is countered
// with a jab (after which the guard resumes), and an outro to idle. Blows from the front are parried;
// guard-breaking blows, blows in the back, unblockable attacks and environmental damage get through.
#pragma once

#include <cstdint>
#include <functional>

#include "game/combat/states/CharacterState_BLOCK.h"

namespace zot {

class CharacterState_BLOCK_BOXER : public CharacterState_BLOCK {
public:
    // The kinds of guard; the boxer has one, the arm block.
    class BlockType {
    public:
        enum class STATE : std::int32_t { INTRO = 0, LOOP = 1, OUTRO = 2 };
        virtual ~BlockType() = default;
        virtual void Begin(CharacterState_BLOCK_BOXER* parentState) { _parentState = parentState; }
        virtual void Update() {}
        virtual bool IsBlocking(CharacterAttack*) { return true; }
        CharacterState_BLOCK_BOXER* _parentState = nullptr;
        STATE _state = STATE::INTRO;
    };
    class ArmBlock : public BlockType {
    public:
        static constexpr float COUNTER_FROM = 0.5f;  // seconds of guard before a counter may start
        static constexpr float GUARD_TIME = 1.0f;
        static constexpr float COUNTER_RANGE = 2.5f;
        void Begin(CharacterState_BLOCK_BOXER* parentState) override;
        void Update() override;
        bool IsBlocking(CharacterAttack* attack) override;
        float _blockTime = 0.0f;

    private:
        void Counter();
    };

    // Shared by every boxer: the next guard starts in its loop (set only while a counter returns to it).
    static inline bool nextSkipIntro = false;

    ArmBlock arm0;
    BlockType* _currentBlock = nullptr;

    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType) override {
        return GuardedHitDamage(damager, hitType);
    }

    // What a counter jab hands back to when it ends: the guard again, in its loop.
    static const std::function<void(Character*)>& BackToGuard();
};

}  // namespace zot
