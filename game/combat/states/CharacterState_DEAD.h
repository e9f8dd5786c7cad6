// Death: the achievements a defeat may earn, the commander's AI switched off, hands emptied, the drop
// roll of a defeated enemy, and either the blinking fade-out (characters removed on death) or the death
// event with the body switched off. The caller plays the death clip. A dead character takes no hits and
// no input, and never leaves this state.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/characters/CharacterState.h"

namespace zot {

class CharacterState_DEAD : public CharacterState {
public:
    static constexpr float DEFAULT_TIME_BEFORE_FLASH = 0.466f;

    virtual void AddPushForce(const eng::Vec3& pushVector);
    virtual void PlayAnimation();

    void Begin() override;
    void ProcessInput(InputState&) override {}
    void ProcessAttacked(CharacterAttack*) override {}
    void ProcessHit(IDamagerItem*, const eng::Vec3&, DamagerHitType) override {}

    void SetTimeBeforeFlash(float t) { _timeBeforeFlash = t; }
    float timeBeforeFlash() const { return _timeBeforeFlash; }
    void PlayFlash();
    void StopFlash();
    bool isFlashing() const { return eng::Routines::IsRunning(_flash); }
    void VisibilityToggle(bool on);
    const eng::Vec3& pushVector() const { return _pushVector; }

    bool fromChargedAttack = false;

protected:
    // The drop of a defeated enemy; variants that drop in their own way turn it off.
    virtual bool DropsItemOnDeath() const { return true; }
    void CheckAchievements();

    eng::Vec3 _pushVector{0, 0, 0};
    float _timeBeforeFlash = DEFAULT_TIME_BEFORE_FLASH;

private:
    // Runs on the game controller; holds only handles, since the state and the character may be gone
    // before it ends.
    static eng::Routine FlashRoutine(eng::Ref<Character> character, float timeBeforeFlash);
    eng::RoutineHandle _flash;
};

}  // namespace zot
