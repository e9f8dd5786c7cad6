// The football run of the football fight. The heroes run right in CharacterState_FOOTBALL, one of them
// carrying Wembric as the ball; a kick sends Wembric flying (CharacterState_FOOTBALL_WEMBRIC) to the
// other hero, who carries him on. Runners and ball knock down the enemies they meet.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"

namespace zot {

class BossFight_BOSS03_FOOTBALL;
class Character;

class CharacterState_FOOTBALL : public CharacterState_CUTSCENE {
public:
    enum class SUB_STATE : std::int32_t { WITH_BALL = 0, FREE_RUN = 1 };

    static constexpr float RUN_SPEED = 10.0f;
    static constexpr float HUMAN_STEER = 0.666f;  // how much of a human's stick adds to the run
    static constexpr float CPU_KICK_AFTER = 1.0f;

    CharacterState_FOOTBALL* Setup(BossFight_BOSS03_FOOTBALL* bossFight);
    void ChangeSubState(SUB_STATE subState);
    // Puts the character into the run with the given sub-state; none without a state machine.
    static CharacterState_FOOTBALL* Start(Character* character, BossFight_BOSS03_FOOTBALL* bossFight,
                                          SUB_STATE subState);

    void Begin() override;
    void Update() override;
    void ProcessInput(InputState& inputState) override;

    SUB_STATE subState() const { return _subState; }
    float withBallTime() const { return _withBallTime; }

private:
    eng::Ref<BossFight_BOSS03_FOOTBALL> _bossFight;
    SUB_STATE _subState = SUB_STATE::FREE_RUN;
    float _withBallTime = 0.0f;
};

class CharacterState_FOOTBALL_WEMBRIC : public CharacterState_CUTSCENE {
public:
    static constexpr float FLIGHT_GAIN = 0.0666f;  // the share of the gap closed grows this much per second
    static constexpr float CATCH_DISTANCE = 1.1666f;

    CharacterState_FOOTBALL_WEMBRIC* Setup(BossFight_BOSS03_FOOTBALL* bossFight);
    void SetTarget(Character* target);
    void Update() override;

    float moveTime() const { return _moveTime; }
    Character* targetCharacter() const { return _targetCharacter.Get(); }

private:
    eng::Ref<BossFight_BOSS03_FOOTBALL> _bossFight;
    float _moveTime = 0.0f;
    eng::Ref<Character> _targetCharacter;
};

}  // namespace zot
