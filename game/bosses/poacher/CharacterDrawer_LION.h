// The lion's drawer: a separate tail for standing free and for the cage.
#pragma once

#include "engine/core/Object.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class CharacterDrawer_LION : public CharacterDrawer_DEFAULT {
public:
    eng::Ref<eng::SpriteAnimator> idleTail;
    eng::Ref<eng::SpriteAnimator> cageTail;

    void ToggleIdleTail(bool toggle);
    void ToggleCageTail(bool toggle);
    // The free tail follows the body's mirroring; the caged one is drawn for one side only.
    void SyncDirection() override;
};

}  // namespace zot
