/*
 * Runs the alien fight as a chain of four phases, each with its own routine that keeps sending
 * henchmen. The shared base watches the alien's health and hands over to the next phase, whose
 * Begin sets the alien's power and health. The last phase replaces that watch with its own: on
 * defeat it stops the spawning, sends the henchmen away and reports success after a delay.
 */
#include "game/bosses/theater/BossFight_BOSS05_THEATER.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "game/ai/AI.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/enemies/alien/states/CharacterState_ALIEN.h"

namespace zot {
namespace {

using Self = BossFight_BOSS05_THEATER;
using CT = CharacterStats_ALIEN::COMBAT_TYPE;
using MS = CharacterStats_ALIEN::MENTAL_STATE;
using BS = InputState::ButtonState;

}  // namespace

void Self::BeginFight() {
    BuildPhases<Phase1, Phase2, Phase3, Phase4>();
    BossFight::BeginFight();
    // The phases' hints are long: they sit lower on the bar than the other fights' do.
    if (HUDBossFightBar* b = bar(); b && b->hintText) b->hintText->transform()->SetLocalPosition({0.0f, 92.0f, 0.0f});
}

CharacterStats_ALIEN* Self::alienStats() const { return CharacterStats_ALIEN::Get(enemyAlien.Get()); }

Character* Self::SpawnHenchman() {
    PruneHenchmen();
    // "More than": one beyond the cap may still come, so that the stage never empties while the last of
    // a full group goes down.
    if (static_cast<int>(_henchmens.size()) > maxHenchemenQty || henchmenSpawnPoints.empty() ||
        henchmanTemplates.empty())
        return nullptr;
    // The draw's upper end is exclusive, so n itself never comes up. Point and template are drawn
    // independently, and an empty reference in either means no henchman this time.
    const auto pick = [](std::size_t n) { return static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(n))); };
    eng::Transform* point = henchmenSpawnPoints[pick(henchmenSpawnPoints.size())].Get();
    auto t = henchmanTemplates[pick(henchmanTemplates.size())].Get();
    if (!point || !t) return nullptr;
    return SpawnHenchmanAt(*point, t);
}

void Self::SendHenchmenAway() {
    for (const auto& h : _henchmens) {
        auto script = std::make_unique<Phase4::RunAway>(this);
        // The commander gets a bare pointer, so a plugged script is kept in _scripts. Moving the
        // unique_ptr leaves the script at the same address; one that was not plugged is freed
        // here.
        if (CharacterCommander_CPU::PlugAIWithScript(h.Get(), RUN_AWAY_CHART, script.get()))
            _scripts.push_back(std::move(script));
    }
}

// ---- the phases' common rules ----

void Self::BossFightPhase_Base::Begin() {
    BossFightPhase::Begin();
    // The routine gets a weak token of the phase's life, so its loop can end when the phase is
    // gone.
    if (Game* game = Game::existing()) _spawnEnemyCR = game->StartRoutine(SpawnHenchmenCR(this, life()));
}

// Spawns first and waits afterwards, so a phase asks for its first henchman without the 2 s delay.
// The token is tested before each spawn because self is a bare pointer.
eng::Routine Self::BossFightPhase_Base::SpawnHenchmenCR(BossFightPhase_Base* self, std::weak_ptr<void> life) {
    while (!life.expired()) {
        self->bossFight()->SpawnHenchman();
        co_await Game::StopOnPause{};
        co_await Game::WaitForSecondsWithPause(self->_hencmanSpawnTime);
    }
}

void Self::BossFightPhase_Base::StopSpawn() {
    if (Game* game = Game::existing(); game && _spawnEnemyCR) game->StopRoutine(_spawnEnemyCR);
    // With the handle cleared, a second call does nothing: the last phase stops the spawning on
    // the alien's defeat, and End calls this again.
    _spawnEnemyCR = {};
}

void Self::BossFightPhase_Base::Update() {
    BossFightPhase::Update();
    PhaseUpdate();
}

void Self::BossFightPhase_Base::End() {
    BossFightPhase::End();
    StopSpawn();
}

void Self::BossFightPhase_Base::PhaseUpdate() {
    Self* f = bossFight();
    Character* alien = f->enemyAlien.Get();
    if (HUDBossFightBar* bar = f->bar()) bar->SetValueOfCurrentPieceFromCharacterHP(alien, true, 0.1f);
    // The threshold itself counts: at 75 with a maximum health of 400, the change is due from 300
    // down.
    if (!alien || HealthPercentage(alien) > static_cast<float>(hpThreshold)) return;
    CharacterStats_ALIEN* stats = f->alienStats();
    if (!stats) return;
    // The change waits for the alien to be out of its hit reel and out of its rage or rest: cut into, a
    // rage would end in a reset the next phase never asked for.
    const bool hit = dynamic_cast<CharacterState_HITTED_ALIEN*>(alien->currentState()) != nullptr;
    if (!hit && stats->mentalState == MS::DEFAULT) {
        // Only locals are used after this call, so nothing is read from a phase that has just been
        // told to give way.
        f->GoToNextPhase();
        stats->GoWaitNextPhase();
    } else {
        // The threshold stays passed, so the check repeats each frame until the alien is free to
        // change.
        stats->interPhase = true;
    }
}

// With a maximum health of 400 and 50 percent, health becomes 200, even if the last blow had left
// 180.
void Self::BossFightPhase_Base::ArmAlien(CT combatType, float healthPercent) {
    CharacterStats_ALIEN* stats = bossFight()->alienStats();
    if (!stats) return;
    stats->combatType = combatType;
    // Exactly the threshold the phase before ended at: a blow that went past it does not carry over.
    stats->health = stats->maxHealth / 100.0f * healthPercent;
}

// Switches on the alien and the horde. ArmAlien is not called, so the alien keeps the power and
// health it has.
void Self::Phase1::Begin() {
    BossFightPhase_Base::Begin();
    Self* f = bossFight();
    if (Character* alien = f->enemyAlien.Get()) alien->gameObject()->SetActive(true);
    SetActive(f->enemiesHorde, true);
    hpThreshold = 75;
}

void Self::Phase2::Begin() {
    BossFightPhase_Base::Begin();
    ArmAlien(CT::TELEKINETIC, 75.0f);
    hpThreshold = 50;
}

void Self::Phase3::Begin() {
    BossFightPhase_Base::Begin();
    ArmAlien(CT::PSYCHIC, 50.0f);
    hpThreshold = 25;
}

void Self::Phase4::Begin() {
    BossFightPhase_Base::Begin();
    ArmAlien(CT::BOTH, 25.0f);
    hpThreshold = 0;
}

void Self::Phase4::Update() {
    // Skips the shared base's Update on purpose: the last phase has no next one to hand over to.
    BossFightPhase::Update();
    Self* f = bossFight();
    switch (_state) {
        case STATE::GAME: {
            Character* alien = f->enemyAlien.Get();
            if (HUDBossFightBar* bar = f->bar()) bar->SetValueOfCurrentPieceFromCharacterHP(alien, true, 0.0f);
            // A missing or switched-off alien counts as beaten too, so the fight cannot hang on an
            // alien that is gone.
            if (!alien || HealthPercentage(alien) <= 0.0f || !alien->gameObject()->activeInHierarchy()) {
                _state = STATE::PRE_CUTSCENE;
                StopSpawn();
                f->SendHenchmenAway();
            }
            break;
        }
        case STATE::PRE_CUTSCENE:
            // Counting starts on the frame after the defeat, as the state changes inside the other
            // case.
            _preCStime += eng::Time::Delta();
            if (_preCStime > SUCCESS_DELAY) f->Success();
            break;
    }
}

// With no spawn point, or an empty first one, the mover is given no goal.
Self::Phase4::RunAway::RunAway(Self* bossFight) : _bossFight(bossFight) {
    _moveTo.maxDist = 0.2f;
    if (bossFight && !bossFight->henchmenSpawnPoints.empty())
        if (eng::Transform* exit = bossFight->henchmenSpawnPoints.front().Get()) _moveTo.SetObject(exit->gameObject());
}

bool Self::Phase4::RunAway::ProcessAI(AIContext& context) {
    // Keeps the exec-always nodes from running over the pad this script fills.
    context.execAlwaysNodes = false;
    _moveTo.Exec(context);
    context.inputState.run = BS::PRESSING;
    return true;
}

static const auto kReg = eng::Register<Self, BossFight>("BossFight_BOSS05_THEATER")
                             .Field("enemyAlien", &Self::enemyAlien)
                             .Field("enemiesHorde", &Self::enemiesHorde)
                             .Field("maxHenchemenQty", &Self::maxHenchemenQty)
                             .Field("henchmanTemplates", &Self::henchmanTemplates)
                             .Field("henchmenSpawnPoints", &Self::henchmenSpawnPoints);

}  // namespace zot
