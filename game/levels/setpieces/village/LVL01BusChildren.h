// The bus full of children: switches every child between moods; some moods keep changing by themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/levels/setpieces/village/LVL01Child.h"

namespace zot {

class LVL01BusChildren : public eng::Component {
public:
    enum class STATUS : std::int32_t { ALLIN = 0, ALLOUT = 1, WAITING = 2, EXULT = 3, EXULTLOOP = 4 };

    // Preset mood until Start, then the last one requested. Writing it directly poses nobody,
    // though it can make a pending repeat lapse.
    STATUS status = STATUS::ALLIN;
    std::vector<eng::Ref<LVL01Child>> children;
    bool _exulting = false;

    void AllIn() { ChangeStatus(STATUS::ALLIN); }
    void AllOut() { ChangeStatus(STATUS::ALLOUT); }
    void Waiting() { ChangeStatus(STATUS::WAITING); }
    void Exult() { ChangeStatus(STATUS::EXULT); }
    void ExultLoop() { ChangeStatus(STATUS::EXULTLOOP); }
    // The one place where moods are entered; the wrappers above, Start and both routines go
    // through it.
    void ChangeStatus(STATUS mood);

    void Start() override;

private:
    void Cheer();
    // Passes the mood by value, so the routine remembers what it was started for while status
    // moves on.
    eng::Routine RepeatAfter(STATUS mood, float seconds);
    eng::Routine AllOutAfterCheer();
};

}  // namespace zot
