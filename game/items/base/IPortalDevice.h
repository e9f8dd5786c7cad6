// What the scripted delegates call on a door portal. A portal implements it beside its own interface; a
// component without it reads to a delegate as no portal at all.
#pragma once

namespace zot {

// A door portal that computer-driven players may be let through.
class IPortalDevice {
public:
    virtual ~IPortalDevice() = default;
    // Lets computer-driven players use the portal (also while the other hero is still inside).
    virtual void SetForceCanInteractByCPUPlayers() = 0;
};

}  // namespace zot
