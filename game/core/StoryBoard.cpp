/*
 * Moves the run between scenes by looking up the active scene in the progress document and handing
 * the resulting scene name to Main, which does the loading. One lookup finds the successor for
 * both jumping and unlocking, and it falls back to the menu scene when there is none to play. The
 * scene left by a jump is remembered in a static that starts, and is reset, as the menu.
 */
#include "game/core/StoryBoard.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Main.h"
#include "game/devtools/StateDump.h"
#include "game/save/GameConfig.h"

namespace zot {
namespace {

std::string& LastScene() {
    static std::string s = StoryBoard::MENU_SCENE;
    return s;
}
const bool kReset = (eng::Statics::Register([] { LastScene() = StoryBoard::MENU_SCENE; }), true);

}  // namespace

std::string StoryBoard::GetCurrentSceneName() { return eng::SceneManager::ActiveSceneName(); }

std::string StoryBoard::GetCurrentLevelID() {
    GameConfig* config = GameConfig::instance();
    const GameConfig::Level* level = config ? config->GetLevelBySceneName(GetCurrentSceneName()) : nullptr;
    return level ? level->ID : std::string();
}

std::string StoryBoard::GetNextLevelName(bool unlock) {
    GameConfig* config = GameConfig::instance();
    GameConfig::Level* current = config ? config->GetLevelBySceneName(GetCurrentSceneName()) : nullptr;
    // After the last level (no successor named) the menu follows without a complaint.
    if (!current || current->nextLevelID.empty()) return MENU_SCENE;
    GameConfig::Level* next = config->GetNextLevel(current->ID);
    if (!next) return MENU_SCENE;
    if (!eng::SceneManager::HasScene(next->sceneName)) {
        eng::Log::Error("Level \"" + next->ID + "\" cannot be played: the build has no scene \"" + next->sceneName +
                        "\"; back to the menu");
        return MENU_SCENE;
    }
    // Comes after the scene check, so a level the build cannot play is not unlocked here.
    if (unlock) config->UnlockLevel(next);
    return next->sceneName;
}

void StoryBoard::JumpToNextLevel(bool withLoader) {
    eng::Log::Info("---->NEXT LEVEL");
    StateDump::NoteMilestone("next level");
    // Must precede the load, which replaces the active scene this name is read from.
    LastScene() = GetCurrentSceneName();
    const std::string target = GetNextLevelName(true);
    if (withLoader) Main::LoadLevelWithLoading(target, true);
    else Main::LoadLevel(target);
}

void StoryBoard::UnlockNextLevel() {
    // Called for its unlocking alone; the returned scene name is not needed.
    GetNextLevelName(true);
    if (GameConfig* config = GameConfig::instance()) config->Save();
}

void StoryBoard::BackToMainMenu() {
    Main::LoadLevel(MENU_SCENE);
    LastScene() = MENU_SCENE;
}

const std::string& StoryBoard::GetPreviousSceneName() { return LastScene(); }

}  // namespace zot
