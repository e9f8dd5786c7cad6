/*
 * Turns the wheel's four parts from one stored rotation and counter-turns the objects hung on
 * them. The wheel writes in Update and the lock reads its parent in LateUpdate, so that order must
 * hold.
 */
#include "game/levels/setpieces/lunapark/LVL_LUNAPARK_FerrisWheel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

namespace zot {

void LVL_LUNAPARK_FerrisWheel::Start() {
    if (eng::Transform* t = cab.Get()) currentRotation = t->rotation();
}

void LVL_LUNAPARK_FerrisWheel::Update() {
    // Steps the stored angle, not each part's own, so the parts cannot drift apart. At speed 10, a
    // frame of 0.02 s adds 0.2 degrees; a sum past 360 is wrapped on the next frame.
    const float z = eng::Mathf::Repeat(currentRotation.eulerAngles().z, 360.0f) + eng::Time::Delta() * speed;
    currentRotation = eng::Quat::Euler(0.0f, 0.0f, z);
    for (const auto* part : {&cab, &vertical_front, &vertical_back, &horizontal})
        if (eng::Transform* t = part->Get()) t->SetRotation(currentRotation);
}

void LVL_LUNAPARK_LockRotation::LateUpdate() {
    eng::Transform* parent = transform()->parent();
    if (!parent) return;
    // A parent at 30 degrees gets a local -30, which leaves the object level.
    transform()->SetLocalRotation(eng::Quat::Euler(0.0f, 0.0f, -eng::Mathf::Repeat(parent->eulerAngles().z, 360.0f)));
}

namespace {

const auto kWheel = eng::Register<LVL_LUNAPARK_FerrisWheel, eng::Component>("LVL_LUNAPARK_FerrisWheel")
                        .Field("cab", &LVL_LUNAPARK_FerrisWheel::cab)
                        .Field("vertical_front", &LVL_LUNAPARK_FerrisWheel::vertical_front)
                        .Field("vertical_back", &LVL_LUNAPARK_FerrisWheel::vertical_back)
                        .Field("horizontal", &LVL_LUNAPARK_FerrisWheel::horizontal)
                        .Field("speed", &LVL_LUNAPARK_FerrisWheel::speed);
const auto kLock = eng::Register<LVL_LUNAPARK_LockRotation, eng::Component>("LVL_LUNAPARK_LockRotation");

}  // namespace

}  // namespace zot
