// Base of the minigames. Only what the game controller, the pause screen and the touch controls use is
// here so far: the running minigame, pausing it from the players' menu buttons, and the camera its touch
// controls are seen through.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng

namespace zot {

class Minigame : public eng::Component {
public:
    bool IsPartyGame = false;  // created while the party mode runs; false for minigames inside a level
    static inline eng::Ref<Minigame> currentMinigame;  // the one entered last, until it goes
    eng::Ref<eng::GameObject> tutorialGo;              // the how-to-play panel, shown again while paused (optional)
    bool isStarted = false;                            // its entry is over: it plays and listens for the pause
    bool isEnded = false;                              // its game is over; set by EndMinigame
    // The camera its touch controls are laid out under; touch rays go through it while it runs (none: the
    // main camera).
    eng::Ref<eng::Camera> MobileMGCamera;

    // Starts the minigame once it has been handed to the game controller: it becomes the running one.
    virtual void Enter();
    // The game is over: called once, by the minigame itself or by the developer cheat.
    void EndMinigame();

    // Whether a player asked for the pause in this frame: the menu button, or on the keyboard the
    // menu's back key; a minigame begun with pads also pauses when the last pad goes.
    bool ListenPauseInput() const;

    // Pauses (time almost stops, the pause screen opens bound to this minigame) or resumes (time runs,
    // the screen closes, and pause requests are ignored for a moment so one press cannot pause again).
    virtual void TogglePause();

    bool isPaused() const { return _isPaused; }
    float pauseCooldown() const { return _pauseCooldown; }
    eng::GameObject* pauseScreen() const { return _pauseScreen.Get(); }

    static constexpr const char* PAUSE_SCREEN = "HUD/HUDPauseMinigame";
    // Not zero: waits and tweens on engine time stand nearly still but never divide by nothing.
    static constexpr float PAUSED_TIME_SCALE = 0.000001f;
    static constexpr float PAUSE_COOLDOWN = 0.5f;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

protected:
    bool _isPaused = false;
    float _pauseCooldown = 0.0f;  // after a resume, the press that resumed must not pause again
    bool _startedWithNoControllers = false;
    eng::Ref<eng::GameObject> _pauseScreen;
};

}  // namespace zot
