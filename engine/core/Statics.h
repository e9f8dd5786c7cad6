// Class-wide values that outlive scene loads register a reset here, so every test starts from the values
// a fresh run has.
#pragma once

#include <functional>

namespace eng {

class Statics {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace eng
