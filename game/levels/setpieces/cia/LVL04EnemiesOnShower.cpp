/*
 * Runs two timed sequences over the scene's characters other than the heroes: one gets them up in
 * turn, the other sends them walking left. Both gather the characters through SceneCharacters and
 * IsHero into the shared list _enemies, then step through it by index with waits between. Because
 * they share that list, OnShower stops every running routine before it starts its own.
 */
#include "game/levels/setpieces/cia/LVL04EnemiesOnShower.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/enemies/base/CharacterDrawer_ENEMYBASE.h"
#include "game/enemies/base/CharacterState_DEAD_ENEMY.h"
#include "game/enemies/waves/EnemiesCantDieHere.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

std::vector<Character*> LVL04EnemiesOnShower::SceneCharacters() {
    // A kept body has its character component switched off, yet it is still one of the scene's.
    std::vector<Character*> out;
    // The search takes in switched-off components, so the object's own state decides: it must be
    // active in the hierarchy and not already on its way to being destroyed.
    for (Character* c : eng::World::FindAll<Character>(true))
        if (c->gameObject()->activeInHierarchy() && !c->IsDestroyPending()) out.push_back(c);
    return out;
}

// Without a level manager nobody counts as a hero, and the sequences then take in every character
// found.
bool LVL04EnemiesOnShower::IsHero(const Character* c) const {
    if (!LevelManager::exists()) return false;
    const LevelManager* lm = LevelManager::instance();
    return c == lm->quab.Get() || c == lm->orvanel.Get();
}

void LVL04EnemiesOnShower::Stanup() { stantupC = StartRoutine(StandUp()); }

void LVL04EnemiesOnShower::OnShower() {
    // A stand-up still under way would go on indexing the list that Shower clears and refills, and
    // would play its clips over the walk.
    StopAllRoutines();
    StartRoutine(Shower());
}

eng::Routine LVL04EnemiesOnShower::StandUp() {
    const std::vector<EnemiesCantDieHere*> zones = eng::World::FindAll<EnemiesCantDieHere>(false);
    for (Character* c : SceneCharacters()) {
        // Only characters in the dead-enemy state are tested against the zones; living ones are
        // passed over here but still join the list below.
        auto* dead = dynamic_cast<CharacterState_DEAD_ENEMY*>(c->currentState());
        if (!dead) continue;
        const eng::Vec3 p = c->GetPosition();
        for (EnemiesCantDieHere* zone : zones) {
            const eng::Vec3 z = zone->transform()->position();
            // A zone spans the whole depth band it stands in, however far along it a body lies.
            if (std::abs(p.z - z.z) < 0.2f || (p - z).Length() < zone->radius) {
                dead->PlayFlash();
                // One matching zone is enough; without the break, a body inside two zones would be
                // told to flash twice.
                break;
            }
        }
    }
    co_await eng::Seconds(3.0f);
    // The list is built only after the three seconds, so a body destroyed in the meantime is not
    // in it.
    _enemies.clear();
    for (Character* c : SceneCharacters())
        if (!IsHero(c)) _enemies.emplace_back(c);
    // The enemies rise strictly one after another: each takes 0.666 seconds to stand up plus a
    // pause of 0.5 to 3 seconds, so the next starts about 1.2 to 3.7 seconds later.
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        if (_enemies[i] == nullptr) continue;
        if (CharacterState* s = _enemies[i]->currentState())
            s->PlayAnimationByName(CharacterAnimation::STAND_UP, "standUp", 0.0f);
        co_await eng::Seconds(0.666f);
        // The character may have been destroyed while it was standing up, so the reference is
        // resolved again before use.
        Character* c = _enemies[i].Get();
        if (!c) continue;
        if (auto* d = dynamic_cast<CharacterDrawer_ENEMYBASE*>(c->drawer.Get())) d->enableSyncDirection = true;
        if (CharacterState* s = c->currentState())
            s->PlayAnimationByName(CharacterAnimation::IDLE, "idle_stunned", 0.0f);
        co_await eng::Seconds(eng::Random::Float(0.5f, 3.0f));
    }
}

eng::Routine LVL04EnemiesOnShower::Shower() {
    _enemies.clear();
    for (Character* c : SceneCharacters())
        if (!IsHero(c)) _enemies.emplace_back(c);
    for (std::size_t i = 0; i < _enemies.size(); ++i) {
        Character* c = _enemies[i].Get();
        if (!c) continue;
        if (CharacterState* s = c->currentState())
            s->PlayAnimationByName(CharacterAnimation::WALK, "walk_aching", 0.0f);
        // The goal lies 50 units to the left at the same height and depth: a character at x = 12
        // heads for x = -38.
        const eng::Vec3 away = c->GetPosition() - eng::Vec3{SHOWER_WALK_DISTANCE, 0.0f, 0.0f};
        CharacterState_CUTSCENE::MoveCharacterTo(c, away, CharacterState_CUTSCENE::MoveToCallbackToIdle, "walk_aching",
                                                 true);
        // This wait only staggers the starts; it does not wait for arrival, so several enemies
        // walk at once.
        co_await eng::Seconds(eng::Random::Float(0.5f, 1.5f));
    }
}

namespace {

const auto kReg = eng::Register<LVL04EnemiesOnShower, eng::Component>("LVL04EnemiesOnShower")
                      .Field("_enemies", &LVL04EnemiesOnShower::_enemies)
                      .Method("Stanup", &LVL04EnemiesOnShower::Stanup)
                      .Method("OnShower", &LVL04EnemiesOnShower::OnShower);
}  // namespace

}  // namespace zot
