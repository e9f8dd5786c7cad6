// The computer input source: its object and the per-frame run of the plugged AI.
#include "game/characters/input/Input_CPU.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

Input_CPU* Input_CPU::NewObject(const char* runnerName) {
    return eng::GameObject::Create(std::string("_INPUT_CPU_") + runnerName)->AddComponent<Input_CPU>();
}

void Input_CPU::PutUnder(CharacterCommander* commander) {
    transform()->SetParent(commander->transform(), false);
    transform()->SetLocalPosition({});
}

std::string Input_CPU::ToText() const {
    auto* fc = dynamic_cast<const AI_FC*>(ai_.get());
    return "CPU:" + (fc ? fc->templateName() : std::string("NO AI"));
}

void Input_CPU::Update() {
    if (!active_ || !ai_) return;
    const std::shared_ptr<IAI> ai = ai_;
    const std::shared_ptr<AIContext> context = context_;
    state_.CopyFrom(ai->Exec(*context), false);
    // The nodes write the pad afresh every frame (its filter memories stay).
    context->inputState.Reset();
}

// Input sources run before the director hands their states on.
static const auto kReg = eng::Register<Input_CPU, eng::Component>("Input_CPU").Order(-200);

}  // namespace zot
