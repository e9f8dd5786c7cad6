// The heroes' name plates: outside the drawer (never mirrored, never in the drop shadow), riding at the
// height of the drawer's sprite, hidden with a dead or inactive character.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/CameraTestRig.h"
#include "game/characters/CharacterFixture.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/CharacterNameTag.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/combat/states/CharacterState_DEAD.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"

namespace {

class NameTag : public test::CharacterLevel {
protected:
    // The hero's plate and its sprite, after the hero's first frames.
    bool Make(const char* hero, const char* frame) {
        c = Spawn(hero, {1, 0, 0.5f});
        if (!c) return false;
        Step(2);
        eng::Transform* t = c->transform()->Find("NameTag");
        eng::GameObject* go = t ? t->gameObject() : nullptr;
        tag = go ? go->GetComponent<zot::CharacterNameTag>() : nullptr;
        plate = go ? go->GetComponent<eng::ToolkitSprite>() : nullptr;
        return tag && plate && plate->CurrentSpriteName() == frame;
    }
    float Height() const { return tag->transform()->position().y - c->transform()->position().y; }

    zot::Character* c = nullptr;
    zot::CharacterNameTag* tag = nullptr;
    eng::ToolkitSprite* plate = nullptr;
};

TEST_F(NameTag, EachHeroShowsItsPlateUnmirroredAndOutOfTheShadow) {
    const struct {
        const char* hero;
        const char* frame;
    } cases[] = {{"Characters/HERO_QUAB", "quab_tag"}, {"Characters/HERO_ORVANEL", "orvanel_tag"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.hero);
        ASSERT_TRUE(Make(k.hero, k.frame));
        EXPECT_TRUE(tag->shown());
        EXPECT_TRUE(plate->enabled());
        EXPECT_NEAR(Height(), 8.9f, 1e-4f);
        auto* d = dynamic_cast<zot::CharacterDrawer_DEFAULT*>(c->drawer.Get());
        ASSERT_TRUE(d);
        for (const auto& r : d->renderers()) EXPECT_NE(r.Get(), plate) << "the drawer would mirror and fade it";
        ASSERT_FALSE(d->shadows().empty());
        EXPECT_NE(d->shadows()[0]->GetComponent<eng::ToolkitSprite>()->CurrentSpriteName(), k.frame);

        c->SetDirection({-1, 0, 0});
        Step(2);
        EXPECT_TRUE(d->GetMainSprite()->flipX()) << "the body faces left";
        EXPECT_FALSE(plate->flipX()) << "the label still reads left to right";
        eng::Destroy(c->gameObject());
        Step(1);
    }
}

TEST_F(NameTag, ThePlateRidesWithTheDrawersSprite) {
    ASSERT_TRUE(Make("Characters/HERO_QUAB", "quab_tag"));
    c->drawer->transform()->SetLocalPosition({0, 2.5f, 0});  // up in a jump
    Step(1);
    EXPECT_NEAR(Height(), 8.9f + 2.5f, 1e-4f);
    c->drawer->transform()->SetLocalPosition({0, 0, 0});  // landed
    Step(1);
    EXPECT_NEAR(Height(), 8.9f, 1e-4f);
    EXPECT_NEAR(tag->transform()->position().x, c->transform()->position().x, 1e-4f);
}

TEST_F(NameTag, ADeadOrInactiveCharacterHasNoPlate) {
    ASSERT_TRUE(Make("Characters/HERO_QUAB", "quab_tag"));
    c->SetEnabled(false);
    Step(1);
    EXPECT_FALSE(tag->shown());
    EXPECT_FALSE(plate->enabled());
    c->SetEnabled(true);
    Step(1);
    EXPECT_TRUE(plate->enabled()) << "back with its character";

    c->stats->health = 0;
    c->stateMachine->ChangeState<zot::CharacterState_DEAD>();
    Step(1);
    EXPECT_FALSE(tag->shown());
    EXPECT_FALSE(plate->enabled());
}

// A hero on the floor, knocked out or floored, has his plate down over his lying body, not at a standing
// head's height where it would name whoever stands over him; back on his feet it rises again.
TEST_F(NameTag, AHeroOnTheFloorHasHisPlateDownOverHim) {
    ASSERT_TRUE(Make("Characters/HERO_QUAB", "quab_tag"));
    c->stats->health = 0;
    c->stateMachine->ChangeState<zot::CharacterState_STUNNED_PLAYER>();
    Step(1);
    EXPECT_TRUE(tag->shown()) << "a knocked-out hero is still named, for his partner to find";
    EXPECT_NEAR(Height(), 8.9f * zot::CharacterNameTag::LYING_HEIGHT, 1e-3f);
    c->stats->health = 50;
    c->stateMachine->ChangeState<zot::CharacterState_IDLE>();
    Step(1);
    EXPECT_NEAR(Height(), 8.9f, 1e-4f);
}

// Both heroes' plates in one picture: inside it, below the HUD's corner panels and the enemy bars under them,
// and never one over the other, whether the heroes stand together or one is high in a jump.
TEST_F(NameTag, ThePlatesStayInThePictureBelowTheHudAndApart) {
    test::CameraRig rig;
    rig.Build({0, 4, 0}, {-30, 0, 0}, {30, 0, 0}, false);
    zot::Character* heroes[2] = {Spawn("Characters/HERO_QUAB", {0, 0, 0}),
                                 Spawn("Characters/HERO_ORVANEL", {0.5f, 0, 0})};
    ASSERT_TRUE(heroes[0] && heroes[1]);
    Step(2);
    eng::Renderer* plates[2];
    for (int i = 0; i < 2; ++i) {
        eng::Transform* t = heroes[i]->transform()->Find("NameTag");
        ASSERT_TRUE(t);
        plates[i] = t->gameObject()->GetComponent<eng::ToolkitSprite>();
        ASSERT_TRUE(plates[i]);
    }
    struct Rect {
        float x0, y0, x1, y1;
    };
    auto rectOf = [&](eng::Renderer* r) {
        const eng::Bounds b = r->bounds();
        const eng::Vec3 a = rig.gameCam->WorldToViewportPoint(b.min()), z = rig.gameCam->WorldToViewportPoint(b.max());
        return Rect{std::min(a.x, z.x), std::min(a.y, z.y), std::max(a.x, z.x), std::max(a.y, z.y)};
    };
    const struct {
        const char* what;
        eng::Vec3 quabAt, orvanelAt;
        float orvanelLift;
    } cases[] = {
        {"side by side", {0, 0, 0}, {0.5f, 0, 0}, 0.0f},
        {"one behind the other", {0, 0, 0}, {0, 0, 1}, 0.0f},
        {"one high in a jump", {0, 0, 0}, {0.5f, 0, 0}, 9.0f},
        {"at the picture's left edge", {-15.5f, 0, 0}, {-15.0f, 0, 1}, 0.0f},
        // Up by the corner panel, where the bar of the enemy the hero fights hangs under it.
        {"high in a jump at the left edge", {-15.5f, 0, 0}, {-15.0f, 0, 1}, 9.0f},
        {"high in a jump at the right edge", {15.5f, 0, 0}, {15.0f, 0, 1}, 9.0f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        heroes[0]->transform()->SetPosition(k.quabAt);
        heroes[1]->transform()->SetPosition(k.orvanelAt);
        heroes[1]->drawer->transform()->SetLocalPosition({0, k.orvanelLift, 0});
        Step(2);
        const Rect a = rectOf(plates[0]), b = rectOf(plates[1]);
        for (const Rect& r : {a, b}) {
            EXPECT_GE(r.x0, 0.0f);
            EXPECT_LE(r.x1, 1.0f);
            const bool corner =
                r.x0 < zot::CharacterNameTag::CORNER_WIDTH || r.x1 > 1.0f - zot::CharacterNameTag::CORNER_WIDTH;
            EXPECT_LE(r.y1, 1.0f - zot::CharacterNameTag::HUD_BAND + 1e-4f) << "under the HUD";
            if (corner) EXPECT_LE(r.y1, 1.0f - zot::CharacterNameTag::CORNER_BAND + 1e-4f) << "under the enemy bar";
        }
        const bool apart = a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0;
        EXPECT_TRUE(apart) << "one plate over the other";
    }
}

}  // namespace
