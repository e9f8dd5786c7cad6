// The stack's pieces are gathered at start and held still until the burst.
#include "game/items/breakables/StackOfItems.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/audio/AudioManager.h"
#include "game/fx/FlashDestroyer.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

// Both lists are filled once, here, and Boom works from nothing else, so a piece hung on the stack
// later takes no part in the burst. The stack's own object is left out even if it has a sprite of
// its own.
void StackOfItems::Start() {
    for (eng::ToolkitSprite* s : gameObject()->GetComponentsInChildren<eng::ToolkitSprite>()) {
        eng::GameObject* go = s->gameObject();
        if (go == gameObject() || !go->CompareTag("StackItem")) continue;
        _gos.emplace_back(go);
        auto* box = go->AddComponent<eng::BoxCollider>();
        // The new box is cut to 70% of its size on each axis: a side of 1.0 becomes 0.7.
        box->SetSize(box->size() * 0.7f);
    }
    for (PickableItem* p : gameObject()->GetComponentsInChildren<PickableItem>()) {
        _pis.emplace_back(p);
        // Boom undoes both of these switches, so until then the items can neither be picked nor
        // update.
        p->canBePicked = false;
        p->SetEnabled(false);
    }
}

void StackOfItems::Boom(eng::Vec3 pushVector) {
    // A stack going off is part of play, not a fault: it is noted, never raised as an error.
    eng::Log::Info("BOOM (" + std::to_string(pushVector.x) + ", " + std::to_string(pushVector.y) + ", " +
                   std::to_string(pushVector.z) + ")");
    for (const auto& ref : _gos) {
        eng::GameObject* go = ref.Get();
        if (!go) continue;
        auto* body = go->AddComponent<eng::RigidBody>();
        // With X and Y locked, a piece can turn only about Z, which keeps its flat sprite facing
        // the view.
        body->SetConstraints(eng::FreezeRotationX | eng::FreezeRotationY);
        // A push of (2, 1, 0) becomes a force of (200, 100, 0).
        body->AddForce(pushVector * 100.0f, eng::ForceMode::Force);
        // Each piece draws its own whole number, so the pieces need not vanish together.
        go->AddComponent<FlashDestroyer>()->maxTime = static_cast<float>(eng::Random::Int(4, 14));
    }
    for (const auto& ref : _pis) {
        PickableItem* p = ref.Get();
        if (!p) continue;
        p->canBePicked = true;
        p->SetEnabled(true);
        // Items take a fixed throw along +X and ignore pushVector. They are enabled first, undoing
        // what Start did.
        p->Throw(eng::Vec3{110, 0, 0});
    }
    if (!boomSfx.empty()) AudioManager::PlayEvent(boomSfx, transform()->position());
}

static const auto kRegStack = eng::Register<StackOfItems, eng::Component>("StackOfItems")
                                  .Field("boomSfx", &StackOfItems::boomSfx)
                                  .Method("Boom", &StackOfItems::Boom);

}  // namespace zot
