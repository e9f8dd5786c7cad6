// A balloon stand: a hero who uses it gets a fresh bunch in hand. The fight switches the stands off
// while the widow is away; a switched-off stand still plays the pick-up, with nothing to pick.
#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/items/devices/InteractiveItem.h"

namespace zot {

class Balloon;

class BalloonSpawner : public InteractiveItem {
public:
    static constexpr float MAX_USE_SECONDS = 1.5f;  // the pick-up clip lasts well under it

    eng::TemplateRef ballonPickableItemTemplate;

    void Initialize() override;
    void Begin() override;
    bool CanInteract(Character* character) override;
    void Update() override;
    void OnTriggerStay(eng::Collider* other) override;

    void FlashFx(bool toggle);

private:
    std::vector<eng::Ref<Balloon>> _myBalloonsInScene;
    float _useTime = 0.0f;
};

// Lets an attacking character's force field push the falling balloons aside.
class BalloonCharacterForceField : public eng::Component {
public:
    eng::Ref<eng::Component> forceField;  // any component switched on and off with the attack
    eng::Ref<Character> character;

    void Update() override;
};

}  // namespace zot
