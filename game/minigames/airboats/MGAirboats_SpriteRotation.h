// The flat pictures of the airboat shooter's turning things (hulls, crews, boxes): the water is simulated
// in 3D and seen from straight above, and each picture is one of 16 pre-drawn headings chosen every frame
// from the heading of the boat or box it follows, some of them mirrored. A box in the air is drawn further
// up the screen by its height. A crew is three such pictures: idle, holding a box, throwing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"

namespace eng {
class ToolkitSprite;
}

namespace zot {

class MGAirboats_Airboat;
class MGAirboats_BulletBox;

class MGAirboats_SpriteRotation : public eng::Component {
public:
    struct SpriteRotation {
        std::string sprite;
        bool isMirror = false;
        eng::Vec2 angleRange;  // x from (inclusive), y to (exclusive), degrees
        SpriteRotation(std::string s, bool mirror, eng::Vec2 range)
            : sprite(std::move(s)), isMirror(mirror), angleRange(range) {}
    };

    std::vector<SpriteRotation> spriteRotations;  // built on the first frame
    int iCurrentRotation = 0;
    eng::Ref<MGAirboats_Airboat> myAirboat;
    eng::Ref<MGAirboats_BulletBox> myBulletBox;
    eng::Ref<eng::ToolkitSprite> mySprite;
    std::vector<std::string> rorationSpriteList;  // 16 pictures
    std::vector<float> rotationAngleList;         // their centre headings, degrees
    eng::Vec3 forwardDirection;
    float forwardAngle = 0;
    bool mirrorLeft = false;
    float angleStep = 22;

    const SpriteRotation* GetCurrentSpriteRotation() const;

    // The sector table: pictures 0..3, the heading-0 picture 4 on both sides of 0 at half width, 5..8,
    // then 9..15 mirrored when `mirrorLeft`.
    static std::vector<SpriteRotation> BuildTable(const std::vector<std::string>& sprites,
                                                  const std::vector<float>& centres, float angleStep, bool mirrorLeft);
    // The last entry whose interval holds `angle`; `previous` when none does.
    static int Pick(const std::vector<SpriteRotation>& table, float angle, int previous);
    // The heading of a right axis: 0..360 degrees about the up axis, from the world's right.
    static float HeadingOf(const eng::Vec3& right);
    // Where a box's picture is drawn: further up the screen by its height.
    static eng::Vec3 BoxPicturePosition(const eng::Vec3& box);

    void Start() override;
    void Update() override;

private:
    void Apply(const SpriteRotation& r);
    bool _built = false;
};

class MGAirboats_CharacterGfx : public eng::Component {
public:
    eng::Ref<MGAirboats_Airboat> myAirboat;
    eng::Ref<MGAirboats_SpriteRotation> idle, loading, fire;

    void SetAirboat(MGAirboats_Airboat* boat);
};

}  // namespace zot
