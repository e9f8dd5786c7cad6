/*
 * Moves a target between two marks in an endless routine begun by Start. The tweens and the waits
 * run side by side, so the lengths of the waits keep the slides from overlapping.
 */
#include "game/levels/setpieces/cia/LVL04FirerangeTargetScript.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"

namespace zot {

void LVL04FirerangeTargetScript::Start() { StartRoutine(Cycle(START_RANGE)); }

eng::Routine LVL04FirerangeTargetScript::Cycle(float startRange) {
    for (;;) {
        // Each cycle begins exactly on the start mark, wherever the last slide ended. The mark is
        // read anew each time, so it may be moved between cycles.
        if (eng::Transform* s = startTarget.Get()) transform()->SetPosition(s->position());
        if (startRange > 0.0f) co_await eng::Seconds(eng::Random::Float(0.0f, startRange));
        co_await eng::Seconds(static_cast<float>(eng::Random::Int(5, 7)));
        if (eng::Transform* e = endTarget.Get()) eng::Tweens::Move(transform(), e->position(), 2.0f);
        // The slide out takes 2 of these 3 seconds, which leaves the target standing at the end
        // mark for 1.
        co_await eng::Seconds(3.0f);
        if (eng::Transform* s = startTarget.Get()) eng::Tweens::Move(transform(), s->position(), 2.0f);
        co_await eng::Seconds(2.0f);
        // Once out of step, every later cycle starts at once.
        startRange = 0.0f;
    }
}

namespace {

const auto kReg = eng::Register<LVL04FirerangeTargetScript, eng::Component>("LVL04FirerangeTargetScript")
                      .Field("startTarget", &LVL04FirerangeTargetScript::startTarget)
                      .Field("endTarget", &LVL04FirerangeTargetScript::endTarget)
                      .Field("sniperAnim", &LVL04FirerangeTargetScript::sniperAnim);

}  // namespace

}  // namespace zot
