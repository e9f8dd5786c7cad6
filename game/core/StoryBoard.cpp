#include "game/core/StoryBoard.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/SceneManager.h"
#include "game/save/GameConfig.h"

namespace zot {
namespace {
std::string lastSceneName_;
const bool kReset = (eng::Statics::Register([] { lastSceneName_.clear(); }), true);
}

void StoryBoard::BackToMainMenu() {
    lastSceneName_ = "MENU";
    eng::SceneManager::LoadScene("MENU");
}

const std::string& StoryBoard::GetPreviousSceneName() { return lastSceneName_; }

std::string StoryBoard::GetCurrentSceneName() { return eng::SceneManager::ActiveSceneName(); }

std::string StoryBoard::GetCurrentLevelID() {
    GameConfig* config = GameConfig::instance();
    GameConfig::Level* level = config ? config->GetLevelBySceneName(GetCurrentSceneName()) : nullptr;
    return level ? level->ID : std::string();
}

std::string StoryBoard::GetNextLevelName(bool unlock) {
    GameConfig* config = GameConfig::instance();
    GameConfig::Level* current = config ? config->GetLevelBySceneName(GetCurrentSceneName()) : nullptr;
    GameConfig::Level* next = current ? config->GetNextLevel(current->ID) : nullptr;
    if (!next) return "MENU";
    if (unlock) config->UnlockLevel(next);
    return next->sceneName;
}

void StoryBoard::JumpToNextLevel(bool withLoader) {
    eng::Log::Error("---->NEXT LEVEL");
    lastSceneName_ = GetCurrentSceneName();
    const std::string target = GetNextLevelName(true);
    // The loading screen comes with the application object's loader; both ways load the scene for now.
    (void)withLoader;
    eng::SceneManager::LoadScene(target);
}

void StoryBoard::UnlockNextLevel() {
    GetNextLevelName(true);
    if (GameConfig* config = GameConfig::instance()) config->Save();
}

}  // namespace zot
