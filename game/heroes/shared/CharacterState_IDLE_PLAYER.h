// The heroes' standing state: the calm or fighting idle by adrenaline, a head flip at most once a stay,
// and a computer hero re-seated on the navigation mesh every few seconds.
#pragma once

#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

class CharacterState_IDLE_PLAYER : public CharacterState_IDLE {
public:
    static constexpr float FIGHT_ADRENALINE = 0.5f;
    static constexpr float CPU_RESEAT_TIME = 3.0f;

    void Update() override;
    void InitAnimations() override;
    virtual void SelectAnimation();
    virtual void UpdateAlternativeIdles();

    bool hasFlipHeadAnimation() const { return _hasFlipHeadAnimation; }

protected:
    void PlayIdleClip(const std::string& clip);
    std::string CalmOrFightClip() const;

    bool _hasFlipHeadAnimation = false;
    bool _lookingInAir = false;
    float _lookingInAirTime = 0.0f;
};

}  // namespace zot
