/*
 * Runs the part all phases share: clock, splash, self-showing hint and a cutscene in mid-phase.
 * Update does nothing while _cutsceneIsRunning is set. StartCutscene has CutsceneCR raise that
 * flag, and the cutscene's OnEnd leads through OnCutsceneEnd to AfterCutsceneCR, which lowers it.
 * These routines run on the Game and can outlive the phase, so they carry its life token and test
 * it after a wait before touching the phase.
 */
#include "game/bosses/fight/BossFightPhase.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/levels/cutscenes/Cutscene.h"

namespace zot {

void BossFightPhase::Initialize(BossFight* bossFight) { _bossFight = bossFight; }

void BossFightPhase::Begin() {
    SetupPlayersAIs();
    // During Begin the fight's current phase is still the one that ended: none for the first of a run.
    if (_bossFight && !_bossFight->currentPhase()) ClearPreviousPhase();
    if (HUDBossFightBar* bar = _bossFight ? _bossFight->bar() : nullptr) bar->HideHint();
}

void BossFightPhase::End() {
    if (HUDBossFightBar* bar = _bossFight ? _bossFight->bar() : nullptr)
        bar->TurnOffPhase(_bossFight->currentPhaseID());
}

void BossFightPhase::Update() {
    if (_cutsceneIsRunning) return;
    if (!_splashTextDone && !isFirstPhase) {
        if (_bossFight) {
            const int id = _bossFight->currentPhaseID();
            // With three phases, id 2 is final (2 >= 3 - 1) and id 1 is not.
            const bool finalPhase = id >= static_cast<int>(_bossFight->GetPhases().size()) - 1;
            if (HUDBossFightBar* bar = _bossFight->bar()) bar->ShowPhaseSplashText(id, finalPhase);
        }
        _splashTextDone = true;
    }
    _phaseCurrentTime += eng::Time::Delta();
    // The clock skips cutscene time, so the default limit of 4 means four seconds of play.
    // ShowHint sets _hintDone, so this fires once.
    if (autoShowHint && _phaseCurrentTime > _showHintTime && !_hintDone) ShowHint();
}

void BossFightPhase::hPlayerManagerChanged() { SetupPlayersAIs(); }

void BossFightPhase::BeginAfterCutscene(Cutscene*) {}

void BossFightPhase::ShowHint() {
    if (_bossFight) {
        const std::string id =
            _bossFight->gameObject()->name() + "_HINT" + std::to_string(_bossFight->currentPhaseID());
        if (HUDBossFightBar* bar = _bossFight->bar()) bar->ShowHint(id);
    }
    _hintDone = true;
}

Cutscene* BossFightPhase::StartCutscene(Cutscene* cutscene, eng::Routine preCutsceneRoutine,
                                        eng::Routine duringCutsceneRoutine) {
    if (!cutscene) return nullptr;
    Game* game = Game::instance();
    // Without a Game nothing can run the routine: the cutscene comes back not begun and with no
    // handler added.
    if (!game) return cutscene;
    std::weak_ptr<void> alive = life();
    cutscene->OnEnd.Add([this, alive](Cutscene* ended) {
        if (!alive.expired()) OnCutsceneEnd(ended);
    });
    game->StartRoutine(CutsceneCR(this, alive, eng::Ref<Cutscene>(cutscene), std::move(preCutsceneRoutine),
                                  std::move(duringCutsceneRoutine)));
    return cutscene;
}

eng::Routine BossFightPhase::CutsceneCR(BossFightPhase* self, std::weak_ptr<void> life, eng::Ref<Cutscene> cutscene,
                                        eng::Routine pre, eng::Routine during) {
    // Raised before the pre routine, so the phase clock already stands still while that runs.
    self->_cutsceneIsRunning = true;
    if (pre.valid()) co_await std::move(pre);
    if (life.expired()) co_return;
    if (during.valid()) {
        // Raised before the routine starts, so that one finishing at once can still clear it
        // afterwards.
        self->_duringCutsceneRoutineRunning = true;
        if (Game* game = Game::instance()) game->StartRoutine(std::move(during));
    }
    eng::Log::Info("------- CUTSCENE BEGIN -------------");
    if (Cutscene* c = cutscene.Get()) c->Begin();
}

void BossFightPhase::OnCutsceneEnd(Cutscene* cutscene) {
    if (Game* game = Game::instance()) game->StartRoutine(AfterCutsceneCR(this, life(), eng::Ref<Cutscene>(cutscene)));
}

eng::Routine BossFightPhase::AfterCutsceneCR(BossFightPhase* self, std::weak_ptr<void> life,
                                             eng::Ref<Cutscene> cutscene) {
    while (true) {
        // Tested on every round before the flag is read, as the phase may have been destroyed
        // during the wait.
        if (life.expired()) co_return;
        if (!self->_duringCutsceneRoutineRunning) break;
        co_await eng::EndOfFrame;
    }
    // Lowered before the hook, so that a cutscene started from BeginAfterCutscene can raise it
    // again without losing it here.
    self->_cutsceneIsRunning = false;
    self->BeginAfterCutscene(cutscene.Get());
    co_await eng::EndOfFrame;
}

void BossFightPhase::SetCharacterPosition(Character* character, const eng::Vec3& position) {
    if (!character) return;
    character->transform()->SetPosition(position);
    // The agent is moved along with the transform, so that both agree on where the character
    // stands.
    if (eng::NavAgent* agent = character->navMeshAgent()) agent->Warp(position);
}

}  // namespace zot
