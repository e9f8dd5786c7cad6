// The car chase's manager: the one scene component that runs the chase. It owns the chase phase every car
// reads (-1 opening, 0 pursuit, 1 truck reached, 2 alongside the truck, 5 exit reached), the street's lane
// centres, the progress bar of the chase HUD, the two game-over rules (the truck past the work area while
// pursued, the truck more than 100 away once reached), the timing of new traffic, the opening and
// truck-reached lines and the heroes' random crash remarks. It starts by itself with the scene; its timed
// sequences run on the level's game controller and hold while the game is paused.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class GameObject;
class TextMesh;
class Transform;
}  // namespace eng

namespace zot {

class Chase_NPC_Spawner;
class Horns_StreetDecorations;

class MG_Chase_Manager : public eng::Component, public ShownInTheView {
public:
    static MG_Chase_Manager* Instance() { return instance_.Get(); }

    bool isQuabDriving = true;                          // the first hero drives, the second rides beside him
    eng::Ref<eng::TextMesh> orvanelText, quabText;      // where each hero's lines show
    eng::Ref<eng::TextMesh> driverText, passengerText;  // chosen from the two above
    eng::Ref<eng::TextMesh> orvanelText_Russian, quabText_Russian, orvanelText_Chinese, quabText_Chinese;
    eng::Ref<Chase_NPC_Spawner> carNpcSpawner;
    eng::Ref<Horns_StreetDecorations> decorationsSpawner;
    eng::Ref<eng::Transform> CarRoot;       // the heroes' car
    eng::Ref<eng::Transform> BossRoot;      // the truck
    eng::Ref<eng::GameObject> workingArea;  // its z is the goal of the pursuit
    float StartZ = 0.0f;
    std::array<float, 4> StreetLanesX{7.0f, 11.0f, 15.0f, 19.0f};  // lane 0 (top of the screen) to lane 3
    float _timerUpdateObstaclesSpawn = 0.0f;
    float lastCarZ = 0.0f;
    float lastCarZDecorations = 0.0f;
    eng::Ref<eng::GameObject> cadillacIcon, bossIcon;  // markers on the progress bar, along their parent's x
    eng::Ref<eng::GameObject> HUD_CHASE;
    float distance = 0.0f;  // between the heroes' car and the truck, this frame
    float barLenght = 720.0f;
    float MaxDistanceSecondPhase = 100.0f;
    int chase_phase = -1;
    bool areTalking = false;
    int iDialogue_GenericCrash_Driver = 0;
    std::array<std::string, 4> ID_Dialogue_GenericCrash_Driver{"CS_CHASE04_06", "CS_CHASE03_T_05", "CS_CHASE04_01",
                                                               "CS_CHASE03_T_06"};
    int iDialogue_GenericCrash_Passenger = 0;
    std::array<std::string, 8> ID_Dialogue_GenericCrash_Passenger{"CS_CHASE03_B_03", "CS_CHASE03_B_01", "CS_CHASE04_02",
                                                                  "CS_CHASE04_04",   "CS_CHASE03_04",   "CS_CHASE04_03",
                                                                  "CS_CHASE03_02",   "CS_CHASE04_05"};

    float GoalZ() const;
    float CadillacDistance() const;
    float BossDistance() const;
    float MaxDistance() const;
    float UnitDistance() const;
    float UnitDistanceSecondPhase() const { return barLenght / MaxDistanceSecondPhase; }

    void InitDriverAndPassenger();
    void TruckReached();
    void CrashDialogue();
    void CloseCrashDialogue();
    void CheckPointReached() {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // The street's four lanes, beside the heroes' car.
    void ShowIn(PlayerView& view) override;

    void UpdateGui();
    void UpdateNPCSpawn();
    void UpdateDecorationsSpawn();

    static eng::Routine OpeningCutscene(eng::Ref<MG_Chase_Manager> self);
    static eng::Routine TruckReachedRoutine(eng::Ref<MG_Chase_Manager> self);
    static eng::Routine Dialogue_GenericCrash(eng::Ref<MG_Chase_Manager> self);
    static eng::Routine Dialogue_TooSlow_01(eng::Ref<MG_Chase_Manager> self);
    static eng::Routine Dialogue_TooSlow_02(eng::Ref<MG_Chase_Manager> self);

private:
    static inline eng::Ref<MG_Chase_Manager> instance_;
    eng::RoutineHandle crashRemark_;
    bool crashRemarkRunning_ = false;

    // Starts a sequence on the level's game controller (on the manager when the scene has none).
    eng::RoutineHandle Run(eng::Routine r);
    float CarZ() const;
    float BossZ() const;
};

}  // namespace zot
