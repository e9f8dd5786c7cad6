/*
 * Shows a turning object by swapping sprites instead of rotating the picture. Start builds a table
 * of angle ranges, and Update turns the followed object's right axis into a heading, looks it up
 * and applies the matching sprite. The picture then moves to the followed object, with height
 * redrawn as a shift for boxes. MGAirboats_CharacterGfx points up to three of these pictures at
 * the same boat.
 */
#include "game/minigames/airboats/MGAirboats_SpriteRotation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "game/minigames/airboats/MGAirboats_Airboat.h"
#include "game/minigames/airboats/MGAirboats_BulletBox.h"

namespace zot {

std::vector<MGAirboats_SpriteRotation::SpriteRotation> MGAirboats_SpriteRotation::BuildTable(
    const std::vector<std::string>& sprites, const std::vector<float>& centres, float w, bool mirrorLeft) {
    std::vector<SpriteRotation> table;
    // Fewer than 16 names or centres give an empty table; Update then still moves the picture but
    // leaves its sprite alone.
    if (sprites.size() < 16 || centres.size() < 16) return table;
    auto around = [&](int i, bool mirror) {
        // A range is w wide around its centre: centre 90 with w = 22.5 covers 78.75 to 101.25.
        const float c = centres[static_cast<std::size_t>(i)];
        table.emplace_back(sprites[static_cast<std::size_t>(i)], mirror, eng::Vec2(c - w / 2, c + w / 2));
    };
    for (int i = 0; i < 4; ++i) around(i, false);
    // This sprite straddles the wrap from 360 to 0, and Pick only compares plain ranges, so it
    // needs two rows. With w = 22.5 they cover 354.375 to 360 and 0 to 5.625; centres[4] is not
    // read.
    table.emplace_back(sprites[4], false, eng::Vec2(360 - w / 4, 360));
    table.emplace_back(sprites[4], false, eng::Vec2(0, w / 4));
    for (int i = 5; i < 9; ++i) around(i, false);
    for (int i = 9; i < 16; ++i) around(i, mirrorLeft);
    return table;
}

// Ranges include their lower end but not their upper one, so neighbours that share a border do not
// both match. Where ranges overlap the last row wins, and with no match the result is previous.
int MGAirboats_SpriteRotation::Pick(const std::vector<SpriteRotation>& table, float angle, int previous) {
    int picked = previous;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].angleRange.x <= angle && angle < table[i].angleRange.y) picked = static_cast<int>(i);
    return picked;
}

// Gives degrees from world right, growing towards negative z: a right axis of (0, 0, -1) gives 90
// and (0, 0, 1) gives 270. A vector of almost no length gives 0.
float MGAirboats_SpriteRotation::HeadingOf(const eng::Vec3& right) {
    const eng::Vec3 world = eng::Vec3::right();
    float angle = 0.0f;
    const float lengths = right.Length();
    // Rounding can push the quotient just past 1, where acos would return NaN; the clamp prevents
    // that.
    if (lengths >= 1e-15f)
        angle = std::acos(std::clamp(eng::Vec3::Dot(world, right) / lengths, -1.0f, 1.0f)) * 180.0f / eng::Mathf::PI;
    // acos only covers 0 to 180, so the sign of z decides which half of the circle is meant.
    if (right.z > 0) angle = 360.0f - angle;
    return angle;
}

// Turns height into a shift along z: at y = 2.5 the picture moves 2 forward, at y = 0.5 not at
// all, and below that backward.
eng::Vec3 MGAirboats_SpriteRotation::BoxPicturePosition(const eng::Vec3& box) {
    return box + eng::Vec3::forward() * (box.y - 0.5f);
}

// Null while the index lies outside the table. The pointer refers into spriteRotations, so it must
// not be kept across a rebuild.
const MGAirboats_SpriteRotation::SpriteRotation* MGAirboats_SpriteRotation::GetCurrentSpriteRotation() const {
    return iCurrentRotation >= 0 && iCurrentRotation < static_cast<int>(spriteRotations.size())
               ? &spriteRotations[static_cast<std::size_t>(iCurrentRotation)]
               : nullptr;
}

void MGAirboats_SpriteRotation::Start() {
    if (!mySprite.Get()) mySprite = gameObject()->GetComponent<eng::ToolkitSprite>();
    spriteRotations = BuildTable(rorationSpriteList, rotationAngleList, angleStep, mirrorLeft);
    // Update checks this flag, so no lookup happens before the table has been built.
    _built = true;
}

void MGAirboats_SpriteRotation::Apply(const SpriteRotation& r) {
    eng::ToolkitSprite* s = mySprite.Get();
    // Update calls this on every frame with a match, so nothing is set while the right sprite is
    // already showing.
    if (!s || s->CurrentSpriteName() == r.sprite) return;
    s->SetSprite(r.sprite);
    s->SetFlipX(r.isMirror);
}

void MGAirboats_SpriteRotation::Update() {
    // The boat takes precedence when both references are set; with neither, the picture stays
    // where it is.
    const eng::Transform* followed = myAirboat.Get()     ? myAirboat->transform()
                                     : myBulletBox.Get() ? myBulletBox->transform()
                                                         : nullptr;
    if (!followed) return;
    forwardDirection = followed->right();
    forwardAngle = HeadingOf(forwardDirection);
    if (_built) {
        // Passing -1 makes a miss recognisable, so a heading that falls between ranges keeps the
        // last sprite and index.
        const int matched = Pick(spriteRotations, forwardAngle, -1);
        if (matched >= 0) {
            iCurrentRotation = matched;
            Apply(spriteRotations[static_cast<std::size_t>(matched)]);
        }
    }
    const eng::Vec3 p = followed->position();
    transform()->SetPosition(myAirboat.Get() ? p : BoxPicturePosition(p));
}

// Any of the three pictures may be empty. Passing null makes them fall back to their box, if they
// have one.
void MGAirboats_CharacterGfx::SetAirboat(MGAirboats_Airboat* boat) {
    myAirboat = boat;
    for (auto* r : {idle.Get(), loading.Get(), fire.Get()})
        if (r) r->myAirboat = boat;
}

// The heading, the table and the current index are worked out at run time and are not registered.
static const auto kReg = eng::Register<MGAirboats_SpriteRotation, eng::Component>("MGAirboats_SpriteRotation")
                             .Field("myAirboat", &MGAirboats_SpriteRotation::myAirboat)
                             .Field("myBulletBox", &MGAirboats_SpriteRotation::myBulletBox)
                             .Field("mySprite", &MGAirboats_SpriteRotation::mySprite)
                             .Field("rorationSpriteList", &MGAirboats_SpriteRotation::rorationSpriteList)
                             .Field("rotationAngleList", &MGAirboats_SpriteRotation::rotationAngleList)
                             .Field("mirrorLeft", &MGAirboats_SpriteRotation::mirrorLeft)
                             .Field("angleStep", &MGAirboats_SpriteRotation::angleStep);

static const auto kRegCrew = eng::Register<MGAirboats_CharacterGfx, eng::Component>("MGAirboats_CharacterGfx")
                                 .Field("myAirboat", &MGAirboats_CharacterGfx::myAirboat)
                                 .Field("idle", &MGAirboats_CharacterGfx::idle)
                                 .Field("loading", &MGAirboats_CharacterGfx::loading)
                                 .Field("fire", &MGAirboats_CharacterGfx::fire);

}  // namespace zot
