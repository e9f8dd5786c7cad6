// What the small showcase levels (the two jukeboxes, the end screen) do with their level: both heroes go
// to the computer and cannot be beaten there, the hero switch and the pause are off, and the way out
// resets where the next level starts.
#pragma once

#include "engine/core/Object.h"

namespace eng {
class Component;
}

namespace zot {

class Character;

class ShowcaseLevel {
public:
    // Hands both heroes to the computer, switches `switcher` off and disallows pausing; when the level has
    // a level manager, takes its heroes and returns true.
    static bool Begin(eng::Component* switcher, eng::Ref<Character>& quab, eng::Ref<Character>& orvanel);
    static void KeepHeroesWhole(const eng::Ref<Character>& quab, const eng::Ref<Character>& orvanel);
    // Back to the main menu from the start of the story and of any boss fight.
    static void BackToMainMenu();
};

}  // namespace zot
