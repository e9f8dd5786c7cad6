/*
 * Runs two independent random clocks, one releasing damagers and one switching the branch's
 * steering on and off. Both the release and the trigger take their direction from Heading, so a
 * new damager and one that rolls in leave the same way. Switching the steering off affects the
 * trigger alone; releases go on.
 */
#include "game/minigames/level/filmset/MG_DKbivio.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneLoader.h"
#include "game/minigames/level/filmset/MG_DKdamager.h"

namespace zot {

void MG_DKbivio::Start() {
    // The first damager comes at once, not after the first wait: with a range of (2, 4) one leaves
    // at the start and the next 2 to 4 s later.
    if (!IsOff(minMaxRandomGeneration)) {
        GenerateDamager();
        _timeout = eng::Random::Float(minMaxRandomGeneration.x, minMaxRandomGeneration.y);
    }
    if (!IsOff(minMaxRandomTimeWorking))
        _timeoutWorking = eng::Random::Float(minMaxRandomTimeWorking.x, minMaxRandomTimeWorking.y);
}

void MG_DKbivio::Update() {
    const float dt = eng::Time::UnscaledDelta();
    // A requested release is an extra one: it leaves the random clock where it was.
    if (genera) {
        GenerateDamager();
        genera = false;
    }
    if (!IsOff(minMaxRandomGeneration)) {
        _t += dt;
        // The clock restarts from zero and a new wait is drawn, so one long frame gives a single
        // release, not several to catch up.
        if (_t > _timeout) {
            _t = 0.0f;
            GenerateDamager();
            _timeout = eng::Random::Float(minMaxRandomGeneration.x, minMaxRandomGeneration.y);
        }
    }
    if (!IsOff(minMaxRandomTimeWorking)) {
        _tWorking += dt;
        if (_tWorking > _timeoutWorking) {
            _tWorking = 0.0f;
            working = !working;
            _timeoutWorking = eng::Random::Float(minMaxRandomTimeWorking.x, minMaxRandomTimeWorking.y);
        }
    }
}

// Measured from the branch, not from the damager. A branch at (0, 5, 0) with its target at (0, 2,
// 0) gives (0, -1, 0), the heading that MG_DKdamager pictures as falling. The length test avoids
// dividing by zero.
eng::Vec3 MG_DKbivio::Heading() const {
    if (!dirTarget) return {};
    const eng::Vec3 d = dirTarget->position() - transform()->position();
    return d.Length() > 0.00001f ? d.Normalized() : eng::Vec3{};
}

MG_DKdamager* MG_DKbivio::Release() {
    if (!damagerModel) return nullptr;
    eng::GameObject* go = eng::Instantiate(damagerModel->gameObject(), transform()->position(), eng::Quat::identity(),
                                           transform()->parent());
    MG_DKdamager* d = go ? go->GetComponent<MG_DKdamager>() : nullptr;
    if (!d) return nullptr;
    go->SetActive(true);
    // Replaces whatever direction the template carried; with no target the copy gets a zero
    // heading and stands still.
    d->direction = Heading();
    return d;
}

void MG_DKbivio::OnTriggerEnter(eng::Collider* other) {
    if (!working || !other) return;
    if (MG_DKdamager* d = other->gameObject()->GetComponent<MG_DKdamager>()) d->direction = Heading();
}

static const auto kReg = eng::Register<MG_DKbivio, eng::Component>("MG_DKbivio")
                             .Field("dirTarget", &MG_DKbivio::dirTarget)
                             .Field("damagerModel", &MG_DKbivio::damagerModel)
                             .Field("genera", &MG_DKbivio::genera)
                             .Field("minMaxRandomGeneration", &MG_DKbivio::minMaxRandomGeneration)
                             .Field("minMaxRandomTimeWorking", &MG_DKbivio::minMaxRandomTimeWorking)
                             .Field("working", &MG_DKbivio::working)
                             .Method("GenerateDamager", &MG_DKbivio::GenerateDamager);

}  // namespace zot
