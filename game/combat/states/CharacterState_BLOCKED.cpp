/*
 * Keeps a character held while at least one of its holders is still active in the scene.
 * SetBlockers replaces the whole list of holders and Begin restarts the clock. Update then walks
 * the list each frame and changes to idle once the listed holders have all been removed or
 * switched off.
 */
#include "game/combat/states/CharacterState_BLOCKED.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/core/Game.h"

namespace zot {

void CharacterState_BLOCKED::SetBlockers(const std::vector<Character*>& blockers) {
    eng::Log::Info("----------------------------------- SET BLOCKEEERRRRSSS " + std::to_string(blockers.size()));
    _blockers.clear();
    for (Character* b : blockers) _blockers.emplace_back(b);
}

void CharacterState_BLOCKED::Begin() {
    CharacterState::Begin();
    _time = 0.0f;
}

void CharacterState_BLOCKED::Update() {
    CharacterState::Update();
    _time += Game::deltaTime();
    // Held by nobody any more (every holder was removed mid-hold): nothing would ever let go.
    if (_blockers.empty()) return;
    // One live holder is enough: with two holders and the first switched off, the loop passes it
    // and returns at the second.
    for (const eng::Ref<Character>& b : _blockers)
        if (Character* holder = b.Get(); holder && holder->gameObject()->activeInHierarchy()) return;
    ChangeState<CharacterState_IDLE>();
}

static const auto kReg = eng::Register<CharacterState_BLOCKED, CharacterState>("CharacterState_BLOCKED");

}  // namespace zot
