// Swaps whole sprite sets of some characters when a scene asks for it, once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zot {

class Character;

class CharactersSkinsSwitcher : public eng::Component {
public:
    std::vector<eng::Ref<Character>> characters;
    std::vector<eng::Ref<eng::GameObject>> templates;  // one sprite-set object per character, same order
    bool SkinChanged = false;

    // Called from a scene event.
    void SwitchSkin();
};

}  // namespace zot
