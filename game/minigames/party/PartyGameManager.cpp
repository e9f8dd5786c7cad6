#include "game/minigames/party/PartyGameManager.h"

#include "engine/core/Statics.h"

namespace zot {

static const bool kReset = (eng::Statics::Register([] {
                                PartyGameManager::partyGameMode = PartyGameManager::MODE::SINGLE;
                                PartyGameManager::forceMinigameSceneName.clear();
                            }),
                            true);

}  // namespace zot
