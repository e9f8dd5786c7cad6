// Two optional widgets of a hero panel: the power-up slot (the held power-up with its use prompt, the running
// one with the time it has left) and the instant-kill banner that slides in, glows, shakes and shears out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"

namespace zot {

class Character;

class HUDPowerup : public eng::Component {
public:
    eng::Ref<eng::SpriteRendererBase> slotPowerupIcon;
    eng::Ref<eng::SpriteRendererBase> activePowerupIcon;
    eng::Ref<eng::TextMesh> powerupName;
    eng::Ref<Character> _character;

    void Initialize(Character* character);
    void Sync();
};

class HUDInstaKill : public eng::Component {
public:
    eng::Ref<eng::TextMesh> text;
    int side = -1;  // -1 enters from and leaves to the left, 1 the right

    void Show();
    void Hide();

private:
    eng::Routine ShowRoutine();
    eng::Routine HideRoutine();
    void SetFx(std::string_view name, float v);
};

}  // namespace zot
