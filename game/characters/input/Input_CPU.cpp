// The computer input source: its object and the per-frame run of the plugged AI.
#include "game/characters/input/Input_CPU.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/items/powerups/CharacterPowerupManager.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {
namespace {

// No chart fires a power-up: a hero the computer drives fires the one he holds by the rule he goes for
// power-ups by, once he is the more hurt of the two heroes and his partner, with 20 health or more, is not
// in danger. A human fires his own.
bool ComputerFiresHeld(Character* hero) {
    if (!hero || hero->faction != Character::Faction::GOOD || !LevelManager::exists()) return false;
    CharacterCommander* commander = hero->commander.Get();
    CharacterStats* stats = hero->stats.Get();
    CharacterPowerupManager* holder = stats ? stats->powerupsIfAny() : nullptr;
    if (!commander || commander->isHuman() || !holder || !holder->powerup()) return false;
    LevelManager* lm = LevelManager::instance();
    if (hero != lm->quab.Get() && hero != lm->orvanel.Get()) return false;
    Character* partner = lm->GetFriend(hero);
    CharacterStats* theirs = partner ? partner->stats.Get() : nullptr;
    return theirs && stats->health < theirs->health && theirs->health >= 20.0f;
}

}  // namespace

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
    if (ComputerFiresHeld(context->character())) state_.powerup = InputState::ButtonState::DOWN;
    // The nodes write the pad afresh every frame (its filter memories stay).
    context->inputState.Reset();
}

// Input sources run before the director hands their states on.
static const auto kReg = eng::Register<Input_CPU, eng::Component>("Input_CPU").Order(-200);

}  // namespace zot
