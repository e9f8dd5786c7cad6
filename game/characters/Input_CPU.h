// The computer input source: runs the character's flowchart AI once per frame and offers what it returns
// as the frame's input state. Lives on "_INPUT_CPU_AI_FC" under the commander.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/ai/AI.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/IInput.h"

namespace zot {

class CharacterCommander;

class Input_CPU : public eng::Component, public IInput {
public:
    // A new source on its own object, running a fresh AI of type T with that template.
    template <class T>
    static Input_CPU* Create(CharacterCommander* commander, const std::string& templateName) {
        Input_CPU* in = NewObject();
        in->PlugAI<T>(commander, templateName);
        return in;
    }
    template <class T>
    void PlugAI(CharacterCommander* commander, const std::string& templateName) {
        auto ai = AI::Get<T>();
        ai->Initialize(templateName, false);
        ai_ = std::move(ai);
        context_.commander = commander;
    }
    void RemoveAI() { ai_.reset(); }
    IAI* ai() const { return ai_.get(); }

    InputState& state() override { return state_; }
    bool active() const override { return active_; }
    void SetActive(bool on) override { active_ = on; }
    std::string ToText() const override;

    void Update() override;

private:
    static Input_CPU* NewObject();
    InputState state_;
    bool active_ = true;
    std::unique_ptr<IAI> ai_;
    AIContext context_;
};

}  // namespace zot
