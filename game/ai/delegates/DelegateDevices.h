// What the scripted delegates read and call on the level devices that are more than an interactive item.
// A device class implements the matching contract beside its own interface; the level references the
// device's component, and a component without the contract reads to the delegate as no device at all.
#pragma once

#include <cstdint>

#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

// A lift platform moved between a lower and an upper end.
class IElevatorDevice {
public:
    enum class STATE : std::int32_t { IDLE = 0, MOVING = 1 };
    virtual ~IElevatorDevice() = default;
    virtual STATE elevatorState() const = 0;
    // The platform stands at its upper end.
    virtual bool isUp() const = 0;
    // The ground object riders stand on (what a character's interactions report as its ground).
    virtual eng::GameObject* platformSurface() const = 0;
};

// A heavy block the heavy hero drags.
class IDraggableDevice {
public:
    virtual ~IDraggableDevice() = default;
    // Puts the block at `localPosition`, records where it and its dragger (`characterPosition`) ended,
    // and ends the interaction.
    virtual void ForcePositionAndEndInteraction(const eng::Vec3& localPosition, const eng::Vec3& characterPosition) = 0;
};

// A door portal that computer-driven players may be let through.
class IPortalDevice {
public:
    virtual ~IPortalDevice() = default;
    // Lets computer-driven players use the portal (also while the other hero is still inside).
    virtual void SetForceCanInteractByCPUPlayers() = 0;
};

// The attack activator that extends a telescoping ladder.
class ITelescopingLadderActivator {
public:
    virtual ~ITelescopingLadderActivator() = default;
    // Where a computer hero stands to hit the activator.
    virtual eng::Transform* aiTarget() const = 0;
    // The ladder has been extended.
    virtual bool activated() const = 0;
};

}  // namespace zot
