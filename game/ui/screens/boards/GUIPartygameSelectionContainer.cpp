/*
 * Turns the party menu's choices into static settings on PartyGameManager and then loads the party
 * scene. Each Select handler writes its setting first and finishes through OpenPlayersSelection,
 * so the value is in place before the load is requested. Choosing a minigame leaves the mode as it
 * was.
 */
#include "game/ui/screens/boards/GUIPartygameSelectionContainer.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/Main.h"
#include "game/minigames/party/PartyGameManager.h"

namespace zot {

void GUIPartygameSelectionContainer::OpenPlayersSelection() { Main::LoadLevel(kPartyScene); }

void GUIPartygameSelectionContainer::SelectPartygame(std::string partygameID) {
    // Logged before the move on the next line, which leaves partygameID with unspecified content.
    eng::Log::Info(partygameID);
    PartyGameManager::forceMinigameSceneName = std::move(partygameID);
    OpenPlayersSelection();
}

void GUIPartygameSelectionContainer::SelectSingleMode() {
    PartyGameManager::partyGameMode = PartyGameManager::MODE::SINGLE;
    OpenPlayersSelection();
}

void GUIPartygameSelectionContainer::SelectSequenceMode() {
    PartyGameManager::partyGameMode = PartyGameManager::MODE::SEQUENCE;
    OpenPlayersSelection();
}

static const auto kReg =
    eng::Register<GUIPartygameSelectionContainer, GUIVerticalMenu>("GUIPartygameSelectionContainer")
        .Method("OpenPlayersSelection", &GUIPartygameSelectionContainer::OpenPlayersSelection)
        .Method("SelectPartygame", &GUIPartygameSelectionContainer::SelectPartygame)
        .Method("SelectSingleMode", &GUIPartygameSelectionContainer::SelectSingleMode)
        .Method("SelectSequenceMode", &GUIPartygameSelectionContainer::SelectSequenceMode);

}  // namespace zot
