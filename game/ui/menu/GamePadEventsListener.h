// A menu's subscription to game controllers coming and going: while added, a controller plugged in gets the
// menu input at once, and a controller pulled out calls the menu's own answer (usually backing out, so the
// menu never waits for a player who has gone). Added once however often it is asked; removed on
// destruction at the latest.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace zot {

class GamePadEventsListener {
public:
    GamePadEventsListener() = default;
    GamePadEventsListener(const GamePadEventsListener&) = delete;
    GamePadEventsListener& operator=(const GamePadEventsListener&) = delete;
    ~GamePadEventsListener() { Remove(); }

    // Turns the menu input on for every player and subscribes; a second call while added does nothing.
    void Add(std::function<void()> onDisconnection);
    void Remove();
    bool added() const { return added_; }

private:
    bool added_ = false;
    eng::EventToken connection_ = 0;
    eng::EventToken disconnection_ = 0;
};

}  // namespace zot
