// Sprite collections from their frame tables: trimmed geometry, anchors,
// switching frames and atlases; sprite assets by resource path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "support/RenderFixture.h"

#include "engine/render/SpriteAnimator.h"
#include "engine/scene/Application.h"
#include "engine/scene/Resources.h"

namespace {

using eng::Color32;
using test::Describe;
using test::Near;

const Color32 kRed(255, 0, 0), kBlack(0, 0, 0);

// An 8×8 frame whose visible part, a 4×4 block, was trimmed out; the pivot is
// the frame's bottom centre.
const char* kTable = R"({
  "name": "trim", "pixelsPerUnit": 1,
  "frames": [
    {"name": "stand", "rect": [0, 0, 4, 4], "offset": [2, 4], "size": [8, 8], "pivot": [4, 8],
     "anchors": [{"library": "hand", "point": [6, 3], "angle": 45, "behind": true, "type": "POINT"},
                 {"library": "box", "point": [1, 1], "size": [2, 3], "type": "RECT"}]},
    {"name": "duck", "rect": [4, 0, 4, 4], "offset": [0, 0], "size": [4, 4], "pivot": [2, 2]},
    {"name": "bad"}
  ]})";

class SpriteTest : public test::RenderFixture {
protected:
    eng::CollectionPtr Load() {
        std::vector<Color32> px(8 * 4, kRed);
        return eng::SpriteCollection::FromJson(kTable, eng::Texture::FromPixels(8, 4, px.data()), "trim");
    }
};

TEST_F(SpriteTest, TrimmedFramesDrawWhereTheUntrimmedFrameWould) {
    auto c = Load();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count(), 2) << "a frame without a rectangle is skipped with a warning";
    EXPECT_EQ(CountLogged("has no rect"), 1);
    MakeCamera();
    MakeSprite(c, 0, {0, 0, 0});
    Step();
    // Visible block: x -2..2, y 0..4 (it sat at the bottom centre of the frame).
    EXPECT_TRUE(Near(At(0, 2), kRed)) << Describe(At(0, 2));
    EXPECT_TRUE(Near(At(-1.5f, 0.5f), kRed));
    EXPECT_TRUE(Near(At(0, -1), kBlack));
    EXPECT_TRUE(Near(At(-3, 2), kBlack));
    EXPECT_TRUE(Near(At(0, 4.5f), kBlack));
}

TEST_F(SpriteTest, AnchorsByFrameAndLibrary) {
    auto c = Load();
    auto hand = c->Anchor("stand", "hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->point, eng::Vec2(6, 3));
    EXPECT_FLOAT_EQ(hand->angle, 45);
    EXPECT_TRUE(hand->behind);
    EXPECT_EQ(hand->type, eng::SpriteAnchor::Type::Point);
    auto box = c->Anchor("stand", "box");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->type, eng::SpriteAnchor::Type::Rect);
    EXPECT_EQ(box->size, eng::Vec2(2, 3));
    EXPECT_FALSE(c->Anchor("stand", "foot"));
    EXPECT_FALSE(c->Anchor("nope", "hand"));
}

TEST_F(SpriteTest, SetSpriteByNameAndAtlasSwitches) {
    auto c = Load();
    auto* go = eng::GameObject::Create("s");
    auto* s = go->AddComponent<eng::ToolkitSprite>();
    s->SetSprite(c, 0);
    EXPECT_EQ(s->CurrentSpriteName(), "stand");
    EXPECT_TRUE(s->SetSprite("duck"));
    EXPECT_EQ(s->spriteId(), 1);
    EXPECT_FALSE(s->SetSprite("fly"));
    EXPECT_EQ(s->CurrentSpriteName(), "duck") << "an unknown name keeps the frame";
    EXPECT_EQ(CountLogged("no sprite named"), 1);

    // A frame from another atlas: the material follows the atlas and the change
    // is announced...
    auto other = MakeAtlas({SolidBlock(2, 2, kRed)}, "other");
    int changes = 0;
    s->onMaterialChanged.Add([&](eng::ToolkitSprite*) { ++changes; });
    s->SetSprite(other, 0);
    EXPECT_EQ(s->sharedMaterial(), other->material());
    EXPECT_EQ(changes, 1);
    // ...unless the sprite keeps its material (effects stay, only the picture
    // changes).
    s->ignoreMaterialChange = true;
    s->material()->SetFloat("_FadeOut", 0.5f);
    const eng::Material* kept = s->activeMaterial();
    s->SetSprite(c, 0);
    EXPECT_EQ(s->activeMaterial(), kept);
    EXPECT_EQ(changes, 1);
}

TEST_F(SpriteTest, MissingContentGivesNeutralResults) {
    eng::SpriteCollection::SetFolder(::testing::TempDir() + "/no_such_folder");
    EXPECT_EQ(eng::SpriteCollection::Load("ghost"), nullptr);
    EXPECT_FALSE(eng::Sprite::Load("ghost/idle").valid());
    EXPECT_FALSE(eng::Sprite::Load("no-slash").valid());
    EXPECT_EQ(eng::SpriteCollection::FromJson("{not json", nullptr, "x"), nullptr);
    eng::SpriteCollection::SetFolder("");
    EXPECT_TRUE(errors.size() + warnings.size() >= 3);
}

TEST_F(SpriteTest, SpriteAssetsByResourcePath) {
    // A content root of our own with two sprite resources; the collections are
    // pointed back at the game's sprites, since the sprite folder follows the root.
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "sprite_resources";
    std::filesystem::create_directories(root / "resources" / "HUD");
    std::ofstream(root / "resources" / "HUD" / "commander_P1.json") << R"({"sprite": "placeholder_hero/punch_04"})";
    std::ofstream(root / "resources" / "HUD" / "broken.json") << R"({"sprite": 3})";
    eng::SpriteCollection::SetFolder(eng::SpriteCollection::folder());
    eng::Application::SetDataPath(root);
    eng::Resources::ClearCache();
    auto s = eng::Resources::Load<eng::Sprite>("HUD/commander_P1");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name(), "punch_04");
    EXPECT_EQ(s->collection->name(), "placeholder_hero");
    auto direct = eng::Resources::Load<eng::Sprite>("placeholder_hero/idle_00");
    ASSERT_TRUE(direct) << "no resource file: the path names the frame itself";
    EXPECT_EQ(direct->name(), "idle_00");
    const std::size_t before = warnings.size() + errors.size();
    EXPECT_EQ(eng::Resources::Load<eng::Sprite>("HUD/broken"), nullptr);
    EXPECT_EQ(eng::Resources::Load<eng::Sprite>("commander_P9"), nullptr);
    EXPECT_EQ(eng::Resources::Load<eng::Sprite>("placeholder_hero/no_such_frame"), nullptr);
    EXPECT_EQ(warnings.size() + errors.size(), before + 3) << "one line each";
    warnings.clear();
    errors.clear();
    eng::Resources::ClearCache();
    eng::SpriteCollection::SetFolder("");
}

TEST_F(SpriteTest, SpriteFromTextureUsesItsPivotAndPixelsPerUnit) {
    std::vector<Color32> px(20 * 10, kRed);
    auto tex = eng::Texture::FromPixels(20, 10, px.data(), "runtime");
    eng::Sprite s = eng::Sprite::FromTexture(tex, eng::Rect(0, 0, 20, 10));
    ASSERT_TRUE(s.valid());
    EXPECT_EQ(s.size(), eng::Vec2(2, 1)) << "10 pixels per unit by default";
    EXPECT_EQ(s.frame()->pivot, eng::Vec2(10, 5));
}

}  // namespace

namespace {

// The placeholder art in content/sprites loads through the same path the game
// uses, and its clips play.
TEST_F(SpriteTest, PlaceholderContentLoadsAndPlays) {
    auto c = eng::SpriteCollection::Load("placeholder_hero");
    ASSERT_TRUE(c) << eng::SpriteCollection::folder();
    ASSERT_TRUE(c->texture());
    EXPECT_GE(c->FindId("punch_04"), 0);
    const eng::SpriteFrame* f = c->GetFrame(c->FindId("idle_00"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->sourceSize, eng::Vec2(256, 256));
    EXPECT_EQ(f->pivot, eng::Vec2(128, 200));
    EXPECT_LT(f->rect.width, 256) << "trimmed to the visible pixels";
    EXPECT_TRUE(c->Anchor("walk_03", "hand"));

    auto lib = eng::AnimationLibrary::Load("placeholder_hero");
    ASSERT_TRUE(lib);
    const eng::SpriteClip* punch = lib->GetClipByName("punch");
    ASSERT_TRUE(punch);
    EXPECT_EQ(punch->wrapMode, eng::ClipWrapMode::Once);
    EXPECT_EQ(punch->frames[2].eventText, "hit");
    EXPECT_EQ(punch->frames[2].collection, c) << "frames share the cached collection";

    eng::Camera* cam = MakeCamera();
    cam->SetOrthographicSize(H / 2.0f / 20.0f);  // 20 pixels per unit, as the content says
    auto* s = MakeSprite(c, 0, {0, -7.4f, 0});   // the head (148 px above the feet) at the screen centre
    auto* a = s->gameObject()->AddComponent<eng::SpriteAnimator>();
    a->SetLibrary(lib);
    std::vector<std::string> texts;
    int done = 0;
    a->onFrameEvent.Add(
        [&](eng::SpriteAnimator*, const eng::SpriteClip* clip, int i) { texts.push_back(clip->frames[i].eventText); });
    a->onCompleted.Add([&](eng::SpriteAnimator*, const eng::SpriteClip*) { ++done; });
    a->Play("punch");
    Step(30, 1.0f / 60.0f);
    EXPECT_EQ(texts, (std::vector<std::string>{"hit"}));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(s->CurrentSpriteName(), "punch_04");
    // The figure's body covers the screen centre: something opaque and coloured
    // is drawn there.
    EXPECT_GT(int(At(0, 0).b), 100);
}

}  // namespace
