// A competitor of the shuffle: the card it follows on the table and its card at its place. It shows no
// win or lose reaction of its own.
#pragma once

#include "engine/core/Object.h"
#include "game/minigames/base/MGPlayer.h"

namespace zot {

class MG3Cards_Card;

class MG3Cards_Player : public MGPlayer {
public:
    eng::Ref<MG3Cards_Card> myVictoryCard;
    eng::Ref<MG3Cards_Card> myUICard;
    int myVictoryCardID = 0;

    using MGPlayer::Lose;
    using MGPlayer::Win;
    void Win() override {}
    void Lose() override {}
};

}  // namespace zot
