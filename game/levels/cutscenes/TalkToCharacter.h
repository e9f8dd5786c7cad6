// Keeps its object on a character, just in front of it: the mark a speaker's balloon hangs from in a
// cutscene.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Transform;
}

namespace zot {

class TalkToCharacter : public eng::Component {
public:
    eng::Ref<eng::Transform> character;
    eng::Vec3 offset{0, 0, -0.001f};  // just in front of the character

    void LateUpdate() override;
};

}  // namespace zot
