// The rhythm maze's interface: per-player panels, beat bars and button prompts; a beat circle above each
// human player's figure for every beat, whose countdown lights exactly when the beat's window opens; the
// verdicts routed to bar, prompt and circle; and the selector that marks a player's figure at the start.
#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Curve.h"
#include "engine/core/math/Vector.h"
#include "game/minigames/rhythmmaze/MGChorusPlayerControl.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGChorusBar;
class MGChorusButton;
class MGChorusPlayer;
class MGChorusUIManager;
class MGPlayerUI;

// One beat's circle above a human player.
class MGChrousUIPlayerBtn : public eng::Component {
public:
    enum class BTNSTATE { SUCCESS, FAILED, IDLE, EXPIRED };
    BTNSTATE state = BTNSTATE::IDLE;
    float timePreBeat = 4.0f;
    float animLength = 1.0f;  // how long before the window's middle the circle shows
    eng::Ref<eng::SpriteAnimator> circleAnimator;
    eng::Ref<eng::ToolkitSprite> circle, background, front;
    // Over the countdown (0..1): the ring's alpha, and the colours of the background and of the ring
    // (the ring's in the player's hue).
    eng::Curve alphaCircle = eng::Curve::Linear(0, 0, 1, 1);
    eng::Gradient backgroundGradient, circleGradient;
    MGChorusPlayerControl::MGBeat* _beat = nullptr;
    eng::Ref<MGChorusUIManager> UIref;
    int PlayerID = 0;
    bool _canShowButton = false;
    float _playerHue = 0.0f;

    MGChorusPlayerControl::MGBeat* beat() const { return _beat; }
    // The colour in the player's hue, keeping its saturation and value; opaque.
    eng::Color ConvertHue(const eng::Color& colour) const;
    bool canShowButton() const { return _canShowButton; }
    void Start() override;
    void PreBeat();
    void Hide();
    void ShowCirclesAndButton();

private:
    eng::Routine Countdown();
    eng::RoutineHandle _countdown;
};

class MGChorusUIManager : public eng::Component {
public:
    static inline eng::Ref<MGChorusUIManager> instance;
    std::array<eng::Ref<MGChorusBar>, 4> playersBar;
    std::array<eng::Ref<MGPlayerUI>, 4> playersUI;
    std::vector<eng::Ref<MGChorusPlayer>> MGplayers;
    eng::Ref<eng::GameObject> circleTemplate;
    std::array<std::vector<eng::Ref<MGChrousUIPlayerBtn>>, 4> circlesPlayer;
    eng::Ref<eng::GameObject> buttonTemplate;
    std::array<eng::Ref<MGChorusButton>, 4> playersButtons;
    float _timePreBeat = 4.0f;

    void Awake() override;
    void OnDestroy() override;
    void InitUI(const std::vector<MGChorusPlayer*>& players, float timePreBeat);
    void NewBeat(MGChorusPlayerControl::MGBeat* beat, int playerID);
    void PressSuccess(MGChorusPlayerControl::MGBeat* beat, int idPlayer);
    void PressFail(MGChorusPlayerControl::MGBeat* beat, int idPlayer);
    void ShowButton(int player, MGChorusPlayerControl::MGBeat* beat);
    // Waits until the player's prompt is off and the beat is over two seconds old, then sets the prompt;
    // a direction prompt fades in over what is left of the beat's lead-in. Ends when the game or the beat
    // goes. Start it with StartRoutine.
    eng::Routine ShowButtonCR(int player, MGChorusPlayerControl::MGBeat* beat);
    void ShowDirectionsForPlayer(int idPlayer);
    void ChangeIntonation(int player, float intonation) { (void)player, (void)intonation; }
    void GameOver();
    void Victory();
    void ExplodeCircle(MGChrousUIPlayerBtn* circle);
    void DestroyAllCricles();
    // The next beat shown is a forced one: every player gets the same beats, so player 0's oldest circle
    // tells, and without circles (no human in slot 0) the oldest beat of the first human does.
    bool NextForceMove() const;

    const std::vector<eng::Ref<MGChrousUIPlayerBtn>>& CirclesOf(int player) const;
    MGChorusButton* ButtonOf(int player) const;
    MGChorusPlayer* PlayerOf(int id) const;

private:
    MGChrousUIPlayerBtn* FindCircle(const MGChorusPlayerControl::MGBeat* beat);
    bool Pending(int player, const MGChorusPlayerControl::MGBeat* beat) const;
    bool WantsDirections(int player) const;
};

class MGChorus_PlayerSelector : public eng::Component {
public:
    eng::Ref<eng::SpriteAnimator> animator;
    eng::Ref<MGChorusPlayer> _target;
    eng::Vec3 offset{0, 0, 3};
    int targetID = 0;

    void Start() override;
    void LateUpdate() override;

private:
    eng::Routine HideLater();
};

}  // namespace zot
