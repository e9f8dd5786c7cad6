// The office boss's own states: seated at his desk and ducking under it when a hero comes close, taking
// money out of a strong box, calling an elevator and going through it, and the standing, walking, hit
// and knock-down states of an enemy made to know about his money bag.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/characters/CharacterState.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/enemies/base/CharacterState_IDLE_ENEMY.h"
#include "game/enemies/base/CharacterState_STUNNED_ENEMY.h"
#include "game/enemies/base/CharacterState_WALK_ENEMY.h"

namespace zot {

class ElevatorDoor;
class StrongBox;

// The boss's grumble: one of two sentences, with its voice, in a balloon over him.
void BossLittleItalyGrumble(Character* boss);

class CharacterState_ON_CHAIR : public CharacterState {
public:
    static constexpr float CALM_TIME = 2.0f;  // heroes are ignored at first
    static constexpr float NEAR_DISTANCE = 4.0f;
    static constexpr float LOOK_OFFSET_X = 2.666f;

    void Begin() override;
    void Update() override;
    void End() override;

    float _talkTime = 0.0f;
    bool _alternateKey = false;
};

class CharacterState_UNDERDESK : public CharacterState {
public:
    static constexpr float STAY_TIME = 3.0f;
    static constexpr float FAR_DISTANCE = 12.666f;

    void Begin() override;
    void Update() override;

    float _talkTime = 0.0f;
    bool _alternateKey = false;
};

class CharacterState_TAKEMONEY_BOSSLITTLEITALY : public CharacterState {
public:
    enum class STATE : std::int32_t { PLACE_BAG = 0, TAKE_MONEY = 1 };
    static constexpr float NEAR_DISTANCE = 6.666f;
    static constexpr int TAKE = 10;

    void Begin() override;
    void Update() override;
    void End() override;
    void ProcessInput(InputState&) override {}
    void SetStrongBox(StrongBox* box);
    StrongBox* strongBox() const { return _strongBox.Get(); }
    bool IsNearPlayer(Character* target) const;
    STATE state() const { return _state; }

private:
    eng::Ref<StrongBox> _strongBox;
    STATE _state = STATE::PLACE_BAG;
    float _placeBagTime = 0.0f;
    float _timeNearPlayers = 0.0f;
};

class CharacterState_CALL_ELEVATOR : public CharacterState {
public:
    static constexpr float LEAVE_AFTER_OPEN = 1.666f;

    void Begin() override;
    void Update() override;
    void End() override;
    void SetElevator(ElevatorDoor* door);
    ElevatorDoor* elevator() const { return _elevatorDoor.Get(); }

private:
    float _callTime = 0.0f;
    eng::Ref<ElevatorDoor> _elevatorDoor;
    float _openTime = 0.0f;
};

class CharacterState_EXIT_FROM_ELEVATOR : public CharacterState_CUTSCENE {
public:
    static constexpr float DONE_TIME = 2.0f;
    bool done = false;
    void Begin() override;
    void Update() override;
};

class CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY : public CharacterState_CUTSCENE {
public:
    bool done = false;
    void Begin() override;
    static void hOnArrived(Character* character);
};

class CharacterState_IDLE_BOSSLITTLEITALY : public CharacterState_IDLE_ENEMY {
public:
    void PlayIdleAnimation() override;
};

class CharacterState_WALK_BOSSLITTLEITALY : public CharacterState_WALK_ENEMY {
public:
    void Begin() override;
    void LateUpdate() override;
    float FilterAttackDamage(CharacterAttack*, float) override { return 0.0f; }
    float FilterHitDamage(IDamagerItem*, DamagerHitType) override { return 0.0f; }
};

class CharacterState_HITTED_BOSSLITTLEITALY : public CharacterState_HITTED {
public:
    void Update() override;
};

class CharacterState_STUNNED_BOSSLITTLEITALY : public CharacterState_STUNNED_ENEMY {
public:
    void Begin() override;
    std::string SelectAnimation(const eng::Vec3& pushVector) override;
};

}  // namespace zot
