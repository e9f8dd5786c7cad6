// A human's race buggy control: reads the player's throttle and steering each physics step and drives
// the buggy's controller with them, honks, rumbles the pad, and hands the buggy to the computer driver
// (after a long flight, a respawn or the finish) and back. Before the player's first touch of the
// throttle it drives nothing at all.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class InputPlayer;
class Renderer;
}  // namespace eng

namespace zot {

class CarController;
class Player;

class CarUserControl : public eng::Component {
public:
    enum class RepairCommandListType { UP = 11, RIGHT = 12, DOWN = 13, LEFT = 14 };

    bool isControlledByAI = false;
    eng::Ref<CarController> m_Car;
    eng::Ref<CarUserControl> MyFriend;      // the other human's buggy, for the two-player respawn
    eng::Ref<eng::Renderer> myAtlasDrawer;  // what blinks after the finish: the buggy's drawn body
    Player* playerOne = nullptr;
    Player* playerTwo = nullptr;
    int playerIndex = 0;
    std::string car_horn_path = "event:/VEHICLE/Dunebuggy/Horn_B";
    eng::AudioInstance horn;
    bool isDumb = true;  // no throttle given yet
    eng::Tween twFade;
    int iRepair = 0;
    std::array<RepairCommandListType, 5> RepairCommandList{};
    std::vector<eng::Ref<eng::GameObject>> RepairArrowSpriteRenderers;
    bool isVibrating = false;

    eng::InputPlayer* rePlayerOne() const;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;
    // The player's buggy among the view's mounts, whoever has its wheel now: its speed and heading, and in
    // a race its lap and place.
    void ShowTheBuggy(PlayerView& view);

    void GiveControlToAI();
    void GiveControlToPlayer();
    void TeleportToFriend();
    void TeleportFriend();
    void ResetRotation();
    void VibrateGamepad(float forceRight, float forceLeft, float duration);
    virtual void FadeIn();
    virtual void FadeOut();
    void InitCommandList();
    void PlayRepairEvent(float intensity);
    void ToggleGamePadTriggerHint(bool) {}

    // The throttle a human gives this step: the axis, cut during the respawn pause.
    static float ScaledThrottle(float axis);
    // Whether the scene has touch controls, and the touch layer's arrows (x right and left, z up and
    // down) each as -1, 0 or +1: both arrows of a pair held give nothing.
    static bool TouchControls();
    static eng::Vec3 TouchArrows();
    // The horn's touch button or the horn action went down, or up, this frame.
    static bool HornDown(eng::InputPlayer* p);
    static bool HornUp(eng::InputPlayer* p);
    static eng::Vec3 RepairCommandRotation(RepairCommandListType c);

private:
    // Puts the buggy back on its tracker's route `behind` units behind `reference` progress.
    void PutBackOnRoute(float referenceProgress);
};

}  // namespace zot
