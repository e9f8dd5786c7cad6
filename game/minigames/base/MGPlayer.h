// One competitor of a minigame: the player slot (human or computer) that drives it, its score and its
// place at the end. Each minigame derives its own competitor and plays its win and lose reactions.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/math/Color.h"
#include "game/levels/runtime/PlayerManager.h"

namespace eng {
class InputPlayer;
}

namespace zot {

class MGPlayer : public eng::Component {
public:
    int id = 0;     // the slot (0..3) driving it; moved only by the forced-hero assignment
    int score = 0;  // written by the minigame
    Player::CHARACTER forceCharacterInStory = Player::CHARACTER::AUTO;  // AUTO: any hero
    int trophyID = 0;  // 0-based place after the end; equal scores share a place

    // After `delay` seconds of game time (at once for 0 or less).
    virtual void Win(float delay);
    virtual void Win() {}
    virtual void Lose(float delay);
    virtual void Lose() {}

    Player* GetPlayer() const;
    eng::InputPlayer* GetInputPlayer() const;
    eng::Color GetColor() const;
    eng::Color GetLightColor() const;
    Player::CHARACTER GetCharacter() const;
    // The slot's hero as an index of per-hero lists: heavy 0, agile 1, their alternates 2 and 3.
    int GetCharacterID() const;
    int GetTrophyPTS() const { return 4 - trophyID; }  // party points for the place: 4, 3, 2, 1
    // The axis of the slot's input player, turned over when the invert-Y option is on.
    float GetAxisY(std::string_view axis) const;

    // Named-timer targets of the delayed reactions.
    void WinNow() { Win(); }
    void LoseNow() { Lose(); }

    // Hero as an index of per-hero lists, from a slot's hero value.
    static int CharacterIndex(Player::CHARACTER c);
};

}  // namespace zot
