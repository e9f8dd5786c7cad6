// Tutorial cards: a full-screen card that stops the action to teach one move (a dimmed background, a title,
// a description with button glyphs and an optional animated picture). While a card is up the game runs at
// almost zero speed and cannot be paused; the player dismisses it with a key once it has been shown for a
// while, unless its opener locked it and closes it itself. The show and hide sequences run on the game
// controller, so a card destroyed early never leaves time frozen behind it.
// The switch-character card pulses its icon; the baseball card plays a small scripted demo of the move.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tweens.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class SpriteRendererBase;
class TextMesh;
}  // namespace eng

namespace zot {

class CharacterDrawer;

class HUDTutorialSplash : public eng::Component {
public:
    static constexpr float FROZEN_TIME_SCALE = 0.0001f;
    static constexpr float FADE_IN_TIME = 1.0f;
    static constexpr float SHOWN_WAIT = 2.0f;  // real seconds before input may close the card
    static constexpr float FADE_OUT_TIME = 0.5f;

    eng::Ref<eng::SpriteRendererBase> fadeBG;
    eng::Ref<eng::TextMesh> titleText;
    eng::Ref<eng::TextMesh> descriptionText;
    eng::Ref<eng::SpriteAnimator> image;  // optional picture
    bool _showDone = false;
    float _showDelay = 0.0f;
    float _fadeBGTargetAlpha = 0.94f;
    bool lockHide = false;  // input does not close the card; the opener does
    bool _hiding = false;

    // Called once by the HUD manager, right after the card is made.
    void Initialize(std::string_view titleID, std::string_view descriptionID, int player, float showDelay,
                    std::string_view animationName);
    virtual void UpdateFxs() {}
    virtual void Show();
    virtual void Hide();
    // This frame the menu's abort or confirm was released, or any key or button is held.
    static bool OnPressBack();
    bool IsHiding() const { return _hiding; }
    bool DoneShowing() const { return _showDone; }

    // Shared with the other notices that stop the game to explain something.
    // Frozen: the clock almost stopped and the pause menu closed; else both back to normal.
    static void FreezeGame(bool frozen);
    // Where the sequences run: the game controller, so they outlive the card; else (a bare scene) `fallback`.
    static eng::Component* SequenceHost(eng::Component* fallback);
    template <class R>
    static eng::Tween FadeAlpha(R* r, float alpha, float duration) {
        return eng::Tweens::MemberAlpha(r, &R::color, &R::SetColor, alpha, duration);
    }

    void Update() override;
    void OnDestroy() override;

protected:
    // Shows `go` and fades its sprite (or its first child's) in from 0 or out from 1 over 1 s of unscaled
    // time; an object without a sprite is left alone.
    static void Fade(eng::GameObject* go, float target);

private:
    static eng::Routine ShowSequence(eng::Ref<HUDTutorialSplash> self);
    static eng::Routine HideSequence(eng::Ref<HUDTutorialSplash> self);
};

class HUDTutorialSplashSwitchCharacter : public HUDTutorialSplash {
public:
    eng::Ref<eng::SpriteRendererBase> iconSprite;  // its material's "_Side" pulses

    void UpdateFxs() override;
    void Hide() override;
};

class HUDTutorialSplashBaseBall : public HUDTutorialSplash {
public:
    enum class STATE : std::int32_t {
        ITEM_IN_QUAB_HAND = 0,
        ITEM_FLYING_PT1 = 1,
        ITEM_FLYING_PT2 = 2,
        ITEM_BOUNCEBACK = 3,
        DONE = 4
    };
    static constexpr int DOTS = 30;

    eng::Ref<CharacterDrawer> quab;  // demo drawers: no character behind them
    eng::Ref<CharacterDrawer> orvanel;
    eng::Ref<eng::GameObject> item;
    eng::Ref<eng::GameObject> stick;
    eng::Ref<eng::GameObject> buttonIcon;
    eng::Ref<eng::GameObject> aimCircle;  // its parent also holds the dots
    eng::Ref<eng::GameObject> aimDotTemplate;
    STATE _state = STATE::ITEM_IN_QUAB_HAND;
    std::vector<eng::Ref<eng::GameObject>> _dots;
    std::vector<eng::Ref<eng::SpriteRendererBase>> _dotsSprite;

    void UpdateFxs() override;
    void Show() override;
    void CreateDots();
    void UpdateDots();
    eng::Vec3 GetOrvanelHand();

private:
    void PutItemOnQuabHand();
    void Fly(float stopX);
    static eng::Routine Demo(eng::Ref<HUDTutorialSplashBaseBall> self);
};

}  // namespace zot
