// Two optional widgets of a hero panel: the power-up slot (the held power-up with its use prompt, the running
// one with the time it has left) and the instant-kill banner that slides in, glows, shakes and shears out.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"

namespace zot {

class Character;
class HUDButtonHint;
class Powerup;

// The bar of the running power-up's time left: a fill and a trailing layer that follows it.
class HUDPowerupBar : public eng::Component {
public:
    static constexpr float BAR_W = 50.0f;
    static constexpr float BAR_H = 5.0f;
    static constexpr eng::Color COLOR_OFF{0.375f, 0.375f, 0.375f, 0.75f};

    eng::Ref<eng::SlicedSprite> positiveSprite, negativeSprite;
    float value = 0.0f;
    eng::Vec2 _positiveSize, _negativeSize;
    float _positiveValue = 0.0f, _negativeValue = 0.0f;
    eng::Ref<eng::SpriteRendererBase> _thisSprite;
    float _lastValue = 1.0f;

    void Start() override;
    void Update() override;
};

class HUDPowerup : public eng::Component {
public:
    eng::Ref<eng::SpriteRendererBase> slotPowerupIcon;
    eng::Ref<HUDButtonHint> buttonHint;
    eng::Ref<eng::SpriteRendererBase> activePowerupIcon;
    eng::Ref<HUDPowerupBar> activePowerupBar;
    eng::Ref<eng::TextMesh> powerupName;
    eng::Ref<Character> _character;
    eng::MaterialPtr mobileHudMat;
    // As last synchronised; the holder owns them.
    Powerup* _powerupActive = nullptr;
    Powerup* _powerupInSlot = nullptr;

    void Initialize(Character* character);
    void Sync();
    // Bound to a touch button: fires the held power-up of a hero a person drives.
    void MobileUsePowerup();
    void Update() override;

    // The sprite each power-up kind shows on the panel.
    static std::string SpriteNameOf(const Powerup& powerup);

private:
    void ShowOn(eng::SpriteRendererBase* icon, const Powerup& powerup);
    eng::Routine ShowHintLater(eng::Ref<HUDButtonHint> hint, eng::Ref<Character> hero);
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
