// One card of the card gambling game: a hand card or one of the deck's cards used for the deal. It holds
// its type and shows it as a front picture tinted in the colour of the seat that owns the type, and it
// plays the card's animations: turning face down, the reveal, the flight to a pile, the cheat jump that
// lands it showing the cheater's type, and the victory glow. Its shadow follows it and fakes height from
// its depth.
#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Ease.h"

namespace eng {
class Renderer;
class SpriteAnimator;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class MG08CardShadow;

class MG08Card : public eng::Component {
public:
    enum class CardType : int { rhombus = 0, star = 1, cross = 2, triangle = 3, white = 4 };

    CardType cardType = CardType::white;
    eng::Ref<eng::ToolkitSprite> glowSprite;
    int cardID = 4;
    std::array<std::string, 4> cardSpriteNames{"card_front_texture_rhombus", "card_front_texture_star",
                                               "card_front_texture_cross", "card_front_texture_triangle"};
    eng::Ref<eng::ToolkitSprite> CardSprite;
    eng::Ease rotationEase = eng::Ease::OutCubic;
    eng::Ref<MG08CardShadow> myShadow;
    eng::Color glowColor;

    static constexpr float JUMP_TIME = 0.4f, RISE_TIME = 0.2f;

    void SetCard(CardType type);
    void SetCard(int cardTypeID) { SetCard(static_cast<CardType>(cardTypeID)); }
    eng::Color GetColor() const;
    std::string GetSpriteName() const;
    void SetGlowLevel(float level);
    void GlowOn() { SetGlowLevel(1); }
    void GlowOff() { SetGlowLevel(0); }
    void VictoryGlow(const eng::Color& color);
    void RevealCard();
    void CardFlipBackAnim();
    void CardFlipRevealAnim();
    void CardFlipAndBack(eng::Transform* targetPos, int sortingLayer);
    void CheatCard(int newCardType);
    eng::Routine CheatCardRoutine(int newCardType);
    eng::Vec3 CalculateJumpPos(float jumpHeight) const;
    int GetSortingLayer() const;
    void SetSortingLayer(int order);

    // Where a card at `p` leaps to for a jump of height `h`: away from the scene's origin in the picture's
    // plane, and up by the height.
    static eng::Vec3 JumpPosition(const eng::Vec3& p, float h);
    // The unit direction from `p` towards the origin in the x-y plane; none near the origin.
    static eng::Vec3 TowardsOrigin(const eng::Vec3& p);
    // The player colour of a card type (white for a blank).
    static eng::Color TypeColor(int type);

private:
    eng::Routine VictoryGlow_CR(eng::Color color);
    eng::Routine Reveal_CR();
    eng::Routine FlipAndBack_CR(eng::Ref<eng::Transform> target, int order);
    void Play(const char* clip);
    void SetFaceColor(const eng::Color& c);
};

class MG08CardShadow : public eng::Component {
public:
    eng::Ref<MG08Card> mycard;
    float myZ = 0;
    float startingAlpha = 1;
    eng::Color myColor;
    eng::Ref<eng::ToolkitSprite> mySpriteRenderer;
    eng::Ref<eng::ToolkitSprite> syncAnimation;  // the sprite whose frame and visibility the shadow copies
    eng::Vec3 shadowPos, xyDirection;

    // The shadow's place, size and alpha for a card at `card` (its depth fakes the height).
    static eng::Vec3 ShadowPosition(const eng::Vec3& card);
    static float ShadowScale(float shadowDepth) { return 2.0f - shadowDepth / 16.666f; }
    static float ShadowAlpha(float startingAlpha, float cardDepth);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void SyncFrame();
};

}  // namespace zot
