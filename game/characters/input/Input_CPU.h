// The computer input source: runs the character's flowchart AI once per frame and offers what it returns
// as the frame's input state. Lives on "_INPUT_CPU_" + the runner's type name (the flowchart runner:
// "_INPUT_CPU_AI_FC") under the commander.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "game/ai/AI.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/IInput.h"

namespace zot {

class CharacterCommander;

class Input_CPU : public eng::Component, public IInput {
public:
    // A new source on its own object, running a fresh AI of type T with that template.
    template <class T>
    static Input_CPU* Create(CharacterCommander* commander, const std::string& templateName) {
        Input_CPU* in = NewObject(RunnerName<T>());
        in->PlugAI<T>(commander, templateName);
        return in;
    }
    // A fresh runner and a fresh context for that commander; nothing without a commander.
    template <class T>
    void PlugAI(CharacterCommander* commander, const std::string& templateName) {
        if (!commander) return;
        auto ai = AI::Get<T>();
        if constexpr (std::is_same_v<T, AI_FC>) ai->Initialize(templateName, false);
        ai_ = std::move(ai);
        context_ = std::make_shared<AIContext>();
        context_->commander = commander;
        PutUnder(commander);
    }
    void RemoveAI() { ai_.reset(); }
    IAI* ai() const { return ai_.get(); }
    AIContext* context() const { return context_.get(); }

    InputState& state() override { return state_; }
    bool active() const override { return active_; }
    void SetActive(bool on) override { active_ = on; }
    std::string ToText() const override;

    void Update() override;

private:
    template <class T>
    static const char* RunnerName() {
        if constexpr (std::is_same_v<T, AI_FC>) return "AI_FC";
        return "AI";
    }
    static Input_CPU* NewObject(const char* runnerName);
    void PutUnder(CharacterCommander* commander);
    InputState state_;
    bool active_ = true;
    // Shared so that a chart plugged while the old one runs (a node re-plugging its own character) leaves
    // the running runner and context alive until its frame ends.
    std::shared_ptr<IAI> ai_;
    std::shared_ptr<AIContext> context_ = std::make_shared<AIContext>();
};

}  // namespace zot
