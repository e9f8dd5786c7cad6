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

namespace eng {
class GameObject;
class Template;
class Transform;
}  // namespace eng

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
    // Back to a fresh run's values: the next fight starts at its first phase and is no retry. Registered
    // with eng::Statics; a run that leaves its level for the menu or the map calls it too.
    static void ResetStatics();

    std::string baseMusic;       // music the level's player switches to while the fight runs; empty: none
    int musicParamOnBegin = -1;  // value of the music's "Boss" section at begin; -1 leaves it alone
    int startingPhaseID = 0;     // overwritten for good by a restart phase
    BossFightEvents events;
    eng::Vec3 barHudLocalPosition{0.0f, -300.0f, 0.0f};
    std::vector<eng::Ref<Character>> _henchmens;  // the men the fight sent on; pruned only at a spawn try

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
    void DropBossMusic();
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
    // A character's health in percent; none counts as 0, so that a missing boss never holds a phase.
    static float HealthPercentage(const Character* c);
    const std::vector<eng::Ref<Character>>& henchmens() const { return _henchmens; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // The fight's phases in their order, built at the first begin only: a retry begins the same fight
    // again. True when they were built now.
    template <class... Phases>
    bool BuildPhases() {
        if (!_phases.empty()) return false;
        (_phases.push_back(std::make_unique<Phases>()), ...);
        return true;
    }
    // Forgets the henchmen who are gone or switched off.
    void PruneHenchmen();
    // A henchman from the template on the walkable floor near `point`: active, counted by the beat'em-up
    // and one of the fight's henchmen; none when the template makes no object or no character.
    Character* SpawnHenchmanAt(const eng::Transform& point, const std::shared_ptr<const eng::Template>& t);
    // The same for an object already made from a henchman's template, wherever it stands.
    Character* EnlistHenchman(eng::GameObject* go);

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

// A fight the scene holds one of, reached class-wide by its phases and scripts while it lives.
template <class Fight>
class BossFightOf : public BossFight {
public:
    static inline eng::Ref<Fight> instance;

    void Awake() override { instance = static_cast<Fight*>(this); }
    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
        BossFight::OnDestroy();
    }
};

}  // namespace zot
