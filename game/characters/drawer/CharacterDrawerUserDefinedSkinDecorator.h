// Recolours a character (or any renderer) with the skin colours the players picked in the skin menu, and
// again whenever a pick changes.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace eng {
class Renderer;
}

namespace zot {

class CharacterDrawer_DEFAULT;

class CharacterDrawerUserDefinedSkinDecorator : public eng::Component {
public:
    std::string colorSetID;  // the skin set of the library to take the colours from

    void Start() override;
    void OnDestroy() override;
    // Writes the set's colours into the coloured renderer's material; removes itself when there is
    // nothing to colour.
    void Sync();

    eng::Renderer* mainSprite() const { return _mainSprite.Get(); }

private:
    eng::Ref<CharacterDrawer_DEFAULT> _drawer;
    eng::Ref<eng::Renderer> _mainSprite;
    eng::EventToken _changedToken{};
    bool _subscribed = false;
};

}  // namespace zot
