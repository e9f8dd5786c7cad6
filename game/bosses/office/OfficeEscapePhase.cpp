// The office fight's last phase: the boss, without his bag, hides and makes runs for a free elevator;
// hits on the way count, and enough of them with the boss back under cover win the fight.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"
#include "game/bosses/office/CharacterState_UNDERTABLE.h"
#include "game/bosses/office/ElevatorDoor.h"
#include "game/bosses/office/HUDStrongBox.h"
#include "game/bosses/office/OfficeFightAIs.h"
#include "game/bosses/office/StrongBox.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/movement/CharacterState_WALK.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/Director.h"
#include "game/combat/rules/QuabRules.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/GameStats.h"
#include "game/core/Utils.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDArrowDirection.h"

namespace zot {
namespace {

using Self = BossFight_BOSS02_CHINATOWN;
using Phase4 = Self::Phase4;

// Measured along the floor, ignoring height.
constexpr float kNearElevator = 6.666f;
// Seconds spent under the table before each run.
constexpr float kHideBeforeRun = 4.0f;
constexpr float kStunnedStandUp = 3.0f;
// Added to the enemy's own radius, so an enemy of radius 1 flees from within 141 units of Quab.
constexpr float kFleeRadius = 140.0f;

template <class T>
bool InState(const Character* c) {
    // The cast also accepts derived states, so the boss's own
    // CharacterState_UNDERTABLE_BOSSLITTLEITALY counts as CharacterState_UNDERTABLE.
    return c && dynamic_cast<T*>(c->currentState()) != nullptr;
}

float FlatDistance(const eng::Vec3& a, const eng::Vec3& b) {
    eng::Vec3 d = a - b;
    d.y = 0.0f;
    return d.Length();
}

// Keeps the summoner on his feet: knocked down below half health, up again after lying a while.
void WatchSummoner(Phase4& phase, CharacterStats_SUMMONER* summoner, float& stunnedTime) {
    Character* c = summoner ? summoner->character() : nullptr;
    if (!c) return;
    if (InState<CharacterState_STUNNED>(c)) {
        stunnedTime += eng::Time::Delta();
        if (stunnedTime > kStunnedStandUp) {
            phase.TurnOn(c);
            stunnedTime = 0.0f;
        }
    }
}

void KeepOnlySecondList(CharacterStats_SUMMONER* summoner) {
    if (!summoner || summoner->enemiesLists.empty()) return;
    // A summoner given a single list keeps it rather than running none.
    const std::size_t keep = summoner->enemiesLists.size() > 1 ? 1 : 0;
    std::vector<CharacterStats_SUMMONER::EnemiesList> one;
    one.push_back(summoner->enemiesLists[keep]);
    // The list is copied out before the old vector is replaced, and its link is cleared because an
    // index into the old vector would no longer fit the new one.
    one.front().nextListIndex = -1;
    summoner->enemiesLists = std::move(one);
    summoner->ResetList();
}

}  // namespace

void Phase4::Begin() {
    BossFightPhase_Base::Begin();
    Self* f = bossFight();
    Character* b = f->boss.Get();
    if (b) {
        // The boss is made passive before the cutscene starts, but also vulnerable and EVIL, as
        // this phase is scored by hits on him. Elevators, summoners and combat rules are set up in
        // BeginAfterCutscene.
        CharacterCommander_CPU::ToggleInput(b, false);
        if (b->stateMachine) b->stateMachine->ChangeState<CharacterState_CUTSCENE>();
        if (b->stats) b->stats->SetInvulnerable(false);
        b->SetFaction(Character::Faction::EVIL);
    }
    StartCutscene(f->csBossFallAndLoseMoney.Get(), eng::Routine{}, eng::Routine{});
    if (HUDBossFightBar* bar = f->bar())
        if (eng::SlicedSprite* bg = bar->hintTextBGSprite.Get()) bg->SetColor({0.0f, 0.0f, 0.0f, 0.3666f});
}

void Phase4::BeginAfterCutscene(Cutscene*) {
    Self* f = bossFight();
    bossHasBag = false;
    // The number of hits needed depends on the difficulty and is cut to a whole number; without
    // GameStats the previous value stays.
    if (GameStats* stats = GameStats::instance())
        _maxNumberOfBossHits =
            static_cast<int>(stats->BOSS02_CHINATOWN_bossHitsNeededToSuccess.GetValueByCurrentDifficulty());
    TurnOff(f->boss.Get(), nullptr, false);
    TurnOn(fornaxiSummoner.Get(), false);
    TurnOn(tellumoSummoner.Get(), false);
    if (ElevatorDoor* e = f->tellumoElevator.Get()) e->CloseAndLeave();
    if (ElevatorDoor* e = f->fornaxiElevator.Get()) e->CloseAndLeave();
    for (StrongBox* box : f->Boxes()) box->Done();
    SetActive(f->hudStrongBoxTotal, false);
    for (CharacterStats_SUMMONER* s : {static_cast<CharacterStats_SUMMONER*>(fornaxiSummoner.Get()),
                                       static_cast<CharacterStats_SUMMONER*>(tellumoSummoner.Get())}) {
        if (!s) continue;
        // The two summoners cannot be killed in this phase. They start it with full health and are
        // only knocked down, so WatchSummoner can bring them back.
        s->cantDie = true;
        s->health = s->maxHealth;
    }
    KeepOnlySecondList(fornaxiSummoner.Get());
    KeepOnlySecondList(tellumoSummoner.Get());
    if (Character* b = f->boss.Get(); b && b->stats) b->stats->isStunnable = false;
    if (Director::exists()) {
        Director* d = Director::instance();
        d->RemoveRule<QUAB_SCRUM_RULE>();
        d->RemoveRule<QUAB_BACK_RULE>();
    }
}

bool Phase4::CheckLastAttempt() {
    // With 5 hits needed this is false up to 3 hits. From the 4th it is true while summoned
    // enemies are alive, which keeps the boss under the table until they are beaten. Update stops
    // automatic summoning at the same count, so their number can run out.
    if (_numberOfBossHits < _maxNumberOfBossHits - 1) return false;
    return (tellumoSummoner && tellumoSummoner->CheckEnemiesAlive()) ||
           (fornaxiSummoner && fornaxiSummoner->CheckEnemiesAlive());
}

bool Phase4::IsPlayerNearElevator(ElevatorDoor* elevatorDoor) {
    // True means the door is no use for a run, not just that a hero is close: a door that does not
    // exist, or is already open or arriving, is refused as well.
    if (!elevatorDoor) return true;
    const eng::Vec3 at = elevatorDoor->transform()->position();
    for (Character* hero : {Quab(), Orvanel()})
        if (hero && FlatDistance(hero->transform()->position(), at) < kNearElevator) return true;
    return elevatorDoor->state == ElevatorDoor::STATE::OPEN || elevatorDoor->state == ElevatorDoor::STATE::ARRIVING;
}

void Phase4::hOnEnemyRunAway(Character* character) {
    if (character) character->gameObject()->SetActive(false);
}

void Phase4::SendEnemiesAway() {
    Self* f = bossFight();
    Character* quab = Quab();
    // Without Quab, a level manager or an exit nobody is sent away.
    if (!quab || !LevelManager::exists() || f->exitPositions.empty()) return;
    // A copy: a fleeing enemy's commander may leave the list while we walk it.
    const LevelManager::CommanderList evil = LevelManager::instance()->GetCommandersByFaction(Character::Faction::EVIL);
    const int exits = static_cast<int>(f->exitPositions.size());
    for (const auto& cmd : evil) {
        Character* c = cmd ? cmd->character() : nullptr;
        // The boss and his two summoners stay; Update deals with them separately.
        if (!c || c == f->boss.Get() || c == f->tellumo.Get() || c == f->fornaxi.Get()) continue;
        const float radius = c->stats ? c->stats->radius : 0.0f;
        if (FlatDistance(c->transform()->position(), quab->transform()->position()) >= radius + kFleeRadius) continue;
        // The leaving enemies are worth a line, not an error: nothing went wrong.
        eng::Log::Warning("------- " + c->gameObject()->name());
        CharacterCommander_CPU::ToggleInput(c, false);
        eng::Transform* exit =
            f->exitPositions[static_cast<std::size_t>(exits > 1 ? eng::Random::Int(0, exits - 1) : 0)].Get();
        if (!exit) continue;
        CharacterState_CUTSCENE::RunCharacterTo(c, exit->position(), &Phase4::hOnEnemyRunAway, "run", true);
        // Locked last, after RunCharacterTo has been asked to start the run, so that a later state
        // change cannot interrupt it.
        if (c->stateMachine) c->stateMachine->disableChangeState = true;
    }
}

// Alternates between hiding and running. Under the table _hiddenTime grows; past the limit a door
// is chosen and _runningAway is set. A hit or a blocked door ends the run, sends the boss back and
// restarts the count.
void Phase4::Update() {
    BossFightPhase_Base::Update();
    Self* f = bossFight();
    Character* b = f->boss.Get();
    const float dt = eng::Time::Delta();
    _elevatorRandomTime += dt;
    // The preferred door is drawn again every 3 seconds and kept in between, so the choice does
    // not flicker from frame to frame.
    if (_elevatorRandomTime > 3.0f) {
        _elevatorRandomTime = 0.0f;
        _elevatorRandom = eng::Random::Int(0, 100) < 50;
    }
    if (InState<CharacterState_UNDERTABLE>(b)) {
        // Time counts only while he is really in the hiding state, so the way back to the table
        // does not shorten the wait.
        _hiddenTime += dt;
        if (_numberOfBossHits >= _maxNumberOfBossHits) {
            f->Success();
            // Nothing below may run once the fight is won.
            return;
        }
    }
    // The bar shows the share of hits left: with 4 needed and 1 landed it stands at 0.75. The
    // check on the maximum avoids a division by zero.
    if (HUDBossFightBar* bar = f->bar(); bar && _maxNumberOfBossHits > 0)
        bar->SetValueOfCurrentPiece(static_cast<float>(_maxNumberOfBossHits - _numberOfBossHits) /
                                    static_cast<float>(_maxNumberOfBossHits));
    KnockDownWhenHalfHurt(tellumoSummoner.Get());
    KnockDownWhenHalfHurt(fornaxiSummoner.Get());
    WatchSummoner(*this, tellumoSummoner.Get(), _tellumoStunnedTime);
    WatchSummoner(*this, fornaxiSummoner.Get(), _fornaxiStunnedTime);

    if (_runningAway) {
        if (InState<CharacterState_HITTED>(b)) {
            TurnOff(b, nullptr, true);
            _numberOfBossHits += 1;
            // The hit state can last several frames; clearing the flag in the first one makes each
            // run cost him one hit at most.
            _runningAway = false;
            _hiddenTime = 0.0f;
            BossLittleItalyGrumble(b);
            // From one hit before the end no new enemies are summoned automatically, which lets
            // CheckLastAttempt turn false once the present ones are beaten.
            if (_numberOfBossHits >= _maxNumberOfBossHits - 1) {
                if (tellumoSummoner) tellumoSummoner->autoSummon = false;
                if (fornaxiSummoner) fornaxiSummoner->autoSummon = false;
            }
            // On the last hit the summoners and their enemies are taken out of the fight here, but
            // Success waits until the boss is hidden again.
            if (_numberOfBossHits >= _maxNumberOfBossHits) {
                if (tellumoSummoner) tellumoSummoner->SetEnabled(false);
                if (fornaxiSummoner) fornaxiSummoner->SetEnabled(false);
                CharacterCommander_CPU::ToggleInput(f->tellumo.Get(), false);
                CharacterCommander_CPU::ToggleInput(f->fornaxi.Get(), false);
                SendEnemiesAway();
            }
        }
        // _runningAway is tested again because the block above may have just cleared it. The walk
        // test matters as well: IsPlayerNearElevator is also true for a door that is arriving or
        // open, so a boss who has stopped walking to call the elevator is not turned back by it.
        if (!_runningBack && _runningAway && IsPlayerNearElevator(_elevatorDoor.Get()) &&
            InState<CharacterState_WALK>(b)) {
            TurnOff(b, nullptr, true);
            _runningBack = true;
            _runningAway = false;
            _hiddenTime = 0.0f;
            BossLittleItalyGrumble(b);
        }
    } else {
        if (_hiddenTime > kHideBeforeRun && !CheckLastAttempt()) {
            ElevatorDoor* door = _elevatorRandom ? f->fornaxiElevator.Get() : f->tellumoElevator.Get();
            // If the preferred door is blocked the other is tried. With both blocked no run
            // starts, and since _hiddenTime is not reset the choice is repeated on the next frame.
            if (IsPlayerNearElevator(door))
                door = _elevatorRandom ? f->tellumoElevator.Get() : f->fornaxiElevator.Get();
            _elevatorDoor = door;
            if (door && !IsPlayerNearElevator(door) && b) {
                TurnOn(b);
                f->PlugScript(b, CHART_COLLECT_MONEY, std::make_unique<RunAwayToElevator>(f, door));
                _runningAway = true;
                if (ElevatorDoor* fe = f->fornaxiElevator.Get(); fe && fe->button)
                    if (HUDArrowDirection* arrow = fe->button->arrow.Get()) SetActive(arrow, true);
                if (auto* d = dynamic_cast<CharacterDrawer_ENEMYBASE*>(b->drawer.Get()))
                    d->BorderBlink({1.0f, 1.0f, 1.0f, 1.0f}, 2.0f);
            }
            _runningBack = false;
        }
        for (ElevatorDoor* door : {f->fornaxiElevator.Get(), f->tellumoElevator.Get()})
            if (door) door->Close();
    }
    // Reaching the end of the elevator exit loses the fight. This stands outside both branches, so
    // it is noticed whatever _runningAway says.
    if (auto* exit = b ? dynamic_cast<CharacterState_EXIT_FROM_ELEVATOR*>(b->currentState()) : nullptr;
        exit && exit->done) {
        CharacterCommander_CPU::ToggleInput(b, false);
        f->SetEnabled(false);
        f->GameOver(nullptr);
    }
}

}  // namespace zot
