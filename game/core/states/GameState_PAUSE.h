// The pause menu: locks menu input to the player who opened it, plays the CRT rewind effect behind the
// menu, holds the tweens and the pause snapshot, and fades back into play.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/camera/H725.h"
#include "game/core/states/GameState.h"
#include "game/ui/menu/GUIContainer.h"
#include "game/ui/menu/GUIElement.h"

namespace zot {

class GameState_PAUSE : public GameState {
public:
    // Input player id of who opened the menu; -1: every player drives the menu. Class-wide.
    static inline int caller = -1;
    // True while the pause menu itself is the game's state (not the game-over screen, which derives from
    // it): behind it nothing in play thinks, drives or counts its time.
    static bool IsUp();

    eng::Ref<H725> h725;
    eng::Ref<eng::Renderer> quadRenderer;             // the screen quad; its parent is scaled by the animations
    std::vector<eng::Ref<eng::Renderer>> titleTexts;  // their "_EnterAnimation" goes to 1 on begin
    eng::Ref<GUIContainer> mainWindow;
    eng::Ref<GUIContainer> dropWindow;
    eng::Ref<GUIContainer> controlsWindow;
    eng::Ref<GUISelectableElement> defaultSelection;
    eng::Ref<eng::GameObject> switchButton;
    eng::Ref<eng::GameObject> switchQuabPortrait;
    eng::Ref<eng::GameObject> switchOrvanelPortrait;

    void Begin() override;
    void End() override;
    void Update() override;
    void OnDestroy() override;
    virtual void MyDestroy() {}

    void BeginResume();
    void UpdateSwitchButton();
    void EnableMenuInputsForAllPlayers();

    // Menu handlers, bound to the pause menu's buttons in the scene.
    void hButtonSelect();
    void hClickOnDrop();
    void hClickOnControls();
    void hBackFromDrop();
    void hBackFromControls();
    void hBackFromMain();
    void hClickOnRestart();
    void hClickOnBackToMainMenu();
    void hSwitch();

    bool fading() const { return fading_; }

protected:
    void BeginPause();  // the steps shared with the game-over state
    eng::EventToken padToken_ = 0;

private:
    eng::Routine Animate(float fromDepth, float toDepth, float fromZ, float toZ, float rate);
    eng::Routine FadeOut();
    H725* Crt();
    void OpenMain();

    float changeTimer_ = 0.0f;   // seconds since the CRT effect last changed direction
    float changePeriod_ = 1.0f;  // then a random whole number of seconds from 4 to 7
    bool fading_ = false;
    eng::AudioInstance pauseSnapshot_;
};

}  // namespace zot
