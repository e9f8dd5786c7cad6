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

class Minigame_SLAPSBURST_HORRORHOUSE : public SlapsburstMinigame {
public:
    static constexpr const char* FIGHT_LOOP = "event:/LEVELS/LUNAPARK/ENVIROMENT/Game_Fight_EXP";
    static constexpr const char* FIGHT_HIT = "event:/LEVELS/LUNAPARK/ENVIROMENT/HorrorHouse_Fight";

    // The ride: its "EnableEnemy" shows one more hidden enemy. None: the knock-outs count on the bar only.
    eng::Ref<eng::GameObject> HorrorHouse;
    eng::Ref<eng::GameObject> vagoncino;                           // not used by the brawl
    eng::Ref<eng::GameObject> minigameEnemy;                       // likewise
    std::vector<Minigame_SLAPSBURST_ThrowEnemyPoint> ThrowPoints;  // likewise
    eng::Ref<MinigameTrigger> quabTrigger, orvanelTrigger;
    std::vector<std::string> EnemiesFallAnimations{std::begin(Minigame_SLAPSBURST::DEFAULT_FALLS),
                                                   std::end(Minigame_SLAPSBURST::DEFAULT_FALLS)};
    eng::Ref<SoundEmitter> eventEmitter;
    eng::Ref<MinigameSlapsBurstSlider> slapsSlider;
    std::unique_ptr<Minigame_SLAPSBURST_SoundFX> slapburstSound;
    eng::Ref<HUDButtonMG> btnAplayer1, btnBplayer1, btnAplayer2, btnBplayer2;
    eng::Ref<eng::GameObject> btnMobile;
    eng::Ref<eng::Transform> btnMobileGreen, btnMobileBlue;
    float pointsQuab = 0.0f, pointsOrvanel = 0.0f;
    eng::Ref<CameraArea> previousArea;  // recorded when the heavy hero steps up
    bool canProcessInput = false;
    float totalEndAnimationTimer = 1.0f;
    int hitToKillAnEnemy = 8;
    int iOrvanelHit = 0, iQuabHit = 0;
    int enemyThrowed = 0;  // the knock-outs shown on the ride
    int difficulty = 0;
    float difficultyMultiplier = 1.0f;
    // Where the camera looks at the ride from, from the item.
    eng::Vec3 rideView{225, 4, 5};

    void ProcessInput(Character* sender, InputState& inputState) override;
    void OnEnter(Character*, MinigameTrigger*) override {}
    void OnLeave(Character*) override {}
    void OnStart(Character* hero) override;
    void OnEnd(Character* hero) override;
    void MinigameUpdate() override {}
    void QuabInputEvent(InputState& inputState) override;
    void OrvanelInputEvent(InputState& inputState) override;
    void Update() override;

    void HitEnemy();
    void ThrowEnemy();
    void Win();
    void Fail();
    void ShowButtons();
    void HideButtons();

private:
    eng::Routine OnStartAnimation(eng::Ref<Character> hero);
    eng::Routine OnEndAnimation(eng::Ref<Character> hero);
};

}  // namespace zot
