// The flowchart AI as the character framework sees it: an AI runs one frame and returns the input state
// the computer input source takes; the context is the per-character memory its nodes share. The nodes
// and the template loader come with the AI framework.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/characters/InputState.h"

namespace zot {

class CharacterCommander;

class AIContext {
public:
    InputState inputState;  // the AI's own virtual pad
    eng::Ref<CharacterCommander> commander;
};

class IAI {
public:
    virtual ~IAI() = default;
    virtual InputState& Exec(AIContext& context) = 0;
};

class AI_FC : public IAI {
public:
    // Loads the flowchart template "AI/" + name; keeps the folder part for later chart changes.
    void Initialize(const std::string& flowChartTemplateName, bool cache);
    InputState& Exec(AIContext& context) override { return context.inputState; }

    const std::string& templateName() const { return templateName_; }
    const std::string& folder() const { return folder_; }

private:
    std::string templateName_;
    std::string folder_;
};

struct AI {
    // A new runner of that type (no caching).
    template <class T>
    static std::unique_ptr<T> Get() {
        return std::make_unique<T>();
    }
};

}  // namespace zot
