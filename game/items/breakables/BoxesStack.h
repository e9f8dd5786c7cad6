// A stack of breakable boxes that takes hits only on its bottom box: when that box breaks, the boxes
// above drop one place and the next one takes the hits, until none is left.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Vector.h"
#include "game/core/GameElements.h"

namespace eng {
class GameObject;
}

namespace zot {

class BreakableItem;
class Character;

class BoxesStack : public eng::Component, public IDamageableItem, public IGameElement {
public:
    std::vector<eng::Ref<eng::GameObject>> stackFIFO;  // index 0 takes the hits
    eng::SceneEvent<> NoMoreBreakables;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    eng::Vec3 GetPosition() override;
    BreakableItem* GetFirstBreakablItem() const;
    bool fallComplete() const { return _fallComplete; }

private:
    bool _fallComplete = true;
};

}  // namespace zot
