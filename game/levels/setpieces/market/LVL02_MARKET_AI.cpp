/*
 * Drives a computer partner by writing stick, grab and attack into the context's input state, one
 * phase per tick. ProcessAI hands each tick to ProcessAIPhase, which acts for the current `phase`
 * and moves it on once that step's condition holds. The O_ phases follow REACH_BREAKABLE_PLATFORM
 * and the Q_ phases form a chain of their own; no case leads from one chain to the other, so the
 * starting phase decides the route. Both end in Done. The two striking phases share `_t` as their
 * cooldown clock.
 */
#include "game/levels/setpieces/market/LVL02_MARKET_AI.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/ai/AI.h"
#include "game/ai/nodes/NodeUtils.h"
#include "game/characters/Character.h"
#include "game/characters/states/movement/CharacterState_LADDER.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/devices/ActivatorByAttack.h"
#include "game/items/devices/LadderItem.h"

namespace zot {
namespace {

const eng::Vec3 kRight{1, 0, 0};
const eng::Vec3 kClimb{0, 0, 1};  // the stick's up

// Whether anything on the object or under it still takes hits.
bool AnyColliderEnabled(const eng::Component* c) {
    // Null counts as nothing left to hit, so a missing ladderActivator takes O_UNLOCK_LONG_LADDER
    // straight to Done.
    if (!c) return false;
    for (eng::Collider* col : c->gameObject()->GetComponentsInChildren<eng::Collider>())
        if (col->enabled()) return true;
    return false;
}

bool OnLadder(Character* c) { return nodeutil::InState<CharacterState_LADDER>(c); }

}  // namespace

void LVL02_MARKET_AI::AttackWithCooldown(AIContext& context, const eng::Vec3& facing) {
    // The clock runs only on ticks that call this, so walking and climbing add nothing to it. With
    // ticks of 0.25 s the first call reaches 0.25 and waits, the second reaches 0.5 and strikes.
    _t += Game::deltaTime();
    if (_t <= kAttackCooldown) return;
    // Set to zero rather than reduced by the cooldown: the overshoot is dropped, and one long
    // frame gives a single blow.
    _t = 0.0f;
    Utils::SetAIDirection(context, facing);
    context.inputState.attack0 = InputState::ButtonState::DOWN;
}

eng::Vec3 LVL02_MARKET_AI::TowardsShortLadder(const eng::Vec3& pos) const {
    const LadderItem* ladder = shortLadder.Get();
    if (!ladder) return kRight;
    const eng::Vec3 foot = ladder->FootPoint();
    // Before it and near enough in depth, straight on into the ladder; off to one side or past it (where
    // the fight left him), towards its foot until the ladder is taken.
    if (std::fabs(foot.z - pos.z) <= kFootTolerance && pos.x <= foot.x + kFootTolerance) return kRight;
    // Reached only when he is more than kFootTolerance off in depth or past the foot by more than
    // that, so the vector is never zero when normalized. Height is left out to keep the stick on
    // the ground plane: with the foot at x 10, z 2 and him at x 8, z 0, it gives about (0.71, 0,
    // 0.71).
    return eng::Vec3{foot.x - pos.x, 0.0f, foot.z - pos.z}.Normalized();
}

void LVL02_MARKET_AI::Done() {
    // The parent is switched off, not this object alone. Without a parent nothing happens, and
    // since `phase` is left as it is, the same case calls this again on the next tick.
    if (eng::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

int LVL02_MARKET_AI::ProcessAIPhase(AIContext& context) {
    Character* c = context.character();
    if (!c) return 0;
    InputState& pad = context.inputState;
    const eng::Vec3 pos = c->GetPosition();
    switch (phase) {
        case PHASE::REACH_BREAKABLE_PLATFORM: {
            ActivatorByAttack* platform = breakablePlatform.Get();
            // With no platform set the phase stays and no input is written, so the route waits
            // here.
            if (!platform) break;
            // A partner still fighting beyond the platform when the route began (nothing keeps him out
            // of there before it stands) hits it from his own side: facing right there he would strike
            // the air for good.
            const float platformX = platform->transform()->position().x;
            // The side is worked out afresh every tick. With the platform at x 20 and an offset of
            // 3, he walks right up to and including 17, walks left from 24 until he is below 23,
            // and strikes anywhere between.
            const bool beyond = pos.x > platformX;
            if (!beyond && pos.x <= platformX - breakablePlatformOffsetX) {
                pad.moveVector = kRight;
            } else if (beyond && pos.x >= platformX + breakablePlatformOffsetX) {
                pad.moveVector = -kRight;
            } else if (AnyColliderEnabled(platform)) {
                AttackWithCooldown(context, beyond ? -kRight : kRight);
            } else {
                // The distance tests come first, so even a platform that is already broken is
                // walked up to before the phase moves on.
                phase = PHASE::O_CLIMB_PLATFORM;
            }
            break;
        }
        case PHASE::O_CLIMB_PLATFORM:
            if (OnLadder(c)) {
                phase = PHASE::O_CLIMB_LADDER;
            } else {
                // Stick and grab are sent together on every tick until the ladder state begins, so
                // that he takes the ladder whenever he comes within its reach.
                pad.moveVector = TowardsShortLadder(pos);
                pad.grab = InputState::ButtonState::DOWN;
            }
            break;
        case PHASE::O_CLIMB_LADDER:
            // The climb counts as over as soon as the ladder state ends; no height is compared
            // here, unlike in Q_CLIMB_LADDER.
            if (OnLadder(c)) {
                pad.moveVector = kClimb;
            } else {
                pad.moveVector = kRight;
                // Drops the time left over from striking the platform, so the first blow at the
                // activator comes after a full cooldown.
                _t = 0.0f;
                phase = PHASE::O_UNLOCK_LONG_LADDER;
            }
            break;
        case PHASE::O_UNLOCK_LONG_LADDER:
            if (AnyColliderEnabled(ladderActivator.Get())) {
                AttackWithCooldown(context, kRight);
            } else {
                Done();
            }
            break;
        case PHASE::Q_REACH_LADDER: {
            ActivatorByAttack_TelescopingLadder* activator = ladderActivator.Get();
            if (!activator) break;
            // He walks until he is strictly past the activator, then stands without input until it
            // is disabled or inactive, which is the sign that the long ladder can be taken. Grab
            // is pressed on the one tick that changes the phase.
            if (pos.x <= activator->transform()->position().x) {
                pad.moveVector = kRight;
            } else if (!activator->gameObject()->activeInHierarchy() || !activator->enabled()) {
                pad.grab = InputState::ButtonState::DOWN;
                phase = PHASE::Q_CLIMB_LADDER;
            }
            break;
        }
        case PHASE::Q_CLIMB_LADDER:
            // At the start of this phase he may not be on the ladder yet, so being off it is not
            // enough to finish: he must also be higher than the ladder's roof.
            if (OnLadder(c)) {
                pad.moveVector = kClimb;
            } else if (LadderItem* ladder = longLadder.Get();
                       ladder && ladder->roof && pos.y > ladder->roof->position().y) {
                Done();
            }
            break;
    }
    return 0;
}

// The partner's chart stays on the script for as long as its object is live.
bool LVL02_MARKET_AI::ProcessAI(AIContext& context) {
    ProcessAIPhase(context);
    return true;
}

using P = LVL02_MARKET_AI::PHASE;
// Statics in one source file are initialised in order of definition, so the enum's names are
// registered before the class whose `phase` field has that type.
static const bool kRegEnum =
    (eng::RegisterEnum<P>("LVL02_MARKET_AI.PHASE", {{"REACH_BREAKABLE_PLATFORM", P::REACH_BREAKABLE_PLATFORM},
                                                    {"O_CLIMB_PLATFORM", P::O_CLIMB_PLATFORM},
                                                    {"O_CLIMB_LADDER", P::O_CLIMB_LADDER},
                                                    {"O_UNLOCK_LONG_LADDER", P::O_UNLOCK_LONG_LADDER},
                                                    {"Q_REACH_LADDER", P::Q_REACH_LADDER},
                                                    {"Q_CLIMB_LADDER", P::Q_CLIMB_LADDER}}),
     true);

static const auto kReg = eng::Register<LVL02_MARKET_AI, AIScriptDelegate>("LVL02_MARKET_AI")
                             .Field("phase", &LVL02_MARKET_AI::phase)
                             .Field("breakablePlatform", &LVL02_MARKET_AI::breakablePlatform)
                             .Field("breakablePlatformOffsetX", &LVL02_MARKET_AI::breakablePlatformOffsetX)
                             .Field("ladderActivator", &LVL02_MARKET_AI::ladderActivator)
                             .Field("longLadder", &LVL02_MARKET_AI::longLadder)
                             .Field("shortLadder", &LVL02_MARKET_AI::shortLadder);

}  // namespace zot
