// In-place random shuffle of a list (Fisher-Yates) with the engine's shared random numbers: one draw
// per position from the last down to the second, none at all for lists of 0 or 1 element, so a short
// list never moves anyone else's random sequence.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace zot {

struct ShuffleList {
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int n = static_cast<int>(list.size());
        for (int i = n - 1; i >= 1; --i) {
            const int j = eng::Random::Int(0, i + 1);  // 0..i
            using std::swap;
            swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
        }
    }
};

}  // namespace zot
