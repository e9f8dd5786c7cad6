// The banana boat: boats loaded with banana piles sail a fixed distance while their two characters walk
// along the deck to keep them level and clear the crocodiles, birds and leaks that board them. Inside a
// story level one boat sails with the story's two heroes; in the party two boats race with two seats each.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "game/minigames/base/Minigame.h"

namespace eng {
class Renderer;
class Transform;
}  // namespace eng

namespace zot {

class Bananaboat;
class MGButtonHint;

class MGBananaboat : public Minigame {
public:
    static inline eng::Ref<MGBananaboat> instance;
    std::vector<eng::Ref<Bananaboat>> bananaboatList;  // always two; the second is the party's other boat
    float playerSpeedMultiplier = 6.666f;              // walking speed, and the base of the piles' sliding
    bool playerControlAI = true;                       // a lone story human may drive both characters
    bool dualCharacterControl = false;
    eng::AudioInstance _sfxBananaEngine;
    eng::AudioInstance _sfxWaterAmbience;
    eng::Ref<eng::Renderer> waterMask12;  // optional
    eng::Ref<eng::Renderer> waterMask34;  // optional
    eng::Ref<MGButtonHint> quabJoypadButton;
    eng::Ref<MGButtonHint> orvanelJoypadButton;
    eng::Ref<eng::Transform> bg_clouds, bg_mountains, bg_trees, bg_island;
    eng::Ref<eng::Transform> hippos_bg, hippos_mg, hippos_fg;

    void MyAwake() override;
    void Enter() override;
    eng::Routine IntroCutscene_CR() override;
    void OnInitializationEnd() override;
    eng::Routine OnMinigameEnd_ZephrunFixEverything_CR() override;
    eng::Routine OnMinigameEnd_WinLooseAnims_CR() override;
    void Exit() override { Minigame::Exit(); }
    bool IsPlayerWinner(const std::vector<MGPlayer*>& players) override;
    void MyUpdate() override;
    void OnControllerConnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerConnected(e); }
    void OnControllerPreDisconnect(const eng::ControllerEventArgs* e) override {
        Minigame::OnControllerPreDisconnect(e);
    }
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerDisconnected(e); }
    void MyOnDestroy() override;

    void OnBoatArrived(Bananaboat* boat);
    void OnBoatLoseAllBananas(Bananaboat* boat);
    bool CheckEndCondition() const;
    void End();
    void InitBoatPartyGame();
    void InitBoatStory();
    void UpdateBackground();

    // What every part of the boat asks before it moves: a minigame exists and it is paused.
    static bool PauseTest();
    Bananaboat* Boat(int i) const;

private:
    bool DualControlWanted() const;
};

}  // namespace zot
