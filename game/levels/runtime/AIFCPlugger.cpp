// The AI plug: once, when it starts; a human player's hero is left alone.
#include "game/levels/runtime/AIFCPlugger.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/levels/runtime/LevelManager.h"

namespace zot {

// Hands the AI template named in the scene to the character's commander, then sets two level-wide
// permissions from a single flag. The early returns come first, so without a character or
// commander, or with a player commander, both permissions keep their values.
void AIFCPlugger::Start() {
    Character* c = character.Get();
    CharacterCommander* commander = c ? c->commander.Get() : nullptr;
    if (!commander) return;
    // The cast also matches classes derived from the player commander.
    if (dynamic_cast<CharacterCommander_PLAYER*>(commander)) return;
    commander->PlugAI(aiTemplateName);
    LevelManager* lm = LevelManager::instance();
    // These belong to the whole level: if several pluggers start, the last one's flag stands.
    lm->canPlayerJoinOrLeave = canJoinOrSwitch;
    lm->canSwitchCharacters = canJoinOrSwitch;
}

namespace {

const auto kRegPlugger = eng::Register<AIFCPlugger, eng::Component>("AIFCPlugger")
                             .Field("character", &AIFCPlugger::character)
                             .Field("aiTemplateName", &AIFCPlugger::aiTemplateName)
                             .Field("canJoinOrSwitch", &AIFCPlugger::canJoinOrSwitch);

}  // namespace

}  // namespace zot
