// A minigame slot without a game of its own: it shows its placeholder for four seconds and leaves. It
// stands in a party chain or a level for a game still to come, so the whole road through the minigame
// base (entry, tutorial, results, exit) plays.
#pragma once

#include "game/minigames/base/Minigame.h"

namespace zot {

class MGFootball : public Minigame {
public:
    static constexpr float PLACEHOLDER_SECONDS = 4.0f;

    void Enter() override;
    void Exit() override;
    void MyUpdate() override {}
    void OnControllerConnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerConnected(e); }
    void OnControllerPreDisconnect(const eng::ControllerEventArgs* e) override {
        Minigame::OnControllerPreDisconnect(e);
    }
    void OnControllerDisconnected(const eng::ControllerEventArgs* e) override { Minigame::OnControllerDisconnected(e); }

    // The placeholder's time is up. In the party the game ends, so its results give the points and lead
    // on (an exit alone would leave the party with nothing to move it on); in a level it exits at once.
    void PlaceholderDone();
};

}  // namespace zot
