/*
 * Steers the alien through its rage by writing move, look and run input to its pad, and chooses
 * between melee and ranged places for the slot search. Each pass of the rage node first deals
 * contact damage, then either stands still on a short cooldown or runs along a stored direction
 * that it renews from time to time. Two timers carry this over from frame to frame: one for the
 * next turn, one for the stop that follows it. The slot node looks at the attack in progress, sets
 * the slot type and leaves the search itself to its base class.
 */
#include "game/enemies/alien/EnemyAlien_Nodes.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/core/GameElements.h"
#include "game/core/ZotCONSTS.h"
#include "game/enemies/alien/CharacterAttack_PSYCHIC.h"
#include "game/enemies/alien/CharacterAttack_TELEKINETIC.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/enemies/alien/states/CharacterState_ALIEN.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

using nodeutil::InState;
using BS = InputState::ButtonState;

namespace {

// A vector too short to have a direction gives zero instead of being normalized, so a goal right
// under the alien yields no movement.
eng::Vec3 FlatDirection(const eng::Vec3& v) {
    const eng::Vec3 f = Flat(v);
    return f.Length() < 0.00001f ? eng::Vec3{} : f.Normalized();
}

// Finds the attack by the name of its game object, so renaming that object makes this return null.
// DoDamager then strikes no character, though props still take damage.
CharacterAttack* MadDamager(Character* alien) {
    CharacterAttackManager* m = alien ? alien->attacks.Get() : nullptr;
    if (!m) return nullptr;
    for (CharacterAttack* a : m->allAttacks())
        if (a && a->gameObject()->name() == "MadDamager") return a;
    return nullptr;
}

}  // namespace

// The result stays false on every path; the node works through the pad and the damage it deals,
// not through its answer.
void EnemyAlien_MAD::Do() {
    _result = false;
    Character* alien = character();
    if (!alien) return;
    // Runs before the state check and the cooldown, so the alien also hurts what it touches while
    // it is hit, stunned or standing still.
    DoDamager(alien);
    if (InState<CharacterState_HITTED_ALIEN>(alien) || InState<CharacterState_STUNNED_ALIEN>(alien)) return;
    InputState* pad = nodeutil::Pad(*this);
    if (!pad) return;
    const float dt = eng::Time::Delta();
    // The turn timer below does not advance during the stop, so the stop adds to the time between
    // two turns.
    if (_cooldown > 0.0f) {
        _cooldown -= dt;
        pad->moveVector = {};
        pad->lookVector = {};
        return;
    }
    _changeDirTime += dt;
    // The threshold is drawn anew each frame, so a turn can come as soon as 0.6 s have passed and
    // is certain once the timer is above 1.0 s.
    if (_changeDirTime > eng::Random::Float(0.6f, 1.0f)) {
        CharacterStats_ALIEN* stats = CharacterStats_ALIEN::Get(alien);
        const float aim = stats ? stats->madAimingCharacters : 0.3f;
        LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
        bool haveGoal = false;
        eng::Vec3 goal;
        // The aim value is the chance of running at a hero: with the default 0.3, about 30 turns
        // in 100 pick one of the two heroes at even odds, and the other 70 look for a free melee
        // slot.
        if (eng::Random::Float(0.0f, 1.0f) > aim) {
            if (CharacterSlot* slot =
                    lm ? lm->GetNearestOppositeFreeSlot(alien, CharacterSlot::Type::MELEE) : nullptr) {
                eng::Log::Info("--------------AAAAAAAAAAAAAAAA IMPAZZITOOOOO   --  CERCO UNO SLOT  : " +
                               slot->gameObject()->name());
                goal = slot->transform()->position();
                haveGoal = true;
            }
        } else {
            Character* hero =
                lm ? (eng::Random::Float(0.0f, 1.0f) > 0.5f ? lm->quab.Get() : lm->orvanel.Get()) : nullptr;
            if (hero) {
                eng::Log::Info("--------------AAAAAAAAAAAAAAAA IMPAZZITOOOOO   --  CERCO UN CHARACTER : " +
                               hero->gameObject()->name());
                goal = hero->GetPosition();
                haveGoal = true;
            }
        }
        // With no slot or hero found, the alien keeps its former direction.
        if (haveGoal) _dir = FlatDirection(goal - alien->GetPosition());
        _changeDirTime = 0.0f;
        // Takes effect from the next pass: this frame still sends the new direction, then the
        // alien pauses for 0.2 s before running on.
        _cooldown = STOP_AFTER_TURN;
        CameraManager* cm = CameraManager::instance();
        // Overrides the goal chosen above when the alien is out of view and sends it towards the
        // camera's middle point. The timer starts at -2.0, so the next turn needs at least 2.6 s
        // of running, which gives it time to get back.
        if (cm && !cm->IsInViewPort(alien->GetPosition(), 0.0f)) {
            _changeDirTime = OFFSCREEN_HOLD;
            _dir = FlatDirection(cm->midPoint - alien->GetPosition());
        }
    }
    pad->moveVector = _dir;
    pad->lookVector = _dir;
    pad->run = BS::PRESSING;
}

// The timer goes back to zero only when a character was struck. Until then it stays above the
// interval, and the sphere is tested again each frame.
void EnemyAlien_MAD::DoDamager(Character* alien) {
    _tDamage += eng::Time::Delta();
    if (_tDamage <= DAMAGE_INTERVAL) return;
    CharacterStats_ALIEN* stats = CharacterStats_ALIEN::Get(alien);
    const auto& k = ZotCONSTS::Get();
    // Without stats the wider mask applies, the same as when rage damage also covers EVIL.
    const std::uint32_t mask =
        stats && !stats->madDamageAlsoEVIL ? k.RAYCAST_DAMAGEABLES_ALL_GOOD : k.RAYCAST_DAMAGEABLES_ALL;
    std::vector<eng::Collider*> found;
    eng::Physics::OverlapSphere(found, alien->GetPosition() + eng::Vec3::up(), DAMAGE_RADIUS, mask);
    CharacterAttack* damager = MadDamager(alien);
    std::vector<Character*> struck;  // a character with several colliders is struck once
    bool anyCharacter = false;
    for (eng::Collider* col : found) {
        if (!col) continue;
        eng::GameObject* go = col->gameObject();
        Character* other = go->GetComponentInParent<Character>();
        if (other && other != alien) {
            if (std::find(struck.begin(), struck.end(), other) == struck.end()) {
                struck.push_back(other);
                if (CharacterCommander* c = other->commander.Get(); c && damager) {
                    c->ProcessAttacked(damager);
                    ZotGFXS::CreateHitFX(other->GetPosition() + eng::Vec3::up());
                    anyCharacter = true;
                }
            }
        } else if (!other) {
            // Reached only for colliders with no character above them; the alien's own colliders
            // fail both tests and are passed over. The first damageable component on the object
            // takes the blow, and the rest are ignored.
            for (const auto& comp : go->components())
                if (auto* item = dynamic_cast<IDamageableItem*>(comp.get())) {
                    item->ApplyDamage(alien->GetDamageValue(), {}, alien);
                    break;
                }
        }
        if (anyCharacter) _tDamage = 0.0f;
    }
}

void EnemyAlien_SEARCH_SLOT::Do() {
    Character* alien = character();
    CharacterStats_ALIEN* stats = CharacterStats_ALIEN::Get(alien);
    CharacterAttackManager* m = alien ? alien->attacks.Get() : nullptr;
    CharacterAttack* current = m ? m->currentAttack.Get() : nullptr;
    // Both conditions count: the current attack must be of that type and the type's static running
    // flag must be set. A power that is selected but not running still searches for a melee place.
    const bool power =
        (dynamic_cast<CharacterAttack_TELEKINETIC*>(current) && CharacterAttack_TELEKINETIC::isRunning) ||
        (dynamic_cast<CharacterAttack_PSYCHIC*>(current) && CharacterAttack_PSYCHIC::isRunning);
    const bool ranged = stats && stats->combatType != CharacterStats_ALIEN::COMBAT_TYPE::ONLY_SLAPS && power;
    // Set on every pass and before the base search reads it, so a ranged choice does not outlast
    // the power that caused it.
    _type = ranged ? CharacterSlot::Type::RANGED : CharacterSlot::Type::MELEE;
    SEARCH_SLOT::Do();
}

// These statics register the nodes by name while the program loads, before any chart can ask for
// them.
static const auto kRegMad = eng::Register<EnemyAlien_MAD, ZFC::YesNo>("EnemyAlien_MAD");
static const auto kRegSlot = eng::Register<EnemyAlien_SEARCH_SLOT, SEARCH_SLOT>("EnemyAlien_SEARCH_SLOT");
static const auto kRegStay =
    eng::Register<EnemyAlien_STAY_AWAY_FROM_ENEMY_GROUP, ZFC::YesNo>("EnemyAlien_STAY_AWAY_FROM_ENEMY_GROUP");

}  // namespace zot
