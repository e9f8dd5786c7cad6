#include "game/devtools/testers/BossFightTester.h"

#include <algorithm>
#include <memory>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {
namespace {

Character* BossOf(BossFightPhase* phase) {
    auto* fight = dynamic_cast<BossFight_TEST*>(phase->bossFight());
    return fight ? fight->boss.Get() : nullptr;
}

// Each piece shows its share of the boss's health; a sliver stays while the share is not quite gone.
void ShowBossHealth(BossFightPhase* phase, Character* boss) {
    BossFight* fight = phase->bossFight();
    if (HUDBossFightBar* bar = fight ? fight->bar() : nullptr)
        bar->SetValueOfCurrentPieceFromCharacterHP(boss, true, 0.05f);
}

}  // namespace

void BossFight_TEST::BeginFight() {
    _phases.clear();
    _phases.push_back(std::make_unique<BossFightPhase_TEST_A>());
    _phases.push_back(std::make_unique<BossFightPhase_TEST_B>());
    // The boss waits in the level until his fight begins.
    if (Character* b = boss.Get()) CharacterCommander_CPU::ToggleInput(b, true);
    BossFight::BeginFight();
}

void BossFightPhase_TEST_A::Begin() {
    BossFightPhase::Begin();
    eng::Log::Info("PHASE A");
}

void BossFightPhase_TEST_A::Update() {
    BossFightPhase::Update();
    eng::Log::Info("PHASE A Update ");
    Character* boss = BossOf(this);
    CharacterStats* s = boss ? boss->stats.Get() : nullptr;
    if (!s) return;
    ShowBossHealth(this, boss);
    if (s->currentHPPercentage() <= BossFight_TEST::FIRST_PHASE_HP) bossFight()->GoToNextPhase();
}

void BossFightPhase_TEST_B::Begin() {
    BossFightPhase::Begin();
    // From here on a retry after game over begins at this phase.
    BossFight::restartFromPhaseID = BossFight_TEST::CHECKPOINT_PHASE;
    eng::Log::Info("PHASE B");
}

void BossFightPhase_TEST_B::ClearPreviousPhase() {
    BossFightPhase::ClearPreviousPhase();
    // A retry finds the boss as the first phase leaves him: at half health at most.
    Character* boss = BossOf(this);
    if (CharacterStats* s = boss ? boss->stats.Get() : nullptr)
        s->health = std::min(s->health, s->maxHealth * BossFight_TEST::FIRST_PHASE_HP * 0.01f);
}

void BossFightPhase_TEST_B::Update() {
    BossFightPhase::Update();
    Character* boss = BossOf(this);
    CharacterStats* s = boss ? boss->stats.Get() : nullptr;
    if (!s) return;
    ShowBossHealth(this, boss);
    if (s->health <= 0.0f) bossFight()->GoToNextPhase();
}

void BossFightTester::Update() {
    if (!_started) {
        _started = true;
        if (fight == nullptr) fight = gameObject()->AddComponent<BossFight_TEST>();
        if (BossFight* f = fight.Get()) f->BeginFight();
        return;
    }
    // A fight component updates itself while enabled; a disabled one is stepped from here.
    if (BossFight* f = fight.Get(); f && !f->enabled()) f->UpdateFight();
}

static const auto kRegFight =
    eng::Register<BossFight_TEST, BossFight>("BossFight_TEST").Field("boss", &BossFight_TEST::boss);
static const auto kRegTester =
    eng::Register<BossFightTester, eng::Component>("BossFightTester").Field("fight", &BossFightTester::fight);

}  // namespace zot
