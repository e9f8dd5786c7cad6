// Scripted behaviours that take over a computer-driven hero for as long as it uses a level device: an
// AI area hands one to the character's AI context, and the chart's SCRIPT_DELEGATE_AI node asks it once
// per frame whether to stay with it.
#pragma once

#include "engine/core/Component.h"

namespace zot {

class AIContext;

class IAIScriptDelegate {
public:
    virtual ~IAIScriptDelegate() = default;
    // One frame of the behaviour, acting through the context's pad; true keeps the chart on it.
    virtual bool ProcessAI(AIContext& context) = 0;
};

// The scene component the level's delegates derive from; on its own it lets go at once.
class AIScriptDelegate : public eng::Component, public IAIScriptDelegate {
public:
    bool ProcessAI(AIContext&) override { return false; }
    static bool IsQuab(const AIContext& context);
    static bool IsOrvanel(const AIContext& context);
};

}  // namespace zot
