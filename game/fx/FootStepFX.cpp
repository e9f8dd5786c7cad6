// The footstep puff.
#include "game/fx/FootStepFX.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/Game.h"

namespace zot {

IPoolable* FootStepFX::PullFromPool() {
    if (!animator_) animator_ = gameObject()->GetComponentInChildren<eng::SpriteAnimator>(true);
    eng::SpriteAnimator* a = animator_.Get();
    // The upper bound is exclusive: three clips draw 0, 1 or 2. The empty test comes first because
    // an empty list has no valid index to draw.
    if (a && !animNames.empty()) a->Play(animNames[std::size_t(eng::Random::Int(0, int(animNames.size())))]);
    return TimePoolable::PullFromPool();
}

void FootStepFX::Update() {
    TimePoolable::Update();
    eng::Transform* t = transform();
    // Scaled by the game's own delta, so the drift does not depend on the frame rate: a wind of 2
    // along x moves the puff 0.04 units in a 0.02 s frame.
    t->SetPosition(t->position() + windVector * Game::deltaTime());
}

static const auto kRegFootStepFX = eng::Register<FootStepFX, TimePoolable>("FootStepFX")
                                       .Field("animNames", &FootStepFX::animNames)
                                       .Field("windVector", &FootStepFX::windVector);

}  // namespace zot
