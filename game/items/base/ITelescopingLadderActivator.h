// What the scripted delegates read on the attack activator that extends a telescoping ladder. The activator
// implements it beside its own interface; a component without it reads to a delegate as no activator.
#pragma once

namespace eng {
class Transform;
}

namespace zot {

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
