// Shader registration: what a registered name draws with and declares, the
// engine's own built-ins, and the fallback for names nobody registered.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "support/RenderFixture.h"

namespace {

using eng::Color32;
using eng::Shader;
using eng::ShaderDesc;
using eng::ShaderMode;

// Registers shader descriptions through Shader's static calls, then checks what lookups by name,
// materials and image-effect blits make of them. Identity is compared by pointer, so a name must
// keep one Shader object across registrations. Refused and unknown names are judged by the
// returned pointer together with the number of logged messages. The last test goes on to real
// pixels: it blits a black 16 by 16 texture through each effect and reads the target back.
class ShaderRegistryTest : public test::RenderFixture {};

TEST_F(ShaderRegistryTest, RegistrationDefinesAndRedefinesInPlace) {
    const Shader* s =
        Shader::Register(ShaderDesc{"Test/Registry", ShaderMode::Character, {"_MainTex", "_FadeOut"}, true});
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Shader::ByName("Test/Registry"), s);
    EXPECT_EQ(s->mode(), ShaderMode::Character);
    EXPECT_TRUE(s->lit());
    auto m = eng::Material::Create("Test/Registry");
    EXPECT_EQ(m->shader(), s);
    EXPECT_TRUE(m->HasProperty("_FadeOut"));
    EXPECT_FALSE(m->HasProperty("_Open"));

    // A second registration of the name changes what existing materials see.
    EXPECT_EQ(Shader::Register(ShaderDesc{"Test/Registry", ShaderMode::Sprite, {"_Open"}}), s);
    // The material was created before the second registration and not touched since, so these
    // checks hold only if it reads mode, lit and properties through the shared Shader.
    EXPECT_EQ(m->shader()->mode(), ShaderMode::Sprite);
    // The second description leaves lit out and it reads false: redefining replaces the whole
    // description instead of merging, which is also why _FadeOut is gone below.
    EXPECT_FALSE(m->shader()->lit());
    EXPECT_TRUE(m->HasProperty("_Open"));
    EXPECT_FALSE(m->HasProperty("_FadeOut"));

    EXPECT_EQ(Shader::Register(ShaderDesc{"", ShaderMode::Sprite, {"_MainTex"}}), nullptr);
    EXPECT_EQ(CountLogged("needs a name"), 1);
}

TEST_F(ShaderRegistryTest, EngineBuiltInsNeedNoRegistration) {
    EXPECT_EQ(Shader::Default()->name(), "Sprite/Default");
    EXPECT_EQ(Shader::Default()->mode(), ShaderMode::Sprite);
    for (const char* name : {"Sprite/Default", "Hidden/ShadowsOnly", "Toolkit/BlendVertexColor", "Particles/Additive",
                             "Particles/Alpha Blended", "Hidden/Blit"})
        EXPECT_NE(Shader::ByName(name), nullptr) << name;
    EXPECT_EQ(Shader::ByName("Hidden/ShadowsOnly")->mode(), ShaderMode::Shadow);
    EXPECT_EQ(Shader::ByName("Particles/Additive")->mode(), ShaderMode::Additive);
}

TEST_F(ShaderRegistryTest, UnknownNamesDrawWithTheDefaultAndWarnOnce) {
    EXPECT_EQ(Shader::ByName("Nope/Missing"), nullptr);
    auto a = eng::Material::Create("Nope/Missing");
    auto b = eng::Material::Create("Nope/Missing");
    EXPECT_EQ(a->shader(), Shader::Default());
    EXPECT_EQ(b->shader(), Shader::Default());
    EXPECT_FALSE(a->HasProperty("_FadeOut"));
    // One message covers the ByName lookup and both materials, so the warning is kept per name,
    // not per use.
    EXPECT_EQ(CountLogged("Nope/Missing"), 1);
    EXPECT_EQ(Shader::Resolve("Nope/Other"), Shader::Default());
    EXPECT_EQ(CountLogged("Nope/Other"), 1);
    EXPECT_TRUE(errors.empty());
}

// What an image effect draws over its copy is the registration's, not the
// shader's name: a pass given the target's size fills, quads and triangles.
TEST_F(ShaderRegistryTest, ImageEffectsDrawWhatTheirRegistrationGives) {
    using Draw = std::function<void(eng::ScreenCanvas&)>;
    struct Case {
        const char* name;
        Draw draw;  // empty: the plain copy
        Color32 centre, corner;
    };
    // 0.5 of 255 is 127.5, hence the 128 expected of the fill; at alpha 1 nothing of the black
    // copy shows through.
    const eng::Color grey(0.5f, 0.5f, 0.5f, 1);
    const Case cases[] = {
        {"Test/PlainCopy", {}, Color32(0, 0, 0), Color32(0, 0, 0)},
        {"Test/Filled", [&](eng::ScreenCanvas& s) { s.Fill(grey, eng::Blend::Alpha); }, Color32(128, 128, 128),
         Color32(128, 128, 128)},
        {"Test/CentreQuad",
         [](eng::ScreenCanvas& s) {
             // With a width and height of 16 the centre is (8, 8), so the quad spans 6 to 10 and
             // leaves the corner black.
             const float x = s.width / 2, y = s.height / 2;
             s.Quad(
                 {eng::Vec2(x - 2, y + 2), eng::Vec2(x + 2, y + 2), eng::Vec2(x + 2, y - 2), eng::Vec2(x - 2, y - 2)},
                 eng::Color(1, 0, 0, 1), eng::Blend::Add);
         },
         Color32(255, 0, 0), Color32(0, 0, 0)},
        {"Test/CentreTriangles",
         [](eng::ScreenCanvas& s) {
             // Two triangles sharing the edge a to c make a square from 4 to 12, again clear of
             // the corner.
             const eng::Vec2 a(4, 4), b(12, 4), c(12, 12), d(4, 12);
             s.Triangles({a, b, c, a, c, d}, eng::Color(0, 1, 0, 1), eng::Blend::Add);
         },
         Color32(0, 255, 0), Color32(0, 0, 0)},
    };
    std::vector<Color32> black(16 * 16, Color32(0, 0, 0, 255));
    auto src = eng::Texture::FromPixels(16, 16, black.data(), "black");
    for (const Case& c : cases) {
        eng::ScreenFn screen;
        // An empty draw must leave screen empty too: a lambda wrapped around it would count as set
        // and throw std::bad_function_call when run.
        if (c.draw) screen = [draw = c.draw](const eng::Material&, eng::ScreenCanvas& s) { draw(s); };
        Shader::Register(
            ShaderDesc{.name = c.name, .mode = ShaderMode::ImageEffect, .properties = {}, .screen = screen});
        // Created after Register, since an unregistered name would get the default shader and a
        // warning.
        auto m = eng::Material::Create(c.name);
        auto dst = eng::RenderTexture::Create(16, 16);
        eng::Blit(src.get(), dst.get(), m.get());
        std::vector<Color32> px;
        ASSERT_TRUE(dst->ReadPixels(px));
        // Index 8 * 16 + 8 is column 8 of row 8, inside both centred shapes, while px[0] is
        // reached by the fill alone.
        EXPECT_TRUE(test::Near(px[8 * 16 + 8], c.centre)) << c.name << " " << test::Describe(px[8 * 16 + 8]);
        EXPECT_TRUE(test::Near(px[0], c.corner)) << c.name << " " << test::Describe(px[0]);
    }
}

}  // namespace
