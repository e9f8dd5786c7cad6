// The heavy hero's block. At its start it picks one of three block types: two arm blocks that stop
// blows from the front, and the scrum, in which the surrounded hero digs in, takes a tenth of the damage,
// draws the enemies around him into melee and, after enough taps, bursts out with "Scrum". The block is
// also the door to the counter: both the hero and the enemy he catches freeze in a short window that a
// press turns into the auto fist.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_BLOCK.h"

namespace zot {

class CharacterState_BLOCK_QUAB : public CharacterState_BLOCK {
public:
    class BlockType {
    public:
        enum class STATE : std::int32_t { INTRO = 0, LOOP = 1, OUTRO = 2 };
        virtual ~BlockType() = default;
        virtual void Begin(CharacterState_BLOCK_QUAB* parentState) { _parentState = parentState; }
        virtual void Update() {}
        virtual bool IsBlocking(CharacterAttack*) { return true; }
        STATE state() const { return _state; }

    protected:
        CharacterState_BLOCK_QUAB* _parentState = nullptr;  // only while that block runs
        STATE _state = STATE::INTRO;
    };

    class ArmBlock : public BlockType {
    public:
        explicit ArmBlock(std::string suffix) : _animSuffix(std::move(suffix)) {}
        void Begin(CharacterState_BLOCK_QUAB* parentState) override;
        void Update() override;
        bool IsBlocking(CharacterAttack* attack) override;
        const std::string& animSuffix() const { return _animSuffix; }

        std::string _animSuffix;
        float _blockTime = 0.0f;
    };

    class ScrumBlockV2 : public BlockType {
    public:
        static inline bool isRunning = false;  // a human-driven hero is in the scrum right now
        static constexpr float TAP_INTERVAL = 0.5f;
        static constexpr int TAPS_TO_BURST = 4;  // more than this many

        explicit ScrumBlockV2(std::string suffix) : _animSuffix(std::move(suffix)) {}
        void Begin(CharacterState_BLOCK_QUAB* parentState) override;
        void Update() override;
        bool IsBlocking(CharacterAttack*) override { return true; }
        void End();

        std::string _animSuffix;
        float _time = 0.0f;
        float _tapTime = 0.0f;
        int _tapCount = 0;
        int _originalAvoidance = 50;
        eng::Vec3 _originalPosition{0, 0, 0};

    private:
        void Burst();
        void DrawEnemiesIn();
    };

    static constexpr float SURROUND_RADIUS = 3.0f;
    static constexpr int SURROUND_COUNT = 4;
    static constexpr float SCRUM_COOLDOWN = 15.0f;

    // Shared by every block state; their fields carry over from one block to the next.
    static ArmBlock& arm0();
    static ArmBlock& arm1();
    static ScrumBlockV2& scrum();
    static inline bool force_Scrum = false;

    std::vector<eng::Ref<Character>> enemies;

    BlockType* currentBlock() const { return _currentBlock; }
    // The rules may force an attack out of any block but the scrum.
    bool CanAttack() const { return _currentBlock != &scrum(); }
    void StartAutoFistOrDisarmState(Character* enemy);
    bool IsSurrounded();
    void SelectBestBlockType();

    void Begin() override;
    void Update() override;
    void End() override;
    bool ListenAttackInputs() override;
    float FilterAttackDamage(CharacterAttack* attack, float damage) override;
    float FilterHitDamage(IDamagerItem* damager, DamagerHitType hitType) override {
        return GuardedHitDamage(damager, hitType);
    }

    // The EVIL characters within the surround radius, at most four.
    std::vector<eng::Ref<Character>> EnemiesAround() const;

private:
    BlockType* _currentBlock = nullptr;
};

// The hero's half of the counter window: held in place until a press starts the auto fist or the wait
// runs out and both fall back hurt.
class CharacterState_BLOCK_QUAB_PREATTACKBACK : public CharacterState {
public:
    void SetEnemy(Character* enemy) { _enemy = enemy; }
    Character* enemy() const { return _enemy.Get(); }
    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
    void Abort();

    eng::Vec3 _position{0, 0, 0};
    float _time = 0.0f;
    eng::Ref<Character> _enemy;
};

// The countered enemy's half: frozen where it stood and busy for everyone else.
class CharacterState_BLOCK_ENEMY_PREATTACKBACK : public CharacterState {
public:
    void Begin() override;
    void Update() override;
    void End() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }

    eng::Vec3 _position{0, 0, 0};
    CharacterStats::TARGET_TYPE _previousAITargetType{};
};

}  // namespace zot
