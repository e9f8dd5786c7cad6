// One routine per source, waiting for the end of the frame so the ripple starts where the raft ended up.
#include "game/levels/setpieces/village/LVL01RaftRipples.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"

namespace zot {

// The count is read once: a source added to the list later gets no routine.
void LVL01RaftRipples::Start() {
    for (int i = 0; i < static_cast<int>(rippleSources.size()); ++i) StartRoutine(RippleLoop(i));
}

eng::Routine LVL01RaftRipples::RippleLoop(int source) {
    for (;;) {
        co_await eng::EndOfFrame;
        eng::Transform* from = rippleSources[static_cast<std::size_t>(source)].Get();
        // A missing source or an empty prefab list ends this routine for good, whereas an empty
        // template in the picked slot below only skips one round.
        if (!from || ripplePrefabs.empty()) co_return;
        // The pick indexes the list unchecked, which relies on the upper bound being left out of
        // the range.
        const int pick = eng::Random::Int(0, static_cast<int>(ripplePrefabs.size()));
        const auto tpl = ripplePrefabs[static_cast<std::size_t>(pick)].Get();
        if (tpl) {
            eng::GameObject* ripple =
                eng::Instantiate(tpl, from->position(), eng::Quat::identity(), ripplesContainer.Get());
            if (ripple) {
                eng::Transform* t = ripple->transform();
                const float r = eng::Random::Float(minMaxDisplacement.x, minMaxDisplacement.y);
                // The target is fixed at spawning: from a source at x 10 with the default 3 to 5,
                // the ripple ends between x 5 and 7, even if the raft moves on.
                eng::Tweens::MoveX(t, from->position().x - r, 2.0f);
                const float e = eng::Random::Float(minMaxScaleY.x, minMaxScaleY.y);
                if (ScaleUniform) eng::Tweens::Scale(t, eng::Vec3{e, e, e}, 2.0f);
                else eng::Tweens::ScaleY(t, e, 2.0f);
                // Three seconds outlast the two-second tweens, so the drift and growth finish
                // before the ripple goes.
                eng::World::Destroy(ripple, 3.0f);
            }
        }
        // Waiting outside the template check keeps an empty slot from turning the loop into a
        // retry on every frame.
        co_await eng::Seconds(eng::Random::Float(minMaxRippleFrequency.x, minMaxRippleFrequency.y));
    }
}

namespace {

const auto kReg = eng::Register<LVL01RaftRipples, eng::Component>("LVL01RaftRipples")
                      .Field("ripplePrefabs", &LVL01RaftRipples::ripplePrefabs)
                      .Field("rippleSources", &LVL01RaftRipples::rippleSources)
                      .Field("ripplesContainer", &LVL01RaftRipples::ripplesContainer)
                      .Field("minMaxDisplacement", &LVL01RaftRipples::minMaxDisplacement)
                      .Field("minMaxScaleY", &LVL01RaftRipples::minMaxScaleY)
                      .Field("ScaleUniform", &LVL01RaftRipples::ScaleUniform)
                      .Field("minMaxRippleFrequency", &LVL01RaftRipples::minMaxRippleFrequency);

}  // namespace

}  // namespace zot
