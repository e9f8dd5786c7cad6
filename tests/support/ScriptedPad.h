// The input a test drives a character with: the character reads, frame after frame, the state the test
// writes. Like the game's own inputs it remembers being switched off (the game does so when a cutscene or
// the tied heroes take the character over).
#pragma once

#include <memory>

#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/IInput.h"

namespace test {

class Pad : public zot::IInput {
public:
    zot::InputState& state() override { return state_; }
    bool active() const override { return active_; }
    void SetActive(bool on) override { active_ = on; }

private:
    zot::InputState state_;
    bool active_ = true;
};

// Gives the character's commander a fresh pad, which the commander owns from then on; the test keeps
// the returned pointer to write to it.
inline Pad* PlugPad(zot::Character* c) {
    auto pad = std::make_unique<Pad>();
    Pad* raw = pad.get();
    c->commander->SetOwnedInput(std::move(pad));
    return raw;
}

}  // namespace test
