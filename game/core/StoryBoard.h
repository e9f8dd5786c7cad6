// The scene flow over the progress document: which level is being played, which comes next (unlocking
// it), and the way back to the main menu.
#pragma once

#include <string>

namespace zot {

class StoryBoard {
public:
    static constexpr const char* MENU_SCENE = "MENU";

    static std::string GetCurrentSceneName();
    // The progress document's ID of the level played in the active scene; empty when it is none.
    static std::string GetCurrentLevelID();
    // The scene of the level after the current one (unlocked on the way when `unlock`), or "MENU" when
    // the current scene is not a level or has no successor.
    static std::string GetNextLevelName(bool unlock);
    static void JumpToNextLevel(bool withLoader);
    static void UnlockNextLevel();
    static void BackToMainMenu();
    static const std::string& GetPreviousSceneName();
};

}  // namespace zot
