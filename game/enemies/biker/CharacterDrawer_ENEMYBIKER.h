// The biker's looks: the bike body and the rider on it get random tints at set-up, and at the drop the
// rider's jacket, shirt and trouser colours go over to the enemy that takes his place.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/math/Color.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace eng {
class Renderer;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class Character;

class CharacterDrawer_ENEMYBIKER : public CharacterDrawer_DEFAULT {
public:
    struct ColorsToDump {
        eng::Color jacket, shirt, trousers;
    };

    eng::Ref<eng::ToolkitSprite> bikeBody;
    std::vector<eng::Color> bikeBodyColors;
    eng::Ref<eng::ToolkitSprite> biker;  // the rider on the bike
    std::vector<eng::Color> skinColors;
    std::vector<eng::Color> trousersColors;
    eng::Ref<eng::ToolkitSprite> shirt;
    std::vector<eng::Color> shirtColors;
    eng::Ref<eng::ToolkitSprite> jacket;
    std::vector<eng::Color> jacketColors;
    eng::Ref<eng::Renderer> _bikeRenderer, _dummyRenderer;

    void Initialize() override;
    // White for no colours, else one of them.
    static eng::Color RandomColor(const std::vector<eng::Color>& colors);
    // At the end of this frame the rider wears these clothes and is knocked down for a moment; a rider
    // without an enemy drawer keeps his own.
    void DumpSettingsToEnemyDrawer(Character* otherCharacter);
};

}  // namespace zot
