// One phase of a boss fight: the fight's rules for a stretch of the fight. The base gives every phase a
// clock, the splash that names it, a hint that shows by itself after a while, the emptying of the
// previous phase's bar piece, and a hand-over to a cutscene in the middle of the phase. Fights nest their
// phases as classes of their own and override the virtual steps they need, calling the base first.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace zot {

class BossFight;
class Character;
class Cutscene;

class BossFightPhase {
public:
    BossFightPhase() = default;
    BossFightPhase(const BossFightPhase&) = delete;
    BossFightPhase& operator=(const BossFightPhase&) = delete;
    virtual ~BossFightPhase() = default;

    bool addToBar = true;       // whether the phase has a piece on the boss bar
    bool autoShowHint = true;   // whether the hint shows by itself after _showHintTime
    bool isFirstPhase = false;  // begun while the fight had no phase: no splash, and the skipped ones are cleared

    BossFight* bossFight() const { return _bossFight; }
    float phaseCurrentTime() const { return _phaseCurrentTime; }
    bool splashTextDone() const { return _splashTextDone; }
    bool hintDone() const { return _hintDone; }
    bool cutsceneIsRunning() const { return _cutsceneIsRunning; }
    float showHintTime() const { return _showHintTime; }
    void SetShowHintTime(float seconds) { _showHintTime = seconds; }

    virtual void Initialize(BossFight* bossFight);
    virtual void Begin();
    // May run twice at the end of a fight that was skipped to its end.
    virtual void End();
    virtual void Update();
    virtual void hPlayerManagerChanged();
    virtual void SetupPlayersAIs() {}
    // Puts the scene into the state the phases before this one would have left (a retry begins here).
    virtual void ClearPreviousPhase() {}
    virtual void BeginAfterCutscene(Cutscene* cutscene);

    void ShowHint();
    // Hands the phase to a cutscene: the phase clock, splash and hint wait until the cutscene has ended
    // and the routine given to run beside it has cleared _duringCutsceneRoutineRunning.
    Cutscene* StartCutscene(Cutscene* cutscene, eng::Routine preCutsceneRoutine, eng::Routine duringCutsceneRoutine);
    void OnCutsceneEnd(Cutscene* cutscene);
    static void SetCharacterPosition(Character* character, const eng::Vec3& position);

protected:
    BossFight* _bossFight = nullptr;  // the fight owns the phase, so it outlives it
    float _phaseCurrentTime = 0.0f;   // engine frame time; stands still while a cutscene runs in the phase
    bool _splashTextDone = false;
    float _showHintTime = 4.0f;
    bool _hintDone = false;
    bool _duringCutsceneRoutineRunning = false;  // the routine beside the cutscene clears it as its last step
    bool _cutsceneIsRunning = false;

    // Routines of the phase run on the game controller and may outlive the phase: they look at this
    // before touching it again.
    std::weak_ptr<void> life() const { return _life; }

private:
    static eng::Routine CutsceneCR(BossFightPhase* self, std::weak_ptr<void> life, eng::Ref<Cutscene> cutscene,
                                   eng::Routine pre, eng::Routine during);
    static eng::Routine AfterCutsceneCR(BossFightPhase* self, std::weak_ptr<void> life, eng::Ref<Cutscene> cutscene);

    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace zot
