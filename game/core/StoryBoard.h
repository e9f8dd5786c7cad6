// The scene flow: back to the main menu, the current level and the move to the next one.
#pragma once

#include <string>

namespace zot {

class StoryBoard {
public:
    static void BackToMainMenu();
    static std::string GetCurrentSceneName();
    // The ID of the progress entry of the active scene, or empty.
    static std::string GetCurrentLevelID();
    // The scene after the current level (unlocked in memory when asked), or "MENU" without one.
    static std::string GetNextLevelName(bool unlock);
    static void JumpToNextLevel(bool withLoader);
    static void UnlockNextLevel();
    static const std::string& GetPreviousSceneName();
};

}  // namespace zot
