// The name plate over a character's head. It sits on a child of the character's root rather than under
// the drawer, so the drawer neither mirrors it (the label keeps reading left to right) nor copies it into
// the drop shadow. Each frame it rides at the height of the drawer's sprite (jumps lift it too), comes
// down with a hero lying on the floor, and hides while the character is dead or not active. The plates
// shown are then laid out together in the picture: each stays inside it, below the corner panels of the
// HUD and the enemy bars under them, and clear of the other plates.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class Renderer;
}

namespace zot {

class Character;

class CharacterNameTag : public eng::Component {
public:
    // The character it names; empty: the first Character above the plate.
    eng::Ref<Character> character;

    // Of the picture's height, the top band the HUD's panels cover; no plate goes into it.
    static constexpr float HUD_BAND = 0.19f;
    // Under each corner panel hangs the bar of the enemy its hero fights: within CORNER_WIDTH of either side
    // of the picture the band reaches down to CORNER_BAND.
    static constexpr float CORNER_BAND = 0.27f;
    static constexpr float CORNER_WIDTH = 0.35f;
    // Of the plate's standing height, where it rides while its hero lies on the floor.
    static constexpr float LYING_HEIGHT = 0.4f;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    // Whether the plate shows this frame (a dead or inactive character has none).
    bool shown() const { return _shown; }

private:
    void Follow();
    // Places every plate shown this frame, once a frame, whichever plate runs first.
    static void LayOutAll();

    // Where the layout put the plate, relative to its parent, the first time it ran.
    std::optional<eng::Vec3> _layoutPosition;
    bool _shown = false;
    std::int64_t _laidOutFrame = -1;
};

}  // namespace zot
