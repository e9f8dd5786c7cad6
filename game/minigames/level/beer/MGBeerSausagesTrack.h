// One hero's lane in the beer contest. Symbols slide down from the top of the lane; the player gives a
// symbol's input while it is inside the ok-area: a hit scores, speeds the hero up (the symbols come
// faster) and every few hits makes the hero bite; a wrong or early input, or a symbol reaching the end,
// costs a point. A fast enough hero who has bitten since the last drink may take a beer break: the
// speed falls with every press of the drink button and the drink scores a point per second. A hero the
// computer drives plays its lane itself: it answers when a symbol passes a height drawn at the symbol's
// creation, and drinks whenever its speed passes a threshold. The player sees the lane with the input lit
// in its ok-area (the player's view).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/devtools/ShownInTheView.h"
#include "game/minigames/level/beer/MGBeerSausagesSymbol.h"

namespace eng {
class SpriteAnimator;
class TextMesh;
class Transform;
struct SpriteClip;
}  // namespace eng

namespace zot {

class Character;
class InputState;
class MGBeerAnimDirector;
class MGBeerBoccale;
class MGBeerSpeedBar;
class MobileInputManager;

class MGBeerSausagesTrack : public eng::Component, public ShownInTheView {
public:
    enum class STATUS : std::int32_t { IDLE = 0, EATING = 1, DRINKING = 2, END = 3 };

    eng::Ref<Character> player;
    eng::Ref<MGBeerSausagesSymbol> symbolModel;  // template of the lane symbols
    eng::Ref<MGBeerSausagesSymbol> symbolDrinkStatic;
    eng::Ref<MGBeerSausagesSymbol> symbolDrinkDynamic;
    float startSpeed = 0.35f;  // lane lengths per second
    float minSpeed = 0.2f;
    float maxSpeed = 1.0f;
    float incSpeed = 0.05f;
    float minimumSpeedDrink = 0.25f;
    float drinkRecupMultiplier = 1.0f;
    float timeNewSymbol = 2.0f;
    int maxNumSequence = 4;
    eng::Ref<eng::Transform> startPosition, endPosition;
    eng::Ref<eng::Transform> startOkArea, endOkArea;  // upper and lower edge of the ok-area
    std::string soundSuccess, soundFailed, soundExpired, soundDrinking;
    eng::AudioInstance drinkingEvent;
    float AI_ErrorMargin = 2.0f;
    float AI_MaxSpeedBeforeDrink = 0.6f;
    float AI_MinTimeDrink = 3.0f, AI_MaxTimeDrink = 6.0f;
    eng::Ref<eng::TextMesh> scoreTextMesh, scoreShadowTextMesh;
    eng::Ref<MGBeerSpeedBar> speedBar;  // may be missing
    eng::Ref<MGBeerAnimDirector> animDirector;
    int numKeysOkForBite = 3;
    eng::Ref<MGBeerBoccale> boccale;                     // may be missing
    float drinkTimePoints = 1.0f;                        // seconds of drinking per point
    eng::Ref<eng::TextMesh> drinkText, drinkTextShadow;  // may be missing
    int numSuccess = 0, numFail = 0, numExpired = 0;
    int points = 0;
    int consecutiveFails = 0;
    float currentSpeed = 0.2f;
    STATUS status = STATUS::IDLE;
    std::vector<eng::Ref<MGBeerSausagesSymbol>> symbols;  // oldest first
    eng::Ref<MGBeerSausagesSymbol> currentSymbol;
    float _t = 0.0f;
    float extraTime = 0.0f;
    eng::Vec3 moveVector;
    bool moveInputReady = true;
    bool enableAI = false;  // the hero was the computer's at the last symbol's creation
    float AIhitPosition = 0.0f;
    bool EnableInputDrinking = false;
    float _tInputDrink = 0.0f;
    float _tDrinkScore = 0.0f;
    bool isDrinking = false;
    int numKeyOk = 0;
    eng::Color textColor{1, 1, 1, 1};
    eng::Vec3 posScoreText;
    float _tanimDrinkText = 0.0f;
    bool _showingDrinkText = false;
    int errorCounterDrinkText = 0;
    // Played by touch, the drink is the "Jump" button in the drink button's pictures: it sits on the drink
    // prompt in `GreenColor` while a drink may start, takes the green button's pictures, big, on the drink
    // button while the hero drinks, and gets its own looks back otherwise.
    eng::Ref<eng::PlainSprite> GreenBntSpriteRendererUp, GreenBtnSpriteRendererDown;
    eng::Ref<eng::PlainSprite> YBtnSpriteRendererUp, YBtnSpriteRendererDown;
    eng::Color GreenColor{0, 1, 0, 1};
    eng::Sprite yBtnSpriteUp, yBtnSpriteDown;         // the drink button's own pictures, taken at creation
    eng::Color YColor{1, 1, 1, 1};                    // and its own colour
    eng::Vec3 yBtnSize{1, 1, 1};                      // and its own size
    eng::Ref<MobileInputManager> mobileInputManager;  // none without touch controls

    void Awake() override;
    void Update() override;

    void Initialize();
    void ProcessInput(Character* sender, InputState& inputState);
    void CreateNewSymbol(MGBeerSausagesSymbol::Input inputType);
    bool SymbolInSuccessArea();
    // Whether `symbol` lies inside the ok-area, strictly between its two edges.
    bool InTheOkArea(const MGBeerSausagesSymbol& symbol) const;
    void ExpiredSymbol();
    void NextKey(bool success);
    void PressOK();
    void PressKO();
    void IncSpeed();
    void DecSpeed();
    void UpdatePoints();
    void ScoreOk();
    void ScoreKo();
    void ScoreDrink();
    void ProccessInputDirections(InputState& inputState, bool canClick);
    void ProcessAI();
    void StartDrink();
    bool CanDrink();
    void ProcessInputDrinking(InputState& inputState);
    void UpdateDrinkLogic();
    void UpdateDrinkTextAnim();
    void ShowDrinkText();
    void HideDrinkText();
    void PlayDrinkSound();
    // The drink button's own looks back, and "Jump" back in its place.
    void DrinkButtonReset();
    // The drink button in the highlight colour, with "Jump" on the drink prompt.
    void DrinkButtonHighlight();
    void PressBtnEvent(eng::SpriteAnimator* a, const eng::SpriteClip* clip, int frame);

    // While the contest runs: the lane, open while the hero eats, with the current symbol's input while it
    // lies in the ok-area.
    void ShowIn(PlayerView& view) override;

    // Height of a lane position 0..1.
    float LaneHeight(float progress) const;

private:
    void LaneStep(bool penalise);
    void PlayAt(const std::string& sound);
    eng::Routine IntroDrink();
    eng::Routine OutroDrink();
    eng::Routine ScoreRoutine(bool success, bool drink);
    eng::Routine AIDrinkRoutine();
    eng::Routine DelayedDrinkSound();
    void StartOutroDrink();
    void StopDrinkSound();
    void DressDrinkButton(const eng::Sprite* up, const eng::Sprite* down, const eng::Color& color, float scale);
    eng::Ref<eng::SpriteAnimator> _subscribed;
};

}  // namespace zot
