// The scene flow. Only the way back to the main menu is here so far.
#pragma once

namespace zot {

class StoryBoard {
public:
    static void BackToMainMenu();
};

}  // namespace zot
