/*
 * Holds heroes in a game without play. Entering and leaving switch the hero's ignorable flag on
 * and off, and OnStart shrinks the hero before locking them in. OnEnd is empty, so this class
 * never restores the scale.
 */
#include "game/minigames/level/slapsburst/Minigame_TEMPLATE.h"

#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/minigames/level/slapsburst/SlapsburstParts.h"

namespace zot {

void Minigame_TEMPLATE::OnEnter(Character* hero, MinigameTrigger* /*trigger*/) {
    if (hero) hero->ToggleIgnorable(true);
}

void Minigame_TEMPLATE::OnLeave(Character* hero) {
    if (hero) hero->ToggleIgnorable(false);
}

void Minigame_TEMPLATE::OnStart(Character* hero) {
    if (!hero) return;
    hero->transform()->SetLocalScale({0.25f, 0.25f, 0.25f});
    slapsburst::Play(hero, CharacterAnimation::IDLE);
    slapsburst::LockIntoGame(hero, this);
}

void Minigame_TEMPLATE::ProcessInput(Character* sender, InputState& inputState) {
    // Presses still take the base class's path, but both hero handlers are empty, so they end
    // there.
    SlapsburstMinigame::ProcessInput(sender, inputState);
}

static const auto kRegT = eng::Register<Minigame_TEMPLATE, SlapsburstMinigame>("Minigame_TEMPLATE");
static const auto kRegP = eng::Register<Minigame_PUNGIBALL, Minigame_TEMPLATE>("Minigame_PUNGIBALL");

}  // namespace zot
