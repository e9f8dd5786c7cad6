// The airboat shooter: each seat steers an airboat across a walled stretch of water, picks up floating
// ammunition boxes and throws them at the other boats; a boat that loses its hit points is out. In the
// party every seat has a boat of its own colour; inside a story level the heroes' boat (id 0) fights
// computer-driven opponents. The game dresses the boats for the mode, watches for the end, gives the
// places and unlocks the survivor and untouched achievements; boats, boxes and the pictures reach it
// through `instance`.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "game/minigames/base/Minigame.h"

namespace eng {
class Camera;
}

namespace zot {

class MGAirboats_Airboat;
class MGAirboats_BulletBox;
class MGAirboats_CharacterGfx;
class MGAirboats_SpriteRotation;

class MGAirboats : public Minigame {
public:
    static inline eng::Ref<MGAirboats> instance;
    std::vector<eng::Ref<MGAirboats_BulletBox>> BulletBoxList;
    std::vector<eng::Ref<MGAirboats_Airboat>> AirboatList;           // the heroes' boat (id 0) first
    std::vector<eng::Ref<MGAirboats_Airboat>> AirboatDestroyedList;  // in the order they went out
    std::vector<std::string> HpSpriteList;                           // the hit-point bar: 0 full .. 5 the last sixth
    eng::Ref<MGAirboats_CharacterGfx> char_quab_template, char_orvanel_template, char_quabAlt_template,
        char_orvanelAlt_template, char_quabAndOrvanel_template, char_orvanelAndQuab_template, char_alien_template;
    std::vector<eng::Ref<MGAirboats_SpriteRotation>> playerColorsTemplate;  // hulls by player slot
    eng::AudioInstance _ambientEventIstance;
    eng::Ref<eng::Camera> screenCamera;

    static constexpr const char* ACHIEVEMENT_SURVIVOR = "ACHIEVEMENT_32";   // never drove forward
    static constexpr const char* ACHIEVEMENT_UNTOUCHED = "ACHIEVEMENT_33";  // full hit points
    static constexpr float NEAR = 99.0f;  // boxes and boats farther than this are not "near"

    void MyAwake() override;
    void Enter() override;
    eng::Routine IntroCutscene_CR() override;
    void OnInitializationEnd() override;
    eng::Routine OnMinigameEnd_ZephrunFixEverything_CR() override;
    eng::Routine OnMinigameEnd_ShowResults() override;
    void Exit() override { Minigame::Exit(); }
    bool IsPlayerWinner(const std::vector<MGPlayer*>& players) override;
    void MyUpdate() override;
    void OnControllerConnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerConnected(e); }
    void OnControllerPreDisconnect(const eng::ControllerEventArgs* e) override {
        Minigame::OnControllerPreDisconnect(e);
    }
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerDisconnected(e); }
    void MyOnDestroy() override;
    // The throw is the heavy attack, which shares the keyboard's menu back key: only the pause button pauses.
    bool PausesOnKeyboardBack() const override { return false; }

    // The nearest floating box within reach; without one the list's first box, whatever its state.
    // `passOver`: a box the requesting boat has given up on, never the answer while another one floats.
    MGAirboats_BulletBox* GetNearestBulletBox(const MGAirboats_Airboat* requesting,
                                              const MGAirboats_BulletBox* passOver = nullptr) const;
    // The nearest other boat within reach (out or not); the requesting boat when there is none.
    MGAirboats_Airboat* GetNearestAirboat(MGAirboats_Airboat* requesting) const;
    bool CheckEndCondition() const;

    // ---- the rules, on plain values ----
    // The game is over once every human boat is out, or one boat or none is left.
    static bool EndConditionHolds(int destroyedHumanBoats, int destroyedBoats, int boats, int humanSlots);
    // The score of a boat: 2, 4, 6 ... by the order it went out (0 first), 10 for a boat still afloat (-1).
    static int ScoreFor(int outIndex);
    // The achievement a person's boat earns at the end: none for a computer boat or one that is out.
    static const char* AchievementFor(bool cpu, float hp, float maxHP, bool movedForward);

    MGAirboats_Airboat* Boat(int i) const;

private:
    void PartySetUp();
    void StorySetUp();
    void Dress(MGAirboats_Airboat* boat, MGAirboats_CharacterGfx* crew, MGAirboats_SpriteRotation* hull);
    void GiveScoresAndEnd();
};

}  // namespace zot
