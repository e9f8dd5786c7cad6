/*
 * The event hooks have empty bodies, so a call has no effect; the standard parameters are still
 * gathered afresh from the options and player slots on each call.
 */
#include "game/core/Analytics.h"

#include "game/levels/runtime/PlayerManager.h"
#include "game/save/Options.h"

namespace zot {

void Analytics::SendMinigameStart(std::string_view) {}
void Analytics::SendLevelProgression(std::string_view, std::string_view) {}
void Analytics::SendLevelComplete(std::string_view) {}
void Analytics::SendLevelGameOver(std::string_view) {}
void Analytics::SendMinigameWin(std::string_view) {}
void Analytics::SendMinigameLose(std::string_view) {}

std::map<std::string, std::string> Analytics::GetStandardCustomParameters() {
    std::map<std::string, std::string> out;
    Options* options = Options::instance();
    // With no options, or none of this kind set, the key is still written, so callers find three
    // keys either way.
    out["DIFFICULTY"] = options && options->difficultyLevel ? options->difficultyLevel->valueString() : "";
    out["PLAYERSQTY"] = std::to_string(PlayerManager::GetPlayerCount_HUMAN());
    out["TEXTLANG"] = options && options->language ? options->language->valuesString : "";
    return out;
}

}  // namespace zot
