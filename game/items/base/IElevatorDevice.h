// What the scripted delegates read on a lift: where its platform stands and what riders stand on. A lift
// implements it beside its own interface; a component without it reads to a delegate as no lift at all.
#pragma once

#include <cstdint>

namespace eng {
class GameObject;
}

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

}  // namespace zot
