// What the lion's states share: the pick of a standing clip, the clips played through the drawer's CUSTOM
// slot, the drawer with its tails, and the sounds heard only while the lion is on screen.
#pragma once

#include <string>

namespace zot {

class Character;
class CharacterDrawer_LION;
class CharacterState;

// The shared pick of a standing clip: 20 % the left clip, 64 % the centre one, 16 % the right one, for
// the draws r1, r2 in 0..99; and 1 or 2 s before the next pick.
struct LionIdlePick {
    static const std::string& Clip(int r1, int r2, const std::string& left, const std::string& center,
                                   const std::string& right);
    // Maps the standing clip, plays it and returns how long it lasts.
    static float Play(CharacterState& state, const std::string& left, const std::string& center,
                      const std::string& right);
    static float Play(CharacterState& state, int r1, int r2, const std::string& left, const std::string& center,
                      const std::string& right);
};

// Plays clip `clip` through the CUSTOM id of the character's drawer.
void PlayCustomClip(Character* character, const std::string& clip);
bool IsCustomClipPlaying(Character* character);
// The lion's own drawer; none on another character.
CharacterDrawer_LION* LionDrawer(Character* character);
// Plays `event` at the character when it is on screen.
void PlayIfInView(Character* character, const char* event);

}  // namespace zot
