// The computer's boat: fetch the nearest floating box, then fight. In the party it turns towards its
// target and throws once a living boat lies on its heading within reach; in a story level it waits a
// moment after the pick-up, turns until the heroes' boat is close to its heading and in range, and lets
// go when its crosshair reaches that boat.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/minigames/airboats/MGAirboats.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_BulletBox.h"

namespace zot {

namespace {
using BS = MGAirboats_BulletBox::AirboatsBulletState;
using AI = MGAirboats_Airboat::AI_rboat;

// A computer boat that makes less way than this in this many seconds is pinned, and backs off this long.
constexpr float PINNED_WAY = 0.5f;
constexpr float PINNED_TIME = 2.0f;
constexpr float BACK_OFF_TIME = 1.0f;

// Range on the water: the plane of x and z (height left out).
float FlatDistance(const eng::Vec3& a, const eng::Vec3& b) { return eng::Vec2::Distance({a.x, a.z}, {b.x, b.z}); }

// The boat a collider belongs to, when it is one.
MGAirboats_Airboat* BoatOf(const eng::RaycastHit& hit) {
    eng::GameObject* o = hit.rigidbody ? hit.rigidbody->gameObject() : hit.gameObject();
    return o ? o->GetComponent<MGAirboats_Airboat>() : nullptr;
}
}  // namespace

void MGAirboats_Airboat::Update_CPU() {
    const MGAirboats* game = MGAirboats::instance.Get();
    // A boat pinned in place (into a corner of the banks, or against a boat that is out) would push there
    // for the rest of the game: it backs off for a moment, and a box it was fetching is given up for the
    // nearest other one.
    if (ai_backOffTime > 0) {
        ai_backOffTime -= eng::Time::Delta();
        tAxisX = 0;
        tAxisY = -0.666f;
        return;
    }
    const eng::Vec3 at = transform()->position();
    if (FlatDistance(at, ai_madeWayAt) > PINNED_WAY) {
        ai_madeWayAt = at;
        ai_pinnedTime = 0;
    } else if ((ai_pinnedTime += eng::Time::Delta()) > PINNED_TIME) {
        ai_pinnedTime = 0;
        ai_backOffTime = BACK_OFF_TIME;
        if (ai_state == AI::IDLE && game) ai_box_to_reach = game->GetNearestBulletBox(this, ai_box_to_reach.Get());
    }
    switch (ai_state) {
        case AI::FIGHT:
            if (game && game->IsPartyGame) Update_AI_Fight();
            else Update_AI_Fight_Story();
            break;
        case AI::IDLE: Update_AI_Idle(); break;
        default: break;
    }
}

void MGAirboats_Airboat::Update_AI_Idle() {
    if (myBox.Get()) {
        ai_timerAfterReload = 0;
        ai_state = AI::FIGHT;
        return;
    }
    const MGAirboats* game = MGAirboats::instance.Get();
    if (game && (!ai_box_to_reach.Get() || ai_box_to_reach->state != BS::FLOATING))
        ai_box_to_reach = game->GetNearestBulletBox(this);
    const MGAirboats_BulletBox* box = ai_box_to_reach.Get();
    if (ai_target_airboat.Get() && box)
        tAxisX = SignedAngleBetweenVector3(Right(), box->transform()->position() - transform()->position()) / 45.0f;
    else tAxisX = eng::Random::Float(-1.0f, 1.0f);
    tAxisY = 0.666f;
}

void MGAirboats_Airboat::Update_AI_Fight() {
    if (!myBox.Get()) {
        ai_state = AI::IDLE;
        return;
    }
    ai_timerAfterReload += eng::Time::Delta();
    const MGAirboats* game = MGAirboats::instance.Get();
    if (game && (!ai_target_airboat.Get() || ai_target_airboat->hp <= 0))
        for (auto& ref : game->AirboatList)
            if (MGAirboats_Airboat* b = ref.Get(); b && b != this && b->hp > 0) ai_target_airboat = b;
    if (const MGAirboats_Airboat* target = ai_target_airboat.Get())
        tAxisX = SignedAngleBetweenVector3(Right(), target->transform()->position() - transform()->position()) / 45.0f;
    tAxisY = 0.666f;
    const auto hit = eng::Physics::SphereCast(transform()->position(), 0.2f, Right(), 9.666f - chargeTime);
    MGAirboats_Airboat* seen = hit ? BoatOf(*hit) : nullptr;
    if (seen == this) seen = nullptr;
    if (!isChargingShoot) {
        if (seen && seen->hp > 0) StartCharge();
        if (!isChargingShoot) return;
    }
    if (seen) {
        ChargeStep();
        if (chargeTime > CPU_CHARGE) Shoot();
    } else {
        Shoot();
    }
}

void MGAirboats_Airboat::Update_AI_Fight_Story() {
    if (!myBox.Get()) {
        ai_state = AI::IDLE;
        return;
    }
    ai_timerAfterReload += eng::Time::Delta();
    float a = 180.0f;
    const MGAirboats_Airboat* target = ai_target_airboat.Get();
    if (target) {
        a = SignedAngleBetweenVector3(Right(), target->transform()->position() - transform()->position());
        tAxisX = a / 45.0f;
    } else {
        tAxisX = eng::Random::Float(-1.0f, 1.0f);
    }
    tAxisY = 0.666f;
    if (!isChargingShoot && target && ai_timerAfterReload >= ai_waitAfterReload && std::fabs(a) < startAimAngle &&
        FlatDistance(transform()->position(), target->transform()->position()) < startAimRange)
        StartCharge();
    if (!isChargingShoot || !myBox.Get()) return;
    ChargeStep();
    ChargeStep();
    const eng::GameObject* cross = crosshair.Get();
    const bool onTarget =
        cross && target &&
        FlatDistance(cross->transform()->position(), target->transform()->position()) < shootAimCursorDistance;
    if (onTarget || chargeTime >= MAX_CHARGE) Shoot();
}

}  // namespace zot
