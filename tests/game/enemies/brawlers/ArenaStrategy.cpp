#include "ArenaStrategy.h"

#include <cmath>

#include "game/characters/Character.h"
#include "game/combat/CharacterAttackManager.h"
#include "game/enemies/boxer/states/CharacterState_BLOCK_BOXER.h"
#include "game/enemies/fat/CharacterAttack_ENEMYFAT_RUNCHARGE.h"
#include "game/enemies/ringbrawler/CharacterAttack_CADDORO_RUNCHARGE.h"

namespace test {
namespace {

using playthrough::Fighter;

// A charger on his run (the wind-up is the moment to hit him, not to step away), with its heading.
bool Charging(const Fighter& f, eng::Vec3& heading) {
    zot::CharacterAttack* a = f.character && f.character->attacks ? f.character->attacks->GetCurrentAttack() : nullptr;
    if (auto* c = dynamic_cast<zot::CharacterAttack_CADDORO_RUNCHARGE*>(a)) {
        using S = zot::CharacterAttack_CADDORO_RUNCHARGE::CHARGE_STATE;
        heading = c->_direction;
        return f.state.find("ATTACK0") != std::string::npos && c->chargeState() == S::CHARGE;
    }
    if (auto* c = dynamic_cast<zot::CharacterAttack_ENEMYFAT_RUNCHARGE*>(a)) {
        using S = zot::CharacterAttack_ENEMYFAT_RUNCHARGE::CHARGE_STATE;
        heading = c->_direction;
        return f.state.find("ATTACK0") != std::string::npos && c->chargeState() == S::CHARGE;
    }
    return false;
}

bool Guarding(const Fighter& f) {
    return f.character && dynamic_cast<zot::CharacterState_BLOCK_BOXER*>(f.character->currentState());
}

// The charger whose run line passes within reach of `at`, if any.
const Fighter* ThreatTo(const playthrough::Situation& s, const eng::Vec3& at, eng::Vec3& heading) {
    for (const Fighter& e : s.enemies) {
        eng::Vec3 h;
        if (!Charging(e, h)) continue;
        const eng::Vec3 to = at - e.position;
        const float along = to.x * (h.x >= 0 ? 1.0f : -1.0f);
        // Coming at this spot from no farther than a second's run.
        if (along > -1.0f && along < 9.0f && std::fabs(to.z) < 1.6f) {
            heading = h;
            return &e;
        }
    }
    return nullptr;
}

const Fighter* GuardNear(const playthrough::Situation& s, const eng::Vec3& at) {
    for (const Fighter& e : s.enemies)
        if (Guarding(e) && (e.position - at).Length() < 4.0f) return &e;
    return nullptr;
}

}  // namespace

bool ArenaStrategy::Applies(const playthrough::Situation& s) const {
    if (s.scene != "LVL_ARENATEST" || s.gameState != "BEATEMUP") return false;
    for (const playthrough::Seat& seat : s.seats) {
        eng::Vec3 h;
        if (ThreatTo(s, seat.hero.position, h) || GuardNear(s, seat.hero.position)) return true;
    }
    return false;
}

void ArenaStrategy::Decide(const playthrough::Situation& s, const playthrough::Seat& seat, playthrough::Rng& rng,
                           playthrough::Keys& keys) {
    const eng::Vec3 at = seat.hero.position;
    eng::Vec3 heading;
    if (ThreatTo(s, at, heading)) {
        // Out of the run's line, towards the side of the floor with more room.
        keys.z = at.z > 0.0f ? -1.0f : 1.0f;
        return;
    }
    const Fighter* boxer = GuardNear(s, at);
    if (!boxer) return;
    // Behind him, facing the way he faces, his guard lets the blows through.
    const float back = boxer->facing > 0.0f ? -1.0f : 1.0f;
    const eng::Vec3 spot = boxer->position + eng::Vec3{back * 1.1f, 0.0f, 0.0f};
    const eng::Vec3 to = spot - at;
    if (std::fabs(to.x) > 0.35f || std::fabs(to.z) > 0.4f) {
        // Round him in depth first so as not to walk through his fists.
        keys.z = std::fabs(to.z) > 0.4f ? (to.z > 0 ? 1.0f : -1.0f) : (std::fabs(to.x) > 1.5f ? 0.8f : 0.0f);
        keys.x = std::fabs(to.x) > 0.35f ? (to.x > 0 ? 1.0f : -1.0f) : 0.0f;
        return;
    }
    if (seat.hero.facing * boxer->facing < 0.0f) {
        keys.x = boxer->position.x > at.x ? 0.3f : -0.3f;  // turn to him
        return;
    }
    keys.attack0 = (s.frame + rng.Below(2)) % 2 == 0;
}

}  // namespace test
