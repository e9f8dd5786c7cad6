// The slap burst inside the funfair's horror house: the heroes step up, fade out of sight and hammer
// their attack buttons while the camera glides to a fixed view of the ride. Each knock-out makes one more
// of the ride's hidden enemies show instead of throwing a figure; an enemy takes more slaps here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"

namespace zot {

class CameraArea;
class SoundEmitter;

class Minigame_SLAPSBURST_HORRORHOUSE : public SlapsburstBrawl {
public:
    // An enemy takes more slaps here; the knock-outs count the enemies shown on the ride.
    Minigame_SLAPSBURST_HORRORHOUSE() { hitToKillAnEnemy = 8; }

    static constexpr const char* FIGHT_LOOP = "event:/LEVELS/LUNAPARK/ENVIROMENT/Game_Fight_EXP";
    static constexpr const char* FIGHT_HIT = "event:/LEVELS/LUNAPARK/ENVIROMENT/HorrorHouse_Fight";

    // The ride: its "EnableEnemy" shows one more hidden enemy. None: the knock-outs count on the bar only.
    eng::Ref<eng::GameObject> HorrorHouse;
    eng::Ref<eng::GameObject> vagoncino;      // not used by the brawl
    eng::Ref<eng::GameObject> minigameEnemy;  // likewise, as the throw points
    eng::Ref<MinigameTrigger> quabTrigger, orvanelTrigger;
    eng::Ref<SoundEmitter> eventEmitter;
    std::unique_ptr<Minigame_SLAPSBURST_SoundFX> slapburstSound;
    eng::Ref<CameraArea> previousArea;  // recorded when the heavy hero steps up
    int difficulty = 0;
    float difficultyMultiplier = 1.0f;
    // Where the camera looks at the ride from, from the item.
    eng::Vec3 rideView{225, 4, 5};

    void OnEnter(Character*, MinigameTrigger*) override {}
    void OnLeave(Character*) override {}
    void OnStart(Character* hero) override;
    void OnEnd(Character* hero) override;
    void MinigameUpdate() override {}
    void QuabInputEvent(InputState& inputState) override;
    void OrvanelInputEvent(InputState& inputState) override;
    void Update() override;

    void HitEnemy() override;
    void ThrowEnemy() override;
    void Win() override;
    void Fail() override;

private:
    eng::Routine OnStartAnimation(eng::Ref<Character> hero);
    eng::Routine OnEndAnimation(eng::Ref<Character> hero);
};

}  // namespace zot
