// Pins the shared random generator for tests whose outcome hangs on one draw (how fast a flinch's push
// dies away, say), whatever else used the generator before.
#pragma once

#include "engine/core/Random.h"

namespace test {

// Moves the shared generator to a state whose next draw satisfies `holds(generator)`.
template <class Holds>
void PinNextWhere(Holds holds) {
    eng::Rng probe(7);
    for (int i = 0; i < 1000; ++i) {
        const eng::Rng::State s = probe.state();
        if (holds(probe)) {
            eng::Random::SetState(s);
            return;
        }
    }
}

// Moves the shared generator to a state whose next Float(lo, hi) is at most `atMost`.
inline void PinNextDraw(float lo, float hi, float atMost) {
    PinNextWhere([&](eng::Rng& r) { return r.Float(lo, hi) <= atMost; });
}

// Moves the shared generator to a state whose next Int(lo, hi) is `value`.
inline void PinNextInt(int lo, int hi, int value) {
    PinNextWhere([&](eng::Rng& r) { return r.Int(lo, hi) == value; });
}

// Moves the shared generator to a state whose next Int(lo, hi) satisfies `wanted`.
template <class Pred>
void PinNextInt(int lo, int hi, Pred wanted) {
    eng::Rng probe(7);
    for (int i = 0; i < 1000; ++i) {
        const eng::Rng::State s = probe.state();
        if (wanted(probe.Int(lo, hi))) {
            eng::Random::SetState(s);
            return;
        }
    }
}

}  // namespace test
