/*
 * Needs two different enemies at Begin and ends at once without them. With both found, it starts
 * the clip, puts them into their hit state and settles the special charge; Exec then moves them
 * with the hands, bangs them once, and waits in HIT for the clip to finish. The nav agent's
 * obstacle avoidance is off from Begin until End.
 */
#include "game/heroes/quab/attacks/CharacterAttack_BATMAN.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterEvents.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_HITTED.h"
#include "game/combat/states/CharacterState_STUNNED.h"
#include "game/enemies/alien/CharacterStats_ALIEN.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// Asks for a single opponent in the area. The exclude argument lets the second search pass over
// the enemy the first one found.
Character* FirstIn(Character* hero, const CharacterAttack::AttackArea& area, Character* exclude) {
    LevelManager* lm = LevelManager::instance();
    const auto found =
        lm->GetCharactersInArea(lm->GetOppositeCharacters(hero), area.worldPosition, area.radius, 1, exclude);
    for (const eng::Ref<Character>& r : found)
        if (Character* t = r.Get()) return t;
    return nullptr;
}

std::string StateName(Character* c) {
    CharacterState* s = c ? c->currentState() : nullptr;
    return s ? eng::Registry::TypeName(*s) : std::string("none");
}

void Hit(CharacterAttack* attack, Character* target, std::size_t area) {
    // The index is checked before the state change, so no enemy is put into the hit state without
    // an area to go with it.
    if (!target || !target->stateMachine || area >= attack->targetAreas.size()) return;
    if (auto* hit = target->stateMachine->ChangeState<CharacterState_HITTED>())
        hit->Initialize(attack, &attack->targetAreas[area]);
}

}  // namespace

void CharacterAttack_BATMAN::Start() {
    // Overwrites the radius and the hit sound set on the attack before Start, so changing them in
    // its data has no effect.
    for (AttackArea& a : targetAreas) a.radius = 1.0f;
    sfxHit = SFX_BANG;
}

void CharacterAttack_BATMAN::Begin(bool dontAddCharge) {
    CharacterAttack::Begin(dontAddCharge);
    eng::Log::Info("BATMAN");
    _state = STATE::ATTACK;
    // Cleared first, so a failed grab cannot go on with the enemies of the previous one.
    _targetA = _targetB = nullptr;
    Character* c = character();
    // Both areas are used by index below, so fewer than two means no grab.
    if (c && targetAreas.size() >= 2 && LevelManager::exists()) {
        targetAreas[0].UpdateWorldPosition(c, true);
        // Area 1 still stands where the director's two-area test placed it this frame.
        Character* a = FirstIn(c, targetAreas[1], nullptr);
        // Moved only after the search in area 1 has used the old position; the hit state below is
        // then given the area in its new place.
        targetAreas[1].UpdateWorldPosition(c, true);
        // The areas may overlap, so the first enemy is excluded; otherwise one enemy could fill
        // both hands.
        Character* b = a ? FirstIn(c, targetAreas[0], a) : nullptr;
        if (a && b) {
            _targetA = a;
            _targetB = b;
            eng::Log::Info("---- BATMAN A--- " + a->gameObject()->name() + " | " + b->gameObject()->name());
            eng::Log::Info("---- BATMAN B--- " + StateName(a) + " | " + StateName(b));
            _animationGroup = GetAnimation();
            if (CharacterDrawer* d = c->drawer.Get()) {
                d->SetAnimationClipName(_animationGroup, animationClipName_attack, true);
                d->PlayAnimation(_animationGroup, animationFPS, 0.0f);
            }
            Hit(this, a, 0);
            Hit(this, b, 1);
            // Charge changes hands only when both enemies are held. With 50 needed and 10 added,
            // the hero ends up 40 lower; a failed grab costs nothing.
            if (c->stats) {
                if (specialChargeNeeded != 0.0f) c->stats->AddSpecialCharge(-specialChargeNeeded);
                if (specialChargeAdding != 0.0f) c->stats->AddSpecialCharge(specialChargeAdding);
            }
        }
    }
    if (!_targetA || !_targetB) _state = STATE::END;
    // Switched off even when the grab failed, so End has to follow every Begin to switch it on
    // again.
    if (eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr)
        agent->SetObstacleAvoidance(eng::ObstacleAvoidance::None);
}

void CharacterAttack_BATMAN::CarryTargets() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!c) return;
    const eng::Vec3 p = c->GetPosition();
    const float side = d ? d->side() : 1.0f;
    // Without hand points on the frame the enemies hang either side of him.
    _handA = p + eng::Vec3{0.6f * side, 0, 0};
    // These are defaults that GetHandPosition may overwrite. For a hero at x = 10 with side 1 they
    // are 10.6 and 9.4; with side -1 they change places.
    _handB = p - eng::Vec3{0.6f * side, 0, 0};
    if (d) {
        d->GetHandPosition(0, _handA);
        d->GetHandPosition(1, _handB);
    }
    // Only x is kept from the hand points. Height comes from the hero, so raised hands do not lift
    // the enemies off his level, and z is 0.05 less than his, the same for both.
    _handA.y = _handB.y = p.y;
    _handA.z = _handB.z = p.z - 0.05f;
    Character* a = _targetA.Get();
    Character* b = _targetB.Get();
    // Once the bang is done, a missing enemy ends the carrying of the other too. Before it,
    // whichever one is left is still moved.
    if (_state == STATE::HIT && (!a || !b)) return;
    if (a) {
        a->transform()->SetPosition(_handA);
        a->SetDirection({1, 0, 0});
    }
    if (b) {
        b->transform()->SetPosition(_handB);
        b->SetDirection({-1, 0, 0});
    }
}

void CharacterAttack_BATMAN::Exec() {
    Character* c = character();
    if (!c || _state == STATE::END || _state == STATE::MISS) return;
    // Comes before the event test, so the enemies are already at this frame's hand positions when
    // the bang falls.
    CarryTargets();
    CharacterDrawer* d = c->drawer.Get();
    const bool clipOver = !d || !d->IsAnimationPlaying(_animationGroup);
    if (_state == STATE::ATTACK) {
        // clipOver is true when there is no drawer, which is what guards the call on d. A clip
        // that ends without the event still leads to the bang, so the held enemies are not left
        // without a result.
        if (!clipOver && !d->HasEvent(HIT_DEFAULT_EVENT_NAME)) return;
        const float damage = targetAreas.empty() ? 0.0f : targetAreas[0].damage;
        StunEnemy(_targetA.Get(), damage);
        StunEnemy(_targetB.Get(), damage);
        if (!sfxHit.empty()) AudioManager::PlayEvent(sfxHit, c->transform(), 1.0f, true);
        if (c->stats) c->stats->points.AddPoint(points);
        // Set before the hit events go out, so a listener that looks at the state sees HIT, and
        // later frames cannot bang again.
        _state = STATE::HIT;
        c->events.CallAttackHit(this, _targetA.Get());
        c->events.CallAttackHit(this, _targetB.Get());
        return;
    }
    if (clipOver) _state = STATE::END;
}

void CharacterAttack_BATMAN::End() {
    CharacterAttack::End();
    Character* c = character();
    // Sets a fixed High rather than the value from before Begin, so an agent that had another
    // setting comes out with High.
    if (eng::NavAgent* agent = c ? c->navMeshAgent() : nullptr)
        agent->SetObstacleAvoidance(eng::ObstacleAvoidance::High);
}

void CharacterAttack_BATMAN::StunEnemy(Character* enemy, float damage) {
    if (!enemy || !enemy->stateMachine) return;
    // Bosses and shielded aliens return before the last line and so lose no health. An ignorable
    // boss is not even sent to idle.
    if (enemy->stats && enemy->stats->HasTag(CharacterStats::TAGS::BOSS)) {
        if (!enemy->IsIgnorable()) enemy->stateMachine->ChangeState<CharacterState_IDLE>();
        return;
    }
    // An alien takes the bang only while it stands exhausted; otherwise its shield holds.
    if (CharacterStats_ALIEN* alien = CharacterStats_ALIEN::Get(enemy);
        alien && alien->mentalState != CharacterStats_ALIEN::MENTAL_STATE::RESET)
        return;
    if (auto* stunned = enemy->stateMachine->ChangeState<CharacterState_STUNNED>()) {
        stunned->GoingToDie();
        stunned->AddPushForce({0, 0.3f, 0}, -1.0f);
    }
    // Not clamped here: health 10 with damage 12 leaves -2.
    if (enemy->stats) enemy->stats->health -= damage;
}

static const auto kReg = eng::Register<CharacterAttack_BATMAN, CharacterAttack>("CharacterAttack_BATMAN")
                             .Field("quabmanQTY", &CharacterAttack_BATMAN::quabmanQTY);

}  // namespace zot
