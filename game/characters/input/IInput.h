// The contract of a character's input source (human, flowchart AI or nothing): the frame's input state
// and whether the source runs.
#pragma once

#include <string>

#include "game/characters/input/InputState.h"

namespace zot {

class IInput {
public:
    virtual ~IInput() = default;
    virtual InputState& state() = 0;
    virtual bool active() const = 0;
    virtual void SetActive(bool on) = 0;
    virtual std::string ToText() const { return "INPUT"; }
};

}  // namespace zot
