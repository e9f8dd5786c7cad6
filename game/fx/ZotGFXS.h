// Presentation helpers many parts of the game share: hit and parry flashes placed in front of the
// fighters, drop shadows made from sprites, the mapping from the game world to the screen camera's
// overlay (HUD hints that follow characters), button icon clip names and grid snapping.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class PlainSprite;
class Renderer;
class SpriteAnimator;
class Texture;
class ToolkitSprite;
}  // namespace eng

namespace zot {

class CharacterAttack;
class TimePoolable;

struct ZotGFXS {
    // Up and towards the viewer, out of the way of the sprites around a point: (0, 1, -1) normalised × 10.
    static const eng::Vec3 SAFE_FRONT_OFFSET;
    // Where the hit flash template lives (the pool is asked for it by this path).
    static constexpr std::string_view HIT_FX_TEMPLATE = "FXs/HitFX";
    static constexpr float HIT_FX_TIME = 0.1f;
    static constexpr float PARRY_FX_TIME = 0.466f;

    static eng::Vec3 PutOnFront(const eng::Vec3& position) { return position + SAFE_FRONT_OFFSET; }

    // A point of the game world as a point on the screen camera's plane (z -5), kept inside the given
    // viewport borders when they are non-zero. Without a camera manager the point comes back unchanged.
    static eng::Vec3 GameWorldToScreenCamera(const eng::Vec3& gameWorldPosition, float normalizedBorderX = 0.0f,
                                             float normalizedBorderY = 0.0f, bool debug = false);
    // Hangs the object under the screen camera, so that it is drawn in the overlay.
    static void PutUnderScreenCamera(eng::GameObject* object);

    // The input element's name without " button", then without " Button" (exact case).
    static std::string FilterButtonName(std::string_view elementIdentifierName);
    // The icon clip of an input element: "xbONE_" + its filtered name.
    static std::string GetButtonAnimationName(std::string_view elementIdentifierName);
    // Every coordinate floored onto a grid of step 1 / snapValue.
    static eng::Vec3 Snap(const eng::Vec3& position, float snapValue);

    // A dark, flattened copy of a sprite lying on the ground under it. The animated form returns the
    // shadow's animator (it plays the clips of the original), the static form its sprite, the plain
    // form its sprite renderer; none when the original is missing.
    static eng::SpriteAnimator* CreateShadowFromSprite(eng::SpriteAnimator* sprite);
    static eng::ToolkitSprite* CreateShadowFromSprite(eng::ToolkitSprite* sprite);
    static eng::PlainSprite* CreateShadowFromSprite(eng::PlainSprite* sprite);
    // The picture a sprite renderer shows: its material's main texture, else a toolkit sprite's atlas.
    static std::shared_ptr<eng::Texture> PictureOf(eng::Renderer* renderer);

    // A pooled flash in front of a point; the pooled object, or none when the pool has no such template.
    static TimePoolable* CreateHitFX(const eng::Vec3& position);
    static TimePoolable* CreateParryFX(const eng::Vec3& position, std::string_view templateName);
    // The flash at the attacking limb, placed at the end of this frame by a routine on the game
    // controller, so that it outlives the attack's owner; nothing when the attack is gone by then.
    static void CreateAttackHitFX(CharacterAttack* attack);
    static void CreateAttackParryFX(CharacterAttack* attack, std::string_view templateName);

    // The hand index the drawer knows for the attack's limb: left foot 2, left hand 1, else 0.
    static int HandIndexOf(const CharacterAttack& attack);
};

}  // namespace zot
