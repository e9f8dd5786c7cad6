/*
 * Runs the office fight as a list of phases that hand over through GoToNextPhase. The first two
 * each hold one summoner until his lists are spent, his enemies are gone and he lies stunned; the
 * third brings both back in turns while the boss empties the strong boxes, and ends either in a
 * game over or in a walk to the marks for what follows. Characters are steered by scripts that
 * PlugScript attaches and the fight owns. Callbacks hold a handle to the fight and look the phase
 * up when they fire, since either may have moved on by then.
 */
#include "game/bosses/office/BossFight_BOSS02_CHINATOWN.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/ai/AI.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/bosses/office/CharacterState_BOSSLITTLEITALY.h"
#include "game/bosses/office/CharacterState_STANDUP.h"
#include "game/bosses/office/CharacterState_UNDERTABLE.h"
#include "game/bosses/office/ElevatorDoor.h"
#include "game/bosses/office/HUDStrongBox.h"
#include "game/bosses/office/OfficeFightAIs.h"
#include "game/bosses/office/StrongBox.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterEvents.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/enemies/summoners/CharacterStats_SUMMONER.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

using Self = BossFight_BOSS02_CHINATOWN;
using TT = CharacterStats::TARGET_TYPE;

// The cast also accepts states derived from T, and a null character or state counts as not being
// in it.
template <class T>
bool InState(const Character* c) {
    return c && dynamic_cast<T*>(c->currentState()) != nullptr;
}

void SetCantDie(Character* c, bool on) {
    if (c && c->stats) c->stats->cantDie = on;
}

void FullHealth(CharacterStats_SUMMONER* s) {
    if (s) s->health = s->maxHealth;
}

Character* CharacterOf(CharacterStats_SUMMONER* s) { return s ? s->character() : nullptr; }

template <class T>
T* ChangeTo(Character* c) {
    CharacterStateMachine* m = c ? c->stateMachine.Get() : nullptr;
    return m ? m->ChangeState<T>() : nullptr;
}

// Knocked down with the given push at a speed of the stun's own choosing.
void KnockDown(Character* c, const eng::Vec3& push) {
    if (auto* s = ChangeTo<CharacterState_STUNNED>(c)) s->AddPushForce(push, -1.0f);
}

}  // namespace

void Self::Initialize() {
    BossFight::Initialize();
    // The three stay without computer input until a phase calls TurnOn or TurnOff on them.
    for (Character* c : {tellumo.Get(), fornaxi.Get(), boss.Get()}) CharacterCommander_CPU::ToggleInput(c, false);
    SetCantDie(boss.Get(), true);
}

void Self::BeginFight() {
    SetActive(boss, true);
    bossHasBag = false;
    // Built once: a second BeginFight on the same object reuses these phases with the flags they
    // hold. The order matters as well, because the summon hook of Phase3 finds its phase at index
    // 2.
    if (_phases.empty()) {
        _phases.push_back(std::make_unique<Phase1>());
        _phases.push_back(std::make_unique<Phase2>());
        auto p3 = std::make_unique<Phase3>();
        p3->_phaseMaxTime = p3->_phaseTime = 90.0f;
        _phases.push_back(std::move(p3));
        auto p4 = std::make_unique<Phase4>();
        p4->_phaseMaxTime = p4->_phaseTime = 60.0f;
        p4->_maxNumberOfBossHits = 4;
        _phases.push_back(std::move(p4));
    }
    BossFight::BeginFight();
    if (chairToDestroyOnRestart) SetupAfterRestart();
}

void Self::SetupAfterRestart() {
    eng::Log::Info("************************************* RESTART BOSSFIGHT ");
    if (Character* t = tellumo.Get(); t && tellumoStartPointOnRestart)
        BossFightPhase::SetCharacterPosition(t, tellumoStartPointOnRestart->position());
    if (Game* game = Game::existing()) game->StartRoutine(SetupAfterRestartCR(this));
    SetActive(chairToDestroyOnRestart, false);
}

// The handle is taken by value and so lives in the coroutine itself; after the wait both the fight
// and Tellumo may be gone, which is why they are looked up only then.
eng::Routine Self::SetupAfterRestartCR(eng::Ref<Self> fight) {
    co_await eng::Seconds(0.1666f);
    Character* t = fight ? fight->tellumo.Get() : nullptr;
    if (!t) co_return;
    ChangeTo<CharacterState_CUTSCENE>(t);
    if (CharacterDrawer* d = t->drawer.Get()) {
        // The drawer is enabled and its animators refreshed before the clip is asked for, so that
        // the clip plays on a drawer that is ready.
        d->SetEnabled(true);
        if (auto* def = dynamic_cast<CharacterDrawer_DEFAULT*>(d)) def->RefreshAnimators();
        d->PlayCutsceneAnimation("_cs_stunned");
    }
}

void Self::UpdateFight() {
    BossFight::UpdateFight();
    // Set again on each update, so a different target type given to them elsewhere lasts until the
    // next one at most.
    for (Character* c : {fornaxi.Get(), tellumo.Get()})
        if (c && c->stats) c->stats->targetTypeForOtherAIs = TT::TO_AVOID_PASSIVE;
}

// Takes ownership of the script and gives the AI context a bare pointer to it. A null chart keeps
// the chart already plugged in. Without a CPU commander the script is merely stored.
void Self::PlugScript(Character* character, const char* chart, std::unique_ptr<IAIScriptDelegate> script) {
    auto* cpu = character ? dynamic_cast<CharacterCommander_CPU*>(character->commander.Get()) : nullptr;
    if (cpu) {
        cpu->Initialize();
        if (chart) CharacterCommander_CPU::PlugAIFromCurrentFolder(character, chart);
        CharacterCommander_CPU::ToggleInput(character, true);
        Input_CPU* in = cpu->flowchartInput();
        if (AIContext* ctx = in ? in->context() : nullptr) ctx->SetScriptDelegate(script.get());
    }
    // Kept in _scripts because the context does not own it. Growth of the vector moves the
    // unique_ptrs but not the scripts, so pointers handed out earlier stay valid.
    _scripts.push_back(std::move(script));
}

std::vector<StrongBox*> Self::Boxes() const {
    std::vector<StrongBox*> out;
    // References that no longer lead to a box are left out, so the result can be shorter than
    // strongBoxes, or empty, and callers have to check for that before they index or divide.
    for (const auto& b : strongBoxes)
        if (StrongBox* box = b.Get()) out.push_back(box);
    return out;
}

// ---- the phases' common steps ----

void Self::BossFightPhase_Base::Begin() {
    Self* f = bossFight();
    // Stays null when the character is missing or has stats of another type; the summoner steps
    // below accept null and then do nothing.
    tellumoSummoner = f->tellumo ? dynamic_cast<CharacterStats_TELLUMO*>(f->tellumo->stats.Get()) : nullptr;
    fornaxiSummoner = f->fornaxi ? dynamic_cast<CharacterStats_FORNAXI*>(f->fornaxi->stats.Get()) : nullptr;
    BossFightPhase::Begin();
}

void Self::BossFightPhase_Base::TurnOn(CharacterStats_SUMMONER* summoner, bool setStateToUndertableIfInOtherState) {
    if (!summoner) return;
    Character* c = CharacterOf(summoner);
    // Forced under the table first, he then comes out through the hiding state's own Exit in
    // TurnOn(c) instead of standing up.
    if (setStateToUndertableIfInOtherState && !InState<CharacterState_UNDERTABLE>(c))
        ChangeTo<CharacterState_UNDERTABLE>(c);
    TurnOn(c);
    // The wait is set before ResetTime, so that the restarted timing can take it into account.
    summoner->waitTimeBeforeStartSummon = 2.0f;
    summoner->ResetTime();
    summoner->autoSummon = true;
}

// Brings a character back into play by the way out that suits his state: Exit from under the
// table, a stand-up from a stun, cutscene, chair or desk, and no change from other states. It also
// lifts the invulnerability that TurnOff gave him.
void Self::BossFightPhase_Base::TurnOn(Character* character) {
    if (!character) return;
    CharacterCommander_CPU::ToggleInput(character, true);
    CharacterState* s = character->currentState();
    if (auto* hiding = dynamic_cast<CharacterState_UNDERTABLE*>(s)) {
        hiding->Exit();
    } else if (dynamic_cast<CharacterState_STUNNED*>(s) || dynamic_cast<CharacterState_CUTSCENE*>(s) ||
               dynamic_cast<CharacterState_ON_CHAIR*>(s) || dynamic_cast<CharacterState_UNDERDESK*>(s)) {
        ChangeTo<CharacterState_STANDUP>(character);
    }
    if (character->stats) character->stats->SetInvulnerable(false);
}

void Self::BossFightPhase_Base::TurnOff(Character* character, eng::Transform* forceHidePosition, bool forceToIdle) {
    if (!character) return;
    Self* f = bossFight();
    // Input stays on although he is being turned off: the script plugged in below has to walk him
    // to his table.
    CharacterCommander_CPU::ToggleInput(character, true);
    if (forceToIdle) ChangeTo<CharacterState_IDLE>(character);
    // Tellumo's spot is the default for anyone who is neither Fornaxi nor the boss, and a forced
    // position overrides all three.
    eng::Transform* hide = f->tellumoHidePosition.Get();
    if (character == f->fornaxi.Get()) hide = f->fornaxiHidePosition.Get();
    if (character == f->boss.Get()) hide = f->bossHidePosition.Get();
    if (forceHidePosition) hide = forceHidePosition;
    // The script walks to the spot in front of the table, whose first child is the spot under it.
    eng::Transform* front = hide && hide->parent() ? hide->parent() : hide;
    f->PlugScript(character, CHART_MOVE_UNDER_TABLE, std::make_unique<MoveUnderTheTable>(f, front));
    if (character->stats) character->stats->SetInvulnerable(true);
}

void Self::BossFightPhase_Base::TurnOff(CharacterStats_SUMMONER* summoner) {
    if (!summoner) return;
    TurnOff(CharacterOf(summoner), nullptr, true);
    summoner->autoSummon = false;
}

// Keeps one summoner fighting until he has nothing left to send. While lists remain, a stun is
// undone and he gets 40 health; after that he is knocked down once below 20 percent. Returns true
// when he is stunned with no summoned enemy alive, and false without a character, so the phase
// does not move on.
bool Self::BossFightPhase_Base::HoldSummoner(CharacterStats_SUMMONER* summoner) {
    Character* c = CharacterOf(summoner);
    if (!c) return false;
    if (HUDBossFightBar* bar = bossFight()->bar())
        bar->SetValueOfCurrentPiece(summoner->GetSummonedEnemiesPercentage());
    const bool stunned = InState<CharacterState_STUNNED>(c);
    if (summoner->NotYetSpawnedAllLists()) {
        if (stunned) {
            ChangeTo<CharacterState_STANDUP>(c);
            summoner->health = 40.0f;
        }
    } else if (summoner->currentHPPercentage() < 20.0f && !stunned) {
        KnockDown(c, {0.0f, -1.0f, 0.0f});
    }
    // The state is read afresh and not taken from stunned, since the branches above may just have
    // changed it.
    if (!summoner->CheckEnemiesAlive() && InState<CharacterState_STUNNED>(c)) {
        summoner->autoSummon = false;
        // He leaves with half his health, 100 of 200 for example; Phase3 fills it up before it
        // uses him again.
        summoner->health = summoner->maxHealth * 0.5f;
        return true;
    }
    return false;
}

void Self::BossFightPhase_Base::KnockDownWhenHalfHurt(CharacterStats_SUMMONER* summoner) {
    // Exactly 50 percent is still left alone.
    if (!summoner || summoner->currentHPPercentage() >= 50.0f) return;
    KnockDown(CharacterOf(summoner), {3.0f, -2.0f, 0.0f});
    // The refill keeps the next update from knocking him down again at once, and lets him be
    // floored any number of times during the phase.
    summoner->health = summoner->maxHealth;
}

// ---- phase 1: Fornaxi ----

void Self::Phase1::Begin() {
    BossFightPhase_Base::Begin();
    Self* f = bossFight();
    TurnOn(fornaxiSummoner.Get(), false);
    if (ElevatorDoor* e = f->fornaxiElevator.Get()) e->ArriveAndOpen();
    SetActive(f->boss, true);
    ChangeTo<CharacterState_ON_CHAIR>(f->boss.Get());
    for (Character* c : {f->boss.Get(), f->tellumo.Get(), f->fornaxi.Get()}) SetCantDie(c, true);
}

void Self::Phase1::SetupPlayersAIs() {
    // A hero played by a human keeps his target type; this concerns the computer's partner alone.
    for (Character* hero : {Quab(), Orvanel()})
        if (hero && !IsHuman(hero) && hero->stats) hero->stats->targetTypeForOtherAIs = TT::TO_AVOID_PASSIVE;
}

void Self::Phase1::Update() {
    BossFightPhase_Base::Update();
    if (HoldSummoner(fornaxiSummoner.Get())) bossFight()->GoToNextPhase();
}

// ---- phase 2: Tellumo ----

void Self::Phase2::Begin() {
    BossFightPhase_Base::Begin();
    Self* f = bossFight();
    TurnOn(tellumoSummoner.Get(), false);
    // The elevators change over: Tellumo's arrives as the one that served Fornaxi leaves.
    if (ElevatorDoor* e = f->tellumoElevator.Get()) e->ArriveAndOpen();
    if (ElevatorDoor* e = f->fornaxiElevator.Get()) e->CloseAndLeave();
}

void Self::Phase2::Update() {
    BossFightPhase_Base::Update();
    if (HoldSummoner(tellumoSummoner.Get())) bossFight()->GoToNextPhase();
}

// ---- phase 3: the looting ----

void Self::Phase3::Begin() {
    BossFightPhase_Base::Begin();
    Self* f = bossFight();
    TurnOn(fornaxiSummoner.Get(), false);
    if (ElevatorDoor* e = f->fornaxiElevator.Get()) e->ArriveAndOpen();
    // The clock starts full whenever the phase begins, also when the phase object is used again.
    _phaseTime = _phaseMaxTime;
    SetCantDie(f->tellumo.Get(), true);
    SetCantDie(f->fornaxi.Get(), true);
    SetActive(f->hudStrongBoxTotal, true);
    // HoldSummoner left them at half health, right at the edge of KnockDownWhenHalfHurt, where the
    // first scratch would floor them.
    FullHealth(tellumoSummoner.Get());
    FullHealth(fornaxiSummoner.Get());
    // The phase object can begin more than once, and a second set of handlers would give every
    // summoned enemy two patrol scripts.
    if (_summonHooked) return;
    _summonHooked = true;
    // Every later summon guards the boxes, to the end of the fight; the fight outlives its characters'
    // events only through its handle.
    for (Character* c : {f->tellumo.Get(), f->fornaxi.Get()}) {
        if (!c) continue;
        // The handler outlasts this phase, so it captures the fight's handle instead of this and
        // checks both the length of the list and the type of the phase before using it.
        c->events.OnSummon.Add([fight = eng::Ref<Self>(f)](Character* summoned) {
            if (!fight || fight->GetPhases().size() < 3) return;
            if (auto* p3 = dynamic_cast<Phase3*>(fight->GetPhases()[2].get())) p3->hOnSummon(summoned);
        });
    }
}

void Self::Phase3::SetupPlayersAIs() {
    Self* f = bossFight();
    Character* b = f->boss.Get();
    Character* o = Orvanel();
    // The boss is tied to Orvanel's speed, always 2 faster: a run speed of 6 gives him 8.
    if (b && b->stats && o && o->stats) b->stats->runSpeed = o->stats->runSpeed + 2.0f;
}

void Self::Phase3::StartBoss() {
    // With 90 s on the clock he waits until less than 85 are left, so he sets out just over 5 s
    // into the phase. The flag makes the repeated calls from Update harmless afterwards.
    if (_bossStarted || _phaseTime >= _phaseMaxTime - 5.0f) return;
    Self* f = bossFight();
    Character* b = f->boss.Get();
    if (!b) return;
    TurnOn(b);
    b->SetFaction(Character::Faction::EVIL);
    // Aimed 3 units left of where he is now, on the unscaled clock, so slow motion does not
    // stretch the move.
    eng::Tweens::MoveX(b->transform(), b->transform()->position().x - 3.0f, 0.5f).SetClock(eng::TweenClock::Unscaled);
    f->PlugScript(b, CHART_COLLECT_MONEY, std::make_unique<CollectMoneyFromStrongBox>(f, f->Boxes()));
    if (eng::Transform* chair = f->bossChair.Get()) eng::Tweens::LocalMoveX(chair, 42.4f, 1.0f).SetDelay(0.2f);
    SetCantDie(b, true);
    _bossStarted = true;
}

void Self::Phase3::Update() {
    BossFightPhase_Base::Update();
    Self* f = bossFight();
    const float dt = eng::Time::Delta();
    // Once the ending has begun, the looting, the summons and the bar stand still; just the wait
    // for the boss's arrival is left.
    if (_endingSubPhase) {
        _endingTime += dt;
        // Put on his mark, his run ends there by itself and its end moves the fight on.
        if (_endingTime > MAX_RUN_TO_MARK_TIME && f->cs09b_moveLittleItaly01) {
            // True on the one update that crosses the limit, as the time before this step was
            // still within it. The warning is thus logged once, while the placing below repeats
            // until the phase ends.
            if (_endingTime - dt <= MAX_RUN_TO_MARK_TIME)
                eng::Log::Warning("BOSS02_CHINATOWN: the boss did not reach his mark; he is put there");
            SetCharacterPosition(f->boss.Get(), Utils::GetNavMeshPoint(f->cs09b_moveLittleItaly01->position(), 10.0f));
        }
        return;
    }
    StartBoss();
    _phaseTime -= dt;
    CharacterStats_SUMMONER* t = tellumoSummoner.Get();
    CharacterStats_SUMMONER* fx = fornaxiSummoner.Get();
    // Of 90 s, the summoners take turns until 18 are left, changing over each time more than 10 s
    // have gathered. In the last fifth neither summons by himself, so the field can empty before
    // the end.
    if (_phaseTime > 0.2f * _phaseMaxTime) {
        _alternateTime += dt;
        if (_alternateTime > 10.0f) {
            ElevatorDoor* comes = _alternateFlag ? f->fornaxiElevator.Get() : f->tellumoElevator.Get();
            ElevatorDoor* goes = _alternateFlag ? f->tellumoElevator.Get() : f->fornaxiElevator.Get();
            TurnOn(_alternateFlag ? fx : t, false);
            if (comes) comes->ArriveAndOpen();
            if (goes) goes->CloseAndLeave();
            _alternateTime = 0.0f;
            _alternateFlag = !_alternateFlag;
        }
    } else {
        if (t) t->autoSummon = false;
        if (fx) fx->autoSummon = false;
    }
    const float timeLeft = _phaseTime / _phaseMaxTime;
    // The sum is halved even if one summoner is missing; he counts as 0.
    const float summoned =
        ((t ? t->GetSummonedEnemiesPercentage() : 0.0f) + (fx ? fx->GetSummonedEnemiesPercentage() : 0.0f)) * 0.5f;
    // The larger value wins, so the bar does not fall below the time left: with 45 of 90 s to go
    // and shares of 0.8 and 0.4, it shows 0.6 and not 0.5.
    if (HUDBossFightBar* bar = f->bar()) bar->SetValueOfCurrentPiece(std::max(summoned, timeLeft));
    const bool anyAlive = (t && t->CheckEnemiesAlive()) || (fx && fx->CheckEnemiesAlive());
    // Both conditions are needed: from 9 of 90 s on the phase may end, but it waits past zero for
    // as long as a summoned enemy lives. It stands before the check for empty boxes, so if both
    // hold in one update the heroes win.
    if (timeLeft <= 0.1f && !anyAlive) {
        EndToNextPhase();
        return;
    }
    float money = 0.0f;
    bool allEmpty = true;
    const std::vector<StrongBox*> boxes = f->Boxes();
    for (StrongBox* box : boxes) {
        money += static_cast<float>(box->moneyPercentage);
        allEmpty = allEmpty && box->CheckEmpty();
    }
    Character* b = f->boss.Get();
    // Without boxes allEmpty would still be true, so the list is checked first to keep that from
    // counting as a loss. A stunned boss cannot get away; the loss waits until he is up.
    if (!boxes.empty() && allEmpty && b && !InState<CharacterState_STUNNED>(b)) {
        for (Character* c : {b, f->tellumo.Get(), f->fornaxi.Get()}) CharacterCommander_CPU::ToggleInput(c, false);
        f->SetEnabled(false);
        f->GameOver(f->csBossEscapeWithMoney.Get());
        ChangeTo<CharacterState_EXIT_FROM_ELEVATOR_WITH_MONEY>(b);
        // Locked after the change to the exit state, so that he is already in it when further
        // changes are barred.
        if (b->stateMachine) b->stateMachine->disableChangeState = true;
        return;
    }
    if (HUDStrongBox* total = f->hudStrongBoxTotal.Get(); total && !boxes.empty())
        total->value = money / (static_cast<float>(boxes.size()) * 100.0f);
    KnockDownWhenHalfHurt(t);
    KnockDownWhenHalfHurt(fx);
}

// Gives a newly summoned enemy a patrol that starts from one live box picked at random; ownership
// of the script node passes to the fight's call.
void Self::Phase3::hOnSummon(Character* summonedCharacter) {
    Self* f = bossFight();
    const std::vector<StrongBox*> boxes = f ? f->Boxes() : std::vector<StrongBox*>{};
    if (!summonedCharacter || boxes.empty()) return;
    StrongBox* box = boxes[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(boxes.size())))];
    f->AI_AddAlwaysExectNode(summonedCharacter, std::make_unique<PatrolStrongBoxes>(f, box));
}

void Self::Phase3::EndToNextPhase() {
    // Set first, so that Update takes its ending branch from the next call on and this method is
    // not entered twice.
    _endingSubPhase = true;
    Self* f = bossFight();
    Character* b = f->boss.Get();
    if (b) {
        if (CharacterCommander* cmd = b->commander.Get())
            if (IInput* in = cmd->input()) in->SetActive(false);
        CharacterCommander_CPU::ToggleInput(b, false);
        const eng::Ref<Self> fight(f);
        // Without a mark he is sent to where he already stands, so the run still has a goal.
        const eng::Vec3 to = f->cs09b_moveLittleItaly01 ? f->cs09b_moveLittleItaly01->position() : b->GetPosition();
        CharacterState_CUTSCENE::RunCharacterTo(
            b, Utils::GetNavMeshPoint(to, 10.0f),
            [fight](Character* c) {
                // An arrival that comes in after the fight has stopped or moved to another phase
                // finds no Phase3 and is ignored.
                if (auto* p3 = fight && fight->isRunning() ? dynamic_cast<Phase3*>(fight->currentPhase()) : nullptr)
                    p3->EndToNextPhase_ReachedTargetForCutscene(c);
            },
            "runWithBag", true);
    }
    const std::vector<StrongBox*> boxes = f->Boxes();
    eng::Transform* point = boxes.empty() ? nullptr : boxes.front()->interactionPoint.Get();
    if (point) {
        const auto arrived = [fight = eng::Ref<Self>(f)](Character* c) {
            if (auto* p3 = fight && fight->isRunning() ? dynamic_cast<Phase3*>(fight->currentPhase()) : nullptr)
                p3->EndToNextPhase_ReachedTargetForCutscene_Players(c);
        };
        // The heroes line up around the first box's point on both sides: with the point at x 20,
        // Quab heads for 15 and Orvanel for 22, both 3 lower in z, before the fit to the
        // navigation mesh.
        const eng::Vec3 p = point->position();
        if (Character* q = Quab())
            CharacterState_CUTSCENE::MoveCharacterTo(q, Utils::GetNavMeshPoint(p + eng::Vec3{-5, 0, -3}, 10.0f),
                                                     arrived, "walk", true);
        if (Character* o = Orvanel())
            CharacterState_CUTSCENE::MoveCharacterTo(o, Utils::GetNavMeshPoint(p + eng::Vec3{2, 0, -3}, 10.0f), arrived,
                                                     "walk", true);
    }
    if (b) b->ToggleNavMeshAgent(false);
}

// The boss's arrival alone moves the fight on; the heroes may still be walking.
void Self::Phase3::EndToNextPhase_ReachedTargetForCutscene(Character*) { bossFight()->GoToNextPhase(); }

void Self::Phase3::EndToNextPhase_ReachedTargetForCutscene_Players(Character* character) {
    if (CharacterDrawer* d = character ? character->drawer.Get() : nullptr) {
        // The idle clip is set by name again before it is played, so a hero who arrives stands in
        // the plain idle whatever clip was assigned before.
        d->SetAnimationClipName(CharacterAnimation::IDLE, "idle", true);
        d->PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
    }
}

// The strings are the names the members are bound under; they are separate from the C++ names and
// do not follow when a member is renamed.
static const auto kReg = eng::Register<Self, BossFight>("BossFight_BOSS02_CHINATOWN")
                             .Field("tellumo", &Self::tellumo)
                             .Field("fornaxi", &Self::fornaxi)
                             .Field("boss", &Self::boss)
                             .Field("tellumoHidePosition", &Self::tellumoHidePosition)
                             .Field("fornaxiHidePosition", &Self::fornaxiHidePosition)
                             .Field("bossHidePosition", &Self::bossHidePosition)
                             .Field("exitPositions", &Self::exitPositions)
                             .Field("bossChair", &Self::bossChair)
                             .Field("bossSeatPosition", &Self::bossSeatPosition)
                             .Field("cs09b_moveLittleItaly01", &Self::cs09b_moveLittleItaly01)
                             .Field("tellumoStartPointOnRestart", &Self::tellumoStartPointOnRestart)
                             .Field("chairToDestroyOnRestart", &Self::chairToDestroyOnRestart)
                             .Field("fornaxiElevator", &Self::fornaxiElevator)
                             .Field("tellumoElevator", &Self::tellumoElevator)
                             .Field("strongBoxes", &Self::strongBoxes)
                             .Field("hudStrongBoxTotal", &Self::hudStrongBoxTotal)
                             .Field("csBossEscapeWithMoney", &Self::csBossEscapeWithMoney)
                             .Field("csBossFallAndLoseMoney", &Self::csBossFallAndLoseMoney)
                             .Field("csBossEscapeEnding", &Self::csBossEscapeEnding);

// These two flags are static and outlive any single fight, so a callback is registered that puts
// them back to false. The comma expression merely lets the registration run during static
// initialisation.
static const bool kReset = (eng::Statics::Register([] {
                                Self::bossHasBag = false;
                                Self::CollectMoneyFromStrongBox::canChangeTarget = false;
                            }),
                            true);

}  // namespace zot
