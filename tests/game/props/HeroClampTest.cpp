// The heroes' clamp into the game camera's view with the heroes' own sprites: what it keeps inside the
// picture is the drawn body, not the point at the feet.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/CameraTestRig.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/props/Placement.h"

namespace {

class HeroClamp : public test::CharacterLevel {};

// Each hero pushed out past either edge of the view, facing out or in: every frame he stands, walks or runs
// in is drawn whole inside the picture where the clamp stops him; and turning round there leaves him where
// he stands.
TEST_F(HeroClamp, KeepsEveryStandingWalkingAndRunningFrameInsideAtEachEdgeAndATurnDoesNotShove) {
    test::CameraRig rig;
    rig.Build({0, 4, 0}, {-60, 0, 0}, {60, 0, 0}, false);
    rig.manager->disable = true;  // the view stays where it is
    for (const char* name : {"Characters/HERO_QUAB", "Characters/HERO_ORVANEL"}) {
        zot::Character* hero = Spawn(name, {0, 0, 0});
        ASSERT_TRUE(hero);
        Step(2);
        auto* clamp = hero->GetComponent<zot::ClampInCameraArea>();
        auto* drawer = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(hero->drawer.Get());
        ASSERT_TRUE(clamp && drawer);
        eng::ToolkitSprite* body = drawer->GetMainSprite();
        ASSERT_TRUE(body);
        for (const float side : {-1.0f, 1.0f})
            for (const float facing : {side, -side}) {
                SCOPED_TRACE(testing::Message() << name << (side < 0 ? " at the left edge" : " at the right edge")
                                                << (facing == side ? ", facing out" : ", facing in"));
                hero->SetDirection({facing, 0, 0});
                hero->transform()->SetPosition({side * 40.0f, 0, 0});
                Step(2);
                const eng::Vec3 at = hero->transform()->position();
                ASSERT_LT(std::abs(at.x), 40.0f) << "pulled back into the view";
                for (const char* anim : {"IDLE", "WALK", "RUN"}) {
                    const eng::SpriteClip* clip = drawer->GetClipByCharacterAnimationName(anim);
                    ASSERT_TRUE(clip) << anim;
                    for (const eng::ClipFrame& f : clip->frames) {
                        body->SetSprite(f.collection, f.spriteId);
                        const eng::Bounds b = body->bounds();
                        const float x0 = rig.gameCam->WorldToViewportPoint(b.min()).x;
                        const float x1 = rig.gameCam->WorldToViewportPoint(b.max()).x;
                        EXPECT_GE(std::min(x0, x1), -1e-3f) << f.spriteName;
                        EXPECT_LE(std::max(x0, x1), 1.0f + 1e-3f) << f.spriteName;
                    }
                }
                hero->SetDirection({-facing, 0, 0});
                Step(2);
                EXPECT_FLOAT_EQ(hero->transform()->position().x, at.x) << "shoved along by the turn";
            }
        eng::Destroy(hero->gameObject());
        Step(1);
    }
}

}  // namespace
