/*
 * Brings the enemies of a wave into the level, with one entrance per kind of spawn point: fading
 * in on the spot, walking to a mark, passing a door, jumping in, sliding down a pole or leaping in
 * from the screen edge. Spawn places the enemy; except for the leap, which is a single tween, it
 * then starts a routine on the Game object, delayed by the point's running enemy count. The
 * routine hides the enemy, puts it in the spawn state, shows it after its wait and finally hands
 * it to navigation and the idle state. Enemy and point can both vanish during a wait, so the
 * routines hold tracked references and check them afterwards.
 */
#include "game/levels/logic/LEnemyGroupHordeSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/states/CharacterState_SPAWN.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/core/platform/Achievements.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// Null without a level manager or while quab is unset, so callers have to check.
Character* HeavyHero() { return LevelManager::exists() ? LevelManager::instance()->quab.Get() : nullptr; }

// Keeps the spot when it is joined to the heavy hero by a path, else the nearest reachable point.
eng::Vec3 Reachable(const eng::Vec3& p) {
    Character* quab = HeavyHero();
    // With no hero to measure a path to, the spot is taken as it is.
    if (!quab) return p;
    const eng::Vec3 q = quab->transform()->position();
    if (Utils::IsValidPath(p, q)) return p;
    return Utils::GetNavMeshPoint(p, q, 32);
}

// The entrances ignore the returned state and look it up again with SpawnStateOf when they need
// it.
CharacterState_SPAWN* ToSpawnState(Character* enemy) {
    if (!enemy || enemy->stateMachine == nullptr) return nullptr;
    return enemy->stateMachine->ChangeState<CharacterState_SPAWN>();
}

// States are replaced on every change, so the entrance asks for the spawn state again after each wait.
CharacterState_SPAWN* SpawnStateOf(Character* enemy) {
    // The cast gives null once the enemy has moved on to another state, which keeps a late walk or
    // jump order from reaching it.
    return enemy ? dynamic_cast<CharacterState_SPAWN*>(enemy->currentState()) : nullptr;
}

void ToIdle(Character* enemy) {
    if (enemy && enemy->stateMachine != nullptr) enemy->stateMachine->ChangeState<CharacterState_IDLE>();
}

// The entrances run on the game controller and may outlive their spawn point (a set piece takes it down,
// the level unloads it), so they check it after every wait. True when the point is gone; its enemy is
// then let in at once rather than left hidden on its way in.
bool PointGone(const eng::Ref<LEnemyGroupHordeSpawner>& point, const eng::Ref<Character>& enemy) {
    if (point != nullptr) return false;
    if (Character* e = enemy.Get()) {
        // Undoes what an entrance may have done by now: object switched off, picture faded out,
        // navigation off. SetFade(0) shows the enemy in one step, where FadeIn would need time.
        e->gameObject()->SetActive(true);
        if (CharacterDrawer* d = e->drawer.Get()) d->SetFade(0);
        e->ToggleNavMeshAgent(true);
        ToIdle(e);
    }
    return true;
}

// The entrance has nothing left to do: its enemy or its spawn point is gone.
bool Lost(const eng::Ref<LEnemyGroupHordeSpawner>& point, const eng::Ref<Character>& enemy) {
    // The enemy is tested first, as PointGone has nobody to let in without it. When only the point
    // is gone, the call itself finishes the entrance, so callers just return.
    return enemy == nullptr || PointGone(point, enemy);
}

}  // namespace

// The enemy must not be null. Navigation is still off on return; switching it back on is left to
// the caller or to the end of the entrance.
void LEnemyGroupHordeSpawner::PlaceEnemy(Character* enemy, const eng::Vec3& position) {
    enemy->ToggleNavMeshAgent(false);
    enemy->transform()->SetPosition(position);
}

// Fade 1 is the hidden end and 0 the shown one. An enemy without a drawer is left as it is.
void LEnemyGroupHordeSpawner::HideForEntrance(Character* enemy) {
    if (CharacterDrawer* d = enemy->drawer.Get()) {
        d->Initialize();
        d->SetFade(1);
    }
}

// The count is passed on before it is raised: with timeBetweenEnemySpawn at 2, the enemies counted
// 0, 1 and 2 start to fade in after 0, 2 and 4 seconds.
void LEnemyGroupHordeSpawner::Spawn(Character* enemy) {
    if (!enemy) return;
    CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy, "Main");
    PlaceEnemy(enemy, Reachable(transform()->position()));
    enemy->ToggleNavMeshAgent(true);
    SwitchStateToIdle(enemy, static_cast<float>(_enemyCounter));
    ++_enemyCounter;
}

// Started on the Game object rather than on this point, so the entrance goes on if the point is
// destroyed. Without a Game, nothing starts and the enemy stays where Spawn put it.
void LEnemyGroupHordeSpawner::SwitchStateToIdle(Character* enemy, float delay) {
    if (Game* game = Game::instance()) game->StartRoutine(ChangeStateToIdleBase(enemy, delay));
}

eng::Routine LEnemyGroupHordeSpawner::ChangeStateToIdleBase(eng::Ref<Character> enemy, float delay) {
    if (enemy == nullptr) co_return;
    // After each wait this reference tells whether the point, and with it its members, may still
    // be touched.
    eng::Ref<LEnemyGroupHordeSpawner> self(this);
    enemy->gameObject()->SetActive(false);
    HideForEntrance(enemy.Get());
    ToSpawnState(enemy.Get());
    // Both times are read before the first wait, so later changes to the fields don't affect an
    // entrance already under way. The delay is a count of enemies, not seconds, until it is
    // multiplied here.
    const float t1 = timeBetweenEnemySpawn * delay, t2 = searchAfterTimeout;
    co_await Game::WaitForSecondsWithPause(t1);
    if (Lost(self, enemy)) co_return;
    enemy->gameObject()->SetActive(true);
    if (CharacterDrawer* d = enemy->drawer.Get()) d->FadeIn();
    co_await Game::WaitForSecondsWithPause(t2);
    if (Lost(self, enemy)) co_return;
    AfterSpawn(enemy.Get());
}

// Common end of most entrances. Navigation is switched on before the idle state takes over, and
// the optional teleport comes before both.
void LEnemyGroupHordeSpawner::AfterSpawn(Character* enemy) {
    if (!enemy) return;
    if (CheckToTeleportOutOfScreen) Utils::TeleportOutsideScreen(enemy);
    enemy->ToggleNavMeshAgent(true);
    ToIdle(enemy);
}

// Pixel column 0 is the left edge and pixelWidth the right one. Without a camera the answer is 0.
float LEnemyGroupHordeSpawner::GetXCameraBorder(bool left) {
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    if (!cam) return 0.0f;
    const float px = left ? 0.0f : static_cast<float>(cam->pixelWidth());
    return cam->ScreenToWorldPoint({px, 0, 0}).x;
}

// Replaces only x, with a value half a unit inward from the chosen edge: borders at -8 and 8 give
// -7.5 and 7.5.
eng::Vec3 LEnemyGroupHordeSpawner::BringOutOfScreen(const eng::Vec3& point, bool left) const {
    eng::Vec3 p = point;
    p.x = left ? GetXCameraBorder(true) + 0.5f : GetXCameraBorder(false) - 0.5f;
    return p;
}

// ---- walk in to a mark ----

void LEnemyGroupHordeSpawner_MoveSpawn::Spawn(Character* enemy) {
    if (!enemy) return;
    CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy, "Main");
    // Placed exactly on the point, without the path check of the base entrance. This class leaves
    // navigation off until AfterSpawn.
    PlaceEnemy(enemy, transform()->position());
    enemy->gameObject()->SetActive(true);
    if (Game* game = Game::instance()) game->StartRoutine(ChangeStateToIdle(enemy, static_cast<float>(_enemyCounter)));
    ++_enemyCounter;
}

// An entrance outside the count: it starts with delay 0, leaves _enemyCounter alone and plugs in
// no AI, so the enemy keeps the one it has.
void LEnemyGroupHordeSpawner_MoveSpawn::DelegateSpawn(Character* enemy) {
    if (!enemy) return;
    if (enemy->drawer != nullptr) enemy->drawer->gameObject()->SetActive(true);
    PlaceEnemy(enemy, transform()->position());
    if (Game* game = Game::instance()) game->StartRoutine(ChangeStateToIdle(enemy, 0));
}

// The wait is the count times timeBetweenEnemySpawn, which is raised to at least one second: at a
// setting of 0.4 the enemy counted 2 waits 2 seconds, not 0.8.
eng::Routine LEnemyGroupHordeSpawner_MoveSpawn::ChangeStateToIdle(eng::Ref<Character> enemy, float delay) {
    if (enemy == nullptr) co_return;
    eng::Ref<LEnemyGroupHordeSpawner> self(this);
    enemy->gameObject()->SetActive(false);
    co_await eng::EndOfFrame;
    if (Lost(self, enemy)) co_return;
    HideForEntrance(enemy.Get());
    ToSpawnState(enemy.Get());
    // Walking in takes time of its own, so these entrances are never closer than a second apart.
    co_await Game::WaitForSecondsWithPause(std::max(timeBetweenEnemySpawn, 1.0f) * delay);
    if (Lost(self, enemy)) co_return;
    enemy->gameObject()->SetActive(true);
    if (CharacterDrawer* d = enemy->drawer.Get()) d->FadeIn();
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (Lost(self, enemy)) co_return;
    // The mark is optional and the spawn state may have been replaced during the waits; either way
    // the enemy skips the walk and just sits out the remaining time.
    if (auto* spawn = SpawnStateOf(enemy.Get()); spawn && moveTarget != nullptr)
        spawn->MoveTo({moveTarget.Get()}, nullptr, "walk");
    // This wait isn't tied to the arrival. searchAfterTimeout has to cover the walk, or the enemy
    // is switched to idle on its way.
    co_await Game::WaitForSecondsWithPause(searchAfterTimeout);
    if (Lost(self, enemy)) co_return;
    AfterSpawn(enemy.Get());
}

// ---- through a door ----

eng::Routine LEnemyGroupHordeSpawner_DoorSpawn::ChangeStateToIdle(eng::Ref<Character> enemy, float delay) {
    if (enemy == nullptr) co_return;
    eng::Ref<LEnemyGroupHordeSpawner> self(this);
    enemy->gameObject()->SetActive(false);
    // The call goes by method name, so the door can be any object that registers OpenDoor and
    // CloseDoorWithCheck.
    if (spawnDoor != nullptr) eng::Registry::CallOnObject(*spawnDoor, "OpenDoor");
    // Counts the entrances still using the door, so that one finishing early doesn't shut it on
    // the others.
    ++_usingDoor;
    co_await Game::WaitForSecondsWithPause(doorOpenTime);
    // PointGone instead of Lost, because a missing enemy alone must not end the routine before its
    // use of the door is given back. With the point gone, the count is gone too.
    if (PointGone(self, enemy)) co_return;
    if (enemy == nullptr) {
        --_usingDoor;
        co_return;
    }
    HideForEntrance(enemy.Get());
    ToSpawnState(enemy.Get());
    co_await Game::WaitForSecondsWithPause(delay);  // the index itself: a door lets one through per second
    if (PointGone(self, enemy)) co_return;
    // From here on a lost enemy is only skipped; the routine runs through its waits to reach the
    // decrement and the closing of the door.
    if (enemy != nullptr) {
        enemy->gameObject()->SetActive(true);
        if (CharacterDrawer* d = enemy->drawer.Get()) d->FadeIn();
    }
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (PointGone(self, enemy)) co_return;
    if (auto* spawn = SpawnStateOf(enemy.Get()); spawn && moveTarget != nullptr)
        spawn->MoveTo({moveTarget.Get()}, nullptr, "walk");
    co_await Game::WaitForSecondsWithPause(searchAfterTimeout);
    if (PointGone(self, enemy)) co_return;
    if (enemy != nullptr) AfterSpawn(enemy.Get());
    // Lowered before the last half second and read after it. With two entrances ending a second
    // apart, the first lowers 2 to 1 and leaves the door open; the second lowers 1 to 0 and closes
    // it.
    --_usingDoor;
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (self == nullptr) co_return;
    if (spawnDoor != nullptr && _usingDoor == 0) eng::Registry::CallOnObject(*spawnDoor, "CloseDoorWithCheck");
}

// ---- jump in ----

eng::Transform* LEnemyGroupHordeSpawner_JumpSpawn::GetJumpPoint() {
    // The result can be null, from an unset mark or an empty list entry, and the caller checks for
    // it. The random upper bound has to be exclusive: three targets need an index from 0 to 2.
    if (jumpTargets.empty()) return moveTarget.Get();
    return jumpTargets[eng::Random::Int(0, static_cast<int>(jumpTargets.size()))].Get();
}

void LEnemyGroupHordeSpawner_JumpSpawn::SpawnFx() {
    if (spawnParticle != nullptr) spawnParticle->SetActive(true);
    if (!sfxSpawn.empty()) AudioManager::PlayEvent(sfxSpawn, transform()->position(), 1.0f);
}

eng::Routine LEnemyGroupHordeSpawner_JumpSpawn::ChangeStateToIdle(eng::Ref<Character> enemy, float delay) {
    eng::Ref<LEnemyGroupHordeSpawner> self(this);
    co_await eng::EndOfFrame;
    // Also catches an enemy that was null from the start, as this routine has no check before its
    // first wait.
    if (Lost(self, enemy)) co_return;
    enemy->gameObject()->SetActive(false);
    HideForEntrance(enemy.Get());
    ToSpawnState(enemy.Get());
    // The count itself serves as seconds here, so timeBetweenEnemySpawn plays no part in jump
    // entrances.
    co_await Game::WaitForSecondsWithPause(delay);
    if (Lost(self, enemy)) co_return;
    if (auto* spawn = SpawnStateOf(enemy.Get())) {
        if (eng::Transform* target = GetJumpPoint()) spawn->JumpTo({target}, nullptr, "kick");
    }
    enemy->gameObject()->SetActive(true);
    SpawnFx();
    // The enemy stays hidden in the air; the hit of its kick clip is what brings it down.
    co_await eng::Until([enemy] {
        // A null state also ends the wait. If the enemy is destroyed or leaves the spawn state
        // before the hit, there is no triggerHit left to wait for.
        CharacterState_SPAWN* s = SpawnStateOf(enemy.Get());
        return s == nullptr || s->triggerHit;
    });
    if (Lost(self, enemy)) co_return;
    if (CharacterDrawer* d = enemy->drawer.Get()) d->SetFade(0);
    co_await Game::WaitForSecondsWithPause(searchAfterTimeout);
    if (Lost(self, enemy)) co_return;
    AfterSpawn(enemy.Get());
}

// ---- slide down a pole ----

namespace {

// Binds the clip to the CUSTOM slot before playing that slot, so each call replaces the clip of
// the one before.
void PlayCustomClip(Character* enemy, const std::string& clip) {
    if (CharacterDrawer* d = enemy ? enemy->drawer.Get() : nullptr) {
        d->SetAnimationClipName(CharacterAnimation::CUSTOM, clip, true);
        d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
    }
}

// The heavy hero a little over half the time, else the agile one.
Character* RandomHero() {
    // Null without a level manager, or when the hero picked is unset; the other one isn't tried
    // instead.
    if (!LevelManager::exists()) return nullptr;
    LevelManager* lm = LevelManager::instance();
    return eng::Random::Unit() > 0.5f ? lm->quab.Get() : lm->orvanel.Get();
}

// Unit vector from one point to the other, or zero when they practically coincide, which avoids
// dividing by zero. All three components count: a difference of (3, 4, 0) gives (0.6, 0.8, 0).
eng::Vec3 FlatDirection(const eng::Vec3& from, const eng::Vec3& to) {
    eng::Vec3 d = to - from;
    const float len = d.Length();
    return len > 1e-6f ? d / len : eng::Vec3{};
}

}  // namespace

void LEnemyGroupHordeSpawner_PoleSpawn::Start() {
    // Measured once up front, because each entrance later moves the mark itself and the authored
    // distance could no longer be read from it.
    if (moveTarget != nullptr) moveDist = (moveTarget->position() - transform()->position()).Length();
}

void LEnemyGroupHordeSpawner_PoleSpawn::Spawn(Character* enemy) {
    if (!enemy) return;
    CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy, "Main");
    PlaceEnemy(enemy, transform()->position());
    enemy->gameObject()->SetActive(true);
    // The handle is kept under the enemy's pointer so that StopEnemySpawn can find and stop this
    // routine.
    if (Game* game = Game::instance())
        SpawnCR[enemy] = game->StartRoutine(ChangeStateToIdle(enemy, static_cast<float>(_enemyCounter)));
    ++_enemyCounter;
}

eng::Routine LEnemyGroupHordeSpawner_PoleSpawn::ChangeStateToIdle(eng::Ref<Character> enemy, float delay) {
    if (enemy == nullptr) co_return;
    eng::Ref<LEnemyGroupHordeSpawner> self(this);
    enemy->gameObject()->SetActive(false);
    co_await eng::EndOfFrame;
    if (Lost(self, enemy)) co_return;
    HideForEntrance(enemy.Get());
    ToSpawnState(enemy.Get());
    co_await Game::WaitForSecondsWithPause(delay);
    // One enemy on the pole at a time; the others wait at the top.
    while (self != nullptr && _busy) co_await eng::EndOfFrame;
    if (Lost(self, enemy)) co_return;
    // There is no wait between seeing the pole free and taking it, so two entrances can't both get
    // it. From here each exit has to clear _busy while the point lives, or those waiting at the
    // top never come down.
    _busy = true;
    _currentEnemy = enemy;
    if (pole != nullptr)
        eng::Tweens::ShakePosition(pole->transform(), shakeTime, eng::Vec3{0.3f, 0, 0}, 40, 90.0f, false, true);
    co_await Game::WaitForSecondsWithPause(shakeTime + afterShakeTime);
    if (Lost(self, enemy)) {
        if (self != nullptr) _busy = false;
        co_return;
    }

    // The point marks the foot of the pole. The enemy starts height above it and comes down
    // evenly: a height of 6 with a fallTime of 0.5 makes 12 units per second.
    const eng::Vec3 foot = transform()->position();
    if (Character* hero = RandomHero()) enemy->SetDirection(FlatDirection(foot, hero->transform()->position()));
    enemy->gameObject()->SetActive(true);
    enemy->transform()->SetPosition(foot + eng::Vec3::up() * height);
    if (CharacterDrawer* d = enemy->drawer.Get()) d->SetFade(0);
    PlayCustomClip(enemy.Get(), "pole_slidingDown");
    eng::Tweens::Move(enemy->transform(), foot, fallTime).SetEase(eng::Ease::Linear);
    if (std::shared_ptr<const eng::Template> t = activator.Get()) {
        if (eng::GameObject* copy = eng::Instantiate(t, enemy->transform())) {
            copy->SetActive(true);
            // Remembered because the copy is removed in one of two places: further down once the
            // slide is over, or in PushUpEnemy if it is broken off.
            activatorCopy_ = copy;
        }
    }
    // As long as the tween, so the arrival clip starts when the enemy reaches the foot.
    co_await Game::WaitForSecondsWithPause(fallTime);
    if (Lost(self, enemy)) {
        if (self != nullptr) _busy = false;
        co_return;
    }

    PlayCustomClip(enemy.Get(), "pole_arrive");
    co_await Game::WaitForSecondsWithPause(0.41f);
    if (Lost(self, enemy)) {
        if (self != nullptr) _busy = false;
        co_return;
    }

    // Off the pole, a step towards one of the heroes.
    if (moveTarget != nullptr) {
        // A fresh pick, so the enemy may step towards another hero than the one it faced while
        // sliding. Without a hero the direction is zero and the mark goes to the foot of the pole.
        Character* hero = RandomHero();
        const eng::Vec3 towards = hero ? FlatDirection(foot, hero->transform()->position()) : eng::Vec3{};
        // With the foot at x 10, a hero level with it to the right and moveDist 2, the mark is
        // asked for at x 12 and then fitted to the navigation mesh.
        moveTarget->SetPosition(Utils::GetNavMeshPoint(foot + towards * moveDist, 10.0f));
        if (auto* spawn = SpawnStateOf(enemy.Get())) {
            if (endWithJump) spawn->JumpTo({moveTarget.Get()}, nullptr, "kick");
            else spawn->MoveTo({moveTarget.Get()}, nullptr, "walk");
        }
    }
    if (eng::GameObject* copy = activatorCopy_.Get()) eng::Destroy(copy);
    activatorCopy_ = nullptr;
    co_await Game::WaitForSecondsWithPause(searchAfterTimeout);
    // Freed before the check on the enemy, so the next one can come down even if this one was
    // lost.
    if (self != nullptr) _busy = false;
    if (Lost(self, enemy)) co_return;
    // Ends without AfterSpawn, so CheckToTeleportOutOfScreen has no effect on pole entrances.
    enemy->ToggleNavMeshAgent(true);
    ToIdle(enemy.Get());
}

void LEnemyGroupHordeSpawner_PoleSpawn::StopEnemySpawn() {
    Character* enemy = _currentEnemy.Get();
    if (!enemy) return;
    // Without an entry there is no entrance to stop. The entry is erased below, so a second call
    // for the same enemy does nothing.
    auto it = SpawnCR.find(enemy);
    if (it == SpawnCR.end()) return;
    // Stopped before PushUpEnemy starts, so that the two routines don't both drive the enemy. The
    // stopped routine can no longer clear _busy; PushUpEnemy does that.
    eng::Routines::Stop(it->second);
    SpawnCR.erase(it);
    if (enemy->stats != nullptr) enemy->stats->health = 0;
    if (Game* game = Game::instance()) game->StartRoutine(PushUpEnemy());
}

// Reverses the slide: back up to height above the point, then hidden. _busy stays set during the
// climb, so nobody slides down into the enemy going up.
eng::Routine LEnemyGroupHordeSpawner_PoleSpawn::PushUpEnemy() {
    eng::Ref<Character> enemy = _currentEnemy;
    if (enemy == nullptr) co_return;
    eng::Ref<LEnemyGroupHordeSpawner_PoleSpawn> self(this);
    PlayCustomClip(enemy.Get(), "pole_rollingUp");
    eng::Tweens::Move(enemy->transform(), transform()->position() + eng::Vec3::up() * height, fallTime)
        .SetEase(eng::Ease::Linear);
    // A quarter of a second longer than the tween, so the enemy has reached the top before it is
    // switched off.
    co_await Game::WaitForSecondsWithPause(fallTime + 0.25f);
    if (enemy != nullptr) enemy->gameObject()->SetActive(false);
    if (self != nullptr) {
        if (eng::GameObject* copy = activatorCopy_.Get()) eng::Destroy(copy);
        activatorCopy_ = nullptr;
        _currentEnemy = nullptr;
        _busy = false;
    }
    eng::Log::Error(" DEAD BY POLE PUSH UP ");
    Achievements::UnlockAchievement("ACHIEVEMENT_05");
}

// ---- jump in from a mark or from beyond the screen edge ----

void JumpSpawner::Spawn(Character* enemy) {
    // Uses neither the count nor a routine, so enemies given to this point at the same moment all
    // leap together.
    if (!enemy) return;
    eng::Log::Info("**Spawn from " + gameObject()->name());
    eng::Vec3 landing = transform()->position();
    // Without a start mark, take-off and landing coincide; a sideways leap then has no run-up and
    // begins and ends on the screen edge.
    const eng::Vec3 start = startJumpPosition != nullptr ? startJumpPosition->position() : landing;
    float takeOffX = start.x;
    // The other directions keep the authored positions, and neither the facing nor jumpAnim is
    // applied to them.
    if (jumpDir == JUMPDIR::LEFT || jumpDir == JUMPDIR::RIGHT) {
        // Half the authored run-up outside the picture, half inside it.
        const float h = std::abs(landing.x - start.x) / 2.0f;
        // Example: landing x 4 and start x -2 give a half run-up of 3. With the left edge at -10
        // the enemy takes off at -13, lands at -7 and faces right.
        if (jumpDir == JUMPDIR::LEFT) {
            const float edge = GetXCameraBorder(true);
            takeOffX = edge - h;
            landing.x = edge + h;
            enemy->SetDirection({1, 0, 0});
        } else {
            // The mirror image: with the right edge at 10 and the same run-up, from 13 to 7,
            // facing left.
            const float edge = GetXCameraBorder(false);
            takeOffX = edge + h;
            landing.x = edge - h;
            enemy->SetDirection({-1, 0, 0});
        }
        if (!jumpAnim.empty()) {
            if (CharacterDrawer* d = enemy->drawer.Get()) {
                d->PlayCutsceneAnimation(jumpAnim);
                for (eng::SpriteAnimator* a : d->gameObject()->GetComponentsInChildren<eng::SpriteAnimator>(true))
                    a->Play(jumpAnim);
            }
        }
    }
    // Done after the shift to the screen edge, since the shifted landing is the one the hero must
    // be able to reach.
    landing = Reachable(landing);

    CharacterCommander_CPU::PlugAIFromCurrentFolder(enemy, "Main");
    // Only x follows the screen edge; y and z come from the start mark.
    PlaceEnemy(enemy, {takeOffX, start.y, start.z});
    enemy->ToggleNavMeshAgent(true);
    enemy->gameObject()->SetActive(true);
    ToSpawnState(enemy);
    if (CharacterDrawer* d = enemy->drawer.Get()) d->FadeIn();
    // The callback holds a tracked reference to the enemy, which may be destroyed in mid-air, and
    // nothing of the point, which may be gone by the landing.
    eng::Ref<Character> who(enemy);
    eng::Tweens::Jump(enemy->transform(), landing, jumpPower, 1, jumpTime).OnComplete([who] {
        if (who != nullptr) ToIdle(who.Get());
    });
}

// Runs during static initialization. The strings are the names by which types and fields are known
// outside the code, so renaming a C++ member is harmless while changing a string cuts off content
// that uses it.
static const auto kRegBase =
    eng::Register<LEnemyGroupHordeSpawner, eng::Component>("LEnemyGroupHordeSpawner")
        .Field("OutOfScreen", &LEnemyGroupHordeSpawner::OutOfScreen)
        .Field("CheckToTeleportOutOfScreen", &LEnemyGroupHordeSpawner::CheckToTeleportOutOfScreen)
        .Field("searchAfterTimeout", &LEnemyGroupHordeSpawner::searchAfterTimeout)
        .Field("timeBetweenEnemySpawn", &LEnemyGroupHordeSpawner::timeBetweenEnemySpawn);

// The second template argument names the base type, whose fields are registered above and not
// repeated here.
static const auto kRegMove =
    eng::Register<LEnemyGroupHordeSpawner_MoveSpawn, LEnemyGroupHordeSpawner>("LEnemyGroupHordeSpawner_MoveSpawn")
        .Field("moveTarget", &LEnemyGroupHordeSpawner_MoveSpawn::moveTarget);

static const auto kRegDoor = eng::Register<LEnemyGroupHordeSpawner_DoorSpawn, LEnemyGroupHordeSpawner_MoveSpawn>(
                                 "LEnemyGroupHordeSpawner_DoorSpawn")
                                 .Field("spawnDoor", &LEnemyGroupHordeSpawner_DoorSpawn::spawnDoor)
                                 .Field("doorOpenTime", &LEnemyGroupHordeSpawner_DoorSpawn::doorOpenTime);

static const auto kRegJump = eng::Register<LEnemyGroupHordeSpawner_JumpSpawn, LEnemyGroupHordeSpawner_MoveSpawn>(
                                 "LEnemyGroupHordeSpawner_JumpSpawn")
                                 .Field("jumpTargets", &LEnemyGroupHordeSpawner_JumpSpawn::jumpTargets)
                                 .Field("spawnParticle", &LEnemyGroupHordeSpawner_JumpSpawn::spawnParticle)
                                 .Field("sfxSpawn", &LEnemyGroupHordeSpawner_JumpSpawn::sfxSpawn);

// The comma expression makes the call an initializer: RegisterEnum runs for its effect and the
// constant just holds true.
static const bool kRegJumpDir =
    (eng::RegisterEnum<JumpSpawner::JUMPDIR>("JumpSpawner.JUMPDIR", {{"UP", JumpSpawner::JUMPDIR::UP},
                                                                     {"DOWN", JumpSpawner::JUMPDIR::DOWN},
                                                                     {"LEFT", JumpSpawner::JUMPDIR::LEFT},
                                                                     {"RIGHT", JumpSpawner::JUMPDIR::RIGHT}}),
     true);

// StopEnemySpawn is registered as a method so that it can be called by name, the way the door
// entrance calls its door.
static const auto kRegPole = eng::Register<LEnemyGroupHordeSpawner_PoleSpawn, LEnemyGroupHordeSpawner_MoveSpawn>(
                                 "LEnemyGroupHordeSpawner_PoleSpawn")
                                 .Field("pole", &LEnemyGroupHordeSpawner_PoleSpawn::pole)
                                 .Field("endWithJump", &LEnemyGroupHordeSpawner_PoleSpawn::endWithJump)
                                 .Field("height", &LEnemyGroupHordeSpawner_PoleSpawn::height)
                                 .Field("fallTime", &LEnemyGroupHordeSpawner_PoleSpawn::fallTime)
                                 .Field("shakeTime", &LEnemyGroupHordeSpawner_PoleSpawn::shakeTime)
                                 .Field("afterShakeTime", &LEnemyGroupHordeSpawner_PoleSpawn::afterShakeTime)
                                 .Field("activator", &LEnemyGroupHordeSpawner_PoleSpawn::activator)
                                 .Method("StopEnemySpawn", &LEnemyGroupHordeSpawner_PoleSpawn::StopEnemySpawn);

// Built on the base spawner and not on the walking one, so there is no moveTarget; the landing is
// worked out from the point's own position.
static const auto kRegJumpSpawner = eng::Register<JumpSpawner, LEnemyGroupHordeSpawner>("JumpSpawner")
                                        .Field("jumpDir", &JumpSpawner::jumpDir)
                                        .Field("startJumpPosition", &JumpSpawner::startJumpPosition)
                                        .Field("jumpPower", &JumpSpawner::jumpPower)
                                        .Field("jumpTime", &JumpSpawner::jumpTime)
                                        .Field("jumpAnim", &JumpSpawner::jumpAnim);

}  // namespace zot
