#include "game/bosses/poacher/PickableItem_Steak.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/bosses/poacher/BossFight_BOSS01_POACHER.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/core/Utils.h"
#include "game/items/base/ItemDrawer.h"

namespace zot {
namespace {

using Fight = BossFight_BOSS01_POACHER;

constexpr float kFloorSearch = 100.0f;  // how far off the floor a steak is brought back from
constexpr float kOffTheFloor = 0.5f;    // farther than this from the floor's surface it is not on it

void HideThrowHint() {
    if (Fight* f = Fight::instance.Get()) f->ToggleSteakThrowHint(false);
}

}  // namespace

void PickableItem_Steak::Start() {
    if (Fight* f = Fight::instance.Get()) f->steaks.emplace_back(this);
}

void PickableItem_Steak::OnObjectDestroy() {
    PickableItem::OnObjectDestroy();
    if (Fight* f = Fight::instance.Get())
        std::erase_if(f->steaks, [this](const eng::Ref<PickableItem_Steak>& s) { return !s || s.Get() == this; });
}

void PickableItem_Steak::LateUpdate() {
    PickableItem::LateUpdate();
    SafeArea();
}

// Thrown off screen it comes back into view, and it never sinks through the floor.
void PickableItem_Steak::SafeArea() {
    eng::Vec3 p = transform()->position();
    if (p.y < 0.0f) {
        p.y = 0.0f;
        eng::RigidBody* b = rigidBody();
        // Below the floor's height with no floor under it, it went over a wall or past an edge: held at
        // that height it would slide on over nothing for good. It lands on the nearest floor instead.
        const eng::Vec3 floor = Utils::GetNavMeshPoint(p, kFloorSearch);
        const bool offTheFloor = Utils::lastSamplePointResult && (floor - p).Length() > kOffTheFloor;
        if (offTheFloor) p = floor;
        transform()->SetPosition(p);
        if (b) {
            const eng::Vec3 v = b->velocity();
            b->SetVelocity(offTheFloor ? eng::Vec3{} : eng::Vec3{v.x, 0.0f, v.z});
        }
    }
    CameraManager* cm = CameraManager::existing();
    if (!cm) return;
    // Carried out of the picture by an enemy (a henchman walking off with it to the level's far end, the
    // lion at his heels), it would be out of the heroes' reach for good, and with it the fight: it falls
    // from his hands and comes back into view. It falls straight down at the picture's edge: the way he
    // carried it off (at a run, or swept far along in a moment) would fling it on past the edge, up and
    // out of the picture, while the safe area holds it there along the street.
    Character* by = state == STATE::PICKED ? picker() : nullptr;
    if (by && by->faction == Character::Faction::EVIL && by->interactions && !cm->IsInViewPort(by->GetPosition())) {
        by->interactions->DropItem(this, 0.0f);
        if (eng::RigidBody* b = rigidBody()) b->SetVelocity({0.0f, 0.0f, 0.0f});
    }
    if (cm->IsInViewPort(p)) return;
    bool clamped = false;
    const eng::Vec3 in = cm->ClampInCameraWithCheck(p, clamped);
    if (clamped) transform()->SetPosition({in.x, p.y, p.z});
}

void PickableItem_Steak::UpdateDefault() {
    PickableItem::UpdateDefault();
    if (!placedOnRing) {
        _defaultTime += eng::Time::Delta();
        if (_defaultTime > ARROW_DELAY) SetActive(hudArrow, true);
        eng::Vec3 p = Utils::GetNavMeshPoint(transform()->position(), 10.0f);
        if (CameraManager* cm = CameraManager::existing()) p.x = cm->ClampInCamera2(p).x;
        transform()->SetPosition(p);
    }
    HideThrowHint();
    SafeArea();
}

void PickableItem_Steak::UpdateDropping() {
    PickableItem::UpdateDropping();
    SafeArea();
}

void PickableItem_Steak::SetPicked() {
    PickableItem::SetPicked();
    SetActive(hudArrow, false);
    _defaultTime = 0.0f;
    Character* by = picker();
    if (by && by->faction == Character::Faction::GOOD)
        if (Fight* f = Fight::instance.Get()) f->ToggleSteakThrowHint(true);
    SafeArea();
}

void PickableItem_Steak::Throw(const eng::Vec3& force) {
    PickableItem::Throw(force);
    HideThrowHint();
    SafeArea();
}

void PickableItem_Steak::OnTriggerEnter(eng::Collider* other) {
    PickableItem::OnTriggerEnter(other);
    Fight* f = Fight::instance.Get();
    if (f && other && other == f->ringAreaTrigger.Get()) OnGround(other);
}

void PickableItem_Steak::OnGround(eng::Collider* collider) {
    PickableItem::OnGround(collider);
    Fight* f = Fight::instance.Get();
    if (f && collider && collider == f->ringAreaTrigger.Get() && transform()->position().y > RING_MIN_HEIGHT) {
        placedOnRing = true;
        if (f->IsCurrentPhase<Fight::Phase1>()) f->GoToNextPhase();
        StopRigidbody();
    }
    if (eng::RigidBody* b = rigidBody()) b->SetVelocity({0.0f, 0.0f, 0.0f});
}

void PickableItem_Steak::SubtractHealth(float) {}

void PickableItem_Steak::StopRigidbody() {
    if (eng::RigidBody* b = rigidBody()) {
        b->SetVelocity({0.0f, 0.0f, 0.0f});
        b->SetKinematic(true);
    }
}

void PickableItem_Steak::TurnOff() {
    if (ItemDrawer* d = drawer.Get()) d->Hide();
    SetActive(hudArrow, false);
    gameObject()->SetActive(false);
}

static const auto kReg = eng::Register<PickableItem_Steak, PickableItem>("PickableItem_Steak")
                             .Field("hudArrow", &PickableItem_Steak::hudArrow)
                             .Field("placedOnRing", &PickableItem_Steak::placedOnRing);

}  // namespace zot
