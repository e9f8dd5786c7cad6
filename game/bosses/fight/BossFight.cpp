/*
 * Carries a boss fight from BeginFight through its phases to Success or Fail, which both finish in
 * EndFight. While it runs, Update passes each frame to the current phase; GoToNextPhase moves
 * along the list, and stepping past its end wins the fight. Two class-wide values link one attempt
 * to the next: BeginFight uses up the restart phase and notes that a fight was begun. The
 * remaining methods are helpers for fights and phases: adding henchmen, choosing a hero to target,
 * holding player input and ending the game.
 */
#include "game/bosses/fight/BossFight.h"

#include <algorithm>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneLoader.h"
#include "game/ai/AI.h"
#include "game/ai/AINode.h"
#include "game/audio/AudioManager.h"
#include "game/audio/LevelMusic.h"
#include "game/bosses/fight/HUDBossFightBar.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/input/Input_CPU.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/ClassName.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/devtools/StateDump.h"
#include "game/levels/cutscenes/Cutscene.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"

namespace zot {
namespace {

Character* Hero(bool agile) {
    LevelManager* level = LevelManager::exists() ? LevelManager::instance() : nullptr;
    if (!level) return nullptr;
    return agile ? level->orvanel.Get() : level->quab.Get();
}

// Held in the cutscene state and walked along the given vector; a machine that refuses keeps its state.
void HoldInCutscene(Character* hero, const eng::Vec3& moveVector) {
    CharacterStateMachine* m = hero ? hero->stateMachine.Get() : nullptr;
    if (!m) return;
    if (auto* held = m->ChangeState<CharacterState_CUTSCENE>()) held->ForceMoveToKeep(moveVector);
}

void BackToIdle(const eng::Ref<Character>& hero) {
    if (CharacterStateMachine* m = hero.Get() ? hero->stateMachine.Get() : nullptr)
        m->ChangeState<CharacterState_IDLE>();
}

// The vectors come by value because the routine goes on after its caller has returned, when
// references could dangle. The heroes are held as Refs for the same reason: one may be gone when
// the wait is over, and BackToIdle then skips him.
eng::Routine StopPlayersInputCR(float seconds, eng::Vec3 moveVectorOrvanel, eng::Vec3 moveVectorQuab) {
    const eng::Ref<Character> quab(Hero(false));
    const eng::Ref<Character> orvanel(Hero(true));
    HoldInCutscene(quab.Get(), moveVectorQuab);
    HoldInCutscene(orvanel.Get(), moveVectorOrvanel);
    co_await eng::RealSeconds(seconds);
    BackToIdle(quab);
    BackToIdle(orvanel);
}

constexpr const char* kStars = "*************************************************";
constexpr const char* kTail = " ***********************************";

}  // namespace

BossFight::~BossFight() = default;

HUDBossFightBar* BossFight::bar() const { return _bar.Get(); }

void BossFight::Initialize() { _initialized = true; }

// Start and BeginFight can come in either order; the flag makes whichever is first do the setup.
// An override of Initialize has to set it too, or the setup runs twice.
void BossFight::Start() {
    if (!_initialized) Initialize();
}

void BossFight::Update() {
    if (_isRunning) UpdateFight();
}

void BossFight::OnDestroy() { OnDestroyClear(); }

void BossFight::OnDestroyClear() {
    // The event is class-wide and outlives this component, so a listener left on it would be
    // called on a destroyed fight. A token of 0 means not subscribed.
    if (_playersToken) PlayerManager::OnChange().Remove(_playersToken);
    _playersToken = 0;
    if (eng::Application::IsPlaying()) AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, 0.0f);
}

void BossFight::BeginFight() {
    eng::Log::Info(std::string(kStars) + " BEGIN FIGHT! 1" + kTail);
    if (!_initialized) Initialize();
    eng::Log::Info(std::string(kStars) + " BEGIN FIGHT! 2" + kTail);
    _bar = HUDBossFightBar::Create(this);
    // Used once, then cleared. A restart value of 2 makes startingPhaseID 2 and goes back to 0, so
    // a later begin of this same object starts at phase 2 as well.
    if (restartFromPhaseID != 0) {
        startingPhaseID = restartFromPhaseID;
        restartFromPhaseID = 0;
    }
    _currentPhaseID = startingPhaseID;
    // Running before the first phase begins: a start that names no phase of the fight ends it at once,
    // and then for good, with nothing left listening or playing; the level goes on by the fight's success.
    const int phases = static_cast<int>(_phases.size());
    const bool noPhase = _currentPhaseID < 0 || _currentPhaseID >= phases;
    // A fight with no phases at all ends just the same, but is not reported as an error.
    if (noPhase && phases > 0)
        eng::Log::Error("BossFight " + gameObject()->name() + ": startingPhaseID " + std::to_string(_currentPhaseID) +
                        " is not one of its " + std::to_string(phases) + " phases (0.." + std::to_string(phases - 1) +
                        "); the fight ends at once");
    _isRunning = true;
    // Success is called directly because ChangePhase only logs a negative index, which would leave
    // the fight running without a phase.
    if (noPhase) Success();
    else ChangePhase(_currentPhaseID);
    // Comes after the first phase has begun; when there was no valid phase, listeners have already
    // heard OnSuccess and OnEnd.
    events.OnBegin.Raise();
    // The first phase or a listener may have ended the fight by now; subscribing or starting music
    // then would leave both on after the end. Removing the old token first keeps a repeated begin
    // from subscribing twice.
    if (_isRunning) {
        if (_playersToken) PlayerManager::OnChange().Remove(_playersToken);
        _playersToken = PlayerManager::OnChange().Add(this, &BossFight::hPlayerManagerChanged);
        if (musicParamOnBegin != -1)
            AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, static_cast<float>(musicParamOnBegin));
        if (!baseMusic.empty())
            if (LevelMusic* music = LevelMusic::instance()) music->Play(baseMusic);
    }
    // Read before it is set, so the first begin of a run skips the restart setup.
    if (lastPlayedNodeWasABossFight) SetupAfterRestart();
    lastPlayedNodeWasABossFight = true;
}

void BossFight::UpdateFight() {
    if (_isRunning && _currentPhase) _currentPhase->Update();
}

// Listeners to OnEnd find no current phase, yet isRunning() is still true, as the flag drops only
// afterwards. The level's own music returns only if this fight had replaced it.
void BossFight::EndFight() {
    eng::Log::Info(std::string(kStars) + " END FIGHT!" + kTail);
    if (_currentPhase) _currentPhase->End();
    _currentPhase = nullptr;
    if (HUDBossFightBar* b = _bar.Get()) b->Hide();
    events.OnEnd.Raise();
    if (_playersToken) PlayerManager::OnChange().Remove(_playersToken);
    _playersToken = 0;
    _isRunning = false;
    if (!baseMusic.empty())
        if (LevelMusic* music = LevelMusic::instance()) music->Play(music->musicReference);
}

// The boss music value goes before the result is raised: setting it clears the others, and the item
// the result leads to (an ending cutscene) sets its own, which must stand.
void BossFight::DropBossMusic() { AudioManager::SetMusicParam(AudioManager::MUSIC_PARAM::Boss, 0.0f); }

void BossFight::Success() {
    StateDump::NoteBossFightEnd(gameObject()->name(), true);
    DropBossMusic();
    // Raised before EndFight, so listeners can still see the phase in which the fight was won.
    events.OnSuccess.Raise();
    EndFight();
}

void BossFight::Fail() {
    StateDump::NoteBossFightEnd(gameObject()->name(), false);
    DropBossMusic();
    events.OnFailed.Raise();
    EndFight();
}

void BossFight::SkipToEnd() {
    if (_currentPhase) _currentPhase->End();
    Success();
}

// With three phases, 0 to 2 change phase, 3 wins the fight, and -1 is logged and changes nothing.
// A null result therefore covers both a win and an error.
BossFightPhase* BossFight::ChangePhase(int ID) {
    if (ID >= 0 && ID < static_cast<int>(_phases.size())) StateDump::NoteBossPhase(gameObject()->name(), ID);
    if (ID >= 0 && ID < static_cast<int>(_phases.size())) return ChangePhase(_phases[ID].get());
    if (ID < 0) {
        eng::Log::Error("BossFight " + gameObject()->name() + ": no phase " + std::to_string(ID));
        return nullptr;
    }
    Success();
    return nullptr;
}

BossFightPhase* BossFight::ChangePhase(BossFightPhase* phase) {
    if (!phase) return nullptr;
    if (_currentPhase) _currentPhase->End();
    else phase->isFirstPhase = true;
    // The new phase becomes current only after its Begin, so during these two calls currentPhase()
    // still gives the phase just ended, or none for the first.
    phase->Initialize(this);
    phase->Begin();
    _currentPhase = phase;
    return phase;
}

// Counts from the stored index, which ChangePhase does not move: after a start at 1 and a direct
// ChangePhase(3), this goes to 2.
void BossFight::GoToNextPhase() {
    _currentPhaseID += 1;
    ChangePhase(_currentPhaseID);
}

void BossFight::hPlayerManagerChanged() {
    if (_currentPhase) _currentPhase->hPlayerManagerChanged();
}

void BossFight::GameOver(Cutscene* endingCutScene) {
    if (!endingCutScene) {
        if (Game* game = Game::instance()) game->GameOverState();
        return;
    }
    // Added before Begin, so even a cutscene that ends at once is heard. The game is looked up
    // again at the end because it may be gone by then.
    endingCutScene->OnEnd.Add([](Cutscene*) {
        if (Game::exists())
            if (Game* game = Game::instance()) game->GameOverState();
    });
    endingCutScene->Begin();
}

void BossFight::AI_AddAlwaysExectNode(Character* character, std::unique_ptr<ZFC::AINode> node) {
    if (!character || !node) return;
    auto* commander = dynamic_cast<CharacterCommander_CPU*>(character->commander.Get());
    if (!commander) {
        eng::Log::Error("BossFight: " + character->gameObject()->name() + " is not driven by the computer");
        return;
    }
    commander->Initialize();
    Input_CPU* input = commander->flowchartInput();
    auto* runner = input ? dynamic_cast<AI_FC*>(input->ai()) : nullptr;
    if (!runner) {
        eng::Log::Error("BossFight: " + character->gameObject()->name() + " has no flowchart to run a node in");
        return;
    }
    node->Initialize();
    // The key is taken before the move, since the pointer is empty afterwards. Two nodes of one
    // class get the same key.
    const std::string key = SimpleClassName(typeid(*node));
    runner->AddExecAlwaysNodes(key, std::move(node));
}

Character* BossFight::GetRandomPlayerTarget() const {
    Character* quab = Hero(false);
    Character* orvanel = Hero(true);
    // Each hero is the first choice about half the time. If he is missing or ignorable the other
    // is returned unchecked, so the result can itself be ignorable or null.
    if (eng::Random::Int(0, 100) > 50) return orvanel && !orvanel->IsIgnorable() ? orvanel : quab;
    return quab && !quab->IsIgnorable() ? quab : orvanel;
}

float BossFight::HealthPercentage(const Character* c) { return c && c->stats ? c->stats->currentHPPercentage() : 0.0f; }

void BossFight::PruneHenchmen() {
    std::erase_if(_henchmens, [](const eng::Ref<Character>& h) { return !h || !h->gameObject()->activeInHierarchy(); });
}

Character* BossFight::SpawnHenchmanAt(const eng::Transform& point, const std::shared_ptr<const eng::Template>& t) {
    return EnlistHenchman(eng::Instantiate(t, Utils::GetNavMeshPoint(point.position(), 10.0f), eng::Quat::identity()));
}

Character* BossFight::EnlistHenchman(eng::GameObject* go) {
    if (!go) return nullptr;
    // An object without a Character is still switched on and added to the beat'em-up, but it does
    // not join the henchmen and the caller gets null.
    go->SetActive(true);
    if (Game* game = Game::existing()) game->AddToBeatEmUp(go->transform());
    Character* c = go->GetComponent<Character>();
    if (c) _henchmens.emplace_back(c);
    return c;
}

void BossFight::StopPlayersInputForSeconds(float seconds, eng::Vec3 moveVectorOrvanel, eng::Vec3 moveVectorQuab) {
    // Started on the game, not on this component, so handing control back does not depend on the
    // fight lasting through the wait.
    if (Game* game = Game::instance())
        game->StartRoutine(StopPlayersInputCR(seconds, moveVectorOrvanel, moveVectorQuab));
}

void BossFight::ResetStatics() {
    restartFromPhaseID = 0;
    lastPlayedNodeWasABossFight = false;
}

// The comma expression makes the registration run during static initialization; the bool only
// gives it a variable to live in.
static const bool kReset = (eng::Statics::Register(&BossFight::ResetStatics), true);
// Leaving a level for good sends its next visit back to the fight's first phase.
static const bool kStartOver = (LevelLogic::OnStartOver(&BossFight::ResetStatics), true);

// The strings are the names the members are registered under, so renaming a member in C++ need not
// change its string.
static const auto kReg = eng::Register<BossFight, eng::Component>("BossFight")
                             .Field("baseMusic", &BossFight::baseMusic)
                             .Field("musicParamOnBegin", &BossFight::musicParamOnBegin)
                             .Field("startingPhaseID", &BossFight::startingPhaseID)
                             .Field("barHudLocalPosition", &BossFight::barHudLocalPosition)
                             .Method("BeginFight", &BossFight::BeginFight)
                             .Method("EndFight", &BossFight::EndFight)
                             .Method("Success", &BossFight::Success)
                             .Method("Fail", &BossFight::Fail)
                             .Method("SkipToEnd", &BossFight::SkipToEnd)
                             .Method("GoToNextPhase", &BossFight::GoToNextPhase);

}  // namespace zot
