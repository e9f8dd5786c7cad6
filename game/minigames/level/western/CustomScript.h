// Scripted bystander sequences a minigame starts beside its own result sequence: the western duels hold
// one for a win and one for a loss. Each runs on the game controller, so it goes on when the script's
// object is switched off.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
}

namespace zot {

class Character;

class CustomScript : public eng::Component {
public:
    float delay = 0.0f;

    void Execute(float d);
    virtual eng::Routine Sequence();
};

class Duel1_fail : public CustomScript {
public:
    eng::Routine Sequence() override;
};

class Duel1_success : public CustomScript {
public:
    eng::Ref<Character> waitress;
    eng::Routine Sequence() override;
};

class Duel2_fail : public CustomScript {
public:
    eng::Ref<Character> vicesceriffo;
    eng::Routine Sequence() override;
};

class Duel2_success : public CustomScript {
public:
    eng::Ref<eng::GameObject> preVicesceriffo;
    eng::Ref<Character> vicesceriffo;
    eng::Ref<eng::GameObject> hat;  // required whenever the vicesceriffo is set

    eng::Routine Sequence() override;
    static eng::Routine SimulateThrow(eng::Ref<eng::GameObject> hat, eng::Vec3 destination);
};

// A thrown object's flight: `i` runs 0..1; the arc rises 4 units at its middle and the object spins by
// `spin` degrees on the way.
eng::Vec3 ThrowArc(const eng::Vec3& start, const eng::Vec3& target, float i);

}  // namespace zot
