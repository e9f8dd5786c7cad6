// Boss fights: a scene component that runs an ordered list of phases, drives the boss bar of the HUD,
// raises the music's "Boss" section and tells the level logic how the fight went. Every fight of the
// game derives from it and appends its own phases before the base BeginFight runs. The class-wide
// restart values survive a reload after game over, which is how a retry resumes at a checkpoint phase.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "game/bosses/fight/BossFightPhase.h"
#include "game/core/ZotCONSTS.h"

namespace zot {
namespace ZFC {
class AINode;
}

class Character;
class Cutscene;
class HUDBossFightBar;

// The four things a fight tells its listeners; an event nobody listens to is simply skipped.
struct BossFightEvents {
    ZotCONSTS::VOID_EVENT OnBegin;
    ZotCONSTS::VOID_EVENT OnEnd;
    ZotCONSTS::VOID_EVENT OnSuccess;
    ZotCONSTS::VOID_EVENT OnFailed;
};

class BossFight : public eng::Component {
public:
    static inline int restartFromPhaseID = 0;                // the next BeginFight of any fight starts here; 0: none
    static inline bool lastPlayedNodeWasABossFight = false;  // set at every begin: a second begin is a retry

    std::string baseMusic;       // music the level's player switches to while the fight runs; empty: none
    int musicParamOnBegin = -1;  // value of the music's "Boss" section at begin; -1 leaves it alone
    int startingPhaseID = 0;     // overwritten for good by a restart phase
    BossFightEvents events;
    eng::Vec3 barHudLocalPosition{0.0f, -300.0f, 0.0f};

    ~BossFight() override;

    int currentPhaseID() const { return _currentPhaseID; }
    BossFightPhase* currentPhase() const { return _currentPhase; }
    HUDBossFightBar* bar() const;
    std::vector<std::unique_ptr<BossFightPhase>>& GetPhases() { return _phases; }
    bool isRunning() const { return _isRunning; }
    bool initialized() const { return _initialized; }

    virtual void Initialize();
    virtual void OnDestroyClear();
    virtual void BeginFight();
    virtual void SetupAfterRestart() {}
    virtual void UpdateFight();
    virtual void EndFight();
    virtual void Success();
    virtual void Fail();
    virtual void SkipToEnd();

    // An index past the list ends the fight with success; neither form touches currentPhaseID.
    BossFightPhase* ChangePhase(int ID);
    BossFightPhase* ChangePhase(BossFightPhase* phase);
    // A phase outside the list, owned by the fight from now on.
    template <class T>
    T* ChangePhase() {
        auto owned = std::make_unique<T>();
        T* phase = owned.get();
        _extraPhases.push_back(std::move(owned));
        ChangePhase(static_cast<BossFightPhase*>(phase));
        return phase;
    }
    template <class T>
    bool IsCurrentPhase() const {
        return dynamic_cast<T*>(_currentPhase) != nullptr;
    }
    void GoToNextPhase();
    void hPlayerManagerChanged();

    // Game over now, or once the given cutscene has played; the fight itself keeps running.
    void GameOver(Cutscene* endingCutScene);
    // Gives a computer-driven character's flowchart runner a node that runs every frame, keyed by its class.
    void AI_AddAlwaysExectNode(Character* character, std::unique_ptr<ZFC::AINode> node);
    Character* GetRandomPlayerTarget() const;
    void StopPlayersInputForSeconds(float seconds, eng::Vec3 moveVectorOrvanel, eng::Vec3 moveVectorQuab);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    bool _initialized = false;
    bool _isRunning = false;
    std::vector<std::unique_ptr<BossFightPhase>> _phases;
    BossFightPhase* _currentPhase = nullptr;  // one of _phases or _extraPhases; both live as long as the fight
    int _currentPhaseID = 0;
    eng::Ref<HUDBossFightBar> _bar;

private:
    std::vector<std::unique_ptr<BossFightPhase>> _extraPhases;  // phases changed to by type
    eng::EventToken _playersToken = 0;
};

}  // namespace zot
