// A trigger volume where a single player may swap heroes: while a hero stands in it, it is the level's
// switch area and the HUD shows the switch hint (with a splash on the first visit).
#pragma once

#include "engine/core/Component.h"

namespace eng {
class Collider;
}

namespace zot {

class Character;

class CharacterSwitcherArea : public eng::Component {
public:
    bool showSplash = true;
    bool showOnlyOnce = true;
    float delay = 0.0f;  // seconds before the splash shows

    // No switch area in the level any more.
    void ForceClose();

    // The character a contact belongs to: the one on the collider's object, else on its body's object.
    static Character* CharacterOf(eng::Collider* other);

    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;
    void Update() override;

private:
    void Leave();
};

}  // namespace zot
