// An on-screen selector several players point at together (a card, a dish, a table action): the button
// sprite of the direction to press (or a card look in touch play) and a ring split into one segment per
// selecting player, each in its player's colour with a glow and particles. It can scale in or pop when
// enabled, and pulse a single selector's segment towards white.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tweens.h"

namespace eng {
class GameObject;
class ParticleSystem;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class MGPlayer;

// Ring n: its segment renderers, their sprites for each direction, the glows with theirs, the particles.
#define ZOT_ARROW_RING(n)                                                                                \
    std::vector<eng::Ref<eng::ToolkitSprite>> border_##n##_renderers;                                    \
    std::vector<std::string> border_##n##_sprite_UP, border_##n##_sprite_DOWN, border_##n##_sprite_LEFT, \
        border_##n##_sprite_RIGHT;                                                                       \
    std::vector<eng::Ref<eng::ToolkitSprite>> border_##n##_renderers_glow;                               \
    std::vector<std::string> border_##n##_sprite_UP_glow, border_##n##_sprite_DOWN_glow,                 \
        border_##n##_sprite_LEFT_glow, border_##n##_sprite_RIGHT_glow;                                   \
    std::vector<eng::Ref<eng::ParticleSystem>> border_##n##_ps;                                          \
    std::vector<std::string> border_##n##_sprite_CARD, border_##n##_sprite_CARD_glow;

class MG_Multiplayer_Arrow : public eng::Component {
public:
    enum class ArrowDirection : int { UP = 0, DOWN = 1, LEFT = 2, RIGHT = 3, CARD = 4 };

    ArrowDirection _prevDirection = ArrowDirection::UP;
    ArrowDirection direction = ArrowDirection::UP;
    int _playersCount = 0;
    eng::Ref<eng::GameObject> unselected_root, selectedByOne_root, selectedByTwo_root, selectedByThree_root,
        selectedByForth_root;
    eng::Ref<eng::ToolkitSprite> buttonSprite, glowSprite;
    std::string spriteUP, spriteDOWN, spriteLEFT, spriteRIGHT;
    std::vector<eng::Ref<MGPlayer>> selectedByPlayers;  // filled by the minigame, in segment order
    std::vector<eng::Ref<eng::ToolkitSprite>> border_0_renderers, border_0_renderers_glow;  // ring 1's sprites
    ZOT_ARROW_RING(1)
    ZOT_ARROW_RING(2)
    ZOT_ARROW_RING(3)
    ZOT_ARROW_RING(4)
    bool doScaleWhenEnabled = false;
    bool popAfterScale = false;
    bool pulseWhite = false;
    eng::Vec3 startingScale{1, 1, 1};
    bool initialized = false;
    eng::Vec3 _startPos;
    eng::Vec3 _startScale{1, 1, 1};
    eng::Quat _startRot;
    float doScaleFxTime = 0.3666f;
    bool lerpingToWhite = true;
    float _pulseT = 0.0f;

    void SetArrowDirection(ArrowDirection dir);
    void UpdatePlayerSelection();
    void RevertDirection() { direction = _prevDirection; }
    ArrowDirection GetPrevDirection() const { return _prevDirection; }
    void ResetStartTransform();
    void SetScale(const eng::Vec3& newScale);

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    struct Ring {
        std::vector<eng::Ref<eng::ToolkitSprite>>* renderers;
        std::vector<eng::Ref<eng::ToolkitSprite>>* glows;
        std::vector<eng::Ref<eng::ParticleSystem>>* ps;
        const std::vector<std::string>* sprites[5];
        const std::vector<std::string>* glowSprites[5];
    };
    Ring RingOf(int n);
    void Init();
    void DoScaleFx();
    void DoPopFx();
    void UpdatePulseWhite();
    eng::Tween twScale;
};

#undef ZOT_ARROW_RING

}  // namespace zot
