/*
 * Fades a set of outline sprites in and out by easing one shared opacity, `a`, towards a target
 * chosen afresh each frame. Update raises the target while the box is being pushed and the start
 * delay has run out, and drops it to zero once the box is near the ghost object, whose position
 * doubles as the goal. Enabling or disabling the component switches the ghost object with it.
 */
#include "game/levels/setpieces/market/LVL02_MARKET_BoxHint.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/core/Game.h"
#include "game/items/devices/DraggableItem.h"
#include "game/save/Options.h"

namespace zot {
namespace {

// The hardest difficulty gives no help with the puzzles.
constexpr int kNoHintsDifficulty = 2;

}  // namespace

bool LVL02_MARKET_BoxHint::CanShowHint() const {
    const Options* o = Options::instance();
    // Missing options count as hints allowed.
    return !o || o->difficultyIndex() != kNoHintsDifficulty;
}

void LVL02_MARKET_BoxHint::Start() {
    // Matches the starting value of `a`, so nothing flashes before the first fade step.
    for (const auto& ref : ghosts)
        if (eng::SpriteRendererBase* s = ref.Get()) s->SetColor({0, 0, 0, 0});
}

void LVL02_MARKET_BoxHint::OnEnable() {
    if (eng::GameObject* g = ghostBox.Get()) g->SetActive(true);
}

void LVL02_MARKET_BoxHint::OnDisable() {
    if (eng::GameObject* g = ghostBox.Get()) g->SetActive(false);
}

void LVL02_MARKET_BoxHint::Update() {
    if (!CanShowHint()) return;
    DraggableItem* box = draggableBox.Get();
    eng::GameObject* ghost = ghostBox.Get();
    if (!box || !ghost) return;
    const float dt = Game::deltaTime();
    float target = 0.0f;
    if (box->IsInteracting() && !_reachDisable) {
        // The delay is never refilled, so separate pushes add up. The frame that uses up the last
        // of it still aims at zero; the outline starts to show on the next pushing frame.
        if (startDelay > 0.0f) startDelay -= dt;
        else target = kShownOpacity;
    }
    const eng::Vec3 place = ghost->transform()->position();
    // Tested whether or not the box is being pushed, so a box that comes to rest in its place
    // counts too.
    if ((box->transform()->position() - place).Length() <= hideInDistance) {
        if (onReachDisable) _reachDisable = true;
        if (onReachSnap) {
            box->ForceEndInteraction();
            if (eng::Collider* c = box->GetComponent<eng::Collider>()) c->SetEnabled(false);
            box->transform()->SetPosition(place);
            SetEnabled(false);
        }
        target = 0.0f;
    }
    // Covers a share of the remaining gap each frame: at 0.05 s a frame the share is 0.2, so `a`
    // goes 0, 0.1, 0.18 towards 0.5. The clamp keeps a frame longer than 0.25 s from overshooting
    // the target.
    a += (target - a) * std::clamp(4.0f * dt, 0.0f, 1.0f);
    for (const auto& ref : ghosts)
        if (eng::SpriteRendererBase* s = ref.Get()) s->SetColor({1, 1, 1, a});
}

static const auto kReg = eng::Register<LVL02_MARKET_BoxHint, eng::Component>("LVL02_MARKET_BoxHint")
                             .Field("draggableBox", &LVL02_MARKET_BoxHint::draggableBox)
                             .Field("ghostBox", &LVL02_MARKET_BoxHint::ghostBox)
                             .Field("ghosts", &LVL02_MARKET_BoxHint::ghosts)
                             .Field("hideInDistance", &LVL02_MARKET_BoxHint::hideInDistance)
                             .Field("startDelay", &LVL02_MARKET_BoxHint::startDelay)
                             .Field("onReachDisable", &LVL02_MARKET_BoxHint::onReachDisable)
                             .Field("onReachSnap", &LVL02_MARKET_BoxHint::onReachSnap);

}  // namespace zot
