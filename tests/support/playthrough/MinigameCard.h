// A party minigame started on its own (by name, with no party and no story level around it) opens on its
// how-to-play card, which waits for any button before the game begins. The first player holds X through
// it, as the party's players hold it through their chain: a key no menu reads, so that it only ends the
// card, and it is let go as soon as the card has gone. The minigame then plays as in the party, the first
// seat still and the computer seats at their game. A minigame inside a story level is left to the driver,
// whose heroes' keys end its card.
#pragma once

namespace playthrough {

class MinigameCard {
public:
    // Before each frame: holds the key while the card waits, lets it go once the card is gone.
    void Step();
    bool holding() const { return holding_; }

private:
    bool holding_ = false;
};

}  // namespace playthrough
