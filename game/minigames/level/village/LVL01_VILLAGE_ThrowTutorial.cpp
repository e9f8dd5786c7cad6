/*
 * Runs a two-wave throwing game in which throwers pop up from holes. Init copies the holes and
 * picks the difficulty row, RunMinigame builds the first wave, and OnStart walks a hero in and
 * sends out the first throwers. From then on MinigameUpdate pairs free holes with idle throwers,
 * moves the health bar and looks for the end of a wave. TransitionCR swaps in the second wave, and
 * EndMinigame puts health, heroes and switching back. _state, _holes and currentEnemies are shared
 * by all of this, and a lone player's partner is driven by a ThrowBattle_EnemyAI that is rebuilt
 * for each wave.
 */
#include "game/minigames/level/village/LVL01_VILLAGE_ThrowTutorial.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraArea.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_MINIGAME.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/platform/Achievements.h"
#include "game/enemies/thrower/EnemyThrower.h"
#include "game/items/pickables/ItemGenerator.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/minigames/level/throwbattle/ThrowBattle_EnemyAI.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"

namespace zot {

namespace {

float Health(Character* c) { return c && c->stats ? c->stats->health : 0.0f; }
void SetHealth(Character* c, float hp) {
    if (c && c->stats) c->stats->health = hp;
}
bool IsHuman(Character* c) { return c && c->commander && c->commander->isHuman(); }
// Tells whether a thrower may be sent to a hole. A null or hidden thrower counts as not idle, so
// callers need no test of their own.
bool Idle(EnemyThrower* t) { return t && t->gameObject()->activeInHierarchy() && !t->IsDead() && !t->isThrowing; }
// A missing mark gives a default vector instead of a null access.
eng::Vec3 PosOf(const eng::Ref<eng::Transform>& t) { return t ? t->position() : eng::Vec3{}; }

eng::Ref<LVL01_VILLAGE_ThrowTutorial> g_running;

}  // namespace

// ---------------------------------------------------------------- holes

void MoleSpawnPoint::SetBusy(EnemyThrower* enemy) {
    // A hole counts as taken until its first thrower has been given to it, which keeps
    // UpdateWhackAMole from using it before the entry scene or the transition has opened it.
    _init = true;
    _currentEnemy = enemy;
    busy = true;
}

// Besides answering, this frees the hole: when its thrower is gone, dead, hidden or done throwing,
// a random cooldown starts. That same call still answers true, and the hole is free on the first
// call after the cooldown has run out. A thrower given to a hole must therefore start its throw in
// the same step, or the next check takes it for finished.
bool MoleSpawnPoint::CheckBusy() {
    if (!_init || _cooldown > 0.0f) return true;
    if (!busy) return false;
    EnemyThrower* e = _currentEnemy.Get();
    if (!e || e->IsDead() || !e->gameObject()->activeInHierarchy() || !e->isThrowing) {
        busy = false;
        _cooldown = eng::Random::Float(minSlotCooldown, maxSlotCooldown);
        // Game runs the routine, so it can outlast the hole; it is handed the weak _self for that
        // reason. Without a Game nothing would count the cooldown down, so it is dropped.
        if (Game::exists()) Game::instance()->StartRoutine(CooldownCR(_self));
        else _cooldown = 0.0f;
    }
    return true;
}

eng::Routine MoleSpawnPoint::CooldownCR(std::weak_ptr<MoleSpawnPoint> self) {
    while (true) {
        co_await eng::EndOfFrame;
        // Locked anew each frame and released before the next wait, so the routine does not keep a
        // discarded hole alive.
        auto hole = self.lock();
        if (!hole) co_return;
        hole->_cooldown -= eng::Time::Delta();
        if (hole->_cooldown <= 0.0f) {
            hole->_cooldown = 0.0f;
            co_return;
        }
    }
}

// ---------------------------------------------------------------- set-up

LVL01_VILLAGE_ThrowTutorial::LVL01_VILLAGE_ThrowTutorial() = default;
LVL01_VILLAGE_ThrowTutorial::~LVL01_VILLAGE_ThrowTutorial() {
    // Another instance may have taken the slot since, so it is emptied only if it still points
    // here.
    if (g_running.Get() == this) g_running = nullptr;
}

// Gives null unless this game is both running and the current minigame, so callers need no further
// check of its state.
LVL01_VILLAGE_ThrowTutorial* LVL01_VILLAGE_ThrowTutorial::Running() {
    LVL01_VILLAGE_ThrowTutorial* t = g_running.Get();
    return t && t->state == MinigameState::RUNNING && LMinigame::current() == t ? t : nullptr;
}

void LVL01_VILLAGE_ThrowTutorial::Init() {
    _holes.clear();
    // The game works on copies, because busy flags and cooldowns change while it runs and the
    // authored points should stay as loaded. Each copy keeps a handle to itself for its cooldown
    // routine.
    auto copy = [](const MoleSpawnPoint& authored) {
        auto hole = std::make_shared<MoleSpawnPoint>(authored);
        hole->_self = hole;
        return hole;
    };
    for (const MoleSpawnPoint& h : spawnPoints) _holes.push_back(copy(h));
    _holeP2 = copy(spawnPointP2);
    currentHealth = static_cast<float>(numFirstWaveEnemies + numSecondWaveEnemies);
    // Has to follow the copying, since it writes the cooldown range into the copies.
    SetDifficulty();
    _quabOriginalHP = _quabHp = Health(Quab());
    _orvanelOriginalHP = _orvanelHp = Health(Orvanel());
    if (EnemyThrower* t = enemyTemplate.Get()) t->gameObject()->SetActive(false);  // copied for each wave
}

void LVL01_VILLAGE_ThrowTutorial::SetDifficulty() {
    // Without options the middle difficulty, 1, is used. If no row carries the index, a
    // default-made row is taken, so the values below are set in either case.
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    auto it = std::find_if(difficultyParams.begin(), difficultyParams.end(),
                           [level](const ThrowTutorial_Difficulty& d) { return d.difficulty == level; });
    difficulty = it != difficultyParams.end() ? *it : ThrowTutorial_Difficulty{};
    ApplyDifficulty();
}

void LVL01_VILLAGE_ThrowTutorial::ApplyDifficulty() {
    // Replaces the wave sizes set on the object; the difficulty row decides them.
    numFirstWaveEnemies = difficulty.numFirstWaveEnemies;
    numSecondWaveEnemies = difficulty.numSecondWaveEnemies;
    std::vector<MoleSpawnPoint*> holes;
    for (auto& sp : _holes) holes.push_back(sp.get());
    // The second phase's hole joins _holes only during the transition, so it is added by hand here
    // to get the same cooldown range.
    holes.push_back(_holeP2.get());
    for (MoleSpawnPoint* h : holes)
        if (h) {
            h->minSlotCooldown = difficulty.minSlotCooldown;
            h->maxSlotCooldown = difficulty.maxSlotCooldown;
        }
}

void LVL01_VILLAGE_ThrowTutorial::InitWave(int n) {
    // Drops the references, not the throwers themselves. A missing template leaves the list empty,
    // and CheckSuccess counts an empty list as a beaten wave.
    currentEnemies.clear();
    EnemyThrower* tmpl = enemyTemplate.Get();
    if (!tmpl) return;
    for (int i = 0; i < n; ++i) {
        auto* t = eng::Instantiate(tmpl, tmpl->transform()->parent());
        if (!t) continue;
        t->autoTarget = true;
        t->loop = false;
        t->direction = EnemyThrower::DIRECTION::LEFT;
        t->preAttackDelay = difficulty.preAttackDelay;
        t->postAttackDelay = difficulty.postAttackDelay;
        t->moveSpeed = difficulty.moveSpeed;
        t->throwStillFrame = difficulty.throwStillFrame;
        t->throwForce = difficulty.throwForce;
        // The copies are made from a template that Init switched off, so each is switched on once
        // its values are in place.
        t->gameObject()->SetActive(true);
        currentEnemies.emplace_back(t);
    }
}

// ---------------------------------------------------------------- running

void LVL01_VILLAGE_ThrowTutorial::RunMinigame() {
    if (state == MinigameState::RUNNING) return;
    g_running = this;
    InGameMinigame::RunMinigame();
    _state = TUTORIAL::PHASE1;
    // The achievement asks for no health lost in the game: what the street fights took before it does
    // not count, with two players too, where no change of heroes takes the health again.
    _quabHp = Health(Quab());
    _orvanelHp = Health(Orvanel());
    // The end gives back the health of the level's start; more gained since (the god-mode cheat) is not
    // taken away by it.
    _quabOriginalHP = std::max(_quabOriginalHP, _quabHp);
    _orvanelOriginalHP = std::max(_orvanelOriginalHP, _orvanelHp);
    if (eng::GameObject* bar = healthBar.Get()) {
        bar->SetActive(true);
        _healthBar = bar->GetComponentInChildren<HUDHpBar>(true);
    }
    // Comes before the choice of hero, because SwitchToCharacter hands currentEnemies to the
    // partner's AI.
    InitWave(numFirstWaveEnemies);
    if (PlayerManager::IsSinglePlayer()) {
        Character* quab = Quab();
        // Remembers which hero the lone player came in with: Quab if he is the human one,
        // otherwise Orvanel. The first wave is played with Quab either way, and EndMinigame
        // switches back if needed.
        _startingCharacter = quab && !IsHuman(quab) ? Orvanel() : quab;
        SwitchToCharacter(quab);
    }
    ShowHealthBar();
}

void LVL01_VILLAGE_ThrowTutorial::OnStart(Character* hero) {
    if (!hero || (_startAnimationQuabAlreadyPerformed && _startAnimationOrvanelAlreadyPerformed)) return;
    const std::string& name = hero->gameObject()->name();
    if (name == "Quab") _startAnimationQuabAlreadyPerformed = true;
    else if (name == "Orvanel") _startAnimationOrvanelAlreadyPerformed = true;
    if (Game::exists()) Game::instance()->StartRoutine(OnStartAnimation(hero));
}

// Takes the hero's control away for 1.75 s of walking and waiting. The routine runs on Game and
// can outlast both this object and the hero, so both are tested again after each wait.
eng::Routine LVL01_VILLAGE_ThrowTutorial::OnStartAnimation(eng::Ref<Character> heroRef) {
    eng::Ref<LVL01_VILLAGE_ThrowTutorial> self = this;
    Character* hero = heroRef.Get();
    if (!hero) co_return;
    // The hero is ignorable and off the nav mesh while the tween moves him; both are undone before
    // he gets control back.
    hero->ToggleIgnorable(true);
    if (hero->drawer) hero->drawer->PlayAnimation(CharacterAnimation::WALK, 0.0f, 0.0f);
    hero->ToggleNavMeshAgent(false);
    const eng::Vec3 p = hero->GetPosition();
    const float goalX = playersTargetPos ? playersTargetPos->position().x : p.x;
    // The walk covers 2 units at most, in either direction: a goal 5 units ahead moves him 2, one
    // 0.5 ahead moves him 0.5. With no goal set he stays where he is.
    const float dx = std::clamp(goalX - p.x, -2.0f, 2.0f);
    eng::Tweens::Move(hero->transform(), {p.x + dx, p.y, p.z}, 1.0f).SetEase(eng::Ease::Linear);
    if (RunCamArea && CameraManager::existing()) CameraManager::existing()->SetFree();
    if (hero->stateMachine)
        if (auto* st = hero->stateMachine->ChangeState<CharacterState_MINIGAME>()) st->minigame = this;
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (!self || !(hero = heroRef.Get())) co_return;
    if (CameraArea* area = RunCamArea.Get())
        if (CameraManager* cm = CameraManager::existing(); cm && cm->GetArea() != area) cm->SetArea(area);
    co_await Game::WaitForSecondsWithPause(0.25f);
    if (!self || !(hero = heroRef.Get())) co_return;
    if (HUDManager* hud = HUDManager::instance())
        if (HUDTutorialSplash* card = hud->ShowTutorial("TUTORIAL_THROW_TITLE", "TUTORIAL_THROW_DESC", -1, 0.0f,
                                                        "Hud/HUDTutorialSplashScreen", "tutorial_throwItems"))
            card->lockHide = false;
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !(hero = heroRef.Get())) co_return;
    hero->ToggleIgnorable(false);
    hero->ToggleNavMeshAgent(true);
    if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
    hero->SetDirection({1, 0, 0});
    std::size_t next = 0;
    // Gives the first free holes to the first throwers until one of the two runs out. This is the
    // first SetBusy for these holes, so it opens them for UpdateWhackAMole.
    for (auto& hole : _holes) {
        if (next >= currentEnemies.size()) break;
        if (!hole || hole->busy) continue;
        EnemyThrower* t = currentEnemies[next++].Get();
        if (!t) continue;
        t->SetPositions(PosOf(hole->startPos), PosOf(hole->endPos));
        hole->SetBusy(t);
    }
    for (const auto& r : currentEnemies)
        if (EnemyThrower* t = r.Get()) t->ThrowPeekABoo(0.0f);
}

// The holes begin where the first thrower stands up out of its hole. A thrower shows while its body is out;
// it is hit only while it stands out of its hole, its body's collider on.
void LVL01_VILLAGE_ThrowTutorial::ShowIn(PlayerView& view) {
    if (state != MinigameState::RUNNING) return;
    PlayerView::Holes& holes = view.holes;
    holes.on = true;
    // Starts at infinity so that the smallest x of the hole ends wins: ends at 12, 9 and 15 give
    // 9. With no ends at all it stays infinite.
    holes.front = std::numeric_limits<float>::infinity();
    auto take = [&holes](const MoleSpawnPoint& hole) {
        if (eng::Transform* t = hole.endPos.Get()) holes.front = std::min(holes.front, t->position().x);
    };
    for (const MoleSpawnPoint& hole : spawnPoints) take(hole);
    take(spawnPointP2);
    CameraManager* camera = CameraManager::existing();
    for (EnemyThrower* t : eng::World::FindAll<EnemyThrower>()) {
        CharacterDrawer_DEFAULT* body = t->enemyDrawer.Get();
        if (t->IsDead() || !body || !body->gameObject()->activeInHierarchy()) continue;
        const eng::Vec3 at = body->transform()->position();
        holes.throwers.push_back({at, t->enemyCollider && t->enemyCollider->enabled(),
                                  t->throwableItem.Get() != nullptr, camera && camera->IsInViewPort(at)});
    }
    for (PickableItem* item : eng::World::FindAll<PickableItem>()) {
        // Keeps thrown items still in flight and let go by an evil character; the heroes' own
        // throws are left out.
        if (!item->_isThrow || item->state != PickableItem::STATE::DROPPING) continue;
        const Character* by = item->dropper.Get();
        if (!by || by->faction != Character::Faction::EVIL || !item->gameObject()->activeInHierarchy()) continue;
        holes.incoming.push_back({item->GetPosition(), item->currentVelocity()});
    }
}

void LVL01_VILLAGE_ThrowTutorial::MinigameUpdate() {
    if (aiQuab) aiQuab->Update();
    if (aiOrvanel) aiOrvanel->Update();
    // Skipped in the transition: UpdateHealthBar would take that state for the second wave with
    // nobody alive and empty the bar, and no thrower should be sent out yet.
    if (_state != TUTORIAL::TRANSITION) {
        UpdateHealthBar();
        if (_state != TUTORIAL::TRANSITION) UpdateWhackAMole();
    }
    CheckSuccess();
    CheckHpDrop();
}

// Fisher-Yates shuffle from the back: each place swaps with a random one at or before it. Int
// leaves out its upper bound, so i = 3 draws 0, 1 or 2.
void LVL01_VILLAGE_ThrowTutorial::Shuffle() {
    for (std::size_t i = _holes.size(); i > 1; --i)
        std::swap(_holes[i - 1], _holes[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(i)))]);
}

// Sends out at most one thrower per call and returns, so pop-ups are spread over frames. The
// shuffle after each one changes which free hole is tried first next time.
void LVL01_VILLAGE_ThrowTutorial::UpdateWhackAMole() {
    // The walk works on a copy: a pop-up reshuffles the holes.
    const auto holes = _holes;
    for (const auto& hole : holes) {
        if (!hole || hole->CheckBusy()) continue;
        // In the second phase the extra hole goes to one of the npc throwers about half the time.
        // Their start and end are the same point, so they do not travel from one to the other. If
        // none is idle, the hole falls through to the wave's throwers.
        if (_state == TUTORIAL::PHASE2 && eng::Random::Unit() > 0.5f && hole == _holeP2) {
            for (const auto& r : npc) {
                ThrowTutorialCharacter* c = r.Get();
                if (!Idle(c)) continue;
                c->SetPositions(PosOf(hole->endPos), PosOf(hole->endPos));
                hole->SetBusy(c);
                c->ThrowPeekABoo(eng::Random::Float(0.5f, 1.5f));
                Shuffle();
                return;
            }
        }
        for (const auto& r : currentEnemies) {
            EnemyThrower* t = r.Get();
            if (!Idle(t)) continue;
            t->SetPositions(PosOf(hole->startPos), PosOf(hole->endPos));
            hole->SetBusy(t);
            t->ThrowPeekABoo(eng::Random::Float(0.5f, 1.5f));
            Shuffle();
            return;
        }
    }
}

void LVL01_VILLAGE_ThrowTutorial::UpdateHealthBar() {
    int alive = 0;
    for (const auto& r : currentEnemies)
        if (EnemyThrower* t = r.Get(); t && !t->IsDead()) ++alive;
    const float count = static_cast<float>(alive);
    // A rising count means a new wave has just been made; it is noted without moving the bar.
    if (count > currentHealth) {
        currentHealth = count;
        return;
    }
    currentHealth = count;
    const bool first = _state == TUTORIAL::PHASE1;
    // Each wave owns half of the bar. In the first, 3 of 4 alive give 0.5 + 0.75 * 0.5 = 0.875 and
    // none alive gives 0.5; in the second, 1 of 4 alive gives 0.125. An empty wave size counts as
    // zero instead of dividing by it.
    const float base = first ? 0.5f : 0.0f;
    const int n = first ? numFirstWaveEnemies : numSecondWaveEnemies;
    const float v = std::clamp(base + (n > 0 ? count / static_cast<float>(n) : 0.0f) * 0.5f, 0.0f, 1.0f);
    if (HUDHpBar* bar = _healthBar.Get()) bar->SetValue(v);
}

void LVL01_VILLAGE_ThrowTutorial::CheckSuccess() {
    // The npc throwers are not in this list, so they need not be beaten.
    for (const auto& r : currentEnemies)
        if (EnemyThrower* t = r.Get(); t && !t->IsDead()) return;
    // The flag keeps a second transition from starting while _state still reads PHASE1. In the
    // TRANSITION state neither branch applies, so the empty field between the waves does not end
    // the game.
    if (_state == TUTORIAL::PHASE1 && !_transitionStarted) {
        _transitionStarted = true;
        if (Game::exists()) Game::instance()->StartRoutine(TransitionCR());
    } else if (_state == TUTORIAL::PHASE2) {
        EndMinigame();
    }
}

eng::Routine LVL01_VILLAGE_ThrowTutorial::TransitionCR() {
    eng::Ref<LVL01_VILLAGE_ThrowTutorial> self = this;
    // Called while _state is still PHASE1, so the bar settles at one half before the state
    // changes.
    UpdateHealthBar();
    _state = TUTORIAL::TRANSITION;
    co_await Game::WaitForSecondsWithPause(1.666f);
    // The object is tested before its state is read, since it may be gone after the wait. If the
    // game ended meanwhile, the rest is dropped.
    if (!self || state != MinigameState::RUNNING) co_return;
    // The old throwers are dead, so a hole marked busy is found finished at the first check of the
    // second phase and goes through a fresh cooldown. Without this the holes could all be free at
    // the same moment.
    for (auto& hole : _holes)
        if (hole) hole->busy = true;
    if (_holeP2) _holes.push_back(_holeP2);
    InitWave(numSecondWaveEnemies);
    // Opens the extra hole with the wave's first thrower, who is sent out while the usual pop-ups
    // are still paused. His own attack delay of 1 s replaces the one from the difficulty row.
    if (!currentEnemies.empty() && _holeP2)
        if (EnemyThrower* t = currentEnemies.front().Get(); Idle(t)) {
            t->SetPositions(PosOf(_holeP2->startPos), PosOf(_holeP2->endPos));
            _holeP2->SetBusy(t);
            t->preAttackDelay = 1.0f;
            t->ThrowPeekABoo(0.25f);
        }
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (!self || state != MinigameState::RUNNING) co_return;
    HUDTutorialSplash* card = nullptr;
    // Comes after InitWave, so that the new partner's AI is given the second wave and not the
    // beaten one.
    if (PlayerManager::IsSinglePlayer()) SwitchToCharacter(Orvanel());
    if (HUDManager* hud = HUDManager::instance())
        card = hud->ShowTutorial("TUTORIAL_THROW_AIM_TITLE", "TUTORIAL_THROW_AIM_DESC", -1, 0.0f,
                                 "Hud/HUDTutorialSplashScreen", "tutorial_throwAim");
    eng::Ref<HUDTutorialSplash> cardRef = card;
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (!self || state != MinigameState::RUNNING) co_return;
    if (HUDTutorialSplash* c = cardRef.Get()) c->Hide();
    for (const auto& r : npc)
        if (ThrowTutorialCharacter* c = r.Get()) {
            c->loop = false;
            c->direction = EnemyThrower::DIRECTION::LEFT;
            c->gameObject()->SetActive(true);
        }
    co_await Game::WaitForSecondsWithPause(2.0f);
    if (!self || state != MinigameState::RUNNING) co_return;
    // Pop-ups and the end check start again here, about 5.7 s after the last thrower of the first
    // wave fell (1.666 + 1 + 1 + 2).
    _state = TUTORIAL::PHASE2;
}

// ---------------------------------------------------------------- the lone player's heroes

void LVL01_VILLAGE_ThrowTutorial::SwitchToCharacter(Character* character) {
    if (!character || !PlayerManager::IsSinglePlayer()) return;
    // Has to come before the partner is set up: InitAI leaves a human hero alone, and before the
    // switch the partner may still be the human one.
    if (!IsHuman(character)) PlayerManager::Switch();
    if (LevelManager::exists()) LevelManager::instance()->canSwitchCharacters = false;
    Character* partner = character == Quab() ? Orvanel() : Quab();
    if (partner && partner->interactions) partner->interactions->DropAllItems(1.0f);
    InitAI(partner);
    auto ai = std::make_unique<ThrowBattle_EnemyAI>();
    ai->Init(partner, itemAI.Get(), launchPositionsAI, currentEnemies, true);
    // Both are dropped before the new one is stored, so the hero now in the player's hands keeps
    // no AI from the wave before. The one kept is named after the hero it drives, the partner.
    aiQuab.reset();
    aiOrvanel.reset();
    if (character == Quab()) aiOrvanel = std::move(ai);
    else aiQuab = std::move(ai);
    if (Game::exists()) Game::instance()->StartRoutine(StartAIs());
    // Takes both healths anew, so the achievement check compares from the moment of the switch.
    _quabHp = Health(Quab());
    _orvanelHp = Health(Orvanel());
    if (HUDManager* hud = HUDManager::instance()) hud->ShowPlayerIndicatorsOnCharacters();
}

void LVL01_VILLAGE_ThrowTutorial::InitAI(Character* c) {
    if (!c || IsHuman(c) || !c->commander) return;
    c->commander->PlugAI("Player/Idle");
    c->SetDirection({1, 0, 0});
}

// Counterpart of InitAI: a computer hero gets his normal behaviour back, a human one is left
// alone.
void LVL01_VILLAGE_ThrowTutorial::ResetAI(Character* c) {
    if (!c || IsHuman(c) || !c->commander) return;
    c->commander->PlugAI("Player/Main");
}

eng::Routine LVL01_VILLAGE_ThrowTutorial::StartAIs() {
    eng::Ref<LVL01_VILLAGE_ThrowTutorial> self = this;
    co_await Game::WaitForSecondsWithPause(0.3f);
    if (!self) co_return;
    // Tested after the wait, because EndMinigame may have dropped the AIs in the meantime.
    if (aiQuab) aiQuab->Start();
    if (aiOrvanel) aiOrvanel->Start();
}

// Compares with the health of the call before, not with that of the start, so a loss counts even
// after healing: 80, healed to 100, then hit to 90 loses the achievement. Damage to a computer
// hero does not count.
void LVL01_VILLAGE_ThrowTutorial::CheckHpDrop() {
    if (_achievement) {
        Character* quab = Quab();
        Character* orvanel = Orvanel();
        if ((IsHuman(quab) && Health(quab) < _quabHp) || (IsHuman(orvanel) && Health(orvanel) < _orvanelHp))
            _achievement = false;
    }
    _quabHp = Health(Quab());
    _orvanelHp = Health(Orvanel());
}

// ---------------------------------------------------------------- the end

void LVL01_VILLAGE_ThrowTutorial::ShowHealthBar() {
    if (eng::GameObject* bar = healthBar.Get())
        eng::Tweens::MoveY(bar->transform(), 1000.0f, 0.4f).SetEase(eng::Ease::Flash);
    if (HUDHpBar* b = _healthBar.Get()) b->SetValue(1.0f);
}

void LVL01_VILLAGE_ThrowTutorial::HideHealthBar() {
    if (eng::GameObject* bar = healthBar.Get())
        eng::Tweens::MoveY(bar->transform(), 740.0f, 0.3f).SetEase(eng::Ease::Flash);
}

void LVL01_VILLAGE_ThrowTutorial::EndMinigame() {
    // Guards against a second run, which would restore health, switch heroes and unlock the
    // achievement again.
    if (_ended) return;
    _ended = true;
    InGameMinigame::EndMinigame();
    if (HUDHpBar* b = _healthBar.Get()) b->SetValue(0.0f);
    _entered = false;
    aiQuab.reset();
    aiOrvanel.reset();
    if (Game::exists()) Game::instance()->StartRoutine(EndMinigameCR());
    if (LevelManager::exists()) LevelManager::instance()->canSwitchCharacters = _originalSwitchableCharacterToggle;
    // Gives back the higher of the health at Init and at the start of the game, so damage taken in
    // between or while playing is undone.
    SetHealth(Quab(), _quabOriginalHP);
    SetHealth(Orvanel(), _orvanelOriginalHP);
    // The second wave leaves the lone player with Orvanel; if he came in with Quab, this switches
    // him back.
    if (PlayerManager::IsSinglePlayer())
        if (Character* start = _startingCharacter.Get(); start && !IsHuman(start)) PlayerManager::Switch();
    if (_achievement) {
        eng::Log::Error(" MINIGAME ACHIEVEMENT ");
        Achievements::UnlockAchievement(ACHIEVEMENT);
    }
    if (g_running.Get() == this) g_running = nullptr;
}

eng::Routine LVL01_VILLAGE_ThrowTutorial::EndMinigameCR() {
    eng::Ref<LVL01_VILLAGE_ThrowTutorial> self = this;
    // The emptied bar stays in view for a second before it slides away.
    co_await Game::WaitForSecondsWithPause(1.0f);
    if (self) HideHealthBar();
}

// Undoes what the entry scene and the AI set-up did to a hero: state, nav mesh agent, ignorable
// flag and AI. It also holds for a hero whose entry was cut short, since every step sets a fixed
// value.
void LVL01_VILLAGE_ThrowTutorial::OnEnd(Character* hero) {
    if (!hero) return;
    if (hero->stateMachine) hero->stateMachine->ChangeState<CharacterState_IDLE>();
    hero->ToggleNavMeshAgent(true);
    hero->ToggleIgnorable(false);
    if (hero->interactions) hero->interactions->DropAllItems(1.0f);
    ResetAI(hero);
}

// ---------------------------------------------------------------- registration

static const auto kRegHole = eng::RegisterRecord<MoleSpawnPoint>("MoleSpawnPoint")
                                 .Field("startPos", &MoleSpawnPoint::startPos)
                                 .Field("endPos", &MoleSpawnPoint::endPos)
                                 .Field("minSlotCooldown", &MoleSpawnPoint::minSlotCooldown)
                                 .Field("maxSlotCooldown", &MoleSpawnPoint::maxSlotCooldown);
// Rows are looked up by their difficulty value, not by their place in the list; if two share a
// value, the first is used.
static const auto kRegRow = eng::RegisterRecord<ThrowTutorial_Difficulty>("ThrowTutorial_Difficulty")
                                .Field("difficulty", &ThrowTutorial_Difficulty::difficulty)
                                .Field("numFirstWaveEnemies", &ThrowTutorial_Difficulty::numFirstWaveEnemies)
                                .Field("numSecondWaveEnemies", &ThrowTutorial_Difficulty::numSecondWaveEnemies)
                                .Field("preAttackDelay", &ThrowTutorial_Difficulty::preAttackDelay)
                                .Field("postAttackDelay", &ThrowTutorial_Difficulty::postAttackDelay)
                                .Field("moveSpeed", &ThrowTutorial_Difficulty::moveSpeed)
                                .Field("throwStillFrame", &ThrowTutorial_Difficulty::throwStillFrame)
                                .Field("throwForce", &ThrowTutorial_Difficulty::throwForce)
                                .Field("minSlotCooldown", &ThrowTutorial_Difficulty::minSlotCooldown)
                                .Field("maxSlotCooldown", &ThrowTutorial_Difficulty::maxSlotCooldown);
// The two wave sizes registered here are overwritten in Init by the chosen difficulty row, so
// changing the length of a wave means changing difficultyParams.
static const auto kReg = eng::Register<LVL01_VILLAGE_ThrowTutorial, InGameMinigame>("LVL01_VILLAGE_ThrowTutorial")
                             .Field("enemyTemplate", &LVL01_VILLAGE_ThrowTutorial::enemyTemplate)
                             .Field("itemAI", &LVL01_VILLAGE_ThrowTutorial::itemAI)
                             .Field("launchPositionsAI", &LVL01_VILLAGE_ThrowTutorial::launchPositionsAI)
                             .Field("healthBar", &LVL01_VILLAGE_ThrowTutorial::healthBar)
                             .Field("spawnPoints", &LVL01_VILLAGE_ThrowTutorial::spawnPoints)
                             .Field("spawnPointP2", &LVL01_VILLAGE_ThrowTutorial::spawnPointP2)
                             .Field("numFirstWaveEnemies", &LVL01_VILLAGE_ThrowTutorial::numFirstWaveEnemies)
                             .Field("numSecondWaveEnemies", &LVL01_VILLAGE_ThrowTutorial::numSecondWaveEnemies)
                             .Field("difficultyParams", &LVL01_VILLAGE_ThrowTutorial::difficultyParams)
                             .Field("RunCamArea", &LVL01_VILLAGE_ThrowTutorial::RunCamArea)
                             .Field("playersTargetPos", &LVL01_VILLAGE_ThrowTutorial::playersTargetPos)
                             .Field("npc", &LVL01_VILLAGE_ThrowTutorial::npc);

}  // namespace zot
