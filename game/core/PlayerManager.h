// The table of four player slots. Only what the game states ask of it is here so far.
#pragma once

namespace zot {

class PlayerManager {
public:
    // Whether the human may swap heroes with the computer partner.
    static bool CanSwitch();
    static void Switch();
    // Whether hero slot 0 (Quab) or 1 (Orvanel) is driven by a human.
    static bool IsHeroHuman(int heroSlot);
};

}  // namespace zot
