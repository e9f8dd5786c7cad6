// The container yard's slap burst: the heroes step up to the yard and hammer their attack buttons; every
// knock-out flings a figure out of one of the yard's windows. While the bar fills the camera travels
// towards the exit view, and the slaps loop follows the tempo of the presses. An optional countdown
// loses the game when it runs out. On the easiest level a game started often enough asks for fewer
// knock-outs.
#pragma once

#include <string>
#include <vector>

#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"

namespace eng {
class ParticleSystem;
class TextMesh;
}  // namespace eng

namespace zot {

class CharacterDrawer;

class Minigame_SLAPSBURST_CONTAINER : public SlapsburstBrawl {
public:
    std::vector<eng::Ref<CharacterDrawer>> throwedEnemies;
    eng::Ref<eng::GameObject> minigameEnemy;
    eng::Ref<eng::ParticleSystem> windowParticle;        // not used by the yard
    std::vector<eng::Ref<eng::GameObject>> WindowsList;  // window i goes with throw point i
    eng::Ref<MinigameTrigger> quabTrigger, orvanelTrigger;
    std::string soundSlaps;  // the looping slaps event
    eng::AudioInstance eventInstance;
    eng::Ref<eng::Transform> exitPos;
    eng::Ref<eng::Transform> exitCamPos;
    eng::Vec3 _startCamPos{0, 0, 0};
    eng::Ref<eng::Transform> startCharacterPos;
    double _tPress = 0.0, _lastTime = 0.0;  // engine times of the last two presses
    int enemyCount = 0;
    int enemyCountEASY = 10, enemyCountMID = 16, enemyCountHARD = 24;
    eng::Ref<eng::TextMesh> countdownText, countdownShadowText;
    float timeout = 0.0f;  // 0: no countdown
    float _t_countdown = 0.0f;
    int numTry = 4;
    int currentTry = 0;
    int sec = 0, lastSec = 0;

    void OnEnter(Character*, MinigameTrigger*) override {}
    void OnLeave(Character*) override {}
    void OnStart(Character* hero) override;
    void OnEnd(Character* hero) override;
    void MinigameUpdate() override {}
    void QuabInputEvent(InputState& inputState) override;
    void OrvanelInputEvent(InputState& inputState) override;
    void Update() override;

    void SetDifficulty();
    void InitCountdown();
    void UpdateCountdown();
    void HitEnemy() override;
    void ThrowEnemy() override;
    // The loop's stage from the time between two presses: quicker slapping, a higher stage.
    void SetSlapsStage(float deltaTime, eng::AudioInstance& instance);
    static int StageForInterval(float interval);
    void Win() override;
    void Fail() override;
    void VisibilityToggle(bool toggle);

private:
    eng::Routine OnStartAnimation(eng::Ref<Character> hero);
    eng::Routine OnEndAnimation(eng::Ref<Character> hero);
    slapsburst::PunchOut YardPunchOut();
    eng::Routine CountdownPulse();
    void AfterSlaps(int slaps, bool partnerHuman);
    void MoveCamera(const eng::Vec3& to, float duration);
};

}  // namespace zot
