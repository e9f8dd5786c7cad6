// The heroes' standing state: the calm or fighting idle by adrenaline, a head flip at most once a stay,
// looking up for tossed items and catching them again, and a computer hero re-seated on the navigation
// mesh every few seconds.
#pragma once

#include "game/characters/states/CharacterState_IDLE.h"

namespace zot {

class CharacterState_IDLE_PLAYER : public CharacterState_IDLE {
public:
    static constexpr float FIGHT_ADRENALINE = 0.5f;
    static constexpr float CPU_RESEAT_TIME = 3.0f;
    // Long enough for a toss to come down; past it he gives up looking for the items.
    static constexpr float LOOKING_IN_AIR_TIME = 3.666f;

    void Update() override;
    void InitAnimations() override;
    virtual void SelectAnimation();
    virtual void UpdateAlternativeIdles();
    void ListenItemsToReCatch();

    bool hasFlipHeadAnimation() const { return _hasFlipHeadAnimation; }

protected:
    void PlayIdleClip(const std::string& clip);
    std::string CalmOrFightClip() const;
    void UpdateLookingInAir();

    bool _hasFlipHeadAnimation = false;
    bool _lookingInAir = false;
    float _lookingInAirTime = 0.0f;
};

}  // namespace zot
