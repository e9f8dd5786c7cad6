// The cutscene player and its logic item. A cutscene takes the level away from the players: it calms and
// revives the heroes, hides the HUD, walks (or warps) the heroes and any secondary actors to their marks,
// plays its timeline and watches it, then gives everything back 0.2 s before the last frame and reports
// the end. LCutscene plays the cutscene on its own object and leaves by GoOnCutsceneEnd when it ends.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector.h"
#include "engine/timeline/TimelineDirector.h"
#include "game/levels/logic/LevelLogic.h"

namespace zot {

class CameraArea;
class Character;
class Cutscene;

enum class QuabAndOrvanelIntroType { WALK = 0, WARP = 1 };

class Cutscene : public eng::Component {
public:
    using CUTSCENE_EVENT = eng::Event<Cutscene*>;

    // A secondary character brought to a mark before the timeline starts.
    struct ActorToPlace {
        eng::Ref<Character> character;
        eng::Ref<eng::Transform> target;
        float waitBeforeStandup = 2.0f;  // a lying actor stays down this long first
        std::string standupAnimation;
        float standupAnimTime = 1.0f;
        std::string walkAnimation = "walk";
        std::string endAnimation = "idle";
        float speed = 5.0f;  // walk speed while going to the mark
        bool destinationOK = false;
    };

    // The cutscene playing now; hero switching, co-operative moves and hints stay off while it is set.
    static Cutscene* currentCutscene() { return currentCutscene_.Get(); }
    // Back to a fresh run's value (registered with the class-wide resets).
    static void ResetStatics() { currentCutscene_ = nullptr; }

    eng::Ref<eng::TimelineDirector> director;
    CUTSCENE_EVENT OnEnd;                        // raised last when the cutscene ends
    eng::Ref<eng::Transform> startQuabPosition;  // none: the hero stays where he is
    eng::Ref<eng::Transform> startOrvanelPosition;
    QuabAndOrvanelIntroType quabAndOrvanelIntroType = QuabAndOrvanelIntroType::WALK;
    std::vector<ActorToPlace> actorsToPlace;
    eng::Ref<Character> otherPlayer;  // a further character held for the length of the cutscene
    eng::SceneEvent<> onCutsceneEnd;
    bool DropItemsOnStart = true;
    bool HideUIOnStart = true;
    int musicParamOnBegin = 1;  // -1 leaves the music alone
    int musicParamOnEnd = 0;
    bool setActorsToIdleStateOnEnd = true;
    bool setCameraBackToPreviousStateOnEnd = true;

    void Begin();
    void End();
    void SetAllActorPlaced() { areAllActorPlaced = true; }
    bool AllSecondaryActorsPlaced() const;
    static void DropDraggableItem(Character* character);
    static void FallbackCharacterStateToIdle(Character* character);
    static eng::Vec3 GetMoveVector(Character* character, const eng::Vec3& target);

    bool directorPlay() const { return _directorPlay; }
    bool allActorPlaced() const { return areAllActorPlaced; }
    Character* quab() const { return quab_.Get(); }
    Character* orvanel() const { return orvanel_.Get(); }

    void Awake() override;
    void Update() override;

    // Seconds before the timeline's end at which the cutscene hands the level back.
    static constexpr double END_MARGIN = 0.2;
    // Placing gives up on secondary actors after this much unscaled time.
    static constexpr double ACTORS_TIMEOUT = 10.0;

private:
    eng::Routine Prepare();
    eng::Routine PlaceActor(int index);
    void ActorArrived(int index, bool stoodUp);
    static void InstallDirectorHook();

    eng::Ref<Character> quab_;
    eng::Ref<Character> orvanel_;
    eng::Ref<CameraArea> previousArea;
    double _startTimeoutActorsToPlace = 0.0;
    bool _directorPlay = false;
    bool areAllActorPlaced = false;
    bool _heroesTaken = false;
    std::vector<float> keptWalkSpeeds_;

    static inline eng::Ref<Cutscene> currentCutscene_;
};

class LCutscene : public LogicItem {
public:
    std::string GoOnCutsceneEnd;
    eng::Ref<Cutscene> cutscene;

    void Execute() override;
    void OnEndCutscene();
    void DebugInfo() const;

    std::optional<LogicItemType> logicItemType() const override { return LogicItemType::CUTSCENE; }
    void LinksToCheck(std::vector<const std::string*>& out) const override;
    const char* checkPrefix() const override { return "LOGIC CHECK: cutscene Item "; }
};

}  // namespace zot
