// The persistent application object. Only its gamepad notifications are here so far: they are raised from
// the input service's own connect and disconnect notifications, so menus that listen to them really hear
// a pad come or go.
#pragma once

#include "engine/core/Event.h"

namespace zot {

class Main {
public:
    static eng::Event<>& OnGamePadConnection();
    static eng::Event<>& OnGamePadDisconnection();
};

}  // namespace zot
