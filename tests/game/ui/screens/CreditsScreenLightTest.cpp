// The credits screen's light against the scrolling text.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Curve.h"
#include "engine/render/Sprite.h"
#include "game/ui/screens/CreditsScreenLight.h"
#include "support/EngineFixture.h"

namespace {

class CreditsLight : public test::EngineFixture {};

TEST_F(CreditsLight, TheLightFollowsTheTextInsideTheBandAndHoldsOutsideIt) {
    auto* light = eng::GameObject::Create("Credits")->AddComponent<zot::CreditsScreenLight>();
    auto* from = eng::GameObject::Create("Start")->transform();
    auto* to = eng::GameObject::Create("End")->transform();
    auto* text = eng::GameObject::Create("Text")->transform();
    // The lower mark stays at the origin, so the band runs from y = 0 to y = 10 and the text at -3
    // starts below it.
    to->SetPosition({0, 10, 0});
    text->SetPosition({0, -3, 0});
    auto* sprite = eng::GameObject::Create("Light")->AddComponent<eng::ToolkitSprite>();
    light->screenLight = sprite;
    light->startLighting = from;
    light->endLightinh = to;
    light->TextPosition = text;
    // The curve climbs from 0 at time 0 to 1 at time 5. With the text at y = 4 it is read at 0.5 x
    // 4 = 2, which gives 2 / 5 = 0.4.
    light->lightCurve = eng::Curve::Linear(0, 0, 5, 1);
    Step();
    EXPECT_FLOAT_EQ(sprite->color().a, 1.0f) << "below the band the light is left alone";

    text->SetPosition({0, 4, 0});
    Step();
    EXPECT_NEAR(sprite->color().a, 0.4f, 1e-4f) << "the curve at 0.5 x 4";
    EXPECT_FLOAT_EQ(light->prevY, 4.0f);

    // Had the light still followed the text, the curve would be read at 6, past its last key, and
    // the alpha would no longer be 0.4.
    text->SetPosition({0, 12, 0});
    Step();
    EXPECT_NEAR(sprite->color().a, 0.4f, 1e-4f) << "past the upper mark it keeps the last frame's alpha";
}

}  // namespace
