// A floating damage label for debugging fights: `Create` shows, three metres above a character, the damage
// of a hit and the character's health after it; the label rises and is gone 2.5 s later. Nothing in the game
// calls it; a developer adds a call where a hit is worked out.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace eng {
class TextMesh;
}

namespace zot {

class Character;

class CombatDebugText : public eng::Component {
public:
    static constexpr const char* kTemplate = "Debug/CombatDebugText";

    eng::Ref<eng::TextMesh> damageText;
    eng::Ref<eng::TextMesh> hpText;

    // The label for a hit of `damage` on `character`; none when the template is missing.
    static CombatDebugText* Create(Character* character, float damage, float itemDmgFlat);
    // The label's two lines, as it shows them.
    static std::string DamageLine(float damage);
    static std::string HealthLine(float health, float maxHealth, float percentage, float itemDmgFlat);

    void Start() override;
    void Hide();
};

}  // namespace zot
