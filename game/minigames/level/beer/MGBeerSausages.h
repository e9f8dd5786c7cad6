// The beer and sausages contest of a level: the heroes sit at a table, each working through its lane of
// symbols (MGBeerSausagesTrack) while its figure eats and drinks. When the time is up the hero with more
// points wins; equal points give 30 s more, as often as they stay equal. A human winner leaves by the
// success exit with the points added to the hero's score; a computer winner loses the level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/runtime/PlayerManager.h"

namespace eng {
class GameObject;
class SpriteRendererBase;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class MGBeerSausagesTrack;
class MobileButtonsAnim;
class MobileInputManager;

// One difficulty's tuning of the contest and both tracks.
struct MGBeerSausagesDifficulty {
    bool enabled = false;
    int difficulty = 0;  // EASY 0, MEDIUM 1, HARD 2
    float timeout = 180.0f;
    float startSpeed = 0.35f;
    float minSpeed = 0.15f;
    float maxSpeed = 1.0f;
    float incSpeed = 0.01f;
    float drinkRecupSpeed = 3.0f;
    float timeNewSymbol = 2.0f;
    int maxNumSequence = 4;
    float AI_errorMargin = 2.0f;
    float AI_maxSpeedBeforeDrink = 0.6f;
    float AI_minTimeDrink = 4.0f;
    float AI_maxTimeDrink = 7.0f;
};

class MGBeerSausages : public LMinigame {
public:
    enum class StatusMG : std::int32_t { INTRO = 0, COUNTDOWN = 1, CONTEST = 2, END = 3, RESULT = 4 };

    // The hero of the last human win; kept between contests.
    static Character* winner() { return winner_.Get(); }
    static void ResetWinnerForTests() { winner_ = nullptr; }

    eng::Ref<eng::Transform> MG_CameraPosition;
    eng::Vec3 StartCameraPosition;
    eng::Ref<MGBeerSausagesTrack> QuabTrack, OrvanelTrack;
    float timeout = 180.0f;
    eng::Ref<eng::TextMesh> countdownTextMesh, countdownShadowTextMesh;
    eng::Ref<eng::TextMesh> winnerTextMesh, winnerShadowTextMesh;
    eng::Ref<eng::Transform> exitPosQuab, exitPosOrvanel;  // may be missing
    eng::Color textColor{1, 1, 1, 1};
    StatusMG status = StatusMG::INTRO;
    eng::Ref<Character> quab, orvanel;
    bool quabIsPlayer = false, orvanelIsPlayer = false;
    bool isInitialized = false;
    float _time = 0.0f;
    bool _isGameOver = false;
    int _quabPoints = 0, _orvanelPoints = 0;
    eng::Ref<eng::GameObject> msgIntro;  // may be missing
    std::vector<MGBeerSausagesDifficulty> difficulties;
    std::string _lastTime;
    // Played by touch: the arrows give way to the stick, the action buttons go next to the human's lane
    // on that side's panel, and the drink button's pictures alternate; all of it goes at the result.
    eng::Ref<MobileInputManager> mobileInputManager;           // the scene's touch controls when none is given
    eng::Ref<eng::Transform> btnAref_Q, btnBref_Q, btnXref_Q;  // "Fire1", "Fire2", "Fire3" beside the first hero
    eng::Ref<eng::Transform> btnAref_O, btnBref_O, btnXref_O;  // and beside the second
    eng::Ref<eng::GameObject> mobileQuabBackground, mobileOrvanelBackground;
    std::vector<eng::Ref<eng::SpriteRendererBase>> btnSprites;  // made opaque when the contest starts
    eng::Ref<MobileButtonsAnim> drinkBtnAnim;                   // may be missing

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Execute() override;
    void ProcessInput(Character* sender, InputState& inputState) override;

    void Initialize();
    void SetDifficulty();
    std::string TimeFormatter(float seconds);
    bool CalculateResult();
    void end();
    void GameOver();
    void CountdownHUD();
    void InitAI(Character* character);
    void ResetAI(Character* character);
    void SyncAIs();
    void hOnPlayersChanged(PlayerManager::MODE newMode);

private:
    void ShowTime(const std::string& text);
    void ShowTouchControls();
    void HideTouchControls();
    eng::Routine StartIntroMinigame();
    eng::Routine StartEndMinigame();
    eng::Routine CountdownRoutine();
    eng::Routine ShowWinnerRoutine(std::string text);
    eng::Routine GameOverAfter(float seconds);
    eng::Routine Pulse(eng::Vec3 big, eng::Vec3 small);
    std::uint64_t _playersToken = 0;
    static inline eng::Ref<Character> winner_;
};

}  // namespace zot
